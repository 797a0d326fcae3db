#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace art {

struct Colour {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
    bool operator==(const Colour&) const = default;
};

// A named, ordered set of colours. Each entry has a one-character symbol so that
// pixel grids can refer to it; an alias lets a grid drawn for another palette be
// recoloured (e.g. the thrower redrawn with the title's nine colours).
class Palette {
  public:
    // Lines: "<symbol> <r> <g> <b> <name>" or "= <symbol> <target-symbol>".
    // ';' starts a comment line. Throws std::runtime_error on malformed input.
    static Palette parse(std::string_view text);

    std::uint8_t index(std::string_view name) const;
    std::uint8_t indexOfSymbol(char symbol) const;
    std::vector<Colour> colours() const;
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        char symbol;
        Colour colour;
        std::string name;
    };
    struct Alias {
        char symbol;
        char target;
    };

    void add(Entry entry);
    void addAlias(Alias alias);

    std::vector<Entry> entries_;
    std::vector<Alias> aliases_;
};

}  // namespace art
