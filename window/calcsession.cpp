// The calculations the window holds and the changes its features follow.
#include "window/calcsession.h"

#include "logs/deletedrows.h"
#include "logs/logarea.h"
#include "logs/logmodel.h"

CalcSession::CalcSession(LogArea &logs, QObject *parent) : QObject(parent), m_logs(logs) {}

void CalcSession::setWorkChanged(bool changed)
{
    // Set before the signal so listeners see the new value; it is sent even when nothing changed.
    m_state.workChanged = changed;
    Q_EMIT documentStateChanged();
}

const LogModel &CalcSession::log(int mode) const
{
    return m_logs.log(mode);
}

int CalcSession::activeMode() const
{
    return m_logs.activeTab();
}

const LogRow *CalcSession::lastRow(int mode) const
{
    // Guards log(mode): with no calculations, or a mode such as -1 or 6 outside the six logs, the
    // result is nullptr.
    if (m_state.calcCount <= 0 || mode < 0 || mode >= kModeCount)
        return nullptr;
    return log(mode).lastRow();
}

DocumentLogs CalcSession::documentLogs() const
{
    DocumentLogs logs;
    for (int mode = 0; mode < kModeCount; ++mode)
        logs.logs[static_cast<std::size_t>(mode)] = RowsOf(log(mode).store());
    logs.calcCount = m_state.calcCount;
    logs.userFps = m_state.userFps;
    logs.framesFps = m_state.framesFps;
    return logs;
}

void CalcSession::setRates(std::int64_t userFps, std::optional<double> framesFps)
{
    m_state.userFps = userFps;
    if (framesFps)
        m_state.framesFps = *framesFps;
}

CalcOutcome CalcSession::calculate(const CalcRequest &request)
{
    // A rejection returns before anything below: no row logged, the last figures kept, no signal.
    CalcOutcome outcome = computeCalculation(m_state, request);
    if (outcome.status != CalcStatus::Accepted)
        return outcome;
    // Read after the engine has run on m_state, so 1 marks the first accepted calculation and the
    // commands come on once.
    if (m_state.calcCount == 1)
        enableDocumentCommands();
    m_logs.appendRows(outcome.rows);
    m_lastFigures = outcome.figures;
    Q_EMIT calculationLogged();
    Q_EMIT documentStateChanged();
    return outcome;
}

void CalcSession::replaceLogs(std::array<LogStore, kModeCount> &&rows)
{
    m_logs.takeRows(std::move(rows));
    // Log 0 stands for all six, which hold the same calculations row by row: 12 opened rows give
    // calcCount 12.
    m_state.calcCount = log(0).count();
    takeLastRowFigures();
    Q_EMIT rowsReplaced();
    Q_EMIT logsRenewed();
}

void CalcSession::replaceLogs(const std::array<LogRows, kModeCount> &rows)
{
    m_logs.setRows(rows);
    m_state.calcCount = log(0).count();
    takeLastRowFigures();
    Q_EMIT rowsReplaced();
    Q_EMIT logsRenewed();
}

bool CalcSession::reorderRows(const std::vector<std::int64_t> &permutation,
                              const std::function<void(int mode)> &logDone)
{
    const bool reordered = m_logs.reorderRows(permutation, logDone);
    // The last row is another calculation now: the status bar's figures come from it.
    takeLastRowFigures();
    Q_EMIT rowsReplaced();
    return reordered;
}

void CalcSession::removeRow(std::int64_t row)
{
    // Every log holds the same calculation in that row: it goes from all six.
    m_logs.removeRow(static_cast<int>(row));
    --m_state.calcCount;
    m_state.workChanged = true;
    // This resets the workChanged set just above, so taking the last calculation (count 1 to 0)
    // leaves no unsaved work; after eraseAll no Frames row is left and the figures become empty.
    if (m_state.calcCount == 0) {
        // As before the first calculation: nothing to save, the commands that need calculations off.
        disableDocumentCommands();
        m_logs.eraseAll();
    }
    takeLastRowFigures();
    Q_EMIT documentStateChanged();
}

void CalcSession::restoreRow(const DeletedRow &deleted)
{
    m_logs.restoreRow(deleted);
    ++m_state.calcCount;
    m_state.workChanged = true;
    // Only the step from 0 to 1 turns the commands on.
    if (m_state.calcCount == 1)
        enableDocumentCommands();
    takeLastRowFigures();
    Q_EMIT documentStateChanged();
}

void CalcSession::startAfresh()
{
    m_state.calcCount = 0;
    // Emptied here directly, since the rows are the caller's and may still hold a last row.
    m_lastFigures.reset();
    disableDocumentCommands();
    Q_EMIT logsRenewed();
}

void CalcSession::takeLastRowFigures()
{
    // The Frames log is read whichever tab is active, so the figures do not change with the tab;
    // cells 0 and 2 of its last row give them.
    const LogRow *frames = log(static_cast<int>(TimecodeMode::Frames)).lastRow();
    m_lastFigures = frames ? statusFiguresOfCells((*frames)[0], (*frames)[2]) : std::nullopt;
}

void CalcSession::enableDocumentCommands(bool on)
{
    Q_EMIT documentCommandsEnabled(on);
}

void CalcSession::disableDocumentCommands()
{
    enableDocumentCommands(false);
    m_state.workChanged = false;
    m_logs.clearSelections();
}
