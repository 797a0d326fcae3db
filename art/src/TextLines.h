#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace art {

// Splits source text into lines without their line ends ("\r\n" tolerated, so a
// checkout with Windows line ends renders the same bytes).
std::vector<std::string> splitLines(std::string_view text);

// The lines that carry content: no blank lines and no ';' comment lines.
std::vector<std::string> contentLines(std::string_view text);

}  // namespace art
