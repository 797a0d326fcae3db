#pragma once

#include <cstdint>
#include <span>

// Data built into the program at build time.
std::span<const std::uint8_t> embeddedLayout();        // Unit12.layout
std::span<const std::uint8_t> embeddedTitlePicture();  // res/title.bmp
std::span<const std::uint8_t> embeddedIcon();          // res/pokutara.png
