#pragma once
// The sound of one clip; every operation does nothing without a sample.
// Safe from any thread.
#include <memory>
#include <mutex>

#include "Platform/Foundation/Data.hpp"
#include "Sellovrin/Host/AudioPlayer.hpp"
#include "SellovrinExport.hpp"

namespace sellovrin {

class SELLOVRIN_EXPORT SellovrinAudioPlayer {
public:
    void playSample(const fnd::Data& bytes);
    void stop();
    void pause();
    void resume();
    bool isPlaying() const;
    bool isMuted() const;
    void mute();
    void unmute();
    std::shared_ptr<host::AudioPlayer> audioPlayer() const;

private:
    mutable std::mutex mutex_;
    std::shared_ptr<host::AudioPlayer> audioPlayer_;
};

} // namespace sellovrin
