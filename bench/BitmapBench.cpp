// The bitmap reader on every form the game accepts, each 640×480, against copying the
// decoded picture (the limit: a new picture has to be written somewhere) and stb_image on
// the same bytes in memory; and loading the game's art from its files against decoding the
// same bytes from memory. Each reference runs a second time under a name ending in
// "/again", its A/A pair. Prints Google Benchmark's table, then one row per figure, each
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
#include <optional>
#include <string>
#include <vector>

#include "DecodeForms.h"
#include "Rows.h"
#include "bitmap/BitmapReader.h"
#ifdef POKUTARA_X86
#include "bitmap/Processor.h"
#endif

namespace {

using bench::Form;
using bench::Kind;

std::vector<std::uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
    // The reference `name` and its second run, if both ran.
    std::optional<bench::SameTwice> twice(const std::string& name) const {
        if (!has(name) || !has(name + "/again")) {
            return std::nullopt;
        }
        return bench::SameTwice{micros(name), micros(name + "/again")};
    }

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
    const auto all = bench::forms();
    for (const auto& form : all) {
        benchmark::RegisterBenchmark((form.name + "/ours").c_str(), decodeWithOurs, form.bytes);
        for (const char* twice : {"", "/again"}) {
            benchmark::RegisterBenchmark((form.name + "/copy" + twice).c_str(), copyDecoded,
                                         form.bytes);
            if (form.stbReads) {
                benchmark::RegisterBenchmark((form.name + "/stb_image" + twice).c_str(),
                                             decodeWithStb, form.bytes);
            }
        }
    }
    const std::vector<std::string> artFiles = {"a1.bmp", "h.bmp"};
    for (const auto& file : artFiles) {
        const std::string path = std::string(ART_FOLDER) + "/" + file;
        benchmark::RegisterBenchmark(("cg/" + file + "/file").c_str(), readFile, path);
        for (const char* twice : {"", "/again"}) {
            benchmark::RegisterBenchmark(("cg/" + file + "/memory" + twice).c_str(), decodeWithOurs,
                                         fileBytes(path));
        }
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
                            goalAgainstCopy(form.kind, level), reporter.twice(form.name + "/copy"));
        }
        if (reporter.has(form.name + "/stb_image")) {
            bench::printRow(figure, reporter.micros(ours), "stb_image",
                            reporter.micros(form.name + "/stb_image"), "µs CPU", "ratio<=1",
                            reporter.twice(form.name + "/stb_image"));
        }
    }
    for (const auto& file : artFiles) {
        const auto name = "cg/" + file;
        if (reporter.has(name + "/file") && reporter.has(name + "/memory")) {
            bench::printRow("load " + name + " from its file", reporter.micros(name + "/file"),
                            "decode it from memory", reporter.micros(name + "/memory"), "µs CPU",
                            "-", reporter.twice(name + "/memory"));
        }
    }
    benchmark::Shutdown();
    return 0;
}
