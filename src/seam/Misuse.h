#pragma once

// A call the program makes in the wrong order or with the wrong values is a programming
// error, never the player's: it says what was wrong and stops the program, in every build.
namespace ui {

[[noreturn]] void misuse(const char* what);

inline void require(bool holds, const char* what) {
    if (!holds) {
        misuse(what);
    }
}

}  // namespace ui
