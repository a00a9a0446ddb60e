// Sorting the six logs together by a clicked column, and finding text in the active log from the
// find window.
#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolButton>

#include "dialogs/dialogseam.h"
#include "logs/columnlayout.h"
#include "logs/logarea.h"
#include "logs/logmodel.h"
#include "window/findwindow.h"
#include "window/mainwindow.h"
#include "window/sortcommand.h"

namespace {

// From this many calculations on, a sort paints its progress as it goes; a shorter one is over
// before a person could see the bar.
constexpr std::int64_t kProgressShownFrom = 20000;

// The share of the work done once the keys are read and ordered; the six logs take the rest.
constexpr int kOrderedPercent = 40;

} // namespace

void MainWindow::createSortAndFind()
{
    m_sortCommand = new SortCommand(m_actions.sort, this);
    connect(m_sortCommand, &SortCommand::armedChanged, m_parts.logs, &LogArea::setSortCursor);
    m_findWindow = new FindWindow(this);
    connect(m_findWindow, &FindWindow::findNextRequested, this, &MainWindow::findNext);
    connect(m_findWindow, &FindWindow::queryEdited, this, &MainWindow::resetFindPosition);
}

void MainWindow::stepSort()
{
    m_sortCommand->step();
}

void MainWindow::onHeaderClicked(int mode, int section)
{
    // The last, narrow section switches the descriptions, whatever the sort state.
    if (section == kHeaderSections - 1) {
        toggleDescriptions();
        return;
    }
    // The gaps over the operator, "=" and auxiliary columns take no clicks.
    if (!m_sortCommand->armed() || !IsSortColumn(section))
        return;
    const bool sorted = sortLogs(mode, section, m_sortCommand->direction());
    // One sort per Sort command.
    m_sortCommand->reset();
    if (sorted) {
        m_state.workChanged = true;
        showDocumentState();
    }
}

bool MainWindow::sortLogs(int mode, int column, SortDirection direction)
{
    // A cell being edited is sorted with what has been typed into it.
    m_parts.logs->finishEditing();
    const std::int64_t count = m_state.calcCount;
    QProgressBar *progress = m_parts.progress;
    const bool painted = count >= kProgressShownFrom;
    const auto showProgress = [progress, painted](int percent) {
        progress->setValue(percent);
        if (painted)
            progress->repaint();
    };
    progress->show();
    progress->setValue(0);
    if (painted) {
        // The bar takes its place in the status bar at once, not at the next turn of the event loop.
        if (QLayout *bar = statusBar()->layout())
            bar->activate();
        progress->repaint();
    }

    bool sorted = true;
    if (count > 0) {
        const LogModel &key = log(mode);
        const SortPlan plan =
            PlanSort(count, column, SortsAsNumber(mode, column), direction,
                     [&key](std::int64_t row, int cellColumn) { return key.cell(row, cellColumn); });
        if (plan.badKey) {
            progress->hide();
            Dialogs::current().error(this, BadSortKeyMessage(*plan.badKey));
            return false;
        }
        showProgress(kOrderedPercent);
        sorted = m_parts.logs->reorderRows(plan.order, [&showProgress](int done) {
            showProgress(kOrderedPercent + (100 - kOrderedPercent) * (done + 1) / kModeCount);
        });
        // The last row is another calculation now: the status bar's figures come from it.
        takeLastRowFigures();
        // The rows the search had passed are elsewhere now: the next search starts from the top.
        resetFindPosition();
    }
    progress->hide();
    return sorted;
}

void MainWindow::showFindWindow()
{
    m_findWindow->showAndActivate();
}

void MainWindow::findNext()
{
    // A cell being edited is searched with what has been typed into it.
    m_parts.logs->finishEditing();
    const int mode = activeMode();
    const LogModel &active = log(mode);
    const FindQuery query = m_findWindow->query();
    const FindWalk::Outcome outcome = m_findWalk.next(
        m_state.calcCount, [&active](std::int64_t row, int column) { return active.cell(row, column); },
        query);
    if (outcome == FindWalk::Outcome::Found)
        selectFound(mode, m_findWalk.foundColumn(), m_findWalk.foundRow());
    else if (outcome == FindWalk::Outcome::EndReached)
        Dialogs::current().error(m_findWindow,
                                 QStringLiteral("'") + query.text + QStringLiteral("' not found"));
}

void MainWindow::selectFound(int mode, int column, std::int64_t row)
{
    if (column > kAuxiliaryColumn) {
        // A found description is shown, and not left open to a stray key.
        m_parts.editDescriptions->setChecked(false);
        enterDragMode();
        if (!m_actions.descriptions->isChecked())
            toggleDescriptions();
    }
    m_parts.logs->showFoundCell(mode, column, static_cast<int>(row));
}

void MainWindow::resetFindPosition()
{
    m_findWalk.reset();
}
