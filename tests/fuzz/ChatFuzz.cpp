/*
 * Passes libFuzzer's bytes, selector byte included, to the chat message check.
 */
#include "fuzz/ChatFuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    drovo::fuzz::fuzzChat(data, size);
    return 0;
}
