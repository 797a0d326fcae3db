#pragma once

#include <string_view>

// Art read at run time, relative to the current directory.
namespace game::art {

inline constexpr std::string_view playField = "cg/h.bmp";
inline constexpr std::string_view throwerWaiting = "cg/a1.bmp";
inline constexpr std::string_view throwerThrowing = "cg/a2.bmp";
inline constexpr std::string_view throwerLanded = "cg/a3.bmp";
inline constexpr std::string_view projectile = "cg/b.bmp";

}  // namespace game::art
