/*
 * Plays one sample at a time, with a single mutex guarding the current host player in every
 * method. playSample replaces that player, and the other calls act on whichever one is current.
 */
#include "Sellovrin/SellovrinAudioPlayer.hpp"

namespace sellovrin {

void SellovrinAudioPlayer::playSample(const fnd::Data& bytes) {
    std::lock_guard lock(mutex_);
    if (audioPlayer_) audioPlayer_->stop();
    // If no player can be made from the bytes, the previous sample has still been stopped and
    // dropped. A new sample starts at full volume, so an earlier mute doesn't carry over.
    audioPlayer_ = host::AudioPlayer::make(bytes);
    if (!audioPlayer_) return;
    audioPlayer_->setNumberOfLoops(0);
    audioPlayer_->setVolume(1);
    audioPlayer_->play();
}

void SellovrinAudioPlayer::stop() {
    std::lock_guard lock(mutex_);
    if (!audioPlayer_) return;
    audioPlayer_->stop();
    // Dropping the player means resume does nothing after stop, whereas after pause it continues.
    audioPlayer_.reset();
}

void SellovrinAudioPlayer::pause() {
    std::lock_guard lock(mutex_);
    if (audioPlayer_) audioPlayer_->pause();
}

void SellovrinAudioPlayer::resume() {
    std::lock_guard lock(mutex_);
    if (audioPlayer_) audioPlayer_->play();
}

bool SellovrinAudioPlayer::isPlaying() const {
    std::lock_guard lock(mutex_);
    return audioPlayer_ && audioPlayer_->isPlaying();
}

bool SellovrinAudioPlayer::isMuted() const {
    std::lock_guard lock(mutex_);
    return audioPlayer_ && audioPlayer_->volume() == 0;
}

void SellovrinAudioPlayer::mute() {
    std::lock_guard lock(mutex_);
    if (audioPlayer_) audioPlayer_->setVolume(0);
}

void SellovrinAudioPlayer::unmute() {
    std::lock_guard lock(mutex_);
    if (audioPlayer_) audioPlayer_->setVolume(1);
}

std::shared_ptr<host::AudioPlayer> SellovrinAudioPlayer::audioPlayer() const {
    std::lock_guard lock(mutex_);
    return audioPlayer_;
}

} // namespace sellovrin
