// One calculation of corvane-calc: operands as text in, the program's output lines or its message out.
#include "cli/calcline.h"

#include <charconv>

#include "cli/clitext.h"
#include "engine/loosetimecode.h"
#include "engine/textjoin.h"
#include "engine/wrapping.h"

namespace {

struct Captions {
    const char *first;
    const char *second;
};

// The field captions of the three label sets, as the window's range message names them.
constexpr std::array<Captions, 3> kLabelSets = {{{"In", "Out"}, {"Out", "In"}, {"TC1", "TC2"}}};

constexpr std::string_view kZeroTimecode = "00:00:00:00";

// A plain number of more digits than this could overflow a frame count.
constexpr std::size_t kMaxCountDigits = 18;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (IsBlank(text.front()) || IsLineEnd(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && (IsBlank(text.back()) || IsLineEnd(text.back())))
        text.remove_suffix(1);
    return text;
}

bool IsOperatorWord(std::string_view word)
{
    return word.size() == 1 && word != "`" && operatorForKey(word.front());
}

bool AllDigits(std::string_view text)
{
    for (const char c : text) {
        if (!isDigit(c))
            return false;
    }
    return !text.empty();
}

} // namespace

CalcLine::CalcLine(const CliOptions &options) : m_options(options)
{
    m_state.userFps = options.userFps;
    m_state.framesFps = options.framesFps;
    m_request.activeTab = options.tab;
    m_request.rangeCheck = options.rangeCheck;
    m_request.frameMode = options.frameMode;
    const Captions &captions = kLabelSets[static_cast<std::size_t>(options.labels)];
    m_request.firstCaption = captions.first;
    m_request.secondCaption = captions.second;
}

bool CalcLine::ReadTimecode(const std::string &caption, std::string_view text, std::optional<Timecode> &into,
                            std::string &error) const
{
    const LooseTimecode read = readLooseTimecode(text);
    into = read.value;
    if (read.value)
        return true;
    // A fault at a character names it whole: an accented letter is one character of several bytes.
    std::string reason;
    if (read.fault == LooseTimecodeFault::NotADigit) {
        const std::string_view rest = text.substr(read.at);
        reason = joinText({"'", Printable(rest.substr(0, CharacterSize(rest))), "' "});
    }
    reason += looseTimecodeFaultText(read.fault);
    error = joinText({caption, " - '", Printable(text), "' is not a timecode: ", reason});
    return false;
}

// The second operand: a frame number in Frame Mode, a plain number for "x" and "/", else a timecode.
bool CalcLine::ReadSecond(std::string_view text, std::string &error)
{
    m_request.secondCount.reset();
    if (m_options.frameMode) {
        m_request.frameOut = text;
        return true;
    }
    const std::string_view trimmed = Trimmed(text);
    m_request.second = trimmed;
    const bool scales = m_request.op == Operator::Multiply || m_request.op == Operator::Divide;
    if (scales && AllDigits(trimmed)) {
        FrameCount count = 0;
        if (trimmed.size() > kMaxCountDigits) {
            error = joinText({m_request.secondCaption, " - '", Printable(text), "' is too large a number."});
            return false;
        }
        std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), count);
        m_request.secondCount = count;
        return true;
    }
    return ReadTimecode(m_request.secondCaption, text, m_request.secondTimecode, error);
}

bool CalcLine::Run(std::string_view first, std::string_view op, std::string_view second, std::string &out,
                   std::string &error)
{
    const auto found = op.size() == 1 && op != "`" ? operatorForKey(op.front()) : std::nullopt;
    if (!found) {
        error = joinText({"'", Printable(op), "' is not an operator: use + - x / % ~"});
        return false;
    }
    m_request.op = *found;

    if (*found == Operator::Percent) {
        m_request.percent = first;
        m_request.first = kZeroTimecode;
        m_request.firstTimecode = Timecode{};
        m_request.frameIn.clear(); // counts as frame 0
    } else if (m_options.frameMode) {
        m_request.frameIn = first;
    } else {
        if (!ReadTimecode(m_request.firstCaption, first, m_request.firstTimecode, error))
            return false;
        m_request.first = Trimmed(first);
    }
    if (!ReadSecond(second, error))
        return false;

    const CalcCheck check = computeValues(m_state, m_request, m_values);
    if (!check.accepted()) {
        // The message names the operand at fault as it was typed.
        error = PrintableMessage(check.message, {first, second});
        return false;
    }
    for (std::size_t mode = 0; mode < m_totals.size(); ++mode)
        m_totals[mode] = wrapAdd(m_totals[mode], m_state.modeFrames[mode].resultFrames);
    AppendResults(out, m_values);
    return true;
}

