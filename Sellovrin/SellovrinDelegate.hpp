#pragma once
// What the host hears from the facade. Every message is optional: the
// defaults do nothing. All arrive on the main thread.
#include "Platform/Foundation/Error.hpp"
#include "SellovrinExport.hpp"

namespace sellovrin {

class SELLOVRIN_EXPORT SellovrinDelegate {
public:
    virtual ~SellovrinDelegate();
    virtual void brumavelReadyToPlay() {}
    virtual void brumavelDidFailToReceiveAdWithError(const fnd::Error& error) { (void)error; }
    virtual void brumavelDidStartPlaybackAdWithDuration(double duration) { (void)duration; }
    virtual void brumavelDidUpdateAdPlaybackTime(double playbackTime, double adDuration) {
        (void)playbackTime;
        (void)adDuration;
    }
    virtual void brumavelDidChangeMuteState(bool muted) { (void)muted; }
    virtual void brumavelDidReachCompletionAtPlaybackTime(double playbackTime) { (void)playbackTime; }
    virtual void brumavelDidBreakAtPlaybackTime(double playbackTime) { (void)playbackTime; }
    virtual void brumavelPauseOnUnsupportedOrientationTimedoutWithTimeout(double timeout) { (void)timeout; }
    virtual void brumavelWillPresentLandingScreen() {}
    virtual void brumavelWillDismissLandingScreen() {}
};

} // namespace sellovrin
