#pragma once

#include <filesystem>
#include <string>

namespace ui {

// The title the system gives a program that sets none: the executable's file name cut
// before its first full stop, every character after the first in lower case.
std::string applicationTitle(const std::filesystem::path& executable);

}  // namespace ui
