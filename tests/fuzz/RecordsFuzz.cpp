/*
 * Hands each input libFuzzer generates to fuzzRecords, then returns 0.
 */
#include "fuzz/RecordsFuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    drovo::fuzz::fuzzRecords(data, size);
    return 0;
}
