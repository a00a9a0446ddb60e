// The calculation as the window runs it: the engine's outcome logged and its figures shown; the tab
// change that shows the active log's last row; the colour of the entry fields.
#include "window/calculationfeature.h"

#include <QAction>
#include <QWidget>

#include "dialogs/dialogseam.h"
#include "logs/logarea.h"
#include "settings/settingsmodel.h"
#include "window/calcsession.h"
#include "window/statusline.h"

CalculationFeature::CalculationFeature(CalcSession &session, SettingsModel &settings, StatusLine &status,
                                       QAction &percentages, QWidget &window)
    : QObject(&window), m_session(session), m_settings(settings), m_status(status),
      m_percentages(percentages), m_window(window)
{
    connect(&session.logs(), &LogArea::tabChanged, this, &CalculationFeature::onTabChanged);
}

void CalculationFeature::setEntryRow(EntryRow &entry)
{
    m_entry = &entry;
}

CalcOutcome CalculationFeature::runCalculation(const CalcRequest &request)
{
    CalcOutcome outcome = m_session.calculate(request);
    if (outcome.status != CalcStatus::Accepted) {
        Dialogs::current().error(&m_window, QString::fromStdString(outcome.message));
        // A range failure restates the figures of the last row; a text that does not convert stops here.
        if (outcome.status == CalcStatus::OutOfRange)
            showStatusFigures(request.op);
        return outcome;
    }
    colourEntryFields();
    showStatusFigures(request.op);
    return outcome;
}

const LogRow *CalculationFeature::lastRow(int mode) const
{
    return m_session.lastRow(mode);
}

void CalculationFeature::showStatusFigures(Operator op)
{
    const std::optional<StatusFigures> &figures = m_session.lastFigures();
    const bool shown = m_session.calcCount() > 0 && op != Operator::Percent && m_percentages.isChecked();
    if (shown && figures)
        m_status.showPercentage(QString::fromStdString(
            formatPercentage(statusPercentage(*figures, m_session.dropFrameTabActive()))));
    else
        m_status.showPercentage(QString());
    m_status.showCalculationCount();
}

void CalculationFeature::onTabChanged()
{
    const int tab = m_session.activeMode();
    m_entry->setMode(tab);
    // Every log holds the same operator: the first log's tells the calculation's.
    if (const LogRow *row = lastRow(tab))
        m_entry->showLoggedRow(*row, (*lastRow(0))[1]);
    colourEntryFields();
    m_entry->focusFirst();
    Q_EMIT tabShown();
}

void CalculationFeature::colourEntryFields()
{
    const QString &name = m_settings.values().gridColors[static_cast<std::size_t>(m_session.activeMode())];
    const QColor colour = GridColour(name);
    m_entry->setFieldColour(colour.isValid() ? colour : m_window.palette().color(QPalette::Base));
}
