// The command line of corvane-calc: options and operands.
#include "cli/options.h"

#include <charconv>
#include <limits>

#include "cli/clitext.h"
#include "engine/calculation.h"
#include "engine/textjoin.h"
#include "engine/timecode.h"

namespace {

// Parses a decimal whole number and checks that it lies in lowest to highest. std::from_chars
// takes an optional leading minus but no plus sign or blanks. So "+1" and " 3" fail, and "12x"
// fails because ptr stops before end. A number too large for int64 fails through ec. With 0 to 5,
// "05" gives 5 and "6" gives nullopt.
std::optional<std::int64_t> wholeNumber(std::string_view text, std::int64_t lowest, std::int64_t highest)
{
    std::int64_t value = 0;
    const char *end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// "--option 'value': why it is wrong"
std::string badValue(std::string_view name, std::string_view value, std::string_view why)
{
    // The value goes through printable(), so control bytes the user typed show as \xHH, and a
    // value over kShownCharacters characters is cut with "...".
    return joinText({name, " '", printable(value), "': ", why});
}

} // namespace

// Reads the arguments in one pass and returns nullopt when usage is right. On an error, `options`
// may already hold what came before it. Options and operands may be mixed, and a repeated option
// keeps its last value.
std::optional<std::string> parseArguments(const std::vector<std::string_view> &arguments, CliOptions &options)
{
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        // "-", the empty argument and single-dash words such as "-5" count as operands, as does
        // everything after "--".
        if (optionsEnded || argument.size() < 2 || argument.substr(0, 2) != "--") {
            options.operands.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // --name VALUE or --name=VALUE
        std::string_view name = argument;
        std::optional<std::string_view> value;
        // The split is at the first '=', so "--labels=a=b" has the value "a=b". "--rows=" has an
        // empty value and is refused below as taking none.
        if (const auto equals = argument.find('='); equals != std::string_view::npos) {
            name = argument.substr(0, equals);
            value = argument.substr(equals + 1);
        }
        const bool takesValue =
            name == "--tab" || name == "--user-fps" || name == "--frames-fps" || name == "--labels";
        // The next argument is taken even if it starts with "--". "--tab --rows" makes "--rows"
        // the value, and wholeNumber then refuses it.
        if (takesValue && !value) {
            if (i + 1 == arguments.size())
                return joinText({"option ", printable(name), " needs a value"});
            // Advancing i here keeps the consumed value from being read again as an operand.
            value = arguments[++i];
        }
        // A name with '=' that takes no value stops here, so "--foo=1" is reported as taking no
        // value, not as unknown.
        if (!takesValue && value)
            return joinText({"option ", printable(name), " takes no value"});

        if (name == "--tab") {
            // The allowed tabs run from 0 to kModeCount - 1, and the message names them as 0 to 5.
            const auto tab = wholeNumber(*value, 0, kModeCount - 1);
            if (!tab)
                return badValue(name, *value, "the mode must be a whole number from 0 to 5");
            options.tab = static_cast<int>(*tab);
        } else if (name == "--user-fps") {
            // 0 passes this range check.
            const auto fps = wholeNumber(*value, 0, kMaxRate);
            if (!fps)
                return badValue(
                    name, *value,
                    joinText({"the rate must be a whole number from 0 to ", std::to_string(kMaxRate)}));
            options.userFps = *fps;
        } else if (name == "--frames-fps") {
            // Read in extended precision, used as a double: a rate must not become 0, a subnormal or
            // infinity on the way.
            constexpr long double kLowest = std::numeric_limits<double>::min();
            // kLowest is the smallest normal double, so zero, negatives and subnormals such as
            // 1e-310 fall below it.
            constexpr long double kHighest = std::numeric_limits<double>::max();
            const auto fps = parseDecimal(*value);
            // The condition is written negated so that a NaN, for which both comparisons are
            // false, is also refused.
            if (!fps || !(*fps >= kLowest && *fps <= kHighest))
                return badValue(name, *value,
                                "the rate must be a decimal number above 0 that a double holds "
                                "(about 2.2e-308 to 1.8e308)");
            // A value between the smallest normal double and the largest double converts to a
            // finite, positive, normal double. It may still round.
            options.framesFps = static_cast<double>(*fps);
        } else if (name == "--labels") {
            const auto labels = wholeNumber(*value, 0, 2);
            if (!labels)
                return badValue(name, *value, "the label set must be 0, 1 or 2");
            options.labels = static_cast<int>(*labels);
        } else if (name == "--no-range-check") {
            options.rangeCheck = false;
        } else if (name == "--frame-mode") {
            options.frameMode = true;
        } else if (name == "--rows") {
            options.rows = true;
        } else if (name == "--total") {
            options.total = true;
        } else if (name == "--header") {
            options.header = true;
        } else if (name == "--help") {
            options.help = true;
        } else {
            return joinText({"unknown option '", printable(name), "'"});
        }
    }
    // No operands means that calculations are read from standard input. Otherwise there must be
    // exactly three. --help skips this check, so "--help a b" is accepted. Two operands give
    // "expected FIRST OP SECOND, got 2 operands".
    if (!options.help && !options.operands.empty() && options.operands.size() != 3)
        return joinText({"expected FIRST OP SECOND, got ", std::to_string(options.operands.size()),
                         options.operands.size() == 1 ? " operand" : " operands"});
    return std::nullopt;
}

std::string_view usageText()
{
    return R"(Usage: corvane-calc [OPTIONS] FIRST OP SECOND
       corvane-calc [OPTIONS] < calculations

Computes timecode calculations in six modes at once: 30 fps non-drop, 30 fps drop frame,
25 fps PAL, 24 fps film, a user rate, and frame counts at a real rate.

FIRST and SECOND are timecodes in the forms editors copy out of other tools:
  01:02:03:04  01;02;03;04  1:02:03:04  01.02.03.04  01,02,03,04  01 02 03 04
  10:00 (fewer fields are read from the right: 00:00:10:00)
  2512  (up to eight digits, read as typed into a field: 00:00:25:12)
and a word after a blank is ignored (01:02:03:04 TAKE 2). A number after a blank that
could be another field is refused, as in 10:00 5. For OP "x" and "/", SECOND may be a
plain whole number instead (00:00:12:15 x 3 triples the duration in every mode). With
--frame-mode FIRST and SECOND are whole frame numbers. For OP "%", FIRST is the
percentage, a decimal number.
OP is one of + - x / % ~ ("*" is accepted for x).

Without operands, one calculation is read from each line of standard input, as
FIRST OP SECOND separated by blanks; the operator is the first word after FIRST that is
one of + - x * / % ~. Every input line gives one output line (six with --rows): a
rejected line gives empty ones, and its message on standard error names the line number;
a blank line, or one whose first non-blank is '#', gives empty ones without a message.
A line longer than 4096 bytes is rejected unread.

Output: the six results (modes 0 to 5) separated by tabs. With --rows, six lines
instead, one per mode, each holding the new log row: first, operator, second, "=", result.

Options:
  --tab N           active mode 0 to 5, which decides the range limits (default 0)
  --user-fps N      rate of the user mode (default 15; 0 counts as 1)
  --frames-fps R    real rate of the frame-count mode (default 30), above 0
  --labels N        label set naming the fields in messages: 0 In/Out, 1 Out/In (default),
                    2 TC1/TC2
  --no-range-check  accept any two digits in every field
  --frame-mode      FIRST and SECOND are frame numbers
  --rows            print the six new log rows
  --total           end with the sum of the results of every accepted calculation, in
                    each mode's own arithmetic (drop frame in drop frame, frame counts in
                    Frames); with --rows, six rows "Total", "", "", "=", sum
  --header          begin with a line naming the six modes with their rates:
                    30 ND, 30 DF, 25, 24, User N, Frames R (tab-separated)
  --help            show this text

Exit status: 0 when every calculation was accepted, 1 when any was rejected (out of range
or a malformed operand or operator) or the results could not be written, 2 for wrong usage.
)";
}
