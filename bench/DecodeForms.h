#pragma once

// Every form the bitmap reader accepts, as a 640×480 file in memory, for the decoding
// benchmarks of the native and the browser builds.
#include <cstdint>
#include <string>
#include <vector>

namespace bench {

enum class Kind { indexed, runLength, direct };

struct Form {
    std::string name;
    std::vector<std::uint8_t> bytes;
    Kind kind;
    bool stbReads = true;
};

std::vector<Form> forms();

}  // namespace bench
