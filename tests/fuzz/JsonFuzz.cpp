/*
 * Offers libFuzzer's bytes to the JSON parser's check, one text a call.
 */
#include "fuzz/JsonFuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    drovo::fuzz::fuzzJson(data, size);
    return 0;
}