void CalcLine::AppendResults(std::string &out, const CalcValues &values) const
{
    for (int mode = 0; mode < kModeCount; ++mode) {
        const auto timecodeMode = static_cast<TimecodeMode>(mode);
        if (m_options.rows) {
            for (int cell = 0; cell < 5; ++cell) {
                if (cell > 0)
                    out += '\t';
                appendRowCell(out, values, m_request, timecodeMode, cell);
            }
            out += '\n';
        } else {
            if (mode > 0)
                out += '\t';
            appendRowCell(out, values, m_request, timecodeMode, 4);
        }
    }
    if (!m_options.rows)
        out += '\n';
}

CalcLine::LineKind CalcLine::RunLine(std::string_view line, std::string &out, std::string &error)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    // The words, the first three of them kept, and the operator that divides the line.
    struct Span {
        std::size_t start = 0;
        std::size_t end = 0;
    };
    std::array<Span, 3> words;
    std::size_t count = 0;
    Span firstPart;
    Span operatorWord; // the first operator word after the first word; empty for none yet
    Span secondPart;   // the words after it; empty for none
    std::size_t previousEnd = 0;
    for (std::size_t pos = 0; pos < line.size();) {
        if (IsBlank(line[pos])) {
            ++pos;
            continue;
        }
        std::size_t end = pos;
        while (end < line.size() && !IsBlank(line[end]))
            ++end;
        if (count == 0 && line[pos] == '#')
            return LineKind::Comment;
        if (count < words.size())
            words[count] = {pos, end};
        if (secondPart.end != 0) {
            secondPart.end = end;
        } else if (operatorWord.end != 0) {
            secondPart = {pos, end};
        } else if (count > 0 && IsOperatorWord(line.substr(pos, end - pos))) {
            firstPart = {words[0].start, previousEnd};
            operatorWord = {pos, end};
        }
        previousEnd = end;
        ++count;
        pos = end;
    }
    if (count == 0)
        return LineKind::Comment;
    auto text = [line](Span span) { return line.substr(span.start, span.end - span.start); };
    bool accepted = false;
    if (count == words.size())
        accepted = Run(text(words[0]), text(words[1]), text(words[2]), out, error);
    else if (secondPart.end != 0)
        accepted = Run(text(firstPart), text(operatorWord), text(secondPart), out, error);
    else
        error = joinText(
            {"expected FIRST OP SECOND, got ", std::to_string(count), count == 1 ? " word" : " words"});
    return accepted ? LineKind::Calculated : LineKind::Rejected;
}

void CalcLine::AppendHeader(std::string &out) const
{
    char rate[64];
    const auto [end, ec] = std::to_chars(rate, rate + sizeof rate, m_options.framesFps);
    const std::string_view framesRate(rate, ec == std::errc() ? static_cast<std::size_t>(end - rate) : 0);
    out += "30 ND\t30 DF\t25\t24\tUser ";
    appendDecimal(out, saneUserFps(m_options.userFps));
    out += "\tFrames ";
    out += framesRate;
    out += '\n';
}

void CalcLine::AppendTotal(std::string &out) const
{
    for (int mode = 0; mode < kModeCount; ++mode) {
        const auto timecodeMode = static_cast<TimecodeMode>(mode);
        const FrameCount total = m_totals[static_cast<std::size_t>(mode)];
        if (m_options.rows)
            out += "Total\t\t\t=\t";
        else if (mode > 0)
            out += '\t';
        if (timecodeMode == TimecodeMode::Frames)
            appendDecimal(out, total);
        else if (timecodeMode == TimecodeMode::DropFrame)
            appendTimecodeText(out, dropFrameLabelFromFrames(total), ';');
        else
            appendTimecodeText(out, timecodeFromFrames(modeRate(timecodeMode, m_options.userFps), total));
        if (m_options.rows)
            out += '\n';
    }
    if (!m_options.rows)
        out += '\n';
}
