// The calculation as the window runs it: the engine's outcome logged and its figures shown; the
// tab change that shows the active log's last row; the commands a calculation makes available.
#include <QLabel>
#include <QToolButton>

#include "dialogs/dialogseam.h"
#include "entry/calculatebutton.h"
#include "entry/entryrow.h"
#include "logs/logarea.h"
#include "logs/logmodel.h"
#include "settings/settingsmodel.h"
#include "window/mainwindow.h"

void MainWindow::calculate()
{
    m_parts.entry->calculate();
}

CalcOutcome MainWindow::runCalculation(const CalcRequest &request)
{
    CalcOutcome outcome = computeCalculation(m_state, request);
    if (outcome.status != CalcStatus::Accepted) {
        Dialogs::current().error(this, QString::fromStdString(outcome.message));
        // A range failure restates the figures of the last row; a text that does not convert stops here.
        if (outcome.status == CalcStatus::OutOfRange)
            showStatusFigures(request.op);
        return outcome;
    }
    if (m_state.calcCount == 1)
        enableDocumentCommands();
    m_drag.row = m_state.calcCount + 1;
    m_parts.logs->appendRows(outcome.rows);
    m_lastFigures = outcome.figures;
    // As after a change of tab, the next search starts from the top.
    resetFindPosition();
    colourEntryFields();
    showStatusFigures(request.op);
    showDocumentState();
    return outcome;
}

const LogRow *MainWindow::lastRow(int mode) const
{
    if (m_state.calcCount <= 0 || mode < 0 || mode >= kModeCount)
        return nullptr;
    return log(mode).lastRow();
}

void MainWindow::showStatusFigures(Operator op)
{
    const bool shown = m_state.calcCount > 0 && op != Operator::Percent && m_actions.percentages->isChecked();
    if (shown && m_lastFigures) {
        const bool dropFrame = dropFrameTabActive();
        m_parts.percentText->setText(
            QString::fromStdString(formatPercentage(statusPercentage(*m_lastFigures, dropFrame))));
    } else {
        m_parts.percentText->clear();
    }
    showCalculationCount();
}

void MainWindow::showCalculationCount()
{
    m_parts.statusText->setText(QStringLiteral("Total Calculations: ") + QString::number(m_state.calcCount));
}

void MainWindow::showStatusText(const QString &text)
{
    m_parts.calculateButton->showNormalImage();
    m_parts.statusText->setText(text);
}

void MainWindow::enableDocumentCommands(bool on)
{
    for (QAction *action : {m_actions.save, m_actions.exportLog, m_actions.printPreview, m_actions.print,
                            m_actions.newDocument, m_actions.sort, m_actions.find})
        action->setEnabled(on);
    m_parts.editDescriptions->setEnabled(on);
}

void MainWindow::disableDocumentCommands()
{
    enableDocumentCommands(false);
    m_state.workChanged = false;
    m_parts.logs->clearSelections();
}

void MainWindow::onTabChanged()
{
    resetFindPosition();
    const int tab = activeMode();
    m_parts.entry->setMode(tab);
    // Every log holds the same operator: the first log's tells the calculation's.
    if (const LogRow *row = lastRow(tab))
        m_parts.entry->showLoggedRow(*row, (*lastRow(0))[1]);
    colourEntryFields();
    m_parts.entry->focusFirst();
}

void MainWindow::colourEntryFields()
{
    const QString &name = m_settings->values().gridColors[static_cast<std::size_t>(activeMode())];
    const QColor colour = GridColour(name);
    m_parts.entry->setFieldColour(colour.isValid() ? colour : palette().color(QPalette::Base));
}
