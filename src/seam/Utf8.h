#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The game's texts and file names are UTF-8; these read and write it one character at a
// time, for the few rules that work on characters rather than bytes.
namespace ui {

// The length of the valid UTF-8 character at the start of `bytes`, or 0 if none starts
// there: no overlong forms, no surrogates, nothing above U+10FFFF.
std::size_t utf8Length(std::string_view bytes);

// The character that `utf8Length` found at the start of `bytes`.
char32_t decodeUtf8(std::string_view bytes);

void appendUtf8(std::string& out, char32_t c);

}  // namespace ui
