// The mini calculator as the main window keeps it, and the entry row as the keypad types into it.
#include "window/minicalcfeature.h"

#include <QAction>
#include <QLineEdit>
#include <QScreen>

#include "entry/entryrow.h"
#include "minicalc/minicalc.h"
#include "minicalc/minirules.h"
#include "settings/placement.h"
#include "settings/settingkeys.h"
#include "settings/settingsmodel.h"
#include "window/calcsession.h"
#include "window/clipboardrules.h"
#include "window/statusline.h"

namespace {

using Place = EntryRow::Place;

// The keypad's places are the row's, in the same order.
static_assert(static_cast<int>(EntryPlace::First) == static_cast<int>(Place::First) &&
              static_cast<int>(EntryPlace::Second) == static_cast<int>(Place::Second) &&
              static_cast<int>(EntryPlace::Result) == static_cast<int>(Place::Result));

Place RowPlace(EntryPlace place)
{
    return static_cast<Place>(static_cast<int>(place));
}

EntryPlace KeypadPlace(Place place)
{
    return static_cast<EntryPlace>(static_cast<int>(place));
}

constexpr int kResultCell = 4;

// The store's default position (a store that never kept one) stands for none: it lies over the main
// window's menus.
bool IsDefaultMiniPosition(int left, int top)
{
    return left == PositionKey::kCalcMiniLeft.fallback && top == PositionKey::kCalcMiniTop.fallback;
}

} // namespace

MiniCalcFeature::MiniCalcFeature(CalcSession &session, EntryRow &entry, SettingsModel &settings,
                                 StatusLine &status, QAction &command, QWidget &window)
    : QObject(&window), m_session(session), m_entry(entry)
{
    MiniCalc *mini = m_miniCalc = new MiniCalc(*this, &window);
    mini->move(settings.values().calcMiniLeft, settings.values().calcMiniTop);
    mini->setFieldSeparator(entry.fieldSeparator());
    m_placeBeside = IsDefaultMiniPosition(settings.values().calcMiniLeft, settings.values().calcMiniTop);
    connect(&command, &QAction::triggered, mini, [this, mini, &window](bool shown) {
        if (!shown) {
            mini->hide();
            return;
        }
        // With no position of its own it opens beside the main window rather than over its menus.
        if (m_placeBeside) {
            m_placeBeside = false;
            const QRect owner = window.frameGeometry();
            const QSize frame = mini->size() + (owner.size() - window.size());
            QScreen *screen = window.screen();
            mini->move(PlaceBeside(owner, frame, screen ? screen->availableGeometry() : owner));
        }
        mini->open();
    });
    connect(mini, &MiniCalc::statusText, this,
            [&status](const QString &text) { status.showOtherWindowText(text); });
    connect(mini, &MiniCalc::closed, this, [mini, &settings, &command] {
        settings.storeMiniPosition(mini->x(), mini->y());
        command.setChecked(false);
    });

    // The settings in force: the stored position, Frame Mode.
    connect(&settings, &SettingsModel::positionsLoaded, mini, [this, mini](int, int, int left, int top) {
        m_placeBeside = IsDefaultMiniPosition(left, top) && !mini->isVisible();
        // Wholly on a screen of this desktop, whatever screens there were when it was stored.
        mini->move(PlacedOnScreen(QPoint(left, top), mini->frameGeometry().size()));
    });
    connect(&settings, &SettingsModel::changed, mini,
            [mini, &settings] { mini->setFrameMode(settings.values().frameMode); });
    connect(&settings, &SettingsModel::frameModeChanged, mini, &MiniCalc::setFrameMode);
    connectEntryRow();
}

void MiniCalcFeature::connectEntryRow()
{
    MiniCalc *mini = m_miniCalc;
    EntryRow *entry = &m_entry;
    // The displays show the values of the field the selector names, whatever the row loads: digits
    // typed into one of its fields make that field the named one.
    connect(entry, &EntryRow::timecodeLoaded, this, [this] {
        if (m_entry.field(EntryRow::Field::First)->hasFocus())
            nameField(Place::First, false);
        else if (m_entry.field(EntryRow::Field::Second)->hasFocus())
            nameField(Place::Second, false);
        showNamedField();
    });
    connect(entry, &EntryRow::frameTextChanged, this, &MiniCalcFeature::showNamedField);
    connect(entry, &EntryRow::modeChanged, mini,
            [mini, entry] { mini->setFieldSeparator(entry->fieldSeparator()); });
    // The selector follows the field being edited in the main window.
    connect(entry, &EntryRow::fieldEntered, this, [this](Place place, bool frameField) {
        nameField(place, frameField);
        showNamedField();
    });
    // After each calculation the displays show its result.
    connect(entry, &EntryRow::calculationShown, this, &MiniCalcFeature::showCalculation);
}

