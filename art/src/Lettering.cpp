/*
 * Draws text by collecting the ink of its glyphs in a mask and painting that mask up to three
 * times: shadow, outline, fill. The text is split into UTF-8 characters, which are the keys into
 * the glyph set; a missing glyph throws before the picture is touched. textWidth sizes the mask,
 * so measuring and drawing must advance by the same steps.
 */
#include "Lettering.h"

#include <stdexcept>
#include <vector>

namespace art {

namespace {

std::vector<std::string> codePoints(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The first byte tells the sequence length: a katakana starts with 0xE3 and takes 3 bytes.
        const std::size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        out.emplace_back(text.substr(i, len));
        i += len;
    }
    return out;
}

const Grid& glyph(const GlyphSet& glyphs, const std::string& name) {
    auto it = glyphs.find(name);
    if (it == glyphs.end()) {
        throw std::runtime_error("no glyph for " + name);
    }
    return it->second;
}

// The ink of the whole text, one byte per pixel, so outline and shadow can be
// grown from it before anything is painted.
struct Ink {
    int width;
    int height;
    std::vector<std::uint8_t> on;
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height &&
               on[static_cast<std::size_t>(y * width + x)] != 0;
    }
};

Ink inkOf(const GlyphSet& glyphs, std::string_view text, const TextStyle& style) {
    Ink ink{textWidth(glyphs, text, style), 0, {}};
    // One glyph's height serves for the whole line, which relies on all glyphs of a set sharing
    // one size.
    ink.height = glyphs.begin()->second.height * style.scale;
    ink.on.assign(static_cast<std::size_t>(ink.width * ink.height), 0);
    int penX = 0;
    for (const std::string& name : codePoints(text)) {
        const Grid& g = glyph(glyphs, name);
        for (int y = 0; y < ink.height; ++y) {
            for (int x = 0; x < g.width * style.scale; ++x) {
                if (g.at(x / style.scale, y / style.scale) == '#') {
                    ink.on[static_cast<std::size_t>(y * ink.width + penX + x)] = 1;
                }
            }
        }
        penX += g.width * style.scale + style.spacing;
    }
    return ink;
}

bool nearInk(const Ink& ink, int x, int y, int radius) {
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // The added radius widens the disc: radius 1 allows 2, so diagonals count; radius 2
            // allows 6, so (2, 1) counts but (2, 2) does not. Radius 0 leaves only the pixel
            // itself.
            if (dx * dx + dy * dy <= radius * radius + radius && ink.at(x + dx, y + dy)) {
                return true;
            }
        }
    }
    return false;
}

void paintInk(IndexedPicture& picture, const Ink& ink, int x, int y, int grow,
              std::uint8_t colour) {
    // The loops reach grow pixels past the mask, where an outline can fall; Ink::at reads as empty
    // there.
    for (int iy = -grow; iy < ink.height + grow; ++iy) {
        for (int ix = -grow; ix < ink.width + grow; ++ix) {
            if (nearInk(ink, ix, iy, grow)) {
                picture.set(x + ix, y + iy, colour);
            }
        }
    }
}

}  // namespace

int textWidth(const GlyphSet& glyphs, std::string_view text, const TextStyle& style) {
    int width = 0;
    for (const std::string& name : codePoints(text)) {
        width += glyph(glyphs, name).width * style.scale + style.spacing;
    }
    // The last glyph added spacing too, which is taken off again: two glyphs 5 wide at scale 2 and
    // spacing 2 give 24 - 2 = 22.
    return width > 0 ? width - style.spacing : 0;
}

void drawText(IndexedPicture& picture, const GlyphSet& glyphs, std::string_view text, int x, int y,
              const TextStyle& style) {
    const Ink ink = inkOf(glyphs, text, style);
    // The shadow is grown by the outline's width to match the outlined shape, and painted first so
    // that outline and fill cover it.
    if (style.shadow > 0) {
        paintInk(picture, ink, x + style.shadow, y + style.shadow, style.outline,
                 style.shadowColour);
    }
    if (style.outline > 0) {
        paintInk(picture, ink, x, y, style.outline, style.outlineColour);
    }
    paintInk(picture, ink, x, y, 0, style.fill);
}

void drawTextCentred(IndexedPicture& picture, const GlyphSet& glyphs, std::string_view text,
                     int centreX, int y, const TextStyle& style) {
    drawText(picture, glyphs, text, centreX - textWidth(glyphs, text, style) / 2, y, style);
}

}  // namespace art
