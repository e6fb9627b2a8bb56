/*
 * Exposes the percent-encoding round trip to libFuzzer as its entry point.
 */
#include "fuzz/PercentFuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    drovo::fuzz::fuzzPercent(data, size);
    return 0;
}
