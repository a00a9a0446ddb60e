// Sorting the six logs together by a clicked column, and finding text in the active log from the
// find window.
#include "window/sortfindfeature.h"

#include <QAction>
#include <QLayout>
#include <QProgressBar>

#include "dialogs/dialogseam.h"
#include "logs/columnlayout.h"
#include "logs/logarea.h"
#include "logs/logmodel.h"
#include "window/calcsession.h"
#include "window/findwindow.h"
#include "window/sortcommand.h"
#include "window/statusline.h"

namespace {

// From this many calculations on, a sort paints its progress as it goes; a shorter one is over
// before a person could see the bar.
constexpr std::int64_t kProgressShownFrom = 20000;

// The share of the work done once the keys are read and ordered; the six logs take the rest.
constexpr int kOrderedPercent = 40;

} // namespace

SortFindFeature::SortFindFeature(CalcSession &session, StatusLine &status, QAction &sort, QAction &find,
                                 QAction &descriptions, QWidget &window)
    : QObject(&window), m_session(session), m_status(status), m_descriptions(descriptions), m_window(window)
{
    LogArea &logs = session.logs();
    m_sortCommand = new SortCommand(&sort, &window);
    connect(m_sortCommand, &SortCommand::armedChanged, &logs, &LogArea::setSortCursor);
    m_findWindow = new FindWindow(&window);
    connect(m_findWindow, &FindWindow::findNextRequested, this, &SortFindFeature::findNext);
    connect(m_findWindow, &FindWindow::findPreviousRequested, this, &SortFindFeature::findPrevious);
    connect(m_findWindow, &FindWindow::queryEdited, this, &SortFindFeature::resetFindPosition);
    connect(&sort, &QAction::triggered, this, &SortFindFeature::stepSort);
    connect(&find, &QAction::triggered, this, &SortFindFeature::showFindWindow);
    // The last, narrow section switches the descriptions; the others sort (armed by Sort).
    connect(&logs, &LogArea::headerClicked, this, &SortFindFeature::onHeaderClicked);
    // Other rows, or another log: the next search starts from the top.
    connect(&logs, &LogArea::tabChanged, this, &SortFindFeature::resetFindPosition);
    connect(&session, &CalcSession::calculationLogged, this, &SortFindFeature::resetFindPosition);
    connect(&session, &CalcSession::rowsReplaced, this, &SortFindFeature::resetFindPosition);
}

void SortFindFeature::reset()
{
    m_sortCommand->reset();
    resetFindPosition();
}

void SortFindFeature::stepSort()
{
    m_sortCommand->step();
}

void SortFindFeature::onHeaderClicked(int mode, int section)
{
    // The last, narrow section switches the descriptions, whatever the sort state.
    if (section == kHeaderSections - 1) {
        m_descriptions.trigger();
        return;
    }
    // The gaps over the operator, "=" and auxiliary columns take no clicks.
    if (!m_sortCommand->armed() || !IsSortColumn(section))
        return;
    const SortDirection direction = m_sortCommand->direction();
    const bool sorted = sortLogs(mode, section, direction);
    // One sort per Sort command.
    m_sortCommand->reset();
    if (!sorted)
        return;
    m_session.setWorkChanged(true);
    if (m_session.calcCount() > 0)
        m_session.logs().showSorted(section, direction == SortDirection::Ascending ? Qt::AscendingOrder
                                                                                   : Qt::DescendingOrder);
}

bool SortFindFeature::sortLogs(int mode, int column, SortDirection direction)
{
    // A cell being edited is sorted with what has been typed into it.
    m_session.logs().finishEditing();
    const std::int64_t count = m_session.calcCount();
    QProgressBar &progress = m_status.progressBar();
    const bool painted = count >= kProgressShownFrom;
    const auto showProgress = [&progress, painted](int percent) {
        progress.setValue(percent);
        if (painted)
            progress.repaint();
    };
    progress.show();
    progress.setValue(0);
    if (painted) {
        // The bar takes its place in the status bar at once, not at the next turn of the event loop.
        if (QLayout *bar = progress.parentWidget() ? progress.parentWidget()->layout() : nullptr)
            bar->activate();
        progress.repaint();
    }

    bool sorted = true;
    if (count > 0) {
        const LogModel &key = m_session.log(mode);
        const SortPlan plan =
            PlanSort(count, column, SortsAsNumber(mode, column), direction,
                     [&key](std::int64_t row, int cellColumn) { return key.cell(row, cellColumn); });
        if (plan.badKey) {
            progress.hide();
            Dialogs::current().error(&m_window, BadSortKeyMessage(*plan.badKey));
            return false;
        }
        showProgress(kOrderedPercent);
        sorted = m_session.reorderRows(plan.order, [&showProgress](int done) {
            showProgress(kOrderedPercent + (100 - kOrderedPercent) * (done + 1) / kModeCount);
        });
    }
    progress.hide();
    return sorted;
}

void SortFindFeature::showFindWindow()
{
    m_findWindow->showAndActivate();
}

void SortFindFeature::findNext()
{
    find(true);
}

void SortFindFeature::findPrevious()
{
    find(false);
}

void SortFindFeature::find(bool forward)
{
    // A cell being edited is searched with what has been typed into it.
    m_session.logs().finishEditing();
    const int mode = m_session.activeMode();
    const LogModel &active = m_session.log(mode);
    const FindQuery query = m_findWindow->query();
    const FindWalk::CellText cellAt = [&active](std::int64_t row, int column) {
        return active.cell(row, column);
    };
    const FindWalk::Outcome outcome = forward ? m_findWalk.next(m_session.calcCount(), cellAt, query)
                                              : m_findWalk.previous(m_session.calcCount(), cellAt, query);
    if (m_findWalk.wrapped())
        m_status.showStatusText(QStringLiteral("Search wrapped"));
    if (outcome == FindWalk::Outcome::Found)
        selectFound(mode, m_findWalk.foundColumn(), m_findWalk.foundRow());
    else if (outcome == FindWalk::Outcome::EndReached)
        Dialogs::current().error(m_findWindow,
                                 QStringLiteral("'") + query.text + QStringLiteral("' not found"));
}

void SortFindFeature::selectFound(int mode, int column, std::int64_t row)
{
    if (column > kAuxiliaryColumn) {
        // A found description is shown, and not left open to a stray key.
        Q_EMIT descriptionFound();
        if (!m_descriptions.isChecked())
            m_descriptions.trigger();
    }
    m_session.logs().showFoundCell(mode, column, static_cast<int>(row));
}

void SortFindFeature::resetFindPosition()
{
    m_findWalk.reset();
}
