/*
 * Keeps the audio session's flags and counter in one process-wide record behind a mutex, so a
 * reader on one thread sees what a setter on another has stored. The accessors and reset hold that
 * lock for their whole body. state() itself takes no lock, which is why it can be called again
 * while the mutex, which is not recursive, is held.
 */
#include "Sellovrin/Host/AudioSession.hpp"

#include <mutex>

namespace sellovrin::host {

struct AudioSession::State {
    mutable std::mutex mutex;
    bool otherAudioPlaying = false;
    bool active = true;
    int notifyingDeactivations = 0;
};

AudioSession& AudioSession::shared() {
    static AudioSession session;
    return session;
}

AudioSession::State& AudioSession::state() const {
    static State state;
    return state;
}

bool AudioSession::isOtherAudioPlaying() const {
    std::lock_guard lock(state().mutex);
    return state().otherAudioPlaying;
}

void AudioSession::setOtherAudioPlaying(bool playing) {
    std::lock_guard lock(state().mutex);
    state().otherAudioPlaying = playing;
}

bool AudioSession::isActive() const {
    std::lock_guard lock(state().mutex);
    return state().active;
}

void AudioSession::setActive(bool active, bool notifyOthersOnDeactivation) {
    std::lock_guard lock(state().mutex);
    state().active = active;
    // Counts calls, not changes of state: two notifying deactivations in a row make 2.
    if (!active && notifyOthersOnDeactivation) ++state().notifyingDeactivations;
}

int AudioSession::deactivationsNotifyingOthers() const {
    std::lock_guard lock(state().mutex);
    return state().notifyingDeactivations;
}

void AudioSession::reset() {
    std::lock_guard lock(state().mutex);
    state().otherAudioPlaying = false;
    state().active = true;
    state().notifyingDeactivations = 0;
}

} // namespace sellovrin::host
