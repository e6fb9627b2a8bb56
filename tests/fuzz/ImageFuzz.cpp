/*
 * Connects libFuzzer to the check that compares the codec's decoding entries.
 */
#include "fuzz/ImageFuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    drovo::fuzz::fuzzImage(data, size);
    return 0;
}
