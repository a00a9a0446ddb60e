// How corvane-calc measures and shows the text it is given: UTF-8 characters, printable and short.
#include "cli/clitext.h"

namespace {

void appendEscaped(std::string &out, std::string_view bytes)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        out += "\\x";
        out += kHex[byte >> 4];
        out += kHex[byte & 0x0F];
    }
}

// C0 controls and DEL (one byte), C1 controls U+0080 to U+009F (two bytes), and stray bytes.
bool mustEscape(std::string_view character)
{
    const auto first = static_cast<unsigned char>(character.front());
    if (character.size() == 1)
        return first < 0x20 || first >= 0x7F;
    return character.size() == 2 && first == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

} // namespace

std::size_t characterSize(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto first = static_cast<unsigned char>(text[0]);
    if (first < 0x80)
        return 1;
    // The well-formed sequences: the lead byte gives the length and the range of the second byte.
    std::size_t size = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (first >= 0xC2 && first <= 0xDF) {
        size = 2;
    } else if (first >= 0xE0 && first <= 0xEF) {
        size = 3;
        if (first == 0xE0)
            low = 0xA0; // no overlong forms
        if (first == 0xED)
            high = 0x9F; // no surrogates
    } else if (first >= 0xF0 && first <= 0xF4) {
        size = 4;
        if (first == 0xF0)
            low = 0x90;
        if (first == 0xF4)
            high = 0x8F; // nothing beyond U+10FFFF
    } else {
        return 1;
    }
    if (text.size() < size)
        return 1;
    const auto second = static_cast<unsigned char>(text[1]);
    if (second < low || second > high)
        return 1;
    for (std::size_t i = 2; i < size; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return 1;
    }
    return size;
}

std::string printable(std::string_view text, std::size_t maxCharacters)
{
    std::string out;
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) {
        if (count == maxCharacters) {
            out += "...";
            break;
        }
        const std::string_view character = text.substr(pos, characterSize(text.substr(pos)));
        if (mustEscape(character))
            appendEscaped(out, character);
        else
            out += character;
        pos += character.size();
    }
    return out;
}

std::string printableMessage(std::string message, std::initializer_list<std::string_view> operands)
{
    for (const std::string_view operand : operands) {
        if (operand.empty())
            continue;
        const std::string shown = printable(operand);
        const auto at = message.find(operand);
        if (shown != operand && at != std::string::npos)
            message.replace(at, operand.size(), shown);
    }
    return printable(message, std::string::npos);
}
