/*
 * Pins the game's texts to exact code points, so that a lookalike character or a changed voicing
 * mark fails the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Texts.h"

namespace {

// Decodes UTF-8 so texts compare by code point, not by how the editor showed them.
std::u32string codePoints(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte alone decides how many bytes are read, so the input must be whole,
        // well-formed UTF-8.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask keeps the lead byte's payload bits. For E3 83 AC the length is 3 and the mask
        // 0x0F, which leaves 3; the two following bytes make it 0xC3, then 0x30EC.
        char32_t value = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            value = (value << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        out.push_back(value);
        i += length;
    }
    return out;
}

struct TextCase {
    std::string_view text;
    std::u32string expected;
};

TEST(Texts, AreExactToTheCodePoint) {
    using namespace game::texts;
    const std::vector<TextCase> cases = {
        {mashPrompt, U"\u30EC\u30F3\u30BF\u309B\u30BB\u30E8\uFF01"},
        {battleCries[0],
         U"\u30DB\u309B\u30AF\u30E2\u30AA\u30C8\u30CA\u30BF\u309B\u30BD\u309B\u30FC"},
        {battleCries[1], U"\u30AA\u30CD\u30A8\u30C1\u30E3\u30F3\u30CE\u30CF\u309B\u30AB\u30FC"},
        {battleCries[2], U"\u30AB\u309B\u30F3\u30CF\u309B\u30EB\u30BD\u309B\u30FC"},
        {battleCries[3], U"\u30AF\u30E9\u30A8\u30FC"},
        {recordPrefix, U"\u30BF\u30C0\u30A4\u30DE\u30CE\u30AD\u30ED\u30AF\u3000"},
        {recordSuffix, U"\u3000\u30E1\u30FC\u30C8\u30EB"},
        {clearedMessage, U" "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(codePoints(c.text), c.expected) << c.text;
    }
}

}  // namespace
