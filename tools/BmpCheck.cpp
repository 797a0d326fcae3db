/*
 * Reads one bitmap through the game's reader and writes its pixels out as a binary PPM. main
 * checks the arguments, decodes, and hands the picture to writePpm unless it is empty; messages
 * about failures go to stderr and the result to stdout.
 */
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "bitmap/BitmapReader.h"
#include "seam/Errors.h"

// Decodes an art file exactly as the game would and writes what it saw as a PPM, so an
// artist can check a bitmap before shipping it.
namespace {

constexpr int usageError = 2;
// Also the exit status when the output can't be written.
constexpr int readError = 1;

bool writePpm(const ui::Picture& picture, const char* path) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << picture.width << ' ' << picture.height << "\n255\n";
    for (std::uint32_t pixel : picture.pixels) {
        // Each cast keeps the low eight bits, so 0x102030 is written as the bytes 10 20 30, red
        // first.
        const char rgb[] = {static_cast<char>(pixel >> 16), static_cast<char>(pixel >> 8),
                            static_cast<char>(pixel)};
        out.write(rgb, sizeof rgb);
    }
    // Stream errors stick, so this one test covers a failed open, write or flush.
    return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: bmpcheck FILE OUT.ppm\n"
                     "Decodes FILE with the game's bitmap reader and writes it as binary PPM.\n";
        return usageError;
    }
    ui::Picture picture;
    try {
        picture = ui::readBitmapFile(argv[1]);
    } catch (const ui::PlatformError& error) {
        std::cerr << error.what() << '\n';
        return readError;
    }
    // An empty picture counts as success, and the output path is left untouched.
    if (picture.empty()) {
        std::cout << argv[1] << ": zero bytes, an empty picture that draws nothing; " << argv[2]
                  << " not written\n";
        return 0;
    }
    if (!writePpm(picture, argv[2])) {
        std::cerr << "cannot write " << argv[2] << '\n';
        return readError;
    }
    std::cout << argv[1] << ": " << picture.width << "×" << picture.height << ", written to "
              << argv[2] << '\n';
    return 0;
}
