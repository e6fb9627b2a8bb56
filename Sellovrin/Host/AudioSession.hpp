#pragma once
// The application's shared audio session: whether another application's
// audio is playing (set by tests as the system would report it) and the
// session's activation; deactivations that tell other applications they may
// resume are counted. Safe from any thread.
#include "SellovrinExport.hpp"

namespace sellovrin::host {

class SELLOVRIN_EXPORT AudioSession {
public:
    static AudioSession& shared();

    bool isOtherAudioPlaying() const;
    void setOtherAudioPlaying(bool playing);

    bool isActive() const;
    void setActive(bool active, bool notifyOthersOnDeactivation = false);
    int deactivationsNotifyingOthers() const;

    void reset();

private:
    AudioSession() = default;
    struct State;
    State& state() const;
};

} // namespace sellovrin::host
