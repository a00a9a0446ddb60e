// The settings as the window shows them, the view toggles, the label sets and the preferences command.
#include "window/viewoptionsfeature.h"

#include <QAction>
#include <QGuiApplication>

#include "entry/entryrow.h"
#include "logs/logarea.h"
#include "settings/preferencesdialog.h"
#include "settings/readablecolour.h"
#include "settings/settingsmodel.h"
#include "window/calcsession.h"
#include "window/statushelp.h"
#include "window/statusline.h"

namespace {

// One row of captions per label set: first and second name the two entry fields, result names the
// result column in the entry row and the log headers, and resultShort is only used for the short
// captions that fieldCaptions returns.
struct LabelSet {
    const char *first;
    const char *second;
    const char *result;
    const char *resultShort;
    // Left edges of the three captions below 100 dpi, then at 100 dpi or more.
    std::array<int, 3> positions;
    std::array<int, 3> positionsHighDpi;
};

// Indexed by the stored label set number, so index 0 gives In/Out, 1 gives Out/In and 2 gives
// TC1/TC2; applyLabelSet rejects any other number.
constexpr std::array<LabelSet, 3> kLabelSets{{
    {"In", "Out", "Duration", "Dur", {47, 169, 252}, {57, 209, 312}},
    {"Out", "In", "Duration", "Dur", {42, 175, 252}, {52, 215, 312}},
    {"TC1", "TC2", "Total", "Tot", {38, 167, 262}, {48, 207, 322}},
}};

} // namespace

ViewOptionsFeature::ViewOptionsFeature(CalcSession &session, EntryRow &entry, SettingsModel &settings,
                                       StatusLine &status, HintSwitch &hints, const Toggles &toggles,
                                       QWidget &window)
    : QObject(&window), m_session(session), m_entry(entry), m_settings(settings), m_status(status),
      m_toggles(toggles)
{
    // Until the first activation loads the store, the window shows the defaults.
    m_preferences = new PreferencesDialog(settings, &window);

    // A toggle's tick has flipped when it triggers: the settings take the new state.
    connect(toggles.descriptions, &QAction::triggered, &settings, &SettingsModel::setDescriptions);
    connect(toggles.percentages, &QAction::triggered, &settings, &SettingsModel::setPercentages);
    connect(toggles.balloonHelp, &QAction::triggered, &settings, &SettingsModel::setBalloon);
    connect(toggles.frameMode, &QAction::triggered, &settings, &SettingsModel::setFrameMode);
    connect(toggles.rangeChecking, &QAction::triggered, &settings, &SettingsModel::setValidity);

    connect(&settings, &SettingsModel::percentagesChanged, this, &ViewOptionsFeature::onPercentagesToggled);
    connect(&settings, &SettingsModel::frameModeChanged, this, &ViewOptionsFeature::onFrameModeToggled);
    connect(&settings, &SettingsModel::validityChanged, this, [this](bool on) {
        m_toggles.rangeChecking->setChecked(on);
        m_entry.setRangeChecking(on);
    });
    // `hints` is captured by reference, so the HintSwitch must outlive this feature.
    connect(&settings, &SettingsModel::balloonChanged, this, [this, &hints](bool on) {
        m_toggles.balloonHelp->setChecked(on);
        hints.setHintsOn(on);
    });
    // The preferences' view boxes tick the menu at once; Apply or Cancel settles them.
    connect(m_preferences, &PreferencesDialog::viewTicksEdited, this,
            [this](bool descriptions, bool percentages, bool frameMode) {
                m_toggles.descriptions->setChecked(descriptions);
                m_toggles.percentages->setChecked(percentages);
                m_toggles.frameMode->setChecked(frameMode);
            });
}

