#pragma once

#include <string>

// The about box: the game's title with its version, an empty line, what the game is.
inline std::string aboutText(const std::string& title) {
    return title + " Ver " POKUTARA_VERSION "\n\nクリックを連打して、力いっぱい遠くへ投げよう！";
}
