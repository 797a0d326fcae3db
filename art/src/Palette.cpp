/*
 * Parses text lines into an ordered colour table, where an entry's position is the index that
 * pixels store. Names and symbols are resolved by searching that table, with symbols passing
 * through the aliases first. Lines take effect from top to bottom, so an alias can only refer to a
 * symbol that already resolves.
 */
#include "Palette.h"

#include <sstream>
#include <stdexcept>

#include "TextLines.h"

namespace art {

namespace {

// Values arrive as int so that 300 is rejected here; narrowed first, it would wrap to 44.
std::uint8_t channel(int value, const std::string& line) {
    if (value < 0 || value > 255) {
        throw std::runtime_error("colour channel out of range: " + line);
    }
    return static_cast<std::uint8_t>(value);
}

}  // namespace

Palette Palette::parse(std::string_view text) {
    Palette palette;
    for (const std::string& line : contentLines(text)) {
        std::istringstream in(line);
        std::string symbol;
        in >> symbol;
        // A lone "=" marks an alias line, so no colour can have '=' as its own symbol.
        if (symbol == "=") {
            std::string from, to;
            if (!(in >> from >> to) || from.size() != 1 || to.size() != 1) {
                throw std::runtime_error("bad alias: " + line);
            }
            palette.addAlias({from[0], to[0]});
            continue;
        }
        int r = -1, g = -1, b = -1;
        std::string name;
        if (symbol.size() != 1 || !(in >> r >> g >> b >> name)) {
            throw std::runtime_error("bad palette line: " + line);
        }
        palette.add({symbol[0], {channel(r, line), channel(g, line), channel(b, line)}, name});
    }
    return palette;
}

// Distinct colours matter: the game keys transparency on the colour, not the index.
void Palette::add(Entry entry) {
    for (const Entry& e : entries_) {
        if (e.symbol == entry.symbol || e.name == entry.name || e.colour == entry.colour) {
            throw std::runtime_error("palette entry repeats symbol, name or colour: " + entry.name);
        }
    }
    // Indices are single bytes: 256 entries use 0 to 255, and one more would wrap to 0.
    if (entries_.size() == 256) {
        throw std::runtime_error("palette has more than 256 colours");
    }
    entries_.push_back(std::move(entry));
}

void Palette::addAlias(Alias alias) {
    // Called just for its exception: an alias to an unknown symbol fails while loading, not later
    // while drawing.
    indexOfSymbol(alias.target);
    aliases_.push_back(alias);
}

std::uint8_t Palette::index(std::string_view name) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].name == name) {
            return static_cast<std::uint8_t>(i);
        }
    }
    throw std::runtime_error("no colour named " + std::string(name));
}

std::uint8_t Palette::indexOfSymbol(char symbol) const {
    // Aliases come before entries, so one can override a colour's own symbol. The single pass
    // carries the new symbol on: with a to b followed by b to c, looking up a ends at c.
    for (const Alias& a : aliases_) {
        if (a.symbol == symbol) {
            symbol = a.target;
        }
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].symbol == symbol) {
            return static_cast<std::uint8_t>(i);
        }
    }
    throw std::runtime_error(std::string("no colour for symbol ") + symbol);
}

// The order matches the indices, so the result can serve directly as a picture's colour table.
std::vector<Colour> Palette::colours() const {
    std::vector<Colour> out;
    for (const Entry& e : entries_) {
        out.push_back(e.colour);
    }
    return out;
}

}  // namespace art