void ViewOptionsFeature::apply()
{
    const Settings &current = m_settings.values();
    LogArea &logs = m_session.logs();
    // The text colour comes from the font's own colour together with that mode's grid colour and
    // the application palette.
    for (int mode = 0; mode < kModeCount; ++mode) {
        const FontSetting &font = current.modeFonts[static_cast<std::size_t>(mode)];
        logs.setLogFont(mode, FontFromSetting(font),
                        ShownLogTextColour(font.color, current.gridColors[static_cast<std::size_t>(mode)],
                                           QGuiApplication::palette()));
    }
    // The column layout reads the descriptions tick.
    m_toggles.descriptions->setChecked(current.descriptions);
    logs.setTabsAtBottom(current.tabCombo != 0);
    setTabCaptions();
    m_toggles.rangeChecking->setChecked(current.validity);
    m_entry.setRangeChecking(current.validity);
    m_toggles.percentages->setChecked(current.percentages);
    applyLabelSet(current.labelCombo);
    m_toggles.frameMode->setChecked(current.frameMode);
    m_entry.setFrameMode(current.frameMode);
    for (int mode = 0; mode < kModeCount; ++mode) {
        // An invalid grid colour leaves that log's background as it already was.
        const QColor colour = GridColour(current.gridColors[static_cast<std::size_t>(mode)]);
        if (colour.isValid())
            logs.setLogBackground(mode, colour);
    }
}

void ViewOptionsFeature::setTabCaptions()
{
    const Settings &current = m_settings.values();
    LogArea &logs = m_session.logs();
    // A short Frames rate gets the long prefix: "25" gives "Frames-25", but "29.97" (five
    // characters) gives "Frm-29.97".
    logs.setTabCaption(static_cast<int>(TimecodeMode::User), QStringLiteral("User-") + current.userFrames);
    logs.setTabCaption(static_cast<int>(TimecodeMode::Frames),
                       (current.frames.size() <= 2 ? QStringLiteral("Frames-") : QStringLiteral("Frm-")) +
                           current.frames);
}

void ViewOptionsFeature::takeRates()
{
    // A Frames rate that is not a number keeps the rate in force rather than stopping the start-up.
    m_session.setRates(m_settings.userFps(), m_settings.framesFps());
}

void ViewOptionsFeature::applyLabelSet(int labelSet)
{
    // An out-of-range number changes nothing: m_labelSet keeps its last valid value and
    // labelSetApplied is not emitted, which keeps fieldCaptions' unchecked index in range.
    if (labelSet < 0 || labelSet >= static_cast<int>(kLabelSets.size()))
        return;
    const LabelSet &set = kLabelSets[static_cast<std::size_t>(labelSet)];
    const QString first = QLatin1String(set.first);
    const QString second = QLatin1String(set.second);
    const QString result = QLatin1String(set.result);
    // At high dpi, for example, set 0 places its captions at 57, 209 and 312 instead of 47, 169
    // and 252.
    const std::array<int, 3> &left = m_settings.layout().highDpi ? set.positionsHighDpi : set.positions;
    m_entry.setLabels(labelSet, {first, second, result}, left);
    m_session.logs().setHeaderTexts(first, second, result);
    m_labelSet = labelSet;
    // Emitted after m_labelSet is stored, so a receiver calling fieldCaptions already gets the new
    // set.
    Q_EMIT labelSetApplied();
}

std::array<QString, 3> ViewOptionsFeature::fieldCaptions() const
{
    // For set 2 this gives "TC1", "TC2" and "Tot".
    const LabelSet &set = kLabelSets[static_cast<std::size_t>(m_labelSet)];
    return {QLatin1String(set.first), QLatin1String(set.second), QLatin1String(set.resultShort)};
}

void ViewOptionsFeature::onPercentagesToggled(bool on)
{
    m_toggles.percentages->setChecked(on);
    // Turning percentages on starts panel 1 at "0.0%"; an empty text clears the panel.
    m_status.showPercentage(on ? QStringLiteral("0.0%") : QString());
}

void ViewOptionsFeature::onFrameModeToggled(bool on)
{
    m_toggles.frameMode->setChecked(on);
    m_entry.setFrameMode(on);
    // Focus goes to the frame In field when frame mode starts, otherwise to the first entry field.
    if (on)
        m_entry.focusFrameIn();
    else
        m_entry.focusFirst();
}

void ViewOptionsFeature::showPreferences()
{
    // exec blocks until the dialog closes; only then are the rates and tab captions read from
    // whatever set is now in force.
    m_preferences->exec();
    takeRates();
    setTabCaptions();
}
