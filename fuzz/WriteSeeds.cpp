#include <filesystem>
#include <iostream>

#include "AcceptedForms.h"

// Writes one small bitmap of each accepted form, the fuzzer's starting corpus.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const auto& form : bitmaptest::acceptedForms) {
        bitmaptest::writeFile(folder / (form.name + ".bmp"), form.bitmap.bytes());
    }
    return 0;
}
