#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "BitmapBuilder.h"
#include "ScratchFolder.h"
#include "seam/Picture.h"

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
        writeBytes(relative, bitmaptest::twentyFourBit(picture).bytes());
    }

    void writeBytes(const std::string& relative, const std::vector<std::uint8_t>& bytes) const {
        bitmaptest::writeFile(root_ / relative, bytes);
    }

    void remove(const std::string& relative) const {
        std::filesystem::remove_all(root_ / relative);
    }

  private:
    ScratchFolder scratch_;
    std::filesystem::path previous_;
    std::filesystem::path root_;
};

// A picture of one colour, with an optional different bottom-left pixel.
inline ui::Picture solid(int width, int height, std::uint32_t colour) {
    return {width, height, ui::PixelBuffer(static_cast<std::size_t>(width) * height, colour)};
}
