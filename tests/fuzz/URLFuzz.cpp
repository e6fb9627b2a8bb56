/*
 * Hands each input libFuzzer generates to fuzzURL, then returns 0.
 */
#include "fuzz/URLFuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    drovo::fuzz::fuzzURL(data, size);
    return 0;
}
