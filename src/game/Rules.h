#pragma once

namespace game::rules {

inline constexpr int countdownTicks = 10;
inline constexpr int barPixelsPerClick = 4;
inline constexpr int risePerClick = 2;
inline constexpr int distancePerClick = 4;  // pixels of flight, and metres of record
inline constexpr int flightStep = 3;        // pixels per flight tick

}  // namespace game::rules
