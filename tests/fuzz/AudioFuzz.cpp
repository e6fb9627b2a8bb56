/*
 * Hands each libFuzzer input to the audio check; failed properties abort there.
 */
#include "fuzz/AudioFuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    drovo::fuzz::fuzzAudio(data, size);
    return 0;
}
