// One calculation of corvane-calc: operands as text in, the program's output lines or its message out.
#include "cli/calcline.h"

#include <algorithm>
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

// For a percent calculation this stands as the first operand's text, since the typed first operand
// is the percentage.
constexpr std::string_view kZeroTimecode = "00:00:00:00";

// A plain number of more digits than this could overflow a frame count.
constexpr std::size_t kMaxCountDigits = 18;

// Only space and tab count as blanks; line ends are handled by isLineEnd and Trimmed.
bool isBlank(char c)
{
    // Most characters are above the space: one comparison settles them.
    return static_cast<unsigned char>(c) <= ' ' && (c == ' ' || c == '\t');
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// Strips blanks and line ends from both ends of a view into the same text; an all-blank text gives
// an empty view.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (isBlank(text.front()) || isLineEnd(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && (isBlank(text.back()) || isLineEnd(text.back())))
        text.remove_suffix(1);
    return text;
}

// A word is an operator only when it is one character that operatorForKey knows, backtick
// excepted: "x" is one, "xx" is not.
bool isOperatorWord(std::string_view word)
{
    return word.size() == 1 && word != "`" && operatorForKey(word.front());
}

// An empty text is not all digits, so an empty second operand falls through to the timecode reader
// and its message.
bool allDigits(std::string_view text)
{
    for (const char c : text) {
        if (!isDigit(c))
            return false;
    }
    return !text.empty();
}

} // namespace

// options.labels picks one of the three caption pairs, so it must be 0, 1 or 2.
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

// into is assigned even on failure, so a rejected operand leaves no value from an earlier line.
bool CalcLine::readTimecode(const std::string &caption, std::string_view text, std::optional<Timecode> &into,
                            std::string &error) const
{
    const LooseTimecode read = readLooseTimecode(text);
    into = read.value;
    if (read.value)
        return true;
    // A fault at a character names it whole: an accented letter is one character of several bytes.
    std::string reason;
    if (read.fault == LooseTimecodeFault::NotADigit) {
        // The offending character is taken whole from the fault position, so a multi-byte letter
        // is printed as one character.
        const std::string_view rest = text.substr(read.at);
        reason = joinText({"'", printable(rest.substr(0, characterSize(rest))), "' "});
    }
    reason += looseTimecodeFaultText(read.fault);
    error = joinText({caption, " - '", printable(text), "' is not a timecode: ", reason});
    return false;
}

// The second operand: a frame number in Frame Mode, a plain number for "x" and "/", else a timecode.
bool CalcLine::readSecond(std::string_view text, std::string &error)
{
    // The count from an earlier line is cleared so a timecode second operand cannot reuse it.
    m_request.secondCount.reset();
    if (m_options.frameMode) {
        // In Frame Mode the second operand is passed on as typed; computeValues reads it.
        m_request.frameOut = text;
        return true;
    }
    const std::string_view trimmed = Trimmed(text);
    m_request.second = trimmed;
    const bool scales = m_request.op == Operator::Multiply || m_request.op == Operator::Divide;
    // Only "x" and "/" take a plain number: "x 3" scales by 3, while "+ 3" goes to the timecode
    // reader.
    if (scales && allDigits(trimmed)) {
        FrameCount count = 0;
        if (trimmed.size() > kMaxCountDigits) {
            error = joinText({m_request.secondCaption, " - '", printable(text), "' is too large a number."});
            return false;
        }
        std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), count);
        m_request.secondCount = count;
        return true;
    }
    return readTimecode(m_request.secondCaption, text, m_request.secondTimecode, error);
}

bool CalcLine::run(std::string_view first, std::string_view op, std::string_view second, OutputBuffer &out,
                   std::string &error)
{
    // The same test as isOperatorWord, so an operator the line splitter found is always accepted
    // here.
    const auto found = op.size() == 1 && op != "`" ? operatorForKey(op.front()) : std::nullopt;
    if (!found) {
        error = joinText({"'", printable(op), "' is not an operator: use + - x / % ~"});
        return false;
    }
    m_request.op = *found;

    // Percent puts the typed first operand in percent and counts the first timecode as zero.
    if (*found == Operator::Percent) {
        m_request.percent = first;
        m_request.first = kZeroTimecode;
        m_request.firstTimecode = Timecode{};
        m_request.frameIn.clear(); // counts as frame 0
    } else if (m_options.frameMode) {
        m_request.frameIn = first;
    } else {
        if (!readTimecode(m_request.firstCaption, first, m_request.firstTimecode, error))
            return false;
        // The first operand is kept trimmed, as it is shown in the output cells.
        m_request.first = Trimmed(first);
    }
    if (!readSecond(second, error))
        return false;

    // computeValues fills m_state and m_values; only an accepted check lets the line print and
    // count toward the totals.
    const CalcCheck check = computeValues(m_state, m_request, m_values);
    if (!check.accepted()) {
        // The message names the operand at fault as it was typed.
        error = printableMessage(check.message, {first, second});
        return false;
    }
    // Each mode's result is added to its running total, which appendTotal prints; a rejected line
    // adds nothing.
    for (std::size_t mode = 0; mode < m_totals.size(); ++mode)
        m_totals[mode] = wrapAdd(m_totals[mode], m_state.modeFrames[mode].resultFrames);
    appendResults(out);
    return true;
}

