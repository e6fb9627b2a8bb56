/*
 * Carries the player's playback news to whoever runs it: start, elapsed time, quartiles,
 * completion, mute changes, taps and the pause time-out. The messages are plain virtuals rather
 * than pure ones, so a subclass overrides just those it needs. The player holds its delegate by
 * weak pointer, so something else must own the object for messages to keep arriving.
 */
#pragma once
// What the overlay player reports; every message optional, all on the main
// thread. The first argument is always the player.
#include <string>

#include "SellovrinExport.hpp"

namespace sellovrin {

class SellovrinPlayer;

class SELLOVRIN_EXPORT SellovrinPlayerDelegate {
public:
    virtual ~SellovrinPlayerDelegate();
    virtual void brumavelPlayerDidStartPlaybackAdWithDuration(SellovrinPlayer& player, double duration);
    virtual void brumavelPlayerDidUpdateAdPlaybackTime(SellovrinPlayer& player, double playbackTime, double adDuration);
    virtual void brumavelPlayerDidChangeMuteState(SellovrinPlayer& player, bool muted);
    // The player's reportTime accepts pointers to members of this shape, so a changed parameter
    // list would no longer fit it.
    virtual void brumavelPlayerDidReachFirstQuartileAtPlaybackTime(SellovrinPlayer& player, double playbackTime);
    virtual void brumavelPlayerDidReachMidPointAtPlaybackTime(SellovrinPlayer& player, double playbackTime);
    virtual void brumavelPlayerDidReachThirdQuartileAtPlaybackTime(SellovrinPlayer& player, double playbackTime);
    virtual void brumavelPlayerDidReachCompletionAtPlaybackTime(SellovrinPlayer& player, double duration);
    virtual void brumavelPlayerDidTapCallToActionWithId(SellovrinPlayer& player, const std::string& actionId);
    virtual void brumavelPlayerPauseOnUnsupportedOrientationTimedoutWithTimeout(SellovrinPlayer& player, double timeout);
};

} // namespace sellovrin
