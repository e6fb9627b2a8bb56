/*
 * Hands each input libFuzzer generates to fuzzWebScript, then returns 0.
 */
#include "fuzz/WebScriptFuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    drovo::fuzz::fuzzWebScript(data, size);
    return 0;
}
