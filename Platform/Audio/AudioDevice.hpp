#pragma once
// The program's microphone and speaker. Where files are named (the program's
// `--audio-in` and `--audio-out`, and every machine without a sound device,
// such as CI), the microphone hears the input file's sound and the speaker
// writes what it plays into the output file (WAV), both as the dispatcher
// clock moves, so the virtual clock records and plays in step with `wait`.
// At a desktop the system's sound card takes either side's place (through
// SDL: PulseAudio, PipeWire or ALSA, as it finds them), on the real clock.
// Without an input the microphone is refused (the screens' failure paths).
// The speaker mixes its sounds: the main one (a voice message) and any
// others started beside it (an ad's clip), each at its own volume.
// Safe from any thread.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "AudioExport.hpp"
#include "Platform/Audio/AudioFile.hpp"
#include "Platform/Foundation/Result.hpp"

namespace audio {

class SystemSound;

class AUDIO_EXPORT AudioDevice {
public:
    static constexpr const char* errorDomain = "Audio.Device";
    static constexpr long noInput = 1, noOutput = 2;
    // The rate the device hears and plays at.
    static constexpr int sampleRate = 24000;

    static AudioDevice& shared();
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The sound the microphone hears (any file AudioFile reads; none: no
    // microphone) and the file the speaker writes (none: nothing is kept).
    fnd::VoidResult setInputFile(const std::string& path);
    void setOutputFile(std::string path);
    // The system's own output or input in place of the files (an `Audio.Device`
    // error, and the files kept, where the machine has none). SDL's driver is
    // its own choice, or the one SDL_AUDIODRIVER names ("disk" writes the
    // output to a file and reads the input from one: SDL's own variables).
    fnd::VoidResult useSystemSpeaker();
    fnd::VoidResult useSystemMicrophone();
    bool usesSystemSpeaker() const;
    bool usesSystemMicrophone() const;
    bool hasInput() const;
    bool hasOutput() const { return true; }

    // -- The microphone --
    fnd::VoidResult startCapture();
    // What it heard since the capture started or the last take: by the clock,
    // the input file's sound once through (a speaker who then falls silent),
    // then silence; or what the sound card captured.
    std::vector<std::int16_t> takeCaptured();
    // The loudness (0 … 1, root mean square) of the last tenth of a second heard.
    double inputLevel() const;
    void stopCapture();
    bool isCapturing() const;

    // -- The speaker's main sound --
    // Plays the clip (at the device's rate) from `offset` seconds on, in
    // place of the main sound before it; what it plays goes to the output.
    void play(const AudioClip& clip, double offset = 0);
    void pause();
    // Seconds of the clip played.
    double playedSeconds() const;
    bool isPlaying() const;

    // -- Sounds beside it, mixed in --
    using SoundID = std::uint64_t;
    // Plays the clip from its start at `volume` (0 … 1); its number names it.
    SoundID startSound(const AudioClip& clip, double volume = 1);
    void setSoundVolume(SoundID sound, double volume);
    void pauseSound(SoundID sound);
    void resumeSound(SoundID sound);
    void stopSound(SoundID sound);
    // Playing and not yet at its end.
    bool isSoundPlaying(SoundID sound) const;
    double soundSeconds(SoundID sound) const;

    // Writes what was played so far into the output file (also done at each pause and stop of a sound).
    void flushOutput();

    // Tests: forget the files, the sound card and what was heard and played.
    void reset();

private:
    friend class SystemSound;
    struct Sound {
        AudioClip clip;
        double volume = 1;
        // Seconds of the clip played when it last started or paused.
        double at = 0;
        // By the clock: the uptime it started at while it plays, and the
        // samples of it mixed into the output since then.
        std::optional<double> since;
        std::size_t written = 0;
        // On the sound card: the next sample to play, and whether it plays.
        std::size_t cursor = 0;
        bool running = false;
    };
    static constexpr SoundID mainSound = 0;

    SystemSound& systemSound();
    void mixByClock();
    void pauseLocked(Sound& sound);
    void resumeLocked(Sound& sound);
    double secondsLocked(const Sound& sound) const;
    void writeOutputLocked();
    // Fills `out` with the mix of what plays, moving each sound on (the sound card's side).
    void mixInto(std::int16_t* out, std::size_t count);
    void heardFromCard(const std::int16_t* in, std::size_t count);
    void measureLevel(const std::vector<std::int16_t>& heard);

    mutable std::mutex mutex_;
    std::optional<AudioClip> input_;
    std::size_t inputAt_ = 0;
    std::optional<double> captureSince_;
    std::size_t captureTaken_ = 0;
    bool capturing_ = false;
    std::vector<std::int16_t> cardHeard_;
    double level_ = 0;

    std::string outputPath_;
    AudioClip played_{sampleRate, {}};
    std::map<SoundID, Sound> sounds_;
    SoundID nextSound_ = 1;
    std::unique_ptr<SystemSound> system_;
};

} // namespace audio
