/*
 * Converts between UTF-8 and UTF-16 in two passes: the first call only measures, the second fills
 * a string of that size. Empty text returns early, since the system functions reject a length of
 * zero.
 */
#include "backends/win32/Utf16.h"

#include <windows.h>

namespace ui::win32 {

std::wstring utf16(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    // With an explicit length no terminator is needed or counted: the two bytes of "é" give one
    // wide unit.
    const int size = static_cast<int>(text.size());
    std::wstring wide(
        static_cast<std::size_t>(::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)),
        L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(),
                          static_cast<int>(wide.size()));
    return wide;
}

std::string utf8(std::wstring_view text) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    std::string narrow(static_cast<std::size_t>(::WideCharToMultiByte(
                           CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr)),
                       '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(),
                          static_cast<int>(narrow.size()), nullptr, nullptr);
    return narrow;
}

}  // namespace ui::win32
