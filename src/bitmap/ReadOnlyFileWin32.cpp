#include <windows.h>

#include <algorithm>
#include <system_error>

#include "bitmap/ReadOnlyFile.h"
#include "seam/Errors.h"

namespace ui::bitmap {
namespace {

namespace fs = std::filesystem;

fs::path absolutePath(const fs::path& path) {
    std::error_code error;
    fs::path full = fs::absolute(path, error);
    return error ? path : full;
}

// Windows reports a folder opened as a file as a denied access, which is also the
// wording for a folder on Linux.
OpenFailure failureFor(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
            return OpenFailure::noSuchFile;
        case ERROR_PATH_NOT_FOUND:
        case ERROR_DIRECTORY:
            return OpenFailure::noSuchFolder;
        case ERROR_ACCESS_DENIED:
            return OpenFailure::accessDenied;
        case ERROR_FILENAME_EXCED_RANGE:
            return OpenFailure::nameTooLong;
        case ERROR_CANT_RESOLVE_FILENAME:
            return OpenFailure::linkLoop;
        case ERROR_BAD_UNIT:
            return OpenFailure::noDevice;
        case ERROR_TOO_MANY_OPEN_FILES:
            return OpenFailure::tooManyOpenFiles;
        case ERROR_SHARING_VIOLATION:
            return OpenFailure::heldByAnotherProgram;
        default:
            return OpenFailure::other;
    }
}

// No Windows file system takes a name longer than 255 characters; some report one as
// missing rather than as too long (Wine does).
bool hasOverlongName(const fs::path& path) {
    return std::any_of(path.begin(), path.end(),
                       [](const fs::path& part) { return part.native().size() > 255; });
}

HANDLE fileOf(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

}  // namespace

ReadOnlyFile::ReadOnlyFile(const fs::path& path) {
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        throw CannotOpenFile(absolutePath(path),
                             hasOverlongName(path) ? OpenFailure::nameTooLong : failureFor(error));
    }
    handle_ = reinterpret_cast<std::intptr_t>(file);
    LARGE_INTEGER size{};
    if (::GetFileType(file) == FILE_TYPE_DISK && ::GetFileSizeEx(file, &size)) {
        reportedSize_ = static_cast<std::uint64_t>(size.QuadPart);
    }
}

ReadOnlyFile::~ReadOnlyFile() {
    ::CloseHandle(fileOf(handle_));
}

// Each read names its own position, as pread does.
std::size_t ReadOnlyFile::readAt(std::uint8_t* into, std::size_t count,
                                 std::uint64_t offset) const {
    OVERLAPPED position{};
    position.Offset = static_cast<DWORD>(offset);
    position.OffsetHigh = static_cast<DWORD>(offset >> 32);
    const auto wanted = static_cast<DWORD>(std::min<std::size_t>(count, 1u << 30));
    DWORD n = 0;
    if (!::ReadFile(fileOf(handle_), into, wanted, &n, &position)) {
        if (::GetLastError() == ERROR_HANDLE_EOF) {
            return 0;
        }
        throw StreamReadError();
    }
    return n;
}

}  // namespace ui::bitmap
