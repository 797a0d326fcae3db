#pragma once

#include <array>
#include <string>
#include <string_view>

// The game's own texts. Several write a voiced kana as the plain kana followed by the
// separate voiced mark U+309B; keep each text's form exactly as it is.
namespace game::texts {

inline constexpr std::string_view mashPrompt = "レンタ゛セヨ！";

inline constexpr std::array<std::string_view, 4> battleCries = {
    "ホ゛クモオトナタ゛ソ゛ー",
    "オネエチャンノハ゛カー",
    "カ゛ンハ゛ルソ゛ー",
    "クラエー",
};

// The record: prefix, the distance in decimal digits, suffix. Both pieces carry an
// ideographic space (U+3000) next to the number.
inline constexpr std::string_view recordPrefix = "タダイマノキロク　";
inline constexpr std::string_view recordSuffix = "　メートル";

// The message line after a reset holds one space, not an empty text.
inline constexpr std::string_view clearedMessage = " ";

// Every character the message line can show, for a backend to have ready before the
// first of them is drawn.
inline std::string messageLineCharacters() {
    std::string characters(mashPrompt);
    for (const auto cry : battleCries) {
        characters += cry;
    }
    characters += recordPrefix;
    characters += "0123456789";  // the record's digits
    characters += recordSuffix;
    return characters;
}

}  // namespace game::texts
