#pragma once

#include <string>

// The about box: the title with its version, an empty line, what the game is.
inline const std::string aboutText =
    "ポクタラ Ver " POKUTARA_VERSION "\n\nクリックを連打して、力いっぱい遠くへ投げよう！";
