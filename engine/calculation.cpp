// One calculation: operands in, range check, the operator in all six modes, the six new log rows out.
#include "engine/calculation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/textjoin.h"
#include "engine/wrapping.h"

namespace {

// Strips only spaces and tabs, not other whitespace. Empty or all-blank text gives an empty view,
// which every caller then treats as missing (a frame number as "0", a decimal as not a number).
std::string_view trimSpaces(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // A non-blank character was found above, so last is at or after first and the length is at
    // least 1. For example, "  12\t" gives "12".
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Strips one leading '+' (which from_chars does not take) and reports whether a '-' follows it.
std::string_view stripPlus(std::string_view text)
{
    // A lone "+" becomes empty and is then rejected by convertAll. "+-5" keeps its '+', so
    // from_chars stops at it and the whole-string check rejects the text.
    if (!text.empty() && text.front() == '+' && (text.size() == 1 || text[1] != '-'))
        text.remove_prefix(1);
    return text;
}

// Whole-string conversion with from_chars: locale-independent and without exceptions.
template <typename T, typename... Format> std::optional<T> convertAll(std::string_view text, Format... format)
{
    // An empty view, such as a blank field after trimming, is turned down here before from_chars
    // is reached.
    if (text.empty())
        return std::nullopt;
    T value{};
    const char *end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, format...);
    // Rejects both failures and leftovers. "12ab" converts 12 but stops at 'a'. "3000000000"
    // reports result_out_of_range for a 32-bit integer.
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

// A frame number as the cells and the fields keep it: without the blanks around it (a document cell
// holds no blank); an empty frame field counts as 0, and shows it from then on.
std::string_view frameNumberText(std::string_view typed)
{
    // For example, "  " becomes "0", and " 25 " becomes "25".
    typed = trimSpaces(typed);
    return typed.empty() ? std::string_view("0") : typed;
}

// A frame number: a signed 32-bit decimal integer, blanks around it allowed.
std::optional<std::int32_t> parseFrameNumber(std::string_view text)
{
    // Only decimal digits with one optional sign are taken, so " +25 " gives 25 and "-7" gives -7.
    // "1e3" and "2.0" are rejected.
    return convertAll<std::int32_t>(stripPlus(trimSpaces(text)));
}

// Indexed by the Operator value, so the order must follow the enum: Add, Subtract, Multiply,
// Divide, Percent, Difference.
constexpr std::array<std::string_view, kOperatorCount> kOperatorTexts = {"+", "-", "x", "/", "%", "~"};

std::string notATimecode(const std::string &caption, std::string_view text)
{
    // When the reported position lies inside the text, the message quotes the character there. Any
    // other result falls through to the length message.
    const auto pos = firstNonDigit(text);
    if (pos && *pos < text.size())
        return joinText(
            {caption, " - '", text, "' is not a timecode: '", text.substr(*pos, 1), "' is not a digit."});
    return joinText({caption, " - '", text, "' is not a timecode: it is shorter than 11 characters."});
}

// The timecode modes that convert at an integer rate without drop-frame labels.
constexpr int kTimecodeModes[] = {0, 2, 3, 4};

} // namespace

std::string_view operatorText(Operator op)
{
    // A value outside the enum's range gives an empty text instead of an index past the table.
    const auto index = static_cast<std::size_t>(op);
    return index < kOperatorTexts.size() ? kOperatorTexts[index] : std::string_view{};
}

std::optional<Operator> operatorForKey(char key)
{
    // Two keys map to Multiply ('*' and 'x') and two to Difference ('~' and '`'), so either key of
    // a pair selects the same operator.
    switch (key) {
    case '+':
        return Operator::Add;
    case '-':
        return Operator::Subtract;
    case '*':
    case 'x':
        return Operator::Multiply;
    case '/':
        return Operator::Divide;
    case '%':
        return Operator::Percent;
    case '~':
    case '`':
        return Operator::Difference;
    default:
        return std::nullopt;
    }
}

std::optional<long double> parseDecimal(std::string_view text)
{
    text = stripPlus(trimSpaces(text));
    // Only the plain decimal forms: no "inf", "nan" or hexadecimal.
    for (char c : text) {
        // The filter lets these characters stand in any order. Malformed texts such as "1.2.3" or
        // "1e" are then rejected by from_chars or by the whole-string check in convertAll.
        if (!isDigit(c) && c != '.' && c != '-' && c != '+' && c != 'e' && c != 'E')
            return std::nullopt;
    }
    // The general format takes both fixed and scientific forms: "12.5" gives 12.5 and "1e2" gives
    // 100.
    return convertAll<long double>(text, std::chars_format::general);
}

FrameCount applyOperator(Operator op, FrameCount first, FrameCount second, long double percent)
{
    switch (op) {
    case Operator::Add:
        return wrapAdd(first, second);
    case Operator::Subtract:
        return wrapSub(first, second);
    case Operator::Multiply:
        return wrapMul(first, second);
    case Operator::Divide:
        // A zero divisor would otherwise divide by zero. A zero dividend gives 0 either way.
        // Otherwise 10/4 = 2.5 rounds to 2 and 14/4 = 3.5 rounds to 4 (ties to even).
        if (first == 0 || second == 0)
            return 0;
        return roundHalfEven(static_cast<long double>(first) / static_cast<long double>(second));
    case Operator::Percent:
        // first is ignored here. 50 percent of 300 frames gives 150, and 33.3 percent of 10 frames
        // gives 3.33, which rounds to 3.
        return roundHalfEven(percent / 100 * static_cast<long double>(second));
    case Operator::Difference:
        // Always the non-negative distance: 5 and 8 give 3, as do 8 and 5.
        return first >= second ? wrapSub(first, second) : wrapSub(second, first);
    }
    return 0;
}

CalcCheck computeValues(CalcState &state, const CalcRequest &request, CalcValues &values)
{
    const std::int64_t userFps = saneUserFps(state.userFps);
    const Operator op = request.op;
    const bool percentOp = op == Operator::Percent;
    // A plain-number second operand counts only for "x" and "/" outside Frame Mode. With any other
    // operator secondCount is ignored and the second field is read as usual.
    const bool byCount =
        request.secondCount && (op == Operator::Multiply || op == Operator::Divide) && !request.frameMode;
    values.secondIsCount = byCount;

    // Frame Mode reads frame numbers; everything else reads timecodes.
    std::int32_t frameIn = 0;
    std::int32_t frameOut = 0;
    Timecode entered[2];
    if (request.frameMode) {
        const std::string_view inText = frameNumberText(request.frameIn);
        const auto in = parseFrameNumber(inText);
        if (!in)
            return {CalcStatus::BadInput, CalcField::FrameIn,
                    joinText({request.firstCaption, " - '", inText, "' is not a valid frame number."})};
        frameIn = *in;
        const std::string_view outText = frameNumberText(request.frameOut);
        const auto out = parseFrameNumber(outText);
        if (!out)
            return {CalcStatus::BadInput, CalcField::FrameOut,
                    joinText({request.secondCaption, " - '", outText, "' is not a valid frame number."})};
        frameOut = *out;
        entered[0] = timecodeFromFrames(30, frameIn);
        entered[1] = timecodeFromFrames(30, frameOut);
    } else {
        // A timecode the caller supplies wins over the field text. The text is then used only in
        // messages.
        const auto first = request.firstTimecode ? request.firstTimecode : parseTimecodeField(request.first);
        if (!first)
            return {CalcStatus::BadInput, CalcField::First,
                    notATimecode(request.firstCaption, request.first)};
        entered[0] = *first;
        // Stored before the second operand is read, so a rejected second operand still leaves the
        // first one in state.
        state.firstTimecode = entered[0];
        // By a plain number, entered[1] keeps its default and the second field's text is never
        // read or checked.
        if (!byCount) {
            const auto second =
                request.secondTimecode ? request.secondTimecode : parseTimecodeField(request.second);
            if (!second)
                return {CalcStatus::BadInput, CalcField::Second,
                        notATimecode(request.secondCaption, request.second)};
            entered[1] = *second;
        }
    }
    // Written before the range check, so an out-of-range rejection still keeps the parsed operands
    // in state, as the header describes.
    state.firstTimecode = entered[0];
    state.secondTimecode = entered[1];

    // Frame Mode has no typed timecodes to limit. A by-count second operand is a plain number, not
    // a timecode, so it is exempt too.
    if (request.rangeCheck && !request.frameMode) {
        if (!inRange(entered[0], request.activeTab, userFps))
            return {CalcStatus::OutOfRange, CalcField::First,
                    joinText({request.firstCaption, " - ", request.first, " is not valid timecode!"})};
        if (!byCount && !inRange(entered[1], request.activeTab, userFps))
            return {CalcStatus::OutOfRange, CalcField::Second,
                    joinText({request.secondCaption, " - ", request.second, " is not valid timecode!"})};
    }

    // The percentage is read before anything is counted, so that a bad one leaves no half calculation.
    if (percentOp) {
        const auto p = parseDecimal(request.percent);
        if (!p)
            return {CalcStatus::BadInput, CalcField::Percent,
                    joinText({"'", request.percent, "' is not a valid percentage."})};
        values.percent = *p;
    }

    // Reached only after every text has passed, so a rejected calculation never raises the count
    // or marks the work changed.
    state.calcCount += 1;
    state.workChanged = true;

    // The timecode logs other than drop frame. Outside Frame Mode they show the typed operands; in
    // Frame Mode each shows the frame numbers at its own rate and computes on what it shows.
    const FrameCount count = byCount ? *request.secondCount : 0;
    for (int m : kTimecodeModes) {
        const auto index = static_cast<std::size_t>(m);
        const std::int64_t rate = modeRate(static_cast<TimecodeMode>(m), userFps);
        auto &frames = state.modeFrames[index];
        // In Frame Mode the same frame number becomes a different timecode at each mode's rate,
        // and each mode then converts back at that rate.
        const Timecode a = request.frameMode ? timecodeFromFrames(rate, frameIn) : entered[0];
        const Timecode b = request.frameMode ? timecodeFromFrames(rate, frameOut) : entered[1];
        values.first[index] = a;
        values.second[index] = b;
        frames.firstFrames = framesFromTimecode(a, rate);
        frames.secondFrames = byCount ? count : framesFromTimecode(b, rate);
    }
    // The Frames log takes the raw numbers in Frame Mode. Otherwise it takes the typed timecodes
    // counted at framesFps, a double rate that defaults to 30.
    auto &framesMode = state.modeFrames[static_cast<std::size_t>(TimecodeMode::Frames)];
    if (request.frameMode) {
        framesMode.firstFrames = frameIn;
        framesMode.secondFrames = frameOut;
    } else {
        framesMode.firstFrames = framesFromTimecodeAtRealRate(entered[0], state.framesFps);
        framesMode.secondFrames = byCount ? count : framesFromTimecodeAtRealRate(entered[1], state.framesFps);
    }

    // Drop frame: typed labels go through the label rule; frame numbers are counted in drop frame,
    // so that the log's labels name the same frames as every other log's. Then true frame numbers.
    if (request.frameMode) {
        state.firstTimecode = dropFrameLabelFromFrames(frameIn);
        state.secondTimecode = dropFrameLabelFromFrames(frameOut);
    } else {
        state.firstTimecode = applyDropLabelRule(state.firstTimecode);
        state.secondTimecode = applyDropLabelRule(state.secondTimecode);
    }
    auto &dropMode = state.modeFrames[static_cast<std::size_t>(TimecodeMode::DropFrame)];
    dropMode.firstFrames = framesFromDropFrameLabel(state.firstTimecode);
    dropMode.secondFrames = byCount ? count : framesFromDropFrameLabel(state.secondTimecode);
    values.first[1] = state.firstTimecode;
    values.second[1] = state.secondTimecode;

    // The operator runs once per mode on that mode's own frame counts, so the results of different
    // logs can differ when their rates differ.
    for (auto &frames : state.modeFrames)
        frames.resultFrames = applyOperator(op, frames.firstFrames, frames.secondFrames, values.percent);

    for (int m : kTimecodeModes) {
        const auto index = static_cast<std::size_t>(m);
        const std::int64_t rate = modeRate(static_cast<TimecodeMode>(m), userFps);
        state.resultTimecodes[index] = timecodeFromFrames(rate, state.modeFrames[index].resultFrames);
        values.result[index] = state.resultTimecodes[index];
    }
    state.resultTimecodes[1] = dropFrameLabelFromFrames(dropMode.resultFrames);
    values.result[1] = state.resultTimecodes[1];
    values.framesFirst = framesMode.firstFrames;
    values.framesSecond = framesMode.secondFrames;
    values.framesResult = framesMode.resultFrames;
    return {};
}

namespace {

// Copies without a terminator and returns the new end. The caller provides the room, sized by
// rowCellCapacity.
char *writeText(char *out, std::string_view text)
{
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

} // namespace

std::size_t rowCellCapacity(const CalcRequest &request)
{
    // Trimming and frameNumberText only shorten these texts or give "0", so their raw sizes
    // together with the fixed maxima bound every cell.
    return std::max({kMaxTimecodeText, kMaxDecimalText, request.percent.size(), request.frameIn.size(),
                     request.frameOut.size()});
}

// Cell 0 holds the first operand (the percentage for "%"), cell 1 the operator, cell 2 the second
// operand, cell 3 '=' and cell 4 the result.
char *writeRowCell(char *out, const CalcValues &values, const CalcRequest &request, TimecodeMode mode,
                   int cell)
{
    const auto index = static_cast<std::size_t>(mode);
    const bool frames = mode == TimecodeMode::Frames;
    // Drop-frame timecodes are written with semicolons, all others with colons.
    const char separator = mode == TimecodeMode::DropFrame ? ';' : ':';
    switch (cell) {
    case 0:
        if (request.op == Operator::Percent)
            return writeText(out, trimSpaces(request.percent));
        if (!frames)
            return writeTimecodeText(out, values.first[index], separator);
        if (request.frameMode)
            return writeText(out, frameNumberText(request.frameIn));
        return writeDecimal(out, values.framesFirst);
    case 1:
        return writeText(out, operatorText(request.op));
    case 2:
        // A plain-number second operand is shown as that number in every log. Outside Frame Mode,
        // the Frames log shows its computed count.
        if (values.secondIsCount || (frames && !request.frameMode))
            return writeDecimal(out, values.framesSecond);
        if (!frames)
            return writeTimecodeText(out, values.second[index], separator);
        return writeText(out, frameNumberText(request.frameOut));
    case 3:
        *out = '=';
        return out + 1;
    case 4:
        if (frames)
            return writeDecimal(out, values.framesResult);
        return writeTimecodeText(out, values.result[index], separator);
    default:
        return out;
    }
}

CalcOutcome computeCalculation(CalcState &state, const CalcRequest &request)
{
    CalcOutcome outcome;
    CalcValues values;
    // Assigns only the CalcCheck part of the outcome, leaving rows and the other fields for the
    // steps below.
    static_cast<CalcCheck &>(outcome) = computeValues(state, request, values);
    outcome.first = request.first;
    outcome.second = request.second;
    // Filled in even when the calculation is rejected, because the frame fields show "0" for an
    // empty text from then on.
    outcome.frameIn = frameNumberText(request.frameIn);
    outcome.frameOut = frameNumberText(request.frameOut);
    if (!outcome.accepted())
        return outcome;
    // The buffer is sized once for the largest possible cell, and each cell is written from its
    // start.
    std::string text(rowCellCapacity(request), '\0');
    for (int m = 0; m < kModeCount; ++m) {
        for (int cell = 0; cell < 5; ++cell) {
            const char *end = writeRowCell(text.data(), values, request, static_cast<TimecodeMode>(m), cell);
            outcome.rows[static_cast<std::size_t>(m)][static_cast<std::size_t>(cell)] =
                std::string_view(text.data(), static_cast<std::size_t>(end - text.data()));
        }
    }
    if (request.frameMode) {
        // The user log is the last to convert the frame numbers into the entry fields.
        const auto user = static_cast<std::size_t>(TimecodeMode::User);
        outcome.first = timecodeText(values.first[user]);
        outcome.second = timecodeText(values.second[user]);
        // The Frames log's result as a decimal text, shown in the frame duration field.
        outcome.frameDur = std::to_string(values.framesResult);
    }
    const bool percentOp = request.op == Operator::Percent;
    // For "%", the first figure is the percentage itself. Otherwise both figures are the Frames
    // log's frame counts.
    outcome.figures.first = percentOp ? values.percent : static_cast<long double>(values.framesFirst);
    outcome.figures.second = static_cast<long double>(values.framesSecond);
    return outcome;
}

double statusPercentage(const StatusFigures &figures, bool dropFrameTabActive)
{
    // Returns 0 unless both figures are above zero, which also keeps a zero first figure out of
    // the divisor.
    if (figures.second <= 0 || figures.first <= 0)
        return 0.0;
    return dropCompensate(static_cast<double>(figures.second), dropFrameTabActive) /
           static_cast<double>(figures.first) * 100;
}

std::optional<StatusFigures> statusFiguresOfCells(std::string_view cell0, std::string_view cell2)
{
    // Reads the same plain decimal forms as the percentage field. A cell holding a timecode or any
    // other text yields no figures.
    const auto first = parseDecimal(cell0);
    const auto second = parseDecimal(cell2);
    if (!first || !second)
        return std::nullopt;
    return StatusFigures{*first, *second};
}

std::string formatPercentage(double value)
{
    // Figures read from a document can be as far apart as 1e-300 and 1e308: their quotient is no number.
    if (!std::isfinite(value))
        return {};
    // Fixed notation of the largest double needs 309 digits, plus a sign and ".00", so 400 bytes
    // is enough. A failure still returns "%".
    char buffer[400];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    if (ec != std::errc())
        return "%";
    const std::string_view plain(buffer, static_cast<std::size_t>(end - buffer));
    // The sign is copied apart, so the comma grouping counts only digits.
    const std::size_t sign = !plain.empty() && plain.front() == '-' ? 1 : 0;
    auto point = plain.find('.');
    if (point == std::string_view::npos)
        point = plain.size();
    std::string text(plain.substr(0, sign));
    const std::string_view whole = plain.substr(sign, point - sign);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A comma goes before each digit that has a multiple of three digits after it. For
        // "1234567", that is before i = 1 and i = 4, giving "1,234,567". So 1234567.5 becomes
        // "1,234,567.50%" and -1234.5 becomes "-1,234.50%".
        if (i > 0 && (whole.size() - i) % 3 == 0)
            text += ',';
        text += whole[i];
    }
    text += plain.substr(point);
    text += '%';
    return text;
}
