// Reading and writing UTF-8. Nothing here fails: what is not a character becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace base {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Removes the first character, or one stray byte, from a text that is not empty.
char32_t TakeCodePoint(std::string_view& text);
void AppendUtf8(std::string& text, char32_t code);
// Removes the last character, with all its bytes; nothing for an empty text.
void EraseLastCharacter(std::string& text);

// How many characters the text holds, each stray byte counting as one.
size_t CountCharacters(std::string_view text);

// The bytes as valid UTF-8.
std::string RepairUtf8(std::string_view bytes);

}  // namespace base
