// Timecodes in the forms editors copy out of other tools: one parser for paste, drop and streams.
#include "engine/loosetimecode.h"

namespace {

constexpr bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

constexpr bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// A refusal carries no value, only the fault and the offset at which to report it.
LooseTimecode refuse(LooseTimecodeFault fault, std::size_t at)
{
    return {std::nullopt, fault, at};
}

struct Field {
    std::size_t start = 0;
    std::size_t length = 0;
};

// Reads the text of the line [begin, end) of `text`, which starts with a digit and has no blanks
// at either end.
class FieldReader {
public:
    FieldReader(std::string_view text, std::size_t end) : m_text(text), m_end(end) {}

    std::size_t digitsEnd(std::size_t from) const
    {
        while (from < m_end && isDigit(m_text[from]))
            ++from;
        return from;
    }
    std::size_t blanksEnd(std::size_t from) const
    {
        while (from < m_end && isBlank(m_text[from]))
            ++from;
        return from;
    }
    bool atEnd(std::size_t pos) const { return pos >= m_end; }
    char at(std::size_t pos) const { return m_text[pos]; }

    // After the timecode and a blank: the rest is a word unless it could be read as more timecode.
    std::optional<LooseTimecode> checkWord(std::size_t afterBlank) const
    {
        // The caller trimmed blanks from the end of the line, so a blank is always followed by
        // something else within it and `word` stays inside the line. For example, "10:00 5" is
        // refused here at the 5.
        const std::size_t word = blanksEnd(afterBlank);
        if (isDigit(m_text[word]) || isTimecodeSeparator(m_text[word]))
            return refuse(LooseTimecodeFault::MixedSeparators, word);
        return std::nullopt;
    }

    std::int32_t value(const Field &field) const
    {
        // Every field read here has at most two digits, so the value is at most 99.
        std::int32_t v = 0;
        for (std::size_t i = field.start; i < field.start + field.length; ++i)
            v = v * 10 + (m_text[i] - '0');
        return v;
    }

private:
    std::string_view m_text;
    std::size_t m_end;
};

constexpr int kMaxFields = 4;
constexpr std::size_t kMaxFieldDigits = 2;
constexpr std::size_t kMaxPlainDigits = 8;

} // namespace

