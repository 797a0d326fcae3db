/*
 * Opens a file, holds its descriptor until destruction, and reads byte ranges at explicit offsets.
 * A failed open becomes CannotOpenFile with a reason derived from errno; a failed read becomes
 * StreamReadError. The constructor records a size for regular files only, and read clips requests
 * to it before allocating.
 */
#include "ui/bitmap/ReadOnlyFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "ui/Errors.h"

namespace ui::bitmap {
namespace {

namespace fs = std::filesystem;

// Falls back to the path as given, so that reporting one failure does not raise a filesystem
// error.
fs::path absolutePath(const fs::path& path) {
    std::error_code error;
    fs::path full = fs::absolute(path, error);
    return error ? path : full;
}

// The system's words separate a missing file from a missing folder on the way to it.
OpenFailure failureFor(int error, const fs::path& fullPath) {
    switch (error) {
        case ENOENT: {
            std::error_code ignored;
            return fs::is_directory(fullPath.parent_path(), ignored) ? OpenFailure::noSuchFile
                                                                     : OpenFailure::noSuchFolder;
        }
        case ENOTDIR:
            return OpenFailure::noSuchFolder;
        case EACCES:
        case EPERM:
            return OpenFailure::accessDenied;
        case EISDIR:
            return OpenFailure::isFolder;
        default:
            return OpenFailure::other;
    }
}

}  // namespace

ReadOnlyFile::ReadOnlyFile(const fs::path& path) {
    // Non-blocking, so that a pipe under an art file's name cannot hang the game.
    descriptor_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor_ < 0) {
        // Saved first, because the calls that build the path may overwrite errno.
        const int error = errno;
        const fs::path fullPath = absolutePath(path);
        throw CannotOpenFile(fullPath, failureFor(error, fullPath));
    }
    // Linux opens a folder for reading without complaint; only its type tells.
    struct stat status {};
    if (::fstat(descriptor_, &status) == 0) {
        // A constructor that throws never reaches its destructor, so the descriptor is closed by
        // hand here.
        if (S_ISDIR(status.st_mode)) {
            ::close(descriptor_);
            throw CannotOpenFile(absolutePath(path), OpenFailure::isFolder);
        }
        if (S_ISREG(status.st_mode)) {
            size_ = static_cast<std::uint64_t>(status.st_size);
        }
    }
}

ReadOnlyFile::~ReadOnlyFile() {
    ::close(descriptor_);
}

std::vector<std::uint8_t> ReadOnlyFile::read(std::uint64_t offset, std::size_t count) const {
    if (size_) {
        if (offset >= *size_) {
            return {};
        }
        // The offset is below the size here, so the subtraction cannot wrap: with size 100 and
        // offset 90, a count of 20 becomes 10.
        count = static_cast<std::size_t>(std::min<std::uint64_t>(count, *size_ - offset));
    }
    std::vector<std::uint8_t> bytes(count);
    std::size_t got = 0;
    // One pread may deliver less than asked, so each pass continues after the bytes already
    // received.
    while (got < count) {
        const ssize_t n =
            ::pread(descriptor_, bytes.data() + got, count - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            throw StreamReadError();
        }
        // The data ended early, as when the file shrank after opening; the caller gets a shorter
        // vector, not an error.
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

}  // namespace ui::bitmap
