/*
 * Plays one sound held in memory through the shared audio device. The bytes are recognised by
 * their signature, decoded once, and kept as a clip for the player's lifetime. The device's sound
 * id links the two: it is set from the first play until stop, through any pause, and its absence
 * means the next play starts afresh. One mutex guards the volume, loop count, playing flag and id.
 */
#include "Sellovrin/Host/AudioPlayer.hpp"

#include <cstring>

#include "Platform/Audio/AudioDevice.hpp"

namespace sellovrin::host {
namespace {

bool audioSignatureAt(const fnd::Data& bytes, std::size_t offset, const char* text) {
    auto n = std::strlen(text);
    return bytes.size() >= offset + n && std::memcmp(bytes.data() + offset, text, n) == 0;
}

} // namespace

bool AudioPlayer::isPlayableAudio(const fnd::Data& bytes) {
    // Twelve bytes reach the end of "WAVE" at offset 8, the furthest signature, and cover the
    // direct reads of bytes 0 and 1.
    if (bytes.size() < 12) return false;
    if (audioSignatureAt(bytes, 0, "RIFF") && audioSignatureAt(bytes, 8, "WAVE")) return true;
    if (audioSignatureAt(bytes, 0, "ID3")) return true;
    // The frame sync is eleven set bits: FF FB passes, while FF D8, the start of a JPEG, fails
    // because D8 & E0 is C0.
    if (bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0) return true; // MPEG audio or ADTS frame
    if (audioSignatureAt(bytes, 4, "ftyp")) return true;
    return audioSignatureAt(bytes, 0, "caff") || audioSignatureAt(bytes, 0, "OggS") || audioSignatureAt(bytes, 0, "fLaC");
}

std::shared_ptr<AudioPlayer> AudioPlayer::make(const fnd::Data& bytes) {
    // Null means the bytes were not recognised; a recognised file that fails to decode still gives
    // a player, without a clip.
    if (!isPlayableAudio(bytes)) return nullptr;
    // Decoded within the sound files' bounds; what does not decode is a player heard by nobody.
    auto sound = audio::AudioFile::read(bytes, audio::AudioDevice::sampleRate);
    return std::make_shared<AudioPlayer>(
        bytes.size(), sound.isSuccess() ? std::make_unique<audio::AudioClip>(std::move(sound).value()) : nullptr);
}

AudioPlayer::AudioPlayer(std::size_t byteCount, std::unique_ptr<audio::AudioClip> sound)
    : bytes_(byteCount), sound_(std::move(sound)) {}

AudioPlayer::~AudioPlayer() {
    // Runs before the members are destroyed, so the sound is stopped while its clip still exists.
    if (soundID_) audio::AudioDevice::shared().stopSound(*soundID_);
}

float AudioPlayer::volume() const {
    std::lock_guard lock(mutex_);
    return volume_;
}

void AudioPlayer::setVolume(float volume) {
    std::lock_guard lock(mutex_);
    // Clamped to 0 through 1, so 1.5 is kept as 1. The value is stored even with no sound started,
    // and play passes it on.
    volume_ = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
    if (soundID_) audio::AudioDevice::shared().setSoundVolume(*soundID_, volume_);
}

int AudioPlayer::numberOfLoops() const {
    std::lock_guard lock(mutex_);
    return loops_;
}

void AudioPlayer::setNumberOfLoops(int loops) {
    std::lock_guard lock(mutex_);
    loops_ = loops;
}

bool AudioPlayer::play() {
    std::lock_guard lock(mutex_);
    playing_ = true;
    if (!sound_) return true;
    auto& device = audio::AudioDevice::shared();
    // An existing id is resumed, so calling play twice does not start a second copy.
    if (soundID_) device.resumeSound(*soundID_);
    else soundID_ = device.startSound(*sound_, volume_);
    return true;
}

void AudioPlayer::pause() {
    std::lock_guard lock(mutex_);
    playing_ = false;
    if (soundID_) audio::AudioDevice::shared().pauseSound(*soundID_);
}

void AudioPlayer::stop() {
    std::lock_guard lock(mutex_);
    playing_ = false;
    // Stopped: a later play starts from the beginning.
    if (soundID_) audio::AudioDevice::shared().stopSound(*soundID_);
    // Without this reset the next play would try to resume a sound already stopped.
    soundID_.reset();
}

bool AudioPlayer::isPlaying() const {
    std::lock_guard lock(mutex_);
    // Tells what was last asked for, so a player without a clip also reports true after play.
    return playing_;
}

} // namespace sellovrin::host
