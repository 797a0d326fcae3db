# Writes OUTPUT, a C++ source that defines `std::span<const std::uint8_t> FUNCTION()`
# returning the bytes of INPUT. Run as: cmake -DINPUT=.. -DOUTPUT=.. -DFUNCTION=.. -P Embed.cmake
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" length)
math(EXPR size "${length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}" "// Generated from ${INPUT}; do not edit.
#include <cstdint>
#include <span>

namespace {
const std::uint8_t bytes[${size} + 1] = {
${bytes}
};
}  // namespace

std::span<const std::uint8_t> ${FUNCTION}() { return {bytes, ${size}}; }
")
