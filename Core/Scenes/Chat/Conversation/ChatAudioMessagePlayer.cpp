/*
 * Wraps the platform player and passes its status, clock and end events on through relays, each
 * with the item concerned. Items are cached by address, and play swaps one in only when it differs
 * from the current item.
 */
#include "Core/Scenes/Chat/Conversation/ChatAudioMessagePlayer.hpp"

#include <cmath>

#include "Platform/Rx/Observable.hpp"

namespace drovo {

ChatAudioMessagePlayer::ChatAudioMessagePlayer() : player(std::make_shared<services::ChatAudioPlayer>()) {
    setupObservers();
    (void)services::ChatAudioSession::shared().overrideOutputToSpeaker();
}

// The tokens come from setupObservers; removing them ends the callbacks registered there.
ChatAudioMessagePlayer::~ChatAudioMessagePlayer() {
    player->removeObserver(statusToken_);
    player->removeObserver(timeToken_);
    player->removeObserver(endToken_);
}

void ChatAudioMessagePlayer::setupObservers() {
    // The callbacks capture copies of the relays and not this, so they never touch a destroyed
    // object.
    auto statusRelay = state;
    statusToken_ = player->observeStatus([statusRelay](Status status, const Item& item) { statusRelay.accept({status, item}); });
    auto timeRelay = currentTime;
    timeToken_ = player->addPeriodicTimeObserver(0.5, [timeRelay](double seconds, const Item& item) {
        // A time that isn't finite is dropped, so subscribers get usable seconds only.
        if (std::isfinite(seconds)) timeRelay.accept({seconds, item});
    });
    auto endRelay = itemEnded;
    endToken_ = player->observeItemEnd([endRelay](const Item& item) { endRelay.accept(item); });
}

ChatAudioMessagePlayer::Item ChatAudioMessagePlayer::currentItem() const { return player->currentItem(); }
ChatAudioMessagePlayer::Status ChatAudioMessagePlayer::timeControlStatus() const { return player->timeControlStatus(); }

ChatAudioMessagePlayer::Item ChatAudioMessagePlayer::item(const fnd::URL& url) {
    const auto key = url.absoluteString();
    // A failed item is not reused: a new one takes its place in the map under the same address.
    if (auto found = items.find(key); found != items.end() && !found->second->hasFailed()) return found->second;
    auto made = std::make_shared<services::ChatPlayerItem>(key);
    items[key] = made;
    return made;
}

ChatAudioMessagePlayer::Item ChatAudioMessagePlayer::play(const fnd::URL& url) {
    player->pause();
    auto chosen = item(url);
    // The same item stays in place, so playing a paused message again doesn't reload it. An item
    // remade after a failure is a different object and is swapped in.
    if (player->currentItem() != chosen) player->replaceCurrentItem(chosen);
    player->play();
    return chosen;
}

void ChatAudioMessagePlayer::pause() { player->pause(); }

} // namespace drovo
