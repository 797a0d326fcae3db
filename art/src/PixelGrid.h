#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace art {

// A picture written as text: one character per pixel, one line per row.
struct Grid {
    int width = 0;
    int height = 0;
    std::vector<char> cells;

    char at(int x, int y) const { return cells[static_cast<std::size_t>(y * width + x)]; }
};

// Every row must have the same width. Throws std::runtime_error otherwise.
Grid parseGrid(std::string_view text);

// Named grids, each introduced by a line "= <name>" (the name may be any UTF-8 text,
// e.g. one katakana). All grids of a set share one size.
std::map<std::string, Grid> parseGridSet(std::string_view text);

}  // namespace art
