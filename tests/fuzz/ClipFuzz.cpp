/*
 * Runs the clip parser's check once for each input libFuzzer makes.
 */
#include "fuzz/ClipFuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    drovo::fuzz::fuzzClip(data, size);
    return 0;
}
