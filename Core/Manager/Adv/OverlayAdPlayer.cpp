/*
 * Bridges the manager's player interface to the Sellovrin singleton: calls go down to it, and its
 * messages come back up through a weakly held delegate. One process-wide slot holds the player,
 * built by a factory unless another one is installed. Setting the delegate is also what registers
 * the adapter with the library, so it comes before the first request whose outcome matters.
 */
#include "Core/Manager/Adv/OverlayAdPlayer.hpp"

#include "Platform/Foundation/SharedInstance.hpp"
#include "Sellovrin/Sellovrin.hpp"

namespace drovo {

namespace {

// The library's facade behind the three calls; its delegate messages are
// passed on to the manager's delegate.
class SellovrinOverlayAdPlayer final : public OverlayAdPlayer,
                                       public sellovrin::SellovrinDelegate,
                                       public std::enable_shared_from_this<SellovrinOverlayAdPlayer> {
public:
    void setDelegate(std::weak_ptr<OverlayAdPlayerDelegate> delegate) override {
        delegate_ = std::move(delegate);
        // Done here and not in a constructor, where weak_from_this() is still empty. It needs an
        // object owned by a shared_ptr, which the factory's make_shared provides.
        sellovrin::Sellovrin::getInstance()->setDelegate(weak_from_this());
    }
    void requestAdWithTags(const std::vector<std::string>& tags) override {
        sellovrin::Sellovrin::getInstance()->requestAdWithTags(tags);
    }
    bool playAd() override { return sellovrin::Sellovrin::getInstance()->playAd(); }

    void brumavelReadyToPlay() override {
        // The lock keeps the delegate alive during the call; when it is already gone the message
        // is dropped.
        if (auto d = delegate_.lock()) d->brumavelReadyToPlay();
    }
    void brumavelDidFailToReceiveAdWithError(const fnd::Error& error) override {
        if (auto d = delegate_.lock()) d->brumavelDidFailToReceiveAdWithError(error);
    }

private:
    std::weak_ptr<OverlayAdPlayerDelegate> delegate_;
};

fnd::SharedInstance<OverlayAdPlayer>& overlayAdPlayerInstance() {
    // A function-local static is built on the first call, once even with several threads.
    static fnd::SharedInstance<OverlayAdPlayer> slot(
        []() -> std::shared_ptr<OverlayAdPlayer> { return std::make_shared<SellovrinOverlayAdPlayer>(); });
    return slot;
}

} // namespace

OverlayAdPlayerDelegate::~OverlayAdPlayerDelegate() = default;
OverlayAdPlayer::~OverlayAdPlayer() = default;

std::shared_ptr<OverlayAdPlayer> OverlayAdPlayer::getInstance() { return overlayAdPlayerInstance().get(); }
void OverlayAdPlayer::setShared(std::shared_ptr<OverlayAdPlayer> instance) { overlayAdPlayerInstance().set(std::move(instance)); }

} // namespace drovo
