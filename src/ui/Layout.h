#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "seam/Geometry.h"

// The stored layout: one line per component, bottom of the stacking order first, as
//   kind Name key=value key="quoted value" flag
// '#' starts a comment line. A layout is part of the program, so a fault in it is a
// programming error (LayoutError), caught by the tests, never shown to the player.
namespace ui {

class LayoutError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

struct LayoutEntry {
    int line = 0;
    std::string kind;
    std::string name;
    std::map<std::string, std::string> attributes;  // a bare flag maps to ""
};

std::vector<LayoutEntry> parseLayout(std::string_view text);

// Reads an entry's attributes by type; finish() rejects any that nobody asked for, so a
// misspelt key cannot pass unnoticed.
class Attributes {
  public:
    explicit Attributes(const LayoutEntry& entry);

    std::string text(const std::string& key, const std::string& fallback = {});
    int number(const std::string& key, int fallback);
    bool flag(const std::string& key);
    Rect box();  // box=left,top,width,height
    std::uint32_t colour(const std::string& key, std::uint32_t fallback);  // #RRGGBB
    void finish() const;

    [[noreturn]] void fail(const std::string& why) const;

  private:
    const LayoutEntry& entry_;
    std::map<std::string, std::string> unread_;

    std::string take(const std::string& key);
};

}  // namespace ui
