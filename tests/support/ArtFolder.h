#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "ScratchFolder.h"
#include "ui/base/Picture.h"

// A scratch folder made the current directory for one test, with art written into its cg/
// folder; the previous directory comes back afterwards.
class ArtFolder {
  public:
    ArtFolder() : previous_(std::filesystem::current_path()) {
        std::filesystem::create_directory(scratch_.path() / "cg");
        std::filesystem::current_path(scratch_.path());
        // As the system names it, should the temporary folder be reached through a link.
        root_ = std::filesystem::current_path();
    }
    // Never throws; the scratch folder goes after the previous directory is back.
    ~ArtFolder() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
    }
    ArtFolder(const ArtFolder&) = delete;
    ArtFolder& operator=(const ArtFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }

    // Writes `picture` as an uncompressed 24-bit bitmap at `relative`.
    void write(const std::string& relative, const ui::Picture& picture) const {
        const int rowBytes = (picture.width * 3 + 3) / 4 * 4;
        const std::uint32_t imageBytes = static_cast<std::uint32_t>(rowBytes) * picture.height;
        std::string bytes = "BM";
        put32(bytes, 54 + imageBytes);
        put32(bytes, 0);
        put32(bytes, 54);
        put32(bytes, 40);
        put32(bytes, static_cast<std::uint32_t>(picture.width));
        put32(bytes, static_cast<std::uint32_t>(picture.height));
        put32(bytes, 1 | (24 << 16));
        for (int i = 0; i < 6; ++i) {
            put32(bytes, 0);
        }
        for (int y = picture.height - 1; y >= 0; --y) {
            for (int x = 0; x < picture.width; ++x) {
                const auto pixel = picture.at(x, y);
                bytes += static_cast<char>(pixel & 0xFF);
                bytes += static_cast<char>((pixel >> 8) & 0xFF);
                bytes += static_cast<char>((pixel >> 16) & 0xFF);
            }
            bytes.append(static_cast<std::size_t>(rowBytes - picture.width * 3), '\0');
        }
        std::ofstream(root_ / relative, std::ios::binary) << bytes;
    }

    void writeBytes(const std::string& relative, const std::vector<std::uint8_t>& bytes) const {
        std::ofstream(root_ / relative, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    void remove(const std::string& relative) const {
        std::filesystem::remove_all(root_ / relative);
    }

  private:
    ScratchFolder scratch_;
    std::filesystem::path previous_;
    std::filesystem::path root_;

    static void put32(std::string& out, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            out += static_cast<char>((value >> (8 * i)) & 0xFF);
        }
    }
};

// A picture of one colour, with an optional different bottom-left pixel.
inline ui::Picture solid(int width, int height, std::uint32_t colour) {
    return {width, height,
            ui::PixelBuffer(static_cast<std::size_t>(width) * height, colour)};
}
