#pragma once

namespace game::rules {

// Where the projectile rests before a throw; the window layout puts it there too.
inline constexpr int homeLeft = 474;
inline constexpr int homeTop = 272;

inline constexpr int countdownTicks = 10;
inline constexpr int barPixelsPerClick = 4;
inline constexpr int risePerClick = 2;
inline constexpr int distancePerClick = 4;  // pixels of flight, and metres of record
inline constexpr int flightStep = 3;        // pixels per flight tick

}  // namespace game::rules
