// View options and the settings applied: the toggles of the View and Edit menus and "Show Balloon
// Help", the label sets, the log fonts and colours, the tab position and captions, the rates, and
// the preferences dialog that edits them all.
#pragma once

#include <QObject>
#include <QString>
#include <array>

class CalcSession;
class EntryRow;
class HintSwitch;
class PreferencesDialog;
class QAction;
class QWidget;
class SettingsModel;
class StatusLine;

class ViewOptionsFeature final : public QObject {
    Q_OBJECT
public:
    // The toggles: each flips its tick and stores the new state at once.
    struct Toggles {
        QAction *descriptions = nullptr;
        QAction *percentages = nullptr;
        QAction *frameMode = nullptr;
        QAction *rangeChecking = nullptr;
        QAction *balloonHelp = nullptr;
    };

    // `hints` turns the pop-up hints on and off; `window` is the preferences dialog's parent.
    ViewOptionsFeature(CalcSession &session, EntryRow &entry, SettingsModel &settings, StatusLine &status,
                       HintSwitch &hints, const Toggles &toggles, QWidget &window);

    // The set in force shown (but for the entry colours and the column layout): log fonts, the
    // descriptions tick, tab position and captions, menu ticks, label set, frame fields, log colours.
    // setChecked does not run a toggle's command; only a person's click (triggered) does.
    void apply();
    // The User and Frames tabs' captions, with their rates.
    void setTabCaptions();
    // The rates of the settings for the next calculation.
    void takeRates();
    // The preferences dialog; the set it put in force (Apply, OK, or the store loaded again) gives
    // the rates and captions.
    void showPreferences();

    int labelSet() const { return m_labelSet; }
    // The label set's short captions of the first field, the second field and the result.
    std::array<QString, 3> fieldCaptions() const;

Q_SIGNALS:
    // A label set was put in force (see fieldCaptions).
    void labelSetApplied();

private:
    void applyLabelSet(int labelSet);
    void onPercentagesToggled(bool on);
    void onFrameModeToggled(bool on);

    CalcSession &m_session;
    EntryRow &m_entry;
    SettingsModel &m_settings;
    StatusLine &m_status;
    Toggles m_toggles;
    PreferencesDialog *m_preferences = nullptr;
    int m_labelSet = 1;
};
