// One calculation of corvane-calc: operands as text in, the program's output lines or its message out.
#include "cli/calcline.h"

#include <array>

#include "cli/clitext.h"
#include "engine/textjoin.h"

namespace {

struct Captions {
    const char *first;
    const char *second;
};

// The field captions of the three label sets, as the window's range message names them.
constexpr std::array<Captions, 3> kLabelSets = {{{"In", "Out"}, {"Out", "In"}, {"TC1", "TC2"}}};

constexpr std::string_view kZeroTimecode = "00:00:00:00";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsSeparator(std::string_view character)
{
    return character == ":" || character == ";";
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

bool CalcLine::CheckTimecode(const std::string &caption, std::string_view text, std::string &error) const
{
    // Characters, not bytes: a letter with an accent is one character, and a fault names it whole.
    constexpr std::size_t kLength = 11;
    std::array<std::string_view, kLength> characters;
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) {
        const std::size_t size = CharacterSize(text.substr(pos));
        if (count < kLength)
            characters[count] = text.substr(pos, size);
        pos += size;
    }
    std::string fault;
    if (count != kLength) {
        fault = "it must have 11 characters, as in 01:00:00:00.";
    } else if (!IsSeparator(characters[2]) || !IsSeparator(characters[5]) || !IsSeparator(characters[8])) {
        fault = "its fields must be separated by ':' or ';'.";
    } else {
        for (const std::size_t pos : {0, 1, 3, 4, 6, 7, 9, 10}) {
            const std::string_view character = characters[pos];
            if (character.size() != 1 || !isDigit(character.front())) {
                fault = joinText({"'", Printable(character), "' is not a digit."});
                break;
            }
        }
    }
    if (fault.empty())
        return true;
    error = joinText({caption, " - '", Printable(text), "' is not a timecode: ", fault});
    return false;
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
    const bool percent = *found == Operator::Percent;

    if (percent) {
        m_request.percent = first;
        m_request.first = kZeroTimecode;
        m_request.frameIn.clear(); // counts as frame 0
    } else if (m_options.frameMode) {
        m_request.frameIn = first;
    } else {
        if (!CheckTimecode(m_request.firstCaption, first, error))
            return false;
        m_request.first = first;
    }
    if (m_options.frameMode) {
        m_request.frameOut = second;
    } else {
        if (!CheckTimecode(m_request.secondCaption, second, error))
            return false;
        m_request.second = second;
    }

    const CalcOutcome outcome = computeCalculation(m_state, m_request);
    if (outcome.status != CalcStatus::Accepted) {
        // The message names the operand at fault as it was typed.
        error = PrintableMessage(outcome.message, {first, second});
        return false;
    }
    if (m_options.rows) {
        for (const LogRow &row : outcome.rows) {
            for (int cell = 0; cell < 5; ++cell) {
                if (cell > 0)
                    out += '\t';
                out += row[static_cast<std::size_t>(cell)];
            }
            out += '\n';
        }
    } else {
        for (std::size_t mode = 0; mode < outcome.rows.size(); ++mode) {
            if (mode > 0)
                out += '\t';
            out += outcome.rows[mode][4];
        }
        out += '\n';
    }
    return true;
}

bool CalcLine::RunLine(std::string_view line, std::string &out, std::string &error)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    std::array<std::string_view, 3> words;
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < line.size()) {
        if (IsBlank(line[pos])) {
            ++pos;
            continue;
        }
        std::size_t end = pos;
        while (end < line.size() && !IsBlank(line[end]))
            ++end;
        if (count < words.size())
            words[count] = line.substr(pos, end - pos);
        ++count;
        pos = end;
    }
    if (count != words.size()) {
        error = count == 0 ? "empty line: expected FIRST OP SECOND"
                           : joinText({"expected FIRST OP SECOND, got ", std::to_string(count),
                                       count == 1 ? " word" : " words"});
        return false;
    }
    return Run(words[0], words[1], words[2], out, error);
}
