// The settings as the window shows them, the view toggles, the label sets, the preferences command,
// New and Clear.
#include <QGuiApplication>
#include <QLabel>
#include <QToolButton>

#include "dialogs/dialogseam.h"
#include "documents/exportdialog.h"
#include "entry/entryrow.h"
#include "logs/logarea.h"
#include "logs/logview.h"
#include "settings/preferencesdialog.h"
#include "settings/readablecolour.h"
#include "settings/settingsmodel.h"
#include "window/mainwindow.h"
#include "window/statushelp.h"

namespace {

struct LabelSet {
    const char *first;
    const char *second;
    const char *result;
    const char *resultShort;
    // Left edges of the three captions below 100 dpi, then at 100 dpi or more.
    std::array<int, 3> positions;
    std::array<int, 3> positionsHighDpi;
};

constexpr std::array<LabelSet, 3> kLabelSets{{
    {"In", "Out", "Duration", "Dur", {47, 169, 252}, {57, 209, 312}},
    {"Out", "In", "Duration", "Dur", {42, 175, 252}, {52, 215, 312}},
    {"TC1", "TC2", "Total", "Tot", {38, 167, 262}, {48, 207, 322}},
}};

} // namespace

// The whole set in force shown: entry colours, log fonts, column layout and window width, tab
// position and captions, menu ticks, label set, frame fields, log colours. setChecked does not run a
// toggle's command; only a person's click (triggered) does.
void MainWindow::applySettings()
{
    const Settings &current = m_settings->values();
    colourEntryFields();
    for (int mode = 0; mode < kModeCount; ++mode) {
        const FontSetting &font = current.modeFonts[static_cast<std::size_t>(mode)];
        m_parts.logs->setLogFont(mode, FontFromSetting(font),
                                 ShownLogTextColour(font.color,
                                                    current.gridColors[static_cast<std::size_t>(mode)],
                                                    QGuiApplication::palette()));
    }
    // The column layout reads the descriptions tick.
    m_actions.descriptions->setChecked(current.descriptions);
    layOutColumns();
    m_parts.logs->setTabsAtBottom(current.tabCombo != 0);
    setTabCaptions();
    m_actions.rangeChecking->setChecked(current.validity);
    m_parts.entry->setRangeChecking(current.validity);
    m_actions.percentages->setChecked(current.percentages);
    applyLabelSet(current.labelCombo);
    m_actions.frameMode->setChecked(current.frameMode);
    m_parts.entry->setFrameMode(current.frameMode);
    for (int mode = 0; mode < kModeCount; ++mode) {
        const QColor colour = GridColour(current.gridColors[static_cast<std::size_t>(mode)]);
        if (colour.isValid())
            m_parts.logs->setLogBackground(mode, colour);
    }
    fitWindowHeight();
    placeAtStoredPosition();
}

void MainWindow::setTabCaptions()
{
    const Settings &current = m_settings->values();
    m_parts.logs->setTabCaption(static_cast<int>(TimecodeMode::User),
                                QStringLiteral("User-") + current.userFrames);
    m_parts.logs->setTabCaption(
        static_cast<int>(TimecodeMode::Frames),
        (current.frames.size() <= 2 ? QStringLiteral("Frames-") : QStringLiteral("Frm-")) + current.frames);
}

void MainWindow::takeRates()
{
    m_state.userFps = m_settings->userFps();
    // A Frames rate that is not a number keeps the rate in force rather than stopping the start-up.
    if (const auto frames = m_settings->framesFps())
        m_state.framesFps = *frames;
}

void MainWindow::applyLabelSet(int labelSet)
{
    if (labelSet < 0 || labelSet >= static_cast<int>(kLabelSets.size()))
        return;
    const LabelSet &set = kLabelSets[static_cast<std::size_t>(labelSet)];
    const QString first = QLatin1String(set.first);
    const QString second = QLatin1String(set.second);
    const QString result = QLatin1String(set.result);
    const std::array<int, 3> &left = m_settings->layout().highDpi ? set.positionsHighDpi : set.positions;
    m_parts.entry->setLabels(labelSet, {first, second, result}, left);
    m_parts.logs->setHeaderTexts(first, second, result);
    m_labelSet = labelSet;
}

std::array<QString, 3> MainWindow::fieldCaptions() const
{
    const LabelSet &set = kLabelSets[static_cast<std::size_t>(m_labelSet)];
    return {QLatin1String(set.first), QLatin1String(set.second), QLatin1String(set.resultShort)};
}

void MainWindow::toggleDescriptions()
{
    m_actions.descriptions->trigger();
}

void MainWindow::togglePercentages()
{
    m_actions.percentages->trigger();
}

void MainWindow::toggleFrameMode()
{
    m_actions.frameMode->trigger();
}

void MainWindow::toggleRangeChecking()
{
    m_actions.rangeChecking->trigger();
}

void MainWindow::toggleBalloonHelp()
{
    m_actions.balloonHelp->trigger();
}

void MainWindow::onDescriptionsToggled(bool on)
{
    // The columns and the window width are laid out again for the new state.
    applySettings();
    if (!on)
        enterDragMode();
}

void MainWindow::onPercentagesToggled(bool on)
{
    m_actions.percentages->setChecked(on);
    if (on)
        m_parts.percentText->setText(QStringLiteral("0.0%"));
    else
        m_parts.percentText->clear();
}

void MainWindow::onFrameModeToggled(bool on)
{
    m_actions.frameMode->setChecked(on);
    m_parts.entry->setFrameMode(on);
    if (on)
        m_parts.entry->focusFrameIn();
    else
        m_parts.entry->focusFirst();
}

void MainWindow::showPreferences()
{
    saveLayout();
    m_preferences->exec();
    // The dialog put a set in force (Apply, OK, or the store loaded again): the rates and captions follow.
    takeRates();
    setTabCaptions();
}

void MainWindow::newDocument()
{
    if (Dialogs::current().question(this, QStringLiteral("Clear all calculations?"),
                                    Dialogs::Buttons::YesNo) == Dialogs::Answer::Yes) {
        m_parts.logs->eraseAll();
        startAfresh();
        // A new document has no name yet.
        setCurrentDocument(QString());
    }
    clearEntry();
    enterDragMode();
}

void MainWindow::clearEntry()
{
    m_parts.entry->clear();
    miniCalcFollowsClear();
}
