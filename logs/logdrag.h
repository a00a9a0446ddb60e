// A value dragged out of a log: the drag state, what each drop place accepts, and the program's own
// drag data that carries it (a type no other program reads, so no other program mistakes it).
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "engine/logrow.h"

class QMimeData;

// The type of a drag that starts on a log cell.
inline constexpr char kLogCellMimeType[] = "application/x-corvane-log-cell";

// What the last drag from a log started on. The value is kept from drag to drag: a drag that starts
// on a cell that gives no value (an operator cell, say) carries the value of the drag before it.
struct DragState {
    QString value;
    std::int64_t row = 0;       // row of the cell the last drag started on
    bool isNumber = false;      // a plain number: a percent value, or any value of the Frames log
    bool fromValueCell = false; // started on the first value, the second value or the result
    bool fromCell = false;      // started on any cell of a row
    int sourceMode = -1;        // the log it started from (0..5)
    friend bool operator==(const DragState &, const DragState &) = default;
};

// The drag state after a drag starts on cell (column, row) of the log of `mode`; column or row is -1
// when the press lay outside the columns or the rows. `cells` are the texts of that row.
DragState StartLogDrag(DragState previous, int mode, int column, std::int64_t row,
                       const std::array<QString, kLogColumns> &cells);

// The places a log value can be dropped on.
enum class DropPlace {
    FirstField,   // the first timecode field
    SecondField,  // the second timecode field
    MemoryButton, // a function-key memory button
    PercentField,
    FrameIn,
    FrameOut,
    CopyButton,
    Trash,
    MiniTimecode, // the mini calculator's timecode display
    MiniFrames,   // the mini calculator's frame display
};

// Whether a place takes a drag from a log while the logs hold `calcCount` calculations.
bool AcceptsLogDrag(DropPlace place, const DragState &drag, std::int64_t calcCount);

// Whether a drop on the trash deletes the drag's row: the row must be one of the logged rows.
bool DeletesRow(const DragState &drag, std::int64_t calcCount);

// The drag data of a drag from a log of this program (the caller owns it), and the drag state read
// back from drag data: empty when the data is not a log drag of this running program (another
// program, another Corvane, or damaged data).
QMimeData *LogDragData(const DragState &drag);
std::optional<DragState> LogDragFromData(const QMimeData &data);
