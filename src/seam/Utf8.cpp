/*
 * Measures, decodes and encodes single UTF-8 characters. The validation is all in utf8Length, on
 * which decodeUtf8 relies for the length and for sound continuation bytes. The way back,
 * appendUtf8, checks nothing, so its caller must pass a valid code point.
 */
#include "seam/Utf8.h"

#include <cstdint>

namespace ui {

std::size_t utf8Length(std::string_view bytes) {
    if (bytes.empty()) {
        return 0;
    }
    const auto at = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
    const std::uint8_t lead = at(0);
    if (lead < 0x80) {
        return 1;
    }
    // The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
    std::size_t length = 0;
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 followed by less than A0 would encode a value below U+0800, which fits two bytes; ED
        // followed by more than 9F would be a surrogate.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The size is tested first, so that at(1) cannot read past the end.
    if (bytes.size() < length || at(1) < low || at(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if ((at(i) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

char32_t decodeUtf8(std::string_view bytes) {
    const std::size_t length = utf8Length(bytes);
    const auto lead = static_cast<std::uint8_t>(bytes[0]);
    if (length <= 1) {
        return lead;
    }
    // The shift leaves the lead's payload bits, 0x0F for length 3: E3 81 82 gives 0x3, then 0xC1,
    // then 0x3042.
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        c = c << 6 | (static_cast<std::uint8_t>(bytes[i]) & 0x3F);
    }
    return c;
}

void appendUtf8(std::string& out, char32_t c) {
    const auto put = [&](char32_t bits) { out += static_cast<char>(bits); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | c >> 6);
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | c >> 12);
        put(0x80 | (c >> 6 & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | c >> 18);
        put(0x80 | (c >> 12 & 0x3F));
        put(0x80 | (c >> 6 & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

}  // namespace ui
