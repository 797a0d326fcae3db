#include <benchmark/benchmark.h>
#include <stb/stb_image.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "BitmapBuilder.h"
#include "ui/bitmap/BitmapReader.h"

// Our reader against stb_image on the same bytes in memory, for the forms the game ships:
// 8-bit palette bitmaps, uncompressed. Both produce four bytes per pixel.
namespace {

std::vector<std::uint8_t> paletteBitmap(int width, int height) {
    bitmaptest::TestBitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.palette.clear();
    for (std::uint32_t i = 0; i < 256; ++i) {
        bitmap.palette.push_back(i << 16 | (255 - i) << 8 | (i * 7 & 0xFF));
    }
    const int stride = (width + 3) / 4 * 4;
    bitmap.pixels.assign(static_cast<std::size_t>(stride) * height, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bitmap.pixels[static_cast<std::size_t>(y) * stride + x] =
                static_cast<std::uint8_t>((x / 8 + y / 8) * 37);
        }
    }
    return bitmap.bytes();
}

void decodeWithOurs(benchmark::State& state, const std::vector<std::uint8_t>& bytes) {
    for (auto _ : state) {
        ui::Picture picture = ui::decodeBitmap(bytes);
        benchmark::DoNotOptimize(picture.pixels.data());
    }
}

void decodeWithStb(benchmark::State& state, const std::vector<std::uint8_t>& bytes) {
    constexpr int channels = 4;
    for (auto _ : state) {
        int width = 0;
        int height = 0;
        int stored = 0;
        stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()),
                                                &width, &height, &stored, channels);
        benchmark::DoNotOptimize(pixels);
        stbi_image_free(pixels);
    }
}

void registerPair(const std::string& name, std::vector<std::uint8_t> bytes) {
    benchmark::RegisterBenchmark(("ours/" + name).c_str(), decodeWithOurs, bytes);
    benchmark::RegisterBenchmark(("stb_image/" + name).c_str(), decodeWithStb, bytes);
}

void registerArtFiles() {
    namespace fs = std::filesystem;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(ART_FOLDER, error)) {
        if (entry.path().extension() == ".bmp") {
            std::ifstream in(entry.path(), std::ios::binary);
            registerPair("cg/" + entry.path().filename().string(),
                         {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
        }
    }
}

// Prints the usual table, then our time beside stb_image's for each input.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.benchmark_name();
            const auto slash = name.find('/');
            nanoseconds_[name.substr(slash + 1)][name.substr(0, slash)] =
                run.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    void printRatios() const {
        std::cout << "\ninput: ours, stb_image, ours/stb_image\n";
        for (const auto& [input, times] : nanoseconds_) {
            if (times.count("ours") && times.count("stb_image")) {
                const double ours = times.at("ours");
                const double theirs = times.at("stb_image");
                std::cout << input << ": " << ours / 1000 << " µs, " << theirs / 1000
                          << " µs, ratio " << ours / theirs << '\n';
            }
        }
    }

  private:
    std::map<std::string, std::map<std::string, double>> nanoseconds_;
};

}  // namespace

int main(int argc, char** argv) {
    registerPair("background_640x480_8bit", paletteBitmap(640, 480));
    registerPair("sprite_64x96_8bit", paletteBitmap(64, 96));
    registerArtFiles();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
