/*
 * Hands each input libFuzzer generates to fuzzVAST, then returns 0.
 */
#include "fuzz/VASTFuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    drovo::fuzz::fuzzVAST(data, size);
    return 0;
}
