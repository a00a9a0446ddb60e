// How corvane-calc measures and shows the text it is given: UTF-8 characters, printable and short.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

// Operands are shown in messages up to this many characters.
inline constexpr std::size_t kShownCharacters = 40;

// The size in bytes of the character `text` starts with: 1 to 4 for a well-formed UTF-8 character,
// 1 for a byte that starts none; 0 for empty text.
std::size_t characterSize(std::string_view text);

// `text` as a message shows it: characters as they are, but each control character and each byte that
// is not UTF-8 as \xHH (a zero byte as \x00, an escape as \x1B), and after `maxCharacters` characters
// "..." instead of the rest. Nothing a terminal acts on gets through.
std::string printable(std::string_view text, std::size_t maxCharacters = kShownCharacters);

// A message that names operands as they were typed, with each of them shown as printable() shows it;
// any control character left is escaped too.
std::string printableMessage(std::string message, std::initializer_list<std::string_view> operands);
