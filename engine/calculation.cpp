// One calculation: operands in, range check, the operator in all six modes, the six new log rows out.
#include "engine/calculation.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/textjoin.h"
#include "engine/wrapping.h"

namespace {

std::string_view trimSpaces(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Strips one leading '+' (which from_chars does not take) and reports whether a '-' follows it.
std::string_view stripPlus(std::string_view text)
{
    if (!text.empty() && text.front() == '+' && (text.size() == 1 || text[1] != '-'))
        text.remove_prefix(1);
    return text;
}

// Whole-string conversion with from_chars: locale-independent and without exceptions.
template <typename T, typename... Format> std::optional<T> convertAll(std::string_view text, Format... format)
{
    if (text.empty())
        return std::nullopt;
    T value{};
    const char *end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, format...);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

// A frame number: a signed 32-bit decimal integer, blanks around it allowed.
std::optional<std::int32_t> parseFrameNumber(std::string_view text)
{
    return convertAll<std::int32_t>(stripPlus(trimSpaces(text)));
}

constexpr std::array<std::string_view, kOperatorCount> kOperatorTexts = {"+", "-", "x", "/", "%", "~"};

CalcOutcome reject(CalcOutcome outcome, CalcStatus status, CalcField field, std::string message)
{
    outcome.status = status;
    outcome.field = field;
    outcome.message = std::move(message);
    return outcome;
}

std::string notATimecode(const std::string &caption, std::string_view text)
{
    const auto pos = firstNonDigit(text);
    if (pos && *pos < text.size())
        return joinText(
            {caption, " - '", text, "' is not a timecode: '", text.substr(*pos, 1), "' is not a digit."});
    return joinText({caption, " - '", text, "' is not a timecode: it is shorter than 11 characters."});
}

// The timecode modes that convert at an integer rate without drop-frame labels.
constexpr int kTimecodeModes[] = {0, 2, 3, 4};

// Cells 1, 3 and 4 of a new row whose operand cells are written; 5 and 6 stay empty.
void completeRow(LogRow &row, Operator op, std::string result)
{
    row[1] = operatorText(op);
    row[3] = "=";
    row[4] = std::move(result);
}

} // namespace

std::string_view operatorText(Operator op)
{
    const auto index = static_cast<std::size_t>(op);
    return index < kOperatorTexts.size() ? kOperatorTexts[index] : std::string_view{};
}

std::optional<Operator> operatorForKey(char key)
{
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
        if (!isDigit(c) && c != '.' && c != '-' && c != '+' && c != 'e' && c != 'E')
            return std::nullopt;
    }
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
        if (first == 0 || second == 0)
            return 0;
        return roundHalfEven(static_cast<long double>(first) / static_cast<long double>(second));
    case Operator::Percent:
        return roundHalfEven(percent / 100 * static_cast<long double>(second));
    case Operator::Difference:
        return first >= second ? wrapSub(first, second) : wrapSub(second, first);
    }
    return 0;
}

