// The bitmap reader on every form the game accepts, each 640×480, against copying the
// decoded picture (the limit: a new picture has to be written somewhere) and stb_image on
// the same bytes in memory; and loading the game's art from its files against decoding the
// same bytes from memory. Prints Google Benchmark's table, then one row per figure, each
// naming the processor level the reader ran at: the processor's own, or the lower one
// POKUTARA_BITMAP_VECTORS asks for (any other level asked gives no rows).
#include <benchmark/benchmark.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "BitmapBuilder.h"
#include "Rows.h"
#include "ui/bitmap/BitmapReader.h"
#include "ui/bitmap/Processor.h"

namespace {

constexpr int width = 640;
constexpr int height = 480;

// Broad runs on the left, as drawn art has; a pixel-by-pixel dither on the right, so that
// run-length files hold literals too.
int shade(int x, int y) {
    return x < width / 2 ? (x / 8 + y / 8) * 37 : x * 7 + y * 3;
}

std::vector<std::uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bitmaptest::TestBitmap blank(int bitsPerPixel) {
    bitmaptest::TestBitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.bitsPerPixel = static_cast<std::uint16_t>(bitsPerPixel);
    bitmap.palette.clear();
    if (bitsPerPixel <= 8) {
        for (std::uint32_t i = 0; i < (1u << bitsPerPixel); ++i) {
            bitmap.palette.push_back(i * 0x010101u * (255 >> (8 - bitsPerPixel)) ^ i << 16);
        }
    }
    return bitmap;
}

std::vector<std::uint8_t> indexed(int bitsPerPixel) {
    auto bitmap = blank(bitsPerPixel);
    const int stride = (width * bitsPerPixel + 31) / 32 * 4;
    const int mask = (1 << bitsPerPixel) - 1;
    const int perByte = 8 / bitsPerPixel;
    bitmap.pixels.assign(static_cast<std::size_t>(stride) * height, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int shift = 8 - bitsPerPixel * (x % perByte + 1);
            bitmap.pixels[static_cast<std::size_t>(y) * stride + x / perByte] |=
                static_cast<std::uint8_t>((shade(x, y) & mask) << shift);
        }
    }
    return bitmap.bytes();
}

std::vector<std::uint8_t> direct(int bitsPerPixel) {
    auto bitmap = blank(bitsPerPixel);
    const int bytesPerPixel = bitsPerPixel / 8;
    const int stride = (width * bytesPerPixel + 3) / 4 * 4;
    if (bitsPerPixel == 16) {
        bitmap.compression = 3;
        bitmap.masks = {0xF800, 0x07E0, 0x001F};
    }
    bitmap.pixels.assign(static_cast<std::size_t>(stride) * height, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto value = static_cast<std::uint32_t>(shade(x, y)) * 0x9E3779B1u;
            for (int i = 0; i < bytesPerPixel; ++i) {
                bitmap.pixels[static_cast<std::size_t>(y) * stride + x * bytesPerPixel + i] =
                    static_cast<std::uint8_t>(value >> (8 * i));
            }
        }
    }
    return bitmap.bytes();
}