LooseTimecode readLooseTimecode(std::string_view text)
{
    // The form of the entry fields, and of most input, without the general walk: two digits per
    // field and punctuation between them, nothing around.
    if (text.size() == 11 && isTimecodeSeparator(text[2]) && isTimecodeSeparator(text[5]) &&
        isTimecodeSeparator(text[8])) {
        // pair gives -1 when either character is not a digit. The bitwise or of the four fields is
        // negative exactly when one is -1, so one test checks all of them. Otherwise the general
        // walk below reads the text again and names the fault.
        const auto pair = [text](std::size_t at) {
            return isDigit(text[at]) && isDigit(text[at + 1]) ? (text[at] - '0') * 10 + (text[at + 1] - '0')
                                                              : -1;
        };
        const std::int32_t fields[] = {pair(0), pair(3), pair(6), pair(9)};
        if ((fields[0] | fields[1] | fields[2] | fields[3]) >= 0)
            return {Timecode{fields[0], fields[1], fields[2], fields[3]}, LooseTimecodeFault::None, 0};
    }
    std::size_t pos = 0;
    // Leading blanks and line ends are skipped, so blank lines before the timecode are passed
    // over.
    while (pos < text.size() && (isBlank(text[pos]) || isLineEnd(text[pos])))
        ++pos;
    std::size_t end = pos;
    // Then `end` is the first line end after the start, with trailing blanks cut: "  10:00  \nX"
    // reads only "10:00".
    while (end < text.size() && !isLineEnd(text[end]))
        ++end;
    while (end > pos && isBlank(text[end - 1]))
        --end;
    // The text holds only blanks and line ends; pos is where the skipping stopped.
    if (pos == end)
        return refuse(LooseTimecodeFault::Empty, pos);
    if (isTimecodeSeparator(text[pos]))
        return refuse(LooseTimecodeFault::EmptyField, pos);
    if (!isDigit(text[pos]))
        return refuse(LooseTimecodeFault::NotADigit, pos);

    const FieldReader reader(text, end);
    Field fields[kMaxFields];
    int count = 0;
    // The character after the first run of digits picks the form. Punctuation gives fields between
    // separators, while a blank or the end gives blank-separated numbers or one plain number. Any
    // other character is refused by the second branch.
    const std::size_t firstEnd = reader.digitsEnd(pos);
    if (!reader.atEnd(firstEnd) && isTimecodeSeparator(text[firstEnd])) {
        // Fields between punctuation; a blank ends the timecode.
        for (std::size_t at = pos;;) {
            const std::size_t stop = reader.digitsEnd(at);
            if (stop == at) {
                // There are no digits where a field should start. A separator, a blank or the end
                // there makes an empty field ("01::02", "01:"); anything else is not a digit.
                if (reader.atEnd(at) || isBlank(text[at]) || isTimecodeSeparator(text[at]))
                    return refuse(LooseTimecodeFault::EmptyField, at);
                return refuse(LooseTimecodeFault::NotADigit, at);
            }
            if (count == kMaxFields)
                return refuse(LooseTimecodeFault::TooManyFields, at);
            // The fault points at the third digit: "123:00" is refused at offset 2.
            if (stop - at > kMaxFieldDigits)
                return refuse(LooseTimecodeFault::LongField, at + kMaxFieldDigits);
            fields[count++] = {at, stop - at};
            if (reader.atEnd(stop))
                break;
            if (isTimecodeSeparator(text[stop])) {
                at = stop + 1;
                continue;
            }
            if (!isBlank(text[stop]))
                return refuse(LooseTimecodeFault::NotADigit, stop);
            // A blank ends the timecode and what follows must be a word, so "01:02 03" is refused
            // at the 0 after the blank.
            if (const auto refused = reader.checkWord(stop))
                return *refused;
            break;
        }
    } else {
        // Numbers between blanks, or one plain number; a word ends them.
        for (std::size_t at = pos;;) {
            const std::size_t stop = reader.digitsEnd(at);
            // Each number must end at a blank or at the end: "1 2:03" is refused at the colon as
            // mixed, and "12a" is refused at the a.
            if (!reader.atEnd(stop) && !isBlank(text[stop]))
                return refuse(isTimecodeSeparator(text[stop]) ? LooseTimecodeFault::MixedSeparators
                                                              : LooseTimecodeFault::NotADigit,
                              stop);
            if (count == kMaxFields)
                return refuse(LooseTimecodeFault::TooManyFields, at);
            fields[count++] = {at, stop - at};
            if (reader.atEnd(stop))
                break;
            // stop is a blank before the trimmed end, so `next` lies inside the line.
            const std::size_t next = reader.blanksEnd(stop);
            if (isTimecodeSeparator(text[next]))
                return refuse(LooseTimecodeFault::MixedSeparators, next);
            // A word after blank-separated numbers ends them: "01 02 03 04 TAKE 2" stops at TAKE.
            if (!isDigit(text[next]))
                break; // a word
            at = next;
        }
        if (count == 1) {
            // Digits typed into a field enter from the right: 2512 is 00:00:25:12.
            if (fields[0].length > kMaxPlainDigits)
                return refuse(LooseTimecodeFault::TooManyDigits, fields[0].start + kMaxPlainDigits);
            std::int32_t pairs[kMaxFields] = {};
            std::size_t stop = fields[0].start + fields[0].length;
            // Pairs are taken from the right, and the last one may hold a single leading digit:
            // 1020304 gives 04, 03, 02 and then 1, which is 01:02:03:04.
            for (int i = kMaxFields - 1; i >= 0 && stop > fields[0].start; --i) {
                const std::size_t start = stop >= fields[0].start + 2 ? stop - 2 : fields[0].start;
                pairs[i] = reader.value({start, stop - start});
                stop = start;
            }
            return {Timecode{pairs[0], pairs[1], pairs[2], pairs[3]}, LooseTimecodeFault::None, 0};
        }
        // Lengths are checked only after all numbers are read, so "123 45 6 7 8" is refused as
        // TooManyFields rather than LongField.
        for (int i = 0; i < count; ++i) {
            if (fields[i].length > kMaxFieldDigits)
                return refuse(LooseTimecodeFault::LongField, fields[i].start + kMaxFieldDigits);
        }
    }

    // Fewer fields are the right-hand ones: 10:00 is ten seconds.
    std::int32_t values[kMaxFields] = {};
    // count fields fill the last count slots: "10:00" puts 10 in seconds and 0 in frames, leaving
    // hours and minutes 0.
    for (int i = 0; i < count; ++i)
        values[kMaxFields - count + i] = reader.value(fields[i]);
    return {Timecode{values[0], values[1], values[2], values[3]}, LooseTimecodeFault::None, 0};
}

std::string_view looseTimecodeFaultText(LooseTimecodeFault fault)
{
    // None has no reason text and yields an empty view.
    switch (fault) {
    case LooseTimecodeFault::None:
        break;
    case LooseTimecodeFault::Empty:
        return "it is empty.";
    case LooseTimecodeFault::NotADigit:
        return "is not a digit or a separator.";
    case LooseTimecodeFault::LongField:
        return "a field has more than two digits.";
    case LooseTimecodeFault::TooManyDigits:
        return "a number without separators has more than eight digits.";
    case LooseTimecodeFault::TooManyFields:
        return "it has more than four fields.";
    case LooseTimecodeFault::EmptyField:
        return "a field is empty.";
    case LooseTimecodeFault::MixedSeparators:
        return "a number or separator after a blank makes it ambiguous.";
    }
    return {};
}
