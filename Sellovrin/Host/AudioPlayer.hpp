#pragma once
// An in-memory audio player: made on the bytes of a whole audio file (WAVE,
// MPEG audio, AAC in an MPEG-4 or CAF container, Ogg, FLAC, recognised by
// their signature), with volume, play, pause and stop. Its sound, decoded
// once, goes through the program's speaker beside whatever else plays there;
// a file that does not decode plays silently. Bytes that are not audio make
// no player. Safe from any thread.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include "Platform/Foundation/Data.hpp"
#include "SellovrinExport.hpp"

namespace audio {
struct AudioClip;
}

namespace sellovrin::host {

class SELLOVRIN_EXPORT AudioPlayer {
public:
    // None when the bytes are not an audio file the player can play.
    static std::shared_ptr<AudioPlayer> make(const fnd::Data& bytes);
    static bool isPlayableAudio(const fnd::Data& bytes);

    explicit AudioPlayer(std::size_t byteCount, std::unique_ptr<audio::AudioClip> sound = nullptr);
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    float volume() const;
    void setVolume(float volume);
    int numberOfLoops() const;
    void setNumberOfLoops(int loops);
    bool play();
    void pause();
    void stop();
    bool isPlaying() const;
    std::size_t byteCount() const { return bytes_; }
    // Whether the bytes decoded into a sound the speaker plays.
    bool hasSound() const { return sound_ != nullptr; }

private:
    mutable std::mutex mutex_;
    std::size_t bytes_;
    float volume_ = 1;
    int loops_ = 0;
    bool playing_ = false;
    std::unique_ptr<audio::AudioClip> sound_;
    // Its number at the speaker once it started.
    std::optional<std::uint64_t> soundID_;
};

} // namespace sellovrin::host
