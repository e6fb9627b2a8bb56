#pragma once
// Pure tones for the sound tests and the sample back-end's voices, and the
// measures read back from what was recorded or played.
#include <cmath>
#include <cstdint>
#include <vector>

#include "Platform/Audio/AudioFile.hpp"

namespace drovo::test {

// A sine of `hertz` for `seconds` at `rate`, at about a third of full scale.
inline audio::AudioClip tone(double hertz, double seconds, int rate) {
    audio::AudioClip clip;
    clip.sampleRate = rate;
    const auto n = static_cast<std::size_t>(seconds * rate);
    clip.samples.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        clip.samples[i] = static_cast<std::int16_t>(12000 * std::sin(2 * M_PI * hertz * static_cast<double>(i) / rate));
    return clip;
}

// The root mean square of samples [from, to).
inline double loudness(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to && i < samples.size(); ++i) sum += double(samples[i]) * samples[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0;
}

// The frequency of the tone in samples [from, to), from its rising zero crossings.
inline double toneFrequency(const std::vector<std::int16_t>& samples, int rate, std::size_t from, std::size_t to) {
    std::size_t first = 0, last = 0, crossings = 0;
    for (std::size_t i = from + 1; i < to && i < samples.size(); ++i)
        if (samples[i - 1] < 0 && samples[i] >= 0) {
            if (crossings == 0) first = i;
            last = i;
            ++crossings;
        }
    if (crossings < 2) return 0;
    return double(crossings - 1) * rate / double(last - first);
}

// The frequency of the clip's middle half.
inline double toneFrequency(const audio::AudioClip& clip) {
    return toneFrequency(clip.samples, clip.sampleRate, clip.samples.size() / 4, clip.samples.size() * 3 / 4);
}

// The samples [first, last] louder than `threshold` over a hundredth of a
// second: where a sound is in a longer, otherwise silent stretch.
struct Heard {
    std::size_t first = 0, last = 0;
    bool any = false;
    double seconds(int rate) const { return any ? double(last - first) / rate : 0; }
};
inline Heard heardIn(const std::vector<std::int16_t>& samples, int rate, double threshold = 1000) {
    Heard heard;
    const std::size_t window = static_cast<std::size_t>(rate / 100);
    for (std::size_t at = 0; at + window <= samples.size(); at += window)
        if (loudness(samples, at, at + window) > threshold) {
            if (!heard.any) heard.first = at;
            heard.last = at + window;
            heard.any = true;
        }
    return heard;
}

} // namespace drovo::test
