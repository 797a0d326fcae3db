/*
 * Turns layout text into typed values in two stages. parseLayout() cuts it into lines and words
 * and yields one entry per component, its values still plain text. Attributes then converts them
 * on request, removing each from unread_ as it is taken, so finish() can tell which were never
 * asked for. Faults in either stage throw LayoutError with the line number.
 */
#include "ui/Layout.h"

#include <algorithm>
#include <charconv>

namespace ui {

namespace {

// The carriage return counts as blank, so lines ended by CR and LF read the same as those ended by
// LF alone.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Splits one line into words; a quoted value may hold blanks.
std::vector<std::string> words(std::string_view line, int lineNumber) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) {
            ++i;
        }
        if (i == line.size()) {
            break;
        }
        std::string word;
        // A quote may open in the middle of a word: caption="New game" gives the single word
        // caption=New game, without the quotes. There is no escape, so a value cannot contain a
        // quote.
        while (i < line.size() && !isBlank(line[i])) {
            if (line[i] == '"') {
                const auto close = line.find('"', i + 1);
                if (close == std::string_view::npos) {
                    throw LayoutError("layout line " + std::to_string(lineNumber) +
                                      ": unclosed quote");
                }
                word += line.substr(i + 1, close - i - 1);
                i = close + 1;
            } else {
                word += line[i++];
            }
        }
        out.push_back(std::move(word));
    }
    return out;
}

// Succeeds only when the whole text is one number in int's range. "-5" passes; "12px" stops after
// 12 and fails, as do "" and "+5".
int toNumber(const std::string& text, bool& ok) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    ok = error == std::errc{} && end == text.data() + text.size();
    return value;
}

}  // namespace

std::vector<LayoutEntry> parseLayout(std::string_view text) {
    std::vector<LayoutEntry> entries;
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const auto line = text.substr(0, end);
        // A final newline leaves the text empty, so it adds no further line.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        auto parts = words(line, lineNumber);
        // Only a leading # makes a comment, which leaves colour=#FF0000 intact later in a line.
        if (parts.empty() || parts.front().starts_with('#')) {
            continue;
        }
        if (parts.size() < 2) {
            throw LayoutError("layout line " + std::to_string(lineNumber) + ": no name");
        }
        LayoutEntry entry{lineNumber, parts[0], parts[1], {}};
        for (std::size_t k = 2; k < parts.size(); ++k) {
            // Splits at the first equals sign, so the value may contain others. Without one, the
            // whole word is the key and the value is empty.
            const auto equals = parts[k].find('=');
            const auto key = parts[k].substr(0, equals);
            const auto value = equals == std::string::npos ? "" : parts[k].substr(equals + 1);
            // emplace() keeps the existing value and reports false for a repeated key.
            if (!entry.attributes.emplace(key, value).second) {
                throw LayoutError("layout line " + std::to_string(lineNumber) + ": " + key +
                                  " given twice");
            }
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// The entry is held by reference and must outlive this object; unread_ is a copy, so taking values
// leaves the entry whole.
Attributes::Attributes(const LayoutEntry& entry) : entry_(entry), unread_(entry.attributes) {}

void Attributes::fail(const std::string& why) const {
    throw LayoutError("layout line " + std::to_string(entry_.line) + " (" + entry_.name +
                      "): " + why);
}

// Throws when the key is missing. box() relies on that to be mandatory; the other readers check
// first and fall back.
std::string Attributes::take(const std::string& key) {
    const auto found = unread_.find(key);
    if (found == unread_.end()) {
        fail("no " + key);
    }
    // The value is moved out first, because erase() destroys it.
    auto value = std::move(found->second);
    unread_.erase(found);
    return value;
}

std::string Attributes::text(const std::string& key, const std::string& fallback) {
    return unread_.contains(key) ? take(key) : fallback;
}

int Attributes::number(const std::string& key, int fallback) {
    if (!unread_.contains(key)) {
        return fallback;
    }
    bool ok = false;
    const int value = toNumber(take(key), ok);
    if (!ok) {
        fail(key + " is not a number");
    }
    return value;
}

bool Attributes::flag(const std::string& key) {
    if (!unread_.contains(key)) {
        return false;
    }
    // "transparent=no" throws here instead of passing for a set flag.
    if (!take(key).empty()) {
        fail(key + " is a flag and takes no value");
    }
    return true;
}

// Four numbers, each ended by a comma or the end; anything after the fourth's comma is
// not read.
Rect Attributes::box() {
    const std::string text = take("box");
    std::size_t at = 0;
    int values[4] = {};
    for (int& value : values) {
        // With "8,16,100" the third number ends at 8, the text's size, and sets at to 9, so the
        // fourth round fails here.
        bool ok = at < text.size();
        if (ok) {
            // The last number may have no comma after it; find() then gives npos, which min() cuts
            // to the text's size.
            const std::size_t end = std::min(text.find(',', at), text.size());
            value = toNumber(text.substr(at, end - at), ok);
            at = end + 1;
        }
        if (!ok) {
            fail("box needs left,top,width,height");
        }
    }
    return {values[0], values[1], values[2], values[3]};
}

std::uint32_t Attributes::colour(const std::string& key, std::uint32_t fallback) {
    if (!unread_.contains(key)) {
        return fallback;
    }
    const auto value = take(key);
    // The fixed length also keeps the six digits read below inside the string.
    if (value.size() != 7 || value[0] != '#') {
        fail(key + " needs #RRGGBB");
    }
    std::uint32_t rgb = 0;
    const auto [end, error] = std::from_chars(value.data() + 1, value.data() + 7, rgb, 16);
    // "#12G456" stops at the G, short of the end, and is refused; "#FF8000" gives 0xFF8000.
    if (error != std::errc{} || end != value.data() + 7) {
        fail(key + " needs #RRGGBB");
    }
    return rgb;
}

void Attributes::finish() const {
    if (!unread_.empty()) {
        fail("unknown setting " + unread_.begin()->first);
    }
}

}  // namespace ui
