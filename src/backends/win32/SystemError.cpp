/*
 * Turns Windows error codes into readable UTF-8 text and exceptions. throwLastError reads the
 * thread's last error, so it must directly follow the failed call, before another API call can
 * overwrite it.
 */
#include "backends/win32/SystemError.h"

#include <stdexcept>

#include "backends/win32/Utf16.h"

namespace ui::win32 {

std::string systemText(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // Codes without a system message still give text, such as "error 12345".
    if (length == 0) {
        return "error " + std::to_string(error);
    }
    std::wstring sentence(text, length);
    ::LocalFree(text);
    while (!sentence.empty() && (sentence.back() == L'\n' || sentence.back() == L'\r')) {
        sentence.pop_back();
    }
    return utf8(sentence);
}

void throwLastError(const char* call) {
    throw std::runtime_error(std::string(call) + ": " + systemText(::GetLastError()));
}

}  // namespace ui::win32
