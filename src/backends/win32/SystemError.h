#pragma once

#include <windows.h>

#include <string>

namespace ui::win32 {

// The system's own sentence for an error code, in UTF-8, without its line end.
std::string systemText(DWORD error);

// A call the system refused, with the system's reason, as an exception for the layer.
[[noreturn]] void throwLastError(const char* call);

}  // namespace ui::win32
