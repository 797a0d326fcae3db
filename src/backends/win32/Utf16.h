#pragma once

#include <string>
#include <string_view>

namespace ui::win32 {

// The wide text the system's W functions take, from our UTF-8.
std::wstring utf16(std::string_view text);
// And back, for the system's texts.
std::string utf8(std::wstring_view text);

}  // namespace ui::win32
