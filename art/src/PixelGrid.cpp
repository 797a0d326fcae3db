/*
 * Turns text lines into character grids, with one helper checking the shape of single and named
 * grids alike. In a set, a name line closes the grid before it and opens the next, and the end of
 * the text closes the last.
 */
#include "PixelGrid.h"

#include <stdexcept>

#include "TextLines.h"

namespace art {

namespace {

Grid gridFromRows(const std::vector<std::string>& rows, const std::string& what) {
    if (rows.empty()) {
        throw std::runtime_error("empty grid: " + what);
    }
    Grid grid;
    // The size counts bytes, so each cell has to be a one-byte character, unlike the names in a
    // set.
    grid.width = static_cast<int>(rows[0].size());
    grid.height = static_cast<int>(rows.size());
    for (const std::string& row : rows) {
        if (static_cast<int>(row.size()) != grid.width) {
            throw std::runtime_error("ragged grid row in " + what + ": \"" + row + "\"");
        }
        grid.cells.insert(grid.cells.end(), row.begin(), row.end());
    }
    return grid;
}

}  // namespace

Grid parseGrid(std::string_view text) {
    return gridFromRows(contentLines(text), "grid");
}

std::map<std::string, Grid> parseGridSet(std::string_view text) {
    std::map<std::string, Grid> set;
    std::string name;
    std::vector<std::string> rows;
    auto finish = [&] {
        // The first name line has no grid before it to close.
        if (name.empty()) {
            return;
        }
        Grid grid = gridFromRows(rows, name);
        // Comparing with any one stored grid is enough, since those already agree in size.
        if (!set.empty() && (grid.width != set.begin()->second.width ||
                             grid.height != set.begin()->second.height)) {
            throw std::runtime_error("grid of another size in set: " + name);
        }
        // emplace keeps the existing grid and reports false when the name is taken.
        if (!set.emplace(name, std::move(grid)).second) {
            throw std::runtime_error("grid named twice: " + name);
        }
    };
    for (const std::string& line : contentLines(text)) {
        // Searching backwards from position 0 tests just the start of the line.
        if (line.rfind("= ", 0) == 0) {
            finish();
            name = line.substr(2);
            rows.clear();
        } else if (name.empty()) {
            throw std::runtime_error("grid row before any name: " + line);
        } else {
            rows.push_back(line);
        }
    }
    // No name line follows the last grid, so without this call it would be lost.
    finish();
    return set;
}

}  // namespace art
