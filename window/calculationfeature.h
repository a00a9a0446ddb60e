// The calculation as the window runs it: the entry row's request through the engine into the logs,
// a rejection's message, the status bar's count and percentage; the change of tab that shows the
// active log's last row; the entry fields in the active mode's colour.
#pragma once

#include <QObject>

#include "entry/entryrow.h"

class CalcSession;
class QAction;
class QWidget;
class SettingsModel;
class StatusLine;

class CalculationFeature final : public QObject, public EntryHost {
    Q_OBJECT
public:
    // `percentages` is the View menu's toggle that shows the percentage; messages are shown over
    // `window`.
    CalculationFeature(CalcSession &session, SettingsModel &settings, StatusLine &status,
                       QAction &percentages, QWidget &window);

    // The row the calculations come from; it must be set before the first calculation.
    void setEntryRow(EntryRow &entry);
    // The entry fields take the active mode's colour.
    void colourEntryFields();

    // EntryHost: an accepted calculation is logged and its figures shown, a rejected one reported.
    CalcOutcome runCalculation(const CalcRequest &request) override;
    const LogRow *lastRow(int mode) const override;

Q_SIGNALS:
    // A new tab shows its log's last row in the entry fields.
    void tabShown();

private:
    void onTabChanged();
    void showStatusFigures(Operator op);

    CalcSession &m_session;
    SettingsModel &m_settings;
    StatusLine &m_status;
    QAction &m_percentages;
    QWidget &m_window;
    EntryRow *m_entry = nullptr;
};
