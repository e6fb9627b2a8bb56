#pragma once
// The overlay video-ad player as the advertising manager uses it: the
// process-wide player with its delegate, a request for an ad from a list of
// ad tags, and the play of a prepared ad. The default instance is the
// Sellovrin library's facade; tests install their own.
#include <memory>
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"

namespace drovo {

class CORE_EXPORT OverlayAdPlayerDelegate {
public:
    virtual ~OverlayAdPlayerDelegate();
    // An ad is prepared and can play. Main thread.
    virtual void brumavelReadyToPlay() = 0;
    // The request found no ad or was refused. Main thread.
    virtual void brumavelDidFailToReceiveAdWithError(const fnd::Error& error) = 0;
};

class CORE_EXPORT OverlayAdPlayer {
public:
    virtual ~OverlayAdPlayer();

    // Held weakly.
    virtual void setDelegate(std::weak_ptr<OverlayAdPlayerDelegate> delegate) = 0;
    virtual void requestAdWithTags(const std::vector<std::string>& tags) = 0;
    // False when no ad is ready (or one is playing): nothing plays.
    virtual bool playAd() = 0;

    // The process-wide player, made on first use; never null.
    static std::shared_ptr<OverlayAdPlayer> getInstance();
    // Installs the process-wide player; null puts the library's back.
    static void setShared(std::shared_ptr<OverlayAdPlayer> instance);
};

} // namespace drovo
