#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <system_error>

#include "bitmap/ReadOnlyFile.h"
#include "seam/Errors.h"

namespace ui::bitmap {
namespace {

namespace fs = std::filesystem;

// The current folder as the system names it, also once it has been deleted: Linux still
// knows the name it had, marked as deleted.
fs::path currentFolder() {
    std::error_code error;
    fs::path folder = fs::current_path(error);
    if (!error) {
        return folder;
    }
    std::string name = fs::read_symlink("/proc/self/cwd", error).string();
    constexpr std::string_view deleted = " (deleted)";
    if (!error && name.ends_with(deleted)) {
        name.resize(name.size() - deleted.size());
    }
    return error ? fs::path() : fs::path(name);
}

fs::path absolutePath(const fs::path& path) {
    if (path.is_absolute()) {
        return path;
    }
    const fs::path folder = currentFolder();
    return folder.empty() ? path : folder / path;
}

// The system's words separate a missing file from a missing folder on the way to it. The
// folder is looked up as the game named it, which works however long the full path is.
OpenFailure failureFor(int error, const fs::path& path) {
    switch (error) {
        case ENOENT: {
            const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
            std::error_code ignored;
            return fs::is_directory(folder, ignored) ? OpenFailure::noSuchFile
                                                     : OpenFailure::noSuchFolder;
        }
        case ENOTDIR:
            return OpenFailure::noSuchFolder;
        case EACCES:
        case EPERM:
            return OpenFailure::accessDenied;
        case EISDIR:
            return OpenFailure::isFolder;
        case ENAMETOOLONG:
            return OpenFailure::nameTooLong;
        case ELOOP:
            return OpenFailure::linkLoop;
        case ENXIO:
        case ENODEV:
            return OpenFailure::noDevice;
        case EMFILE:
        case ENFILE:
            return OpenFailure::tooManyOpenFiles;
        case ETIMEDOUT:
            return OpenFailure::noAnswer;
        default:
            return OpenFailure::other;
    }
}

}  // namespace

ReadOnlyFile::ReadOnlyFile(const fs::path& path) {
    // Non-blocking, so that a pipe under an art file's name cannot hang the game.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0) {
        const int error = errno;
        throw CannotOpenFile(absolutePath(path), failureFor(error, path));
    }
    handle_ = descriptor;
    // Linux opens a folder for reading without complaint; only its type tells.
    struct stat status {};
    if (::fstat(descriptor, &status) == 0) {
        if (S_ISDIR(status.st_mode)) {
            ::close(descriptor);
            throw CannotOpenFile(absolutePath(path), OpenFailure::isFolder);
        }
        if (S_ISREG(status.st_mode)) {
            reportedSize_ = static_cast<std::uint64_t>(status.st_size);
        }
    }
}

ReadOnlyFile::~ReadOnlyFile() {
    ::close(static_cast<int>(handle_));
}

std::size_t ReadOnlyFile::readAt(std::uint8_t* into, std::size_t count,
                                 std::uint64_t offset) const {
    for (;;) {
        const ssize_t n =
            ::pread(static_cast<int>(handle_), into, count, static_cast<off_t>(offset));
        if (n >= 0) {
            return static_cast<std::size_t>(n);
        }
        if (errno != EINTR) {
            throw StreamReadError();
        }
    }
}

}  // namespace ui::bitmap
