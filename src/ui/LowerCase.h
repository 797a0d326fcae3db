#pragma once

namespace ui {

// The lower case of a character, by Unicode's own table rather than the C locale's, so
// that every system gives the same answer; a character without one is returned as it is.
char32_t lowerCase(char32_t c);

}  // namespace ui
