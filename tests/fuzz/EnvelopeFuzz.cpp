/*
 * Lets libFuzzer drive one input through all five reply decoders.
 */
#include "fuzz/EnvelopeFuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    drovo::fuzz::fuzzEnvelope(data, size);
    return 0;
}