// Runs of three or more become runs; what lies between them becomes literals.
std::vector<std::uint8_t> runLength(int bitsPerPixel) {
    auto bitmap = blank(bitsPerPixel);
    bitmap.compression = bitsPerPixel == 8 ? 1 : 2;
    const int mask = (1 << bitsPerPixel) - 1;
    auto& out = bitmap.pixels;
    out.clear();
    auto pack = [&](const std::vector<int>& pixels) {
        if (bitsPerPixel == 8) {
            for (int p : pixels)
                out.push_back(static_cast<std::uint8_t>(p));
        } else {
            for (std::size_t i = 0; i < pixels.size(); i += 2) {
                const int right = i + 1 < pixels.size() ? pixels[i + 1] : 0;
                out.push_back(static_cast<std::uint8_t>(pixels[i] << 4 | right));
            }
        }
        if ((out.size() & 1) != 0)
            out.push_back(0);
    };
    for (int y = 0; y < height; ++y) {
        std::vector<int> row;
        for (int x = 0; x < width; ++x)
            row.push_back(shade(x, y) & mask);
        std::vector<int> literal;
        auto flushLiteral = [&] {
            if (literal.size() >= 3) {
                out.push_back(0);
                out.push_back(static_cast<std::uint8_t>(literal.size()));
                pack(literal);
            } else {
                for (int p : literal) {
                    out.push_back(1);
                    out.push_back(static_cast<std::uint8_t>(bitsPerPixel == 8 ? p : p << 4 | p));
                }
            }
            literal.clear();
        };
        for (int x = 0; x < width;) {
            int run = 1;
            while (x + run < width && run < 255 && row[x + run] == row[x])
                ++run;
            if (run >= 3) {
                flushLiteral();
                out.push_back(static_cast<std::uint8_t>(run));
                out.push_back(
                    static_cast<std::uint8_t>(bitsPerPixel == 8 ? row[x] : row[x] << 4 | row[x]));
                x += run;
            } else {
                literal.push_back(row[x++]);
                if (literal.size() == 254)
                    flushLiteral();
            }
        }
        flushLiteral();
        out.push_back(0);
        out.push_back(0);
    }
    out.push_back(0);
    out.push_back(1);
    return bitmap.bytes();
}

enum class Kind { indexed, runLength, direct };

struct Form {
    std::string name;
    std::vector<std::uint8_t> bytes;
    Kind kind;
    bool stbReads = true;
};

std::vector<Form> forms() {
    return {
        {"1-bit indexed", indexed(1), Kind::indexed},
        {"4-bit indexed", indexed(4), Kind::indexed},
        {"8-bit indexed", indexed(8), Kind::indexed},
        {"RLE4", runLength(4), Kind::runLength, false},
        {"RLE8", runLength(8), Kind::runLength, false},
        {"16-bit masks", direct(16), Kind::direct},
        {"24-bit", direct(24), Kind::direct},
        {"32-bit", direct(32), Kind::direct},
    };
}

// What the reader's level is called in the table, and the level the goals change at:
// from AVX2 up, plain forms within 1.5 times the copy and indexed ones within 3; below it,
// indexed forms within 4.
struct Level {
    std::string shown;
    bool vectorsOf256Bits;
};

Level levelRunAt() {
#ifdef POKUTARA_X86
    using ui::bitmap::VectorLevel;
    const VectorLevel level = ui::bitmap::processor().level;
    const char* shown[] = {"x86-64 baseline", "SSSE3", "AVX2", "AVX-512", "AVX-512 VBMI"};
    return {shown[static_cast<int>(level)], level >= VectorLevel::avx2};
#else
    return {"", true};
#endif
}

// False if a level was asked for that is not below the processor's own: its figures would
// be another level's, or the same as those taken without asking.
bool runsAtLevelAsked() {
#ifdef POKUTARA_X86
    const char* asked = std::getenv("POKUTARA_BITMAP_VECTORS");
    if (asked == nullptr) {
        return true;
    }
    const auto level = ui::bitmap::levelNamed(asked);
    return level && *level < ui::bitmap::levelOfProcessor();
#else
    return true;
#endif
}

std::string goalAgainstCopy(Kind kind, const Level& level) {
    if (level.vectorsOf256Bits) {
        return kind == Kind::direct ? "ratio<=1.5" : "ratio<=3";
    }
    return kind == Kind::indexed ? "ratio<=4" : "-";
}

void decodeWithOurs(benchmark::State& state, const std::vector<std::uint8_t>& bytes) {
    for (auto _ : state) {
        ui::Picture picture = ui::decodeBitmap(bytes);
        benchmark::DoNotOptimize(picture.pixels.data());
    }
}

void copyDecoded(benchmark::State& state, const std::vector<std::uint8_t>& bytes) {
    const ui::Picture decoded = ui::decodeBitmap(bytes);
    for (auto _ : state) {
        std::vector<std::uint32_t> copy(decoded.pixels.begin(), decoded.pixels.end());
        benchmark::DoNotOptimize(copy.data());
    }
}

