// The calculations the window holds, shared by its features: the calculator's state, the six logs,
// the status figures of the last row, and whether there is unsaved work. Each change that other
// features follow is told by a signal.
#pragma once

#include <QObject>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "documents/document.h"
#include "engine/calculation.h"
#include "engine/logstore.h"

class LogArea;
class LogModel;
struct DeletedRow;

class CalcSession final : public QObject {
    Q_OBJECT
public:
    // `logs` shows the six logs; it must outlive the session.
    explicit CalcSession(LogArea &logs, QObject *parent = nullptr);

    const CalcState &state() const { return m_state; }
    std::int64_t calcCount() const { return m_state.calcCount; }
    bool workChanged() const { return m_state.workChanged; }
    // There is work a close, an open or the title tells about: calculations changed since the last
    // save or open.
    bool hasUnsavedWork() const { return m_state.calcCount > 0 && m_state.workChanged; }
    // Calculations changed, or saved or opened as they stand.
    void setWorkChanged(bool changed);

    LogArea &logs() const { return m_logs; }
    const LogModel &log(int mode) const;
    // The mode of the active tab, 0..5.
    int activeMode() const;
    // The drop-frame tab is active: timecodes show with ";".
    bool dropFrameTabActive() const { return activeMode() == static_cast<int>(TimecodeMode::DropFrame); }
    // The last logged row of a log; nullptr while there are no calculations.
    const LogRow *lastRow(int mode) const;
    // What a save, an export or a printout is made from: the six logs as they stand and the rates.
    DocumentLogs documentLogs() const;
    // The status bar's figures of the last logged row; empty when they are not numbers.
    const std::optional<StatusFigures> &lastFigures() const { return m_lastFigures; }

    // The rates of the next calculation; a Frames rate that is not a number keeps the one in force.
    void setRates(std::int64_t userFps, std::optional<double> framesFps);

    // Runs one calculation. An accepted one adds its row to every log, and its figures become the last
    // ones; the first makes the document commands available.
    CalcOutcome calculate(const CalcRequest &request);
    // Replaces the rows of all six logs at once (an opened document): calcCount becomes their count.
    // Command states and workChanged are the caller's. The compact logs are taken, not copied.
    void replaceLogs(std::array<LogStore, kModeCount> &&rows);
    void replaceLogs(const std::array<LogRows, kModeCount> &rows);
    // Puts the rows of all six logs in a new order (see LogArea::reorderRows); false, and nothing
    // moves, when the order does not fit.
    bool reorderRows(const std::vector<std::int64_t> &permutation,
                     const std::function<void(int mode)> &logDone);
    // Takes one calculation out of all six logs: unsaved work; the last one taken leaves the logs as
    // before the first calculation.
    void removeRow(std::int64_t row);
    // Puts a deleted calculation back at its row of all six logs: unsaved work; the first one back
    // makes the commands that need calculations available again.
    void restoreRow(const DeletedRow &deleted);
    // No calculation, as at the start; the logs are the caller's.
    void startAfresh();

    // The commands that need calculations, on or off; off, there is no unsaved work and no selection
    // either.
    void enableDocumentCommands(bool on = true);
    void disableDocumentCommands();

Q_SIGNALS:
    // The count of calculations or the unsaved work changed: the title follows.
    void documentStateChanged();
    void documentCommandsEnabled(bool on);
    // An accepted calculation's rows were added at the end of every log.
    void calculationLogged();
    // The logs hold other rows (an opened document, a sort): a search starts from the top.
    void rowsReplaced();
    // The logs start anew as a whole (an opened document, New): what was deleted before stays deleted.
    void logsRenewed();

private:
    // The status bar's figures of a last row that no calculation of this run made (an opened
    // document's, or the last one after a sort or a deletion); none while the logs are empty.
    void takeLastRowFigures();

    LogArea &m_logs;
    CalcState m_state;
    std::optional<StatusFigures> m_lastFigures;
};
