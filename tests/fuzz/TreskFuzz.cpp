/*
 * Hands each input libFuzzer generates to fuzzTresk, then returns 0.
 */
#include "fuzz/TreskFuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    drovo::fuzz::fuzzTresk(data, size);
    return 0;
}
