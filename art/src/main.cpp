// render-art: renders every picture of the game from the sources in art/sources/
// and writes them under the given folder (the repository's top folder, or any
// other folder to compare against the committed files).

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "ArtSources.h"
#include "BmpWriter.h"
#include "IcoWriter.h"
#include "Pictures.h"
#include "PngWriter.h"
#include "Sprite.h"

namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void renderAll(const art::ArtSources& s, const fs::path& root) {
    using namespace art;
    writeFile(root / "src/res/title.bmp",
              encodeBmp(drawTitlePicture(s), s.titleColours.colours(), 4));
    writeFile(root / "cg/h.bmp", encodeBmp(drawPlayField(s), s.fieldColours.colours(), 8));
    const auto sprites = s.spriteColours.colours();
    writeFile(root / "cg/a1.bmp",
              encodeBmp(drawSprite(s.throwerWaiting, s.spriteColours), sprites, 8));
    writeFile(root / "cg/a2.bmp",
              encodeBmp(drawSprite(s.throwerThrowing, s.spriteColours), sprites, 8));
    writeFile(root / "cg/a3.bmp",
              encodeBmp(drawSprite(s.throwerCheering, s.spriteColours), sprites, 8));
    writeFile(root / "cg/b.bmp", encodeBmp(drawSprite(s.ball, s.spriteColours), sprites, 8));
    const auto iconColours = s.iconColours.colours();
    const std::uint8_t clear = s.iconColours.indexOfSymbol('.');
    // Windows picks the size each place wants at the screen's scale: 16 to 32 px are the
    // small icon at 100 to 200 %, 32 to 64 the large one, 256 Explorer's largest views.
    // The 48 px image is the window's and the taskbar's at 100 %.
    std::vector<IndexedPicture> windowsSizes;
    for (int size : {16, 20, 24, 32, 40, 48, 64, 256}) {
        windowsSizes.push_back(drawIcon(s, size));
    }
    writeFile(root / "src/res/pokutara.ico", encodeIco(windowsSizes, iconColours, clear));
    writeFile(root / "src/res/pokutara.png", encodePng(drawIcon(s, 48), iconColours, clear));
    // The sizes a browser wants to install the page as an app.
    for (int size : {192, 512}) {
        writeFile(root / ("src/web/icon-" + std::to_string(size) + ".png"),
                  encodePng(drawIcon(s, size), iconColours, clear));
    }
    writeFile(root / "src/web/icon-maskable-512.png",
              encodePng(drawMaskableIcon(s, 512), iconColours, clear));
    // The sizes that desktops look up in the hicolor theme.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        writeFile(root / "packaging/icons/hicolor" / folder / "apps/pokutara.png",
                  encodePng(drawIcon(s, size), iconColours, clear));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: render-art OUTPUT-FOLDER [SOURCES-FOLDER]\n";
        return 2;
    }
    try {
        const fs::path sources = argc == 3 ? fs::path(argv[2]) : fs::path(ART_SOURCES_DIR);
        renderAll(art::loadSources(sources), argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "render-art: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