void CalcLine::appendResults(OutputBuffer &out) const
{
    // Every cell is written in place: at most five cells and their tabs and line end per mode.
    const std::size_t cellRoom = rowCellCapacity(m_request) + 1;
    // Room for every mode is reserved once; writeRowCell and the separators then write straight
    // into it, and commit marks how far they reached.
    char *at = out.room(kModeCount * 5 * cellRoom + 1);
    for (int mode = 0; mode < kModeCount; ++mode) {
        const auto timecodeMode = static_cast<TimecodeMode>(mode);
        // With rows, each mode gets its own line of five tab-separated cells; without, only cell
        // 4, the result, is written per mode, all on one tab-separated line.
        if (m_options.rows) {
            for (int cell = 0; cell < 5; ++cell) {
                at = writeRowCell(at, m_values, m_request, timecodeMode, cell);
                *at++ = cell < 4 ? '\t' : '\n';
            }
        } else {
            at = writeRowCell(at, m_values, m_request, timecodeMode, 4);
            *at++ = mode < kModeCount - 1 ? '\t' : '\n';
        }
    }
    out.commit(at);
}

CalcLine::LineKind CalcLine::runLine(std::string_view line, OutputBuffer &out, std::string &error)
{
    // A CR left by a CRLF line end is dropped before the split.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    // The words, the first three of them kept, and the operator that divides the line: the first
    // operator word after the first word that has a word after it.
    const char *const end = line.data() + line.size();
    std::array<std::string_view, 3> words;
    std::size_t count = 0;
    const char *firstEnd = nullptr;
    std::string_view operatorWord;
    const char *secondStart = nullptr;
    const char *lastEnd = nullptr;
    // Splits on blanks only: "1 2 + 3 4" gives five words, "+" as the operator, "1 2" as the first
    // operand and "3 4" as the second.
    for (const char *at = line.data();;) {
        while (at != end && isBlank(*at))
            ++at;
        if (at == end)
            break;
        const char *start = at;
        while (at != end && !isBlank(*at))
            ++at;
        const std::string_view word(start, static_cast<std::size_t>(at - start));
        // A line is a comment only when its first word starts with '#'.
        if (count == 0 && *start == '#')
            return LineKind::Comment;
        if (count < words.size())
            words[count] = word;
        if (!secondStart) {
            if (!operatorWord.empty()) {
                secondStart = start;
            } else if (count > 0 && isOperatorWord(word)) {
                operatorWord = word;
                firstEnd = lastEnd;
            }
        }
        lastEnd = at;
        ++count;
    }
    // An empty or all-blank line is treated as a comment.
    if (count == 0)
        return LineKind::Comment;
    bool accepted = false;
    // Three words are taken as FIRST OP SECOND even when the middle word is no operator, so run
    // names it; "1 +" has an operator but no word after it and gets "got 2 words".
    if (count == words.size())
        accepted = run(words[0], words[1], words[2], out, error);
    else if (secondStart)
        accepted =
            run(std::string_view(words[0].data(), static_cast<std::size_t>(firstEnd - words[0].data())),
                operatorWord, std::string_view(secondStart, static_cast<std::size_t>(lastEnd - secondStart)),
                out, error);
    else
        error = joinText(
            {"expected FIRST OP SECOND, got ", std::to_string(count), count == 1 ? " word" : " words"});
    return accepted ? LineKind::Calculated : LineKind::Rejected;
}

void CalcLine::appendHeader(OutputBuffer &out) const
{
    // 128 bytes hold the fixed column heads and the two rates.
    char *at = out.room(128);
    const std::string_view fixed = "30 ND\t30 DF\t25\t24\tUser ";
    at = std::copy(fixed.begin(), fixed.end(), at);
    at = writeDecimal(at, saneUserFps(m_options.userFps));
    const std::string_view frames = "\tFrames ";
    at = std::copy(frames.begin(), frames.end(), at);
    // The frames rate is written with to_chars, limited to 64 bytes.
    at = std::to_chars(at, at + 64, m_options.framesFps).ptr;
    *at++ = '\n';
    out.commit(at);
}

// With rows, each mode's total is on its own line after "Total" and the tabs that put it under the
// result cells; without, all totals share one tab-separated line.
void CalcLine::appendTotal(OutputBuffer &out) const
{
    const std::string_view rowStart = "Total\t\t\t=\t";
    char *at = out.room(kModeCount * (rowStart.size() + kMaxTimecodeText + 1));
    for (int mode = 0; mode < kModeCount; ++mode) {
        const auto timecodeMode = static_cast<TimecodeMode>(mode);
        const FrameCount total = m_totals[static_cast<std::size_t>(mode)];
        if (m_options.rows)
            at = std::copy(rowStart.begin(), rowStart.end(), at);
        // The frames total is written as a plain number and drop-frame as its label with ';'; the
        // others are converted at their mode's rate, with the user rate from the options.
        if (timecodeMode == TimecodeMode::Frames)
            at = writeDecimal(at, total);
        else if (timecodeMode == TimecodeMode::DropFrame)
            at = writeTimecodeText(at, dropFrameLabelFromFrames(total), ';');
        else
            at = writeTimecodeText(at, timecodeFromFrames(modeRate(timecodeMode, m_options.userFps), total));
        *at++ = m_options.rows || mode == kModeCount - 1 ? '\n' : '\t';
    }
    out.commit(at);
}
