#pragma once
// The program's microphone and speaker. Where files are named (the program's
// `--audio-in` and `--audio-out`, and every machine without a sound device,
// such as CI), the microphone hears the input file's sound and the speaker
// writes what it plays into the output file (WAV), both as the dispatcher
// clock moves, so the virtual clock records and plays in step with `wait`.
// Without an input the microphone is refused (the screens' failure paths).
// Main thread only, as the platform's audio objects are used.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "AudioExport.hpp"
#include "Platform/Audio/AudioFile.hpp"
#include "Platform/Foundation/Result.hpp"

namespace audio {

class AUDIO_EXPORT AudioDevice {
public:
    static constexpr const char* errorDomain = "Audio.Device";
    static constexpr long noInput = 1, noOutput = 2;
    // The rate the device hears and plays at.
    static constexpr int sampleRate = 24000;

    static AudioDevice& shared();

    // The sound the microphone hears (any file AudioFile reads; none: no
    // microphone) and the file the speaker writes (none: nothing is kept).
    fnd::VoidResult setInputFile(const std::string& path);
    void setOutputFile(std::string path);
    bool hasInput() const { return input_.has_value(); }
    bool hasOutput() const { return true; }

    // -- The microphone --
    fnd::VoidResult startCapture();
    // What it heard since the capture started or the last take, by the clock:
    // the input's sound once through (a speaker who then falls silent), then silence.
    std::vector<std::int16_t> takeCaptured();
    // The loudness (0 … 1, root mean square) of the last tenth of a second heard.
    double inputLevel() const { return level_; }
    void stopCapture();
    bool isCapturing() const { return captureSince_.has_value(); }

    // -- The speaker --
    // Plays the clip (at the device's rate) from `offset` seconds on; what
    // it plays by the clock goes into the output file. One sound at a time.
    void play(const AudioClip& clip, double offset = 0);
    void pause();
    // Seconds of the clip played, by the clock.
    double playedSeconds() const;
    bool isPlaying() const { return playSince_.has_value(); }
    // Writes what was played so far into the output file (also done at each pause and stop).
    void flushOutput();

    // Tests: forget the files and what was heard and played.
    void reset();

private:
    void advancePlayback();
    std::optional<AudioClip> input_;
    std::size_t inputAt_ = 0;
    std::optional<double> captureSince_;
    std::size_t captureTaken_ = 0;
    double level_ = 0;

    std::string outputPath_;
    AudioClip played_{sampleRate, {}};
    AudioClip current_{sampleRate, {}};
    double currentOffset_ = 0;
    std::size_t currentWritten_ = 0;
    std::optional<double> playSince_;
};

} // namespace audio
