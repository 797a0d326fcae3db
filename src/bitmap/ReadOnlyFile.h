#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace ui::bitmap {

// A file opened for reading only, so that other programs may read it at the same time.
class ReadOnlyFile {
  public:
    // Throws CannotOpenFile naming the absolute path and the reason.
    explicit ReadOnlyFile(const std::filesystem::path& path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // Up to `count` bytes from `offset`, fewer where the file ends: read until the system
    // says there is no more, whatever size it reported.
    // Throws StreamReadError if the system fails to read.
    std::vector<std::uint8_t> read(std::uint64_t offset, std::size_t count) const;

  private:
    // Up to `count` bytes at `offset` into `into`: how many it read, 0 at the end of the file.
    // Throws StreamReadError if the system fails to read. One per system.
    std::size_t readAt(std::uint8_t* into, std::size_t count, std::uint64_t offset) const;

    // The system's own handle to the file, whatever its type: a descriptor, or a Windows
    // HANDLE. Each fits a pointer-sized integer.
    std::intptr_t handle_ = -1;
    // The size the system reports for a regular file: where a read starts its buffer, so
    // that a short file never costs a large one. Not where the file ends: the kernel's own
    // files report 0 and still have content.
    std::optional<std::uint64_t> reportedSize_;
};

}  // namespace ui::bitmap
