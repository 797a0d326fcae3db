// The bitmap reader compiled to WebAssembly as the browser build compiles it (with SIMD),
// on every form at 640×480, run in Node.js; bench/run sets each figure beside the native
// reader's at the AVX2 level. Per form: the fastest of seven repetitions of about 0.2 s of
// the process's CPU time, per decode, printed as "measure" lines (bench/Rows.h). Run with
// the optimising compiler from the start (a page's hot loops reach it after their first
// calls), and without Node's fetch, which this Emscripten's loader cannot use for a file:
//
//     node --no-liftoff --no-experimental-fetch build-web/bench/wasm_decode_bench.js
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "DecodeForms.h"
#include "Rows.h"
#include "bitmap/BitmapReader.h"

// The Node.js process's CPU time so far, in µs.
EM_JS(double, cpuMicros, (), {
    const used = process.cpuUsage();
    return used.user + used.system;
});

namespace {

// Written after each decode, so that none can be left out.
volatile std::uint32_t lastPixel = 0;

// Decodes `times` times; returns the CPU time taken. The clock is read only around the
// loop: asking Node.js for it costs as much as a fast decode.
double decodeMicros(const std::vector<std::uint8_t>& bytes, int times) {
    const double start = cpuMicros();
    for (int i = 0; i < times; ++i) {
        const ui::Picture picture = ui::decodeBitmap(bytes);
        lastPixel = picture.pixels.back();
    }
    return cpuMicros() - start;
}

double fastestDecodeMicros(const std::vector<std::uint8_t>& bytes) {
    constexpr int repetitions = 7;
    constexpr double repetitionMicros = 200'000;
    const double once = decodeMicros(bytes, 10) / 10;
    const int times = std::max(1, static_cast<int>(repetitionMicros / once));
    double fastest = std::numeric_limits<double>::infinity();
    for (int r = 0; r < repetitions; ++r) {
        fastest = std::min(fastest, decodeMicros(bytes, times) / times);
    }
    return fastest;
}

}  // namespace

int main() {
    for (const auto& form : bench::forms()) {
        bench::printMeasure("decode 640×480 " + form.name, fastestDecodeMicros(form.bytes),
                            "µs CPU", "ratio<=2");
    }
    return 0;
}
