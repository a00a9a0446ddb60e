// The mini calculator as the main window keeps it: created hidden, shown and hidden by "Mini Calc",
// placed where it was left, and kept in step with the entry row (the timecodes the row loads, the
// field that takes the focus, the frame fields, each calculation, the tab's separator), with Frame
// Mode, the label set and Clear.
#include <QLabel>

#include "entry/entryrow.h"
#include "logs/logarea.h"
#include "minicalc/minicalc.h"
#include "settings/placement.h"
#include "settings/settingsmodel.h"
#include "window/mainwindow.h"

void MainWindow::createMiniCalc()
{
    using Place = EntryRow::Place;
    EntryRow *entry = m_parts.entry;
    auto *mini = m_miniCalc = new MiniCalc(*entry, *this, this);
    mini->move(m_settings->values().calcMiniLeft, m_settings->values().calcMiniTop);
    mini->setDragReader(&m_logDrags);
    // The window's commands keep their keys while the mini calculator is the active window: Copy and
    // Paste act on its display, Ctrl+M hides it again.
    mini->addActions({m_actions.newDocument, m_actions.open, m_actions.save, m_actions.exportLog,
                      m_actions.print, m_actions.miniCalc, m_actions.exit, m_actions.copy, m_actions.paste,
                      m_actions.clear, m_actions.copyDuration, m_actions.sort, m_actions.find,
                      m_actions.rangeChecking, m_actions.descriptions, m_actions.frameMode});

    connect(mini, &MiniCalc::statusText, this,
            [this](const QString &text) { m_parts.statusText->setText(text); });
    connect(mini, &MiniCalc::closed, this, [this] {
        m_settings->storeMiniPosition(m_miniCalc->x(), m_miniCalc->y());
        m_actions.miniCalc->setChecked(false);
    });

    // The settings in force: the stored position, the label set's captions, Frame Mode.
    connect(m_settings, &SettingsModel::positionsLoaded, mini, [this](int, int, int left, int top) {
        // Wholly on a screen of this desktop, whatever screens there were when it was stored.
        m_miniCalc->move(PlacedOnScreen(QPoint(left, top), m_miniCalc->frameGeometry().size()));
    });
    connect(m_settings, &SettingsModel::changed, mini, [this] {
        m_miniCalc->setFieldCaptions(fieldCaptions());
        m_miniCalc->setFrameMode(m_settings->values().frameMode);
    });
    connect(m_settings, &SettingsModel::frameModeChanged, mini, &MiniCalc::setFrameMode);

    // Every timecode the row loads into a field shows in the display too; the frame fields' texts
    // show in the frame display.
    connect(entry, &EntryRow::timecodeLoaded, mini, &MiniCalc::showTimecode);
    connect(entry, &EntryRow::frameTextChanged, mini, &MiniCalc::showFrames);
    connect(entry, &EntryRow::modeChanged, mini,
            [mini, entry] { mini->setFieldSeparator(entry->fieldSeparator()); });
    // The selector follows the field being edited in the main window.
    connect(entry, &EntryRow::fieldEntered, mini, [mini, entry](Place place, bool frameField) {
        mini->setField(place);
        switch (place) {
        case Place::First:
            mini->setOperatorSign(frameField ? QStringLiteral(" ") : QString());
            break;
        case Place::Second:
            mini->setOperatorSign(entry->operatorText());
            break;
        case Place::Result:
            mini->setOperatorSign(QStringLiteral("="));
            if (!frameField)
                mini->showTimecode(entry->timecodeText(place));
            break;
        }
        if (frameField)
            mini->showFrames(entry->frameText(place));
    });
    // After each calculation the displays show its result.
    connect(entry, &EntryRow::calculationShown, mini, [mini, entry] {
        mini->showTimecode(entry->timecodeText(Place::Result));
        mini->setField(Place::Result);
        mini->showFrames(entry->frameText(Place::Result));
    });
    // A new tab shows its last result (the row has taken the tab's separator by then).
    connect(m_parts.logs, &LogArea::tabChanged, mini,
            [mini, entry] { mini->showTimecode(entry->timecodeText(Place::Result)); });
}

void MainWindow::showMiniCalc(bool shown)
{
    if (shown)
        m_miniCalc->open();
    else
        m_miniCalc->hide();
}

// Clear, from the menu or from the mini calculator's own Clear key.
void MainWindow::miniCalcFollowsClear()
{
    if (m_miniCalc->timecodeDisplayHasFocus())
        m_miniCalc->activate();
    m_miniCalc->showFrames(QStringLiteral("0"));
}

void MainWindow::clearCommand()
{
    clearEntry();
}

std::int64_t MainWindow::calculationCount() const
{
    return m_state.calcCount;
}