void decodeWithStb(benchmark::State& state, const std::vector<std::uint8_t>& bytes) {
    constexpr int channels = 4;
    for (auto _ : state) {
        int w = 0;
        int h = 0;
        int stored = 0;
        stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w,
                                                &h, &stored, channels);
        if (pixels == nullptr) {
            state.SkipWithError("stb_image refused the file");
            break;
        }
        benchmark::DoNotOptimize(pixels);
        stbi_image_free(pixels);
    }
}

void readFile(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        ui::Picture picture = ui::readBitmapFile(path);
        benchmark::DoNotOptimize(picture.pixels.data());
    }
}

// The CPU time of each benchmark: the fastest of its repetitions. Whatever else the
// machine does only ever adds time, so the fastest is the steadiest figure of what the
// code itself costs, for ours and the references alike. Aggregate lines (mean, median,
// deviation) are not runs of their own.
class RowReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) {
                continue;
            }
            const double micros =
                run.GetAdjustedCPUTime() * 1e6 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const auto [fastest, first] = fastest_.try_emplace(run.run_name.function_name, micros);
            if (!first) {
                fastest->second = std::min(fastest->second, micros);
            }
        }
    }

    bool has(const std::string& name) const { return fastest_.count(name) != 0; }
    double micros(const std::string& name) const { return fastest_.at(name); }

  private:
    std::map<std::string, double> fastest_;
};

}  // namespace

int main(int argc, char** argv) {
    if (!runsAtLevelAsked()) {
        std::fprintf(stderr, "%s is not below this processor's own level: no rows\n",
                     std::getenv("POKUTARA_BITMAP_VECTORS"));
        return 0;
    }
    const Level level = levelRunAt();
    const auto all = forms();
    for (const auto& form : all) {
        benchmark::RegisterBenchmark((form.name + "/ours").c_str(), decodeWithOurs, form.bytes);
        benchmark::RegisterBenchmark((form.name + "/copy").c_str(), copyDecoded, form.bytes);
        if (form.stbReads) {
            benchmark::RegisterBenchmark((form.name + "/stb_image").c_str(), decodeWithStb,
                                         form.bytes);
        }
    }
    const std::vector<std::string> artFiles = {"a1.bmp", "h.bmp"};
    for (const auto& file : artFiles) {
        const std::string path = std::string(ART_FOLDER) + "/" + file;
        benchmark::RegisterBenchmark(("cg/" + file + "/file").c_str(), readFile, path);
        benchmark::RegisterBenchmark(("cg/" + file + "/memory").c_str(), decodeWithOurs,
                                     fileBytes(path));
    }
    benchmark::Initialize(&argc, argv);
    RowReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");  // the console table leaves its last line open
    for (const auto& form : all) {
        const std::string figure =
            "decode 640×480 " + form.name + (level.shown.empty() ? "" : ", " + level.shown);
        const auto ours = form.name + "/ours";
        if (!reporter.has(ours)) {
            continue;
        }
        if (reporter.has(form.name + "/copy")) {
            bench::printRow(figure, reporter.micros(ours), "copy of the decoded picture",
                            reporter.micros(form.name + "/copy"), "µs CPU",
                            goalAgainstCopy(form.kind, level));
        }
        if (reporter.has(form.name + "/stb_image")) {
            bench::printRow(figure, reporter.micros(ours), "stb_image",
                            reporter.micros(form.name + "/stb_image"), "µs CPU", "ratio<=1");
        }
    }
    for (const auto& file : artFiles) {
        const auto name = "cg/" + file;
        if (reporter.has(name + "/file") && reporter.has(name + "/memory")) {
            bench::printRow("load " + name + " from its file", reporter.micros(name + "/file"),
                            "decode it from memory", reporter.micros(name + "/memory"), "µs CPU");
        }
    }
    benchmark::Shutdown();
    return 0;
}
