/*
 * Feeds libFuzzer's bytes to the HTML reader's check as they come.
 */
#include "fuzz/HTMLFuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    drovo::fuzz::fuzzHTML(data, size);
    return 0;
}
