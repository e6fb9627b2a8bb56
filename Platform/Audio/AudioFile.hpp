#pragma once
// Sound files: a voice message's recording written as AAC in an MPEG-4 audio
// file (.m4a), and any sound file the media libraries know read back as mono
// 16-bit samples at the rate the caller plays them at (FFmpeg underneath,
// kept out of this header). What is read is bounded: a file too large or too
// long, or one that does not decode, is an error, never a crash.
#include <cstdint>
#include <string>
#include <vector>

#include "AudioExport.hpp"
#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/Result.hpp"

namespace audio {

// Mono 16-bit samples at a rate.
struct AUDIO_EXPORT AudioClip {
    int sampleRate = 0;
    std::vector<std::int16_t> samples;
    double duration() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0; }
};

// What a file holds, as its container tells it.
struct AUDIO_EXPORT AudioFileInfo {
    std::string codec;     // "aac", "pcm_s16le", ...
    std::string container; // "mov,mp4,m4a,3gp,3g2,mj2", "wav", ...
    int sampleRate = 0;
    int channels = 0;
    double duration = 0; // seconds
};

class AUDIO_EXPORT AudioFile {
public:
    static constexpr const char* errorDomain = "Audio.File";
    static constexpr long unreadable = 1, notDecodable = 2, tooLarge = 3, notWritable = 4;

    // Bounds on what is read.
    static constexpr std::size_t maximumBytes = 32u << 20;
    static constexpr double maximumSeconds = 15 * 60;

    // Writes the clip as AAC (low complexity) at `sampleRate`, mono, into an
    // .m4a file, whole or not at all.
    static fnd::VoidResult writeAAC(const AudioClip& clip, const std::string& path, int sampleRate, int bitRate = 32000);
    // The file's sound, mixed to mono and resampled to `sampleRate`.
    static fnd::Result<AudioClip> read(const std::string& path, int sampleRate);
    static fnd::Result<AudioClip> read(const fnd::Data& bytes, int sampleRate);
    static fnd::Result<AudioFileInfo> probe(const std::string& path);
    // A WAV file of the clip (what the program wrote to its speaker, say).
    static fnd::VoidResult writeWAV(const AudioClip& clip, const std::string& path);
};

} // namespace audio
