// What the mini calculator needs from the window behind it, beyond the entry row it types into:
// the Clear command, the count of calculations, and what a drag from a log carries.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class QDropEvent;

class MiniCalcHost {
public:
    virtual ~MiniCalcHost() = default;
    // The window's Clear command, as its menu runs it.
    virtual void clearCommand() = 0;
    // The number of logged calculations.
    virtual std::int64_t calculationCount() const = 0;
};

// A drag that one of the program's logs started: the value it carries and where it started.
struct LogDrag {
    QString value;              // the cell's text; may be empty
    bool fromFramesLog = false; // started on the Frames log
    bool isNumber = false;      // a plain number: a percent value, or any value of the Frames log
    bool fromValueCell = false; // started on a value column (first value, second value, result)
};

// Reads the program's own drags for the mini calculator's displays.
class LogDragReader {
public:
    virtual ~LogDragReader() = default;
    // The log drag that an entering, moving or dropped drag carries; empty for any other drag.
    virtual std::optional<LogDrag> logDrag(const QDropEvent &event) const = 0;
};