void MiniCalcFeature::nameField(Place place, bool frameField)
{
    m_miniCalc->setField(KeypadPlace(place));
    switch (place) {
    case Place::First:
        m_miniCalc->setOperatorSign(frameField ? QStringLiteral(" ") : QString());
        break;
    case Place::Second:
        m_miniCalc->setOperatorSign(m_entry.operatorText());
        break;
    case Place::Result:
        m_miniCalc->setOperatorSign(QStringLiteral("="));
        break;
    }
}

void MiniCalcFeature::showNamedField()
{
    const Place place = RowPlace(m_miniCalc->field());
    m_miniCalc->showTimecode(m_entry.timecodeText(place));
    m_miniCalc->showFrames(m_entry.frameText(place));
}

void MiniCalcFeature::showCalculation(const CalcOutcome &outcome)
{
    // The result as the row's result field shows it: the Frames log holds counts, and on its tab the
    // timecode fields read zero.
    const int mode = m_session.activeMode();
    m_miniCalc->showTimecode(
        mode == static_cast<int>(TimecodeMode::Frames)
            ? ZeroTimecode(false)
            : QString::fromStdString(outcome.rows[static_cast<std::size_t>(mode)][kResultCell]));
    m_miniCalc->setField(EntryPlace::Result);
    // Frame Mode's result count; without Frame Mode the hidden frame display keeps its text.
    if (!outcome.frameDur.empty())
        m_miniCalc->showFrames(QString::fromStdString(outcome.frameDur));
}

void MiniCalcFeature::addWindowCommands(const QList<QAction *> &commands)
{
    m_miniCalc->addActions(commands);
}

void MiniCalcFeature::followClear()
{
    if (m_miniCalc->timecodeDisplayHasFocus())
        m_miniCalc->activate();
    m_miniCalc->showFrames(QStringLiteral("0"));
}

void MiniCalcFeature::followTab()
{
    showNamedField();
}

void MiniCalcFeature::setFieldCaptions(const std::array<QString, 3> &captions)
{
    m_miniCalc->setFieldCaptions(captions);
}

void MiniCalcFeature::setTimecode(EntryPlace place, const QString &text)
{
    m_entry.setTimecodeText(RowPlace(place), text);
}

QString MiniCalcFeature::timecodeText(EntryPlace place) const
{
    return m_entry.timecodeText(RowPlace(place));
}

QString MiniCalcFeature::frameText(EntryPlace place) const
{
    return m_entry.frameText(RowPlace(place));
}

void MiniCalcFeature::setFrames(EntryPlace place, const QString &text)
{
    m_entry.setFrameText(RowPlace(place), text);
}

void MiniCalcFeature::selectOperator(Operator op)
{
    m_entry.selectOperator(op);
}

QString MiniCalcFeature::operatorText() const
{
    return m_entry.operatorText();
}

bool MiniCalcFeature::calculate()
{
    return m_entry.calculate();
}

void MiniCalcFeature::carryResultForward()
{
    m_entry.setTimecodeText(Place::First, m_entry.timecodeText(Place::Result));
    m_entry.setFrameText(Place::First, m_entry.frameText(Place::Result));
}

std::optional<QString> MiniCalcFeature::recalledTimecode(char key) const
{
    return m_entry.recalledTimecode(key);
}

std::optional<QString> MiniCalcFeature::recalledNumber(char key) const
{
    return m_entry.recalledNumber(key);
}

void MiniCalcFeature::leavePercentage()
{
    m_entry.leavePercentage();
}

void MiniCalcFeature::clearCommand()
{
    Q_EMIT clearRequested();
}

std::int64_t MiniCalcFeature::calculationCount() const
{
    return m_session.calcCount();
}
