/*
 * Gives libFuzzer its entry point for the Base64 round trip.
 */
#include "fuzz/Base64Fuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    drovo::fuzz::fuzzBase64(data, size);
    return 0;
}
