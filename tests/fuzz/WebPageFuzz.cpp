/*
 * Hands each input libFuzzer generates to fuzzWebPage, then returns 0.
 */
#include "fuzz/WebPageFuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    drovo::fuzz::fuzzWebPage(data, size);
    return 0;
}
