#pragma once
// An in-memory audio player: made on the bytes of a whole audio file (WAVE,
// MPEG audio, AAC in an MPEG-4 or CAF container, Ogg, FLAC, recognised by
// their signature), with volume, play, pause and stop. Nothing is heard:
// the player keeps what a listener would hear (playing or not, at which
// volume). Bytes that are not audio make no player. Safe from any thread.
#include <memory>
#include <mutex>

#include "Platform/Foundation/Data.hpp"
#include "SellovrinExport.hpp"

namespace sellovrin::host {

class SELLOVRIN_EXPORT AudioPlayer {
public:
    // None when the bytes are not an audio file the player can play.
    static std::shared_ptr<AudioPlayer> make(const fnd::Data& bytes);
    static bool isPlayableAudio(const fnd::Data& bytes);

    explicit AudioPlayer(std::size_t byteCount);

    float volume() const;
    void setVolume(float volume);
    int numberOfLoops() const;
    void setNumberOfLoops(int loops);
    bool play();
    void pause();
    void stop();
    bool isPlaying() const;
    std::size_t byteCount() const { return bytes_; }

private:
    mutable std::mutex mutex_;
    std::size_t bytes_;
    float volume_ = 1;
    int loops_ = 0;
    bool playing_ = false;
};

} // namespace sellovrin::host
