// Timecodes in the forms editors copy out of other tools, read by every caller that takes pasted,
// dropped or streamed text.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/timecode.h"

// The grammar. Blanks are spaces and tabs; line ends are CR and LF.
//
//   text      = { blank | line end } timecode [ blank { blank } word ] { blank } [ line end ... ]
//   timecode  = fields | digits
//   fields    = field sep field [ sep field [ sep field ] ]     one kind of sep throughout:
//   sep       = ":" | ";" | "." | ","  (any mix: 01:02:03;04)    either punctuation or blanks
//             | blank { blank }
//   field     = one or two digits
//   digits    = one to eight digits, read right-aligned as typed: 1020304 is 01:02:03:04
//   word      = anything that does not start with a digit
//
// Fewer than four fields are read from the right, as typing fills a field: 10:00 is 00:00:10:00.
// The text ends at its first line end; what follows it is not read. No field is checked against a
// rate here: range checking is the calculation's.
//
// Two readings are refused as ambiguous rather than guessed: a number after a blank that does not
// continue the blank-separated fields ("10:00 5", "1 2:03": is 5 a frame or a take?), and more than
// four blank-separated numbers ("01 02 03 04 05"). A trailing word therefore starts with something
// other than a digit: "01:02:03:04 TAKE 2" and "01 02 03 04 TAKE 2" are both 01:02:03:04.
enum class LooseTimecodeFault {
    None,
    Empty,           // nothing but blanks and line ends
    NotADigit,       // a character that is neither a digit nor a separator where one must be
    LongField,       // a field of more than two digits
    TooManyDigits,   // a plain number of more than eight digits
    TooManyFields,   // more than four fields
    EmptyField,      // a separator with no digits before or after it
    MixedSeparators, // punctuation and blanks in one timecode, or a number after it
};

struct LooseTimecode {
    std::optional<Timecode> value;
    LooseTimecodeFault fault = LooseTimecodeFault::None;
    std::size_t at = 0; // byte offset of the character at fault
};

LooseTimecode readLooseTimecode(std::string_view text);

inline std::optional<Timecode> parseLooseTimecode(std::string_view text)
{
    return readLooseTimecode(text).value;
}

// Why a text was refused, as the end of a sentence ("a field has more than two digits."); for
// NotADigit the caller names the character itself, which may take more than one byte.
std::string_view looseTimecodeFaultText(LooseTimecodeFault fault);

inline constexpr bool isTimecodeSeparator(char c)
{
    return c == ':' || c == ';' || c == '.' || c == ',';
}
