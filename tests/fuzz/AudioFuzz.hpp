#pragma once
// Sound files from outside (a member's voice message, a file given to the
// microphone): whatever the bytes, reading them answers a sound within the
// bounds or an error.
#include <cstddef>
#include <cstdint>

#include "Platform/Audio/AudioFile.hpp"
#include "fuzz/FuzzCheck.hpp"

namespace drovo::fuzz {

inline void fuzzAudio(const std::uint8_t* data, std::size_t size) {
    const fnd::Data bytes(data, data + size);
    const auto read = audio::AudioFile::read(bytes, 12000);
    if (read.isFailure()) return;
    check(read.value().sampleRate == 12000, "a sound is read at the rate asked for");
    check(!read.value().samples.empty(), "a sound read holds samples");
    check(read.value().duration() <= audio::AudioFile::maximumSeconds, "a sound read is within the bound");
}

} // namespace drovo::fuzz
