// One calculation: operands in, range check, six modes, six new log rows out.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/logrow.h"
#include "engine/timecode.h"

// Operator indices are the item indices of the operator list.
enum class Operator : int { Add = 0, Subtract = 1, Multiply = 2, Divide = 3, Percent = 4, Difference = 5 };
inline constexpr int kOperatorCount = 6;

// "+", "-", "x", "/", "%", "~".
std::string_view operatorText(Operator op);
// The operator for a typed key: '+', '-', '*' (and 'x'), '/', '%', '~' and '`'. Empty for any other key.
std::optional<Operator> operatorForKey(char key);

struct ModeFrames {
    FrameCount firstFrames = 0;
    FrameCount secondFrames = 0;
    FrameCount resultFrames = 0; // modes 0..4 only
};

// The calculator's state, owned by the main window for the whole run.
struct CalcState {
    Timecode firstTimecode;
    Timecode secondTimecode;
    std::array<Timecode, 5> resultTimecodes{}; // indexed by mode 0..4
    std::array<ModeFrames, kModeCount> modeFrames{};
    std::int64_t calcCount = 0;
    std::int64_t userFps = 15;
    double framesFps = 30.0;
    bool workChanged = false;
};

// A decimal number as the program reads the percentage and the Frames log cells: blanks around it,
// an optional sign, digits with at most one ".", an optional exponent. Independent of the locale.
std::optional<long double> parseDecimal(std::string_view text);

// Applies the operator to two frame counts of one mode. For Percent, `percent` is the percentage
// (first is unused). Wraps in 64 bits; a zero operand of "/" gives 0, other quotients (negative ones
// too, which only Frame Mode numbers can give) round to nearest with ties to even.
FrameCount applyOperator(Operator op, FrameCount first, FrameCount second, long double percent = 0);

// What the window hands to a calculation: the texts of its fields and the state of its options.
struct CalcRequest {
    std::string first;    // text of the first timecode field (11 characters)
    std::string second;   // text of the second timecode field
    std::string percent;  // text of the percentage field, read for "%" (blanks around it ignored)
    std::string frameIn;  // Frame Mode: first frame number (an empty text counts as 0)
    std::string frameOut; // Frame Mode: second frame number (likewise)
    Operator op = Operator::Add;
    int activeTab = 0;                // decides the range limits
    bool rangeCheck = true;           // "Range Checking" ticked
    bool frameMode = false;           // "Frame Mode" ticked
    std::string firstCaption = "Out"; // caption over the first field, named in the range message
    std::string secondCaption = "In"; // caption over the second field
    // Operands a caller has read from another form (corvane-calc's loose forms): used instead of
    // reading the field texts, which then only name the operands in messages.
    std::optional<Timecode> firstTimecode;
    std::optional<Timecode> secondTimecode;
    // "x" and "/" by a plain number: every mode multiplies or divides by it as it is (3, not the 3
    // frames of 00:00:00:03, which range checking and each rate would read differently); every log
    // shows it in cell 2. Ignored by the other operators and in Frame Mode.
    std::optional<FrameCount> secondCount;
};

// What the status bar shows of a logged calculation: the first and second values of its Frames log
// row (for "%" the first is the percent), from which the percentage follows.
struct StatusFigures {
    long double first = 0;
    long double second = 0;
};

enum class CalcStatus {
    Accepted,   // rows holds the new row of every log
    OutOfRange, // an operand failed the range limits; message is "<caption> - <text> is not valid timecode!"
    BadInput,   // a field's text does not convert (not a number, not digits); message names the text
};

// Which field a rejected calculation blames; the window focuses it.
enum class CalcField { None, First, Second, Percent, FrameIn, FrameOut };

// Whether a calculation was accepted, and if not, which field is at fault and why.
struct CalcCheck {
    CalcStatus status = CalcStatus::Accepted;
    CalcField field = CalcField::None;
    std::string message;
    bool accepted() const { return status == CalcStatus::Accepted; }
};

struct CalcOutcome : CalcCheck {
    std::array<LogRow, kModeCount> rows{}; // the new row of each log, by mode; cells 5 and 6 empty
    std::string frameDur;                  // Frame Mode: the result frame count
    std::string frameIn;   // the two frame numbers as the calculation read them, "0" for an empty
    std::string frameOut;  // text: what the frame fields show from then on, accepted or not
    std::string first;     // what the first timecode field holds after an accepted calculation's own
                           // writes: the typed text, or in Frame Mode the frame number converted at
                           // the user rate (the last log to convert it), in colon form
    std::string second;    // likewise the second
    StatusFigures figures; // of the new row, for the status bar
};

// Runs one calculation. On acceptance it updates `state` (operands, frame counts, results,
// calcCount + 1, workChanged) and returns the six new rows; on rejection `state`
// keeps everything but the parsed operands. Every text is checked before anything is counted, so
// a bad percentage rejects the calculation like a bad operand. Frame Mode skips the range check;
// each timecode log then shows the frame numbers at its own rate and computes on them, the
// drop-frame log with drop-frame counting (frame 17982 is 00;10;00;00). Mode 1 counts true SMPTE
// drop-frame frame numbers (after the label rule on typed operands).
CalcOutcome computeCalculation(CalcState &state, const CalcRequest &request);

// The values of an accepted calculation, from which every cell of its six new rows follows (with the
// request's operator, percentage and frame-number texts).
struct CalcValues {
    std::array<Timecode, kModeCount> first{};  // each timecode log's operands and result as it shows
    std::array<Timecode, kModeCount> second{}; // them (the Frames log's entries stay unused)
    std::array<Timecode, kModeCount> result{};
    FrameCount framesFirst = 0; // the Frames log's numbers
    FrameCount framesSecond = 0;
    FrameCount framesResult = 0;
    long double percent = 0;    // "%": the percentage read
    bool secondIsCount = false; // "x" or "/" by a plain number (framesSecond), shown as a number
};

// computeCalculation without making the rows: the same checks and the same changes to `state`;
// on acceptance `values` holds what the new rows show.
CalcCheck computeValues(CalcState &state, const CalcRequest &request, CalcValues &values);

// The most bytes that one cell of a request's new rows can take.
std::size_t rowCellCapacity(const CalcRequest &request);
// Writes the text of cell 0 to 4 of the new row of one mode's log (cells 5 and 6 are empty) at `out`,
// which has room for rowCellCapacity(request) bytes; returns the end of the text.
char *writeRowCell(char *out, const CalcValues &values, const CalcRequest &request, TimecodeMode mode,
                   int cell);

// The status bar percentage: dropCompensate(second) / first * 100 when both are above 0, else 0.
double statusPercentage(const StatusFigures &figures, bool dropFrameTabActive);
// The figures of a Frames log row from its cells 0 and 2 (a row that no calculation of this run
// made, such as an opened document's); empty when either text is not a number.
std::optional<StatusFigures> statusFiguresOfCells(std::string_view cell0, std::string_view cell2);
// "1,234.50%": thousands separators and exactly two decimals; empty when the value is not finite
// (the status bar then shows no percentage).
std::string formatPercentage(double value);
