// What the mini calculator needs from the window behind it: the entry row it types into, seen through
// the few commands a remote keypad uses; the Clear command; the count of calculations; and what a
// drag from a log carries.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "engine/calculation.h"

class QDropEvent;

// The three places of the entry row: the first operand, the second, the result. Each has a timecode
// field and a frame field.
enum class EntryPlace { First, Second, Result };

class MiniCalcHost {
public:
    virtual ~MiniCalcHost() = default;

    // The texts of a place's timecode field and frame field.
    virtual QString timecodeText(EntryPlace place) const = 0;
    virtual QString frameText(EntryPlace place) const = 0;
    // A place's timecode field takes a text (shaped as the field shapes it); its frame field takes a
    // text unchecked.
    virtual void setTimecode(EntryPlace place, const QString &text) = 0;
    virtual void setFrames(EntryPlace place, const QString &text) = 0;
    // The operator, and its item text: "+", "-", "x", "/", "%" or "~".
    virtual void selectOperator(Operator op) = 0;
    virtual QString operatorText() const = 0;
    // Runs the row's calculation with its fields as they stand: true when it was accepted (the
    // window then shows its result in the mini calculator's displays); a rejected one has told the
    // user why and changed nothing.
    virtual bool calculate() = 0;
    // The row's result goes on as its first value: the first field takes the result timecode, the
    // first frame field the result frame count.
    virtual void carryResultForward() = 0;
    // What a recall letter takes from the previous calculation (see EntryRow::recalledTimecode).
    virtual std::optional<QString> recalledTimecode(char key) const = 0;
    virtual std::optional<QString> recalledNumber(char key) const = 0;
    // The keypad has no "%": the row leaves percentage entry.
    virtual void leavePercentage() = 0;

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