CalcOutcome computeCalculation(CalcState &state, const CalcRequest &request)
{
    CalcOutcome outcome;
    outcome.first = request.first;
    outcome.second = request.second;
    const std::int64_t userFps = saneUserFps(state.userFps);
    const Operator op = request.op;

    // Frame Mode: the frame numbers become 30 fps timecodes in the two fields.
    std::int32_t frameIn = 0;
    std::int32_t frameOut = 0;
    const std::string frameInText = request.frameIn.empty() ? "0" : request.frameIn;
    const std::string frameOutText = request.frameOut.empty() ? "0" : request.frameOut;
    if (request.frameMode) {
        const auto in = parseFrameNumber(frameInText);
        if (!in)
            return reject(
                std::move(outcome), CalcStatus::BadInput, CalcField::FrameIn,
                joinText({request.firstCaption, " - '", frameInText, "' is not a valid frame number."}));
        frameIn = *in;
        outcome.first = timecodeText(timecodeFromFrames(30, frameIn));
        const auto out = parseFrameNumber(frameOutText);
        if (!out)
            return reject(
                std::move(outcome), CalcStatus::BadInput, CalcField::FrameOut,
                joinText({request.secondCaption, " - '", frameOutText, "' is not a valid frame number."}));
        frameOut = *out;
        outcome.second = timecodeText(timecodeFromFrames(30, frameOut));
    }

    const auto firstTC = parseTimecodeField(outcome.first);
    if (!firstTC)
        return reject(std::move(outcome), CalcStatus::BadInput, CalcField::First,
                      notATimecode(request.firstCaption, outcome.first));
    state.firstTimecode = *firstTC;
    const auto secondTC = parseTimecodeField(outcome.second);
    if (!secondTC)
        return reject(std::move(outcome), CalcStatus::BadInput, CalcField::Second,
                      notATimecode(request.secondCaption, outcome.second));
    state.secondTimecode = *secondTC;

    if (request.rangeCheck && !request.frameMode) {
        if (!inRange(state.firstTimecode, request.activeTab, userFps))
            return reject(std::move(outcome), CalcStatus::OutOfRange, CalcField::First,
                          joinText({request.firstCaption, " - ", request.first, " is not valid timecode!"}));
        if (!inRange(state.secondTimecode, request.activeTab, userFps))
            return reject(
                std::move(outcome), CalcStatus::OutOfRange, CalcField::Second,
                joinText({request.secondCaption, " - ", request.second, " is not valid timecode!"}));
    }

    // The percentage is read before anything is counted, so that a bad one leaves no half calculation.
    long double percent = 0;
    if (op == Operator::Percent) {
        const auto p = parseDecimal(request.percent);
        if (!p)
            return reject(std::move(outcome), CalcStatus::BadInput, CalcField::Percent,
                          joinText({"'", request.percent, "' is not a valid percentage."}));
        percent = *p;
    }

    state.calcCount += 1;
    state.workChanged = true;

    // The operand cells of the timecode logs other than drop frame. Outside Frame Mode they hold
    // the typed text; in Frame Mode each log shows the frame numbers at its own rate and
    // computes on what it shows.
    const bool percentOp = op == Operator::Percent;
    const Timecode entered[2] = {state.firstTimecode, state.secondTimecode};
    const std::string typedFirst = percentOp ? request.percent : withColons(request.first);
    const std::string typedSecond = withColons(request.second);
    for (int m : kTimecodeModes) {
        const auto index = static_cast<std::size_t>(m);
        const std::int64_t rate = modeRate(static_cast<TimecodeMode>(m), userFps);
        auto &frames = state.modeFrames[index];
        LogRow &row = outcome.rows[index];
        if (request.frameMode) {
            const Timecode a = timecodeFromFrames(rate, frameIn);
            const Timecode b = timecodeFromFrames(rate, frameOut);
            frames.firstFrames = framesFromTimecode(a, rate);
            frames.secondFrames = framesFromTimecode(b, rate);
            row[0] = percentOp ? request.percent : timecodeText(a);
            row[2] = timecodeText(b);
            // The user log is the last to convert the frame numbers into the entry fields.
            outcome.first = timecodeText(a);
            outcome.second = row[2];
        } else {
            frames.firstFrames = framesFromTimecode(entered[0], rate);
            frames.secondFrames = framesFromTimecode(entered[1], rate);
            row[0] = typedFirst;
            row[2] = typedSecond;
        }
    }
    auto &framesMode = state.modeFrames[static_cast<std::size_t>(TimecodeMode::Frames)];
    if (request.frameMode) {
        framesMode.firstFrames = frameIn;
        framesMode.secondFrames = frameOut;
    } else {
        framesMode.firstFrames = framesFromTimecodeAtRealRate(entered[0], state.framesFps);
        framesMode.secondFrames = framesFromTimecodeAtRealRate(entered[1], state.framesFps);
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
    dropMode.secondFrames = framesFromDropFrameLabel(state.secondTimecode);

    for (auto &frames : state.modeFrames)
        frames.resultFrames = applyOperator(op, frames.firstFrames, frames.secondFrames, percent);

    for (int m : kTimecodeModes) {
        const auto index = static_cast<std::size_t>(m);
        const std::int64_t rate = modeRate(static_cast<TimecodeMode>(m), userFps);
        state.resultTimecodes[index] = timecodeFromFrames(rate, state.modeFrames[index].resultFrames);
        completeRow(outcome.rows[index], op, timecodeText(state.resultTimecodes[index]));
    }
    state.resultTimecodes[1] = dropFrameLabelFromFrames(dropMode.resultFrames);
    LogRow &dropRow = outcome.rows[1];
    dropRow[0] = percentOp ? request.percent : timecodeText(state.firstTimecode, ';');
    dropRow[2] = timecodeText(state.secondTimecode, ';');
    completeRow(dropRow, op, timecodeText(state.resultTimecodes[1], ';'));

    LogRow &framesRow = outcome.rows[5];
    if (request.frameMode) {
        outcome.frameDur = std::to_string(framesMode.resultFrames);
        framesRow[0] = percentOp ? request.percent : frameInText;
        framesRow[2] = frameOutText;
        completeRow(framesRow, op, outcome.frameDur);
    } else {
        framesRow[0] = percentOp ? request.percent : std::to_string(framesMode.firstFrames);
        framesRow[2] = std::to_string(framesMode.secondFrames);
        completeRow(framesRow, op, std::to_string(framesMode.resultFrames));
    }
    outcome.figures.first = percentOp ? percent : static_cast<long double>(framesMode.firstFrames);
    outcome.figures.second = static_cast<long double>(framesMode.secondFrames);
    return outcome;
}

double statusPercentage(const StatusFigures &figures, bool dropFrameTabActive)
{
    if (figures.second <= 0 || figures.first <= 0)
        return 0.0;
    return dropCompensate(static_cast<double>(figures.second), dropFrameTabActive) /
           static_cast<double>(figures.first) * 100;
}

std::optional<StatusFigures> statusFiguresOfCells(std::string_view cell0, std::string_view cell2)
{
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
    char buffer[400];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    if (ec != std::errc())
        return "%";
    const std::string_view plain(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t sign = !plain.empty() && plain.front() == '-' ? 1 : 0;
    auto point = plain.find('.');
    if (point == std::string_view::npos)
        point = plain.size();
    std::string text(plain.substr(0, sign));
    const std::string_view whole = plain.substr(sign, point - sign);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            text += ',';
        text += whole[i];
    }
    text += plain.substr(point);
    text += '%';
    return text;
}
