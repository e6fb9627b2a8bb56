/*
 * Follows one voice message on a player that several messages share, and turns the player's events
 * into this message's state, position and label. make builds the model and then runs prepareItem,
 * which fetches the item and subscribes to the player; that order matters because the
 * subscriptions need an owned object. Events are matched to this message by comparing item
 * pointers. togglePlayback mostly just commands the player, and the new state comes back through
 * the player's own state stream.
 */
#include "Core/Scenes/Chat/Conversation/ChatAudioMessageCellPlayerViewModel.hpp"

#include <cmath>

#include "Core/Scenes/Chat/Conversation/ChatAudioMessagePlayer.hpp"
#include "Core/Scenes/Chat/Conversation/ChatAudioTime.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

std::shared_ptr<ChatAudioMessageCellPlayerViewModel> ChatAudioMessageCellPlayerViewModel::make(
    std::optional<fnd::URL> url, std::shared_ptr<ChatAudioMessagePlayer> player, double timeDuration) {
    auto model = std::make_shared<ChatAudioMessageCellPlayerViewModel>(std::move(url), std::move(player), timeDuration);
    // Cannot move into the constructor: weak_from_this is still empty there, and the virtual call
    // would not reach an override.
    model->prepareItem();
    return model;
}

ChatAudioMessageCellPlayerViewModel::ChatAudioMessageCellPlayerViewModel(std::optional<fnd::URL> address,
                                                                         std::shared_ptr<ChatAudioMessagePlayer> shared,
                                                                         double duration)
    : url(std::move(address)), player(std::move(shared)) {
    // Milliseconds to seconds: 65000 becomes 65. This length stands until prepareItem finds a
    // finite one on the item.
    const CMTime length{duration / 1000};
    timeDuration.accept(length.finiteSeconds());
    currentTimeText.accept(length.durationText());
}

ChatAudioMessageCellPlayerViewModel::~ChatAudioMessageCellPlayerViewModel() = default;

std::string ChatAudioMessageCellPlayerViewModel::timeText(double seconds) const {
    // Paused at 0 means not started or finished, so the total is shown. With a length of 12 s,
    // paused at 0 gives the text for 12, playing at 0 the text for 0, and paused at 5 the text for
    // 5.
    if (state.value() == ChatAudioMessageState::paused && seconds <= 0) {
        auto item = audioItem.lock();
        const double length = item ? item->duration() : timeDuration.value();
        // A length that is not finite, as while an item does not know it yet, falls back to the
        // stored duration.
        return CMTime{std::isfinite(length) ? length : timeDuration.value()}.durationText();
    }
    return CMTime{seconds}.durationText();
}

void ChatAudioMessageCellPlayerViewModel::prepareItem() {
    // Without an address or a player the model stays paused and keeps the label from its
    // constructor.
    if (!url || !player) return;
    auto item = player->item(*url);
    audioItem = item;
    // The item may already have been played, so its position is taken over instead of starting
    // from 0.
    currentTime.accept(std::round(item->currentTime()));
    if (const double length = item->duration(); std::isfinite(length)) timeDuration.accept(std::round(length));
    // The subscriptions live in this model's own bag; a strong pointer in their lambdas would keep
    // the model alive forever.
    std::weak_ptr<ChatAudioMessageCellPlayerViewModel> weak = weak_from_this();
    std::weak_ptr<services::ChatPlayerItem> weakItem = item;
    player->state.asObservable()
        .subscribe([weak](const std::pair<services::ChatTimeControlStatus, std::shared_ptr<services::ChatPlayerItem>>& change) {
            auto self = weak.lock();
            if (!self) return;
            // The state goes first, because timeText reads it to choose between duration and
            // position.
            self->state.accept(self->audioState(change.first, change.second));
            self->currentTimeText.accept(self->timeText(self->currentTime.value()));
        })
        .disposed(disposeBag);
    player->currentTime.asObservable()
        .observeOn(rx::MainScheduler::instance())
        .subscribe([weak, weakItem](const std::pair<double, std::shared_ptr<services::ChatPlayerItem>>& tick) {
            auto self = weak.lock();
            if (!self || tick.second != weakItem.lock()) return;
            // The position is rounded, the label gets the exact time: a tick of 3.6 sets 4 here
            // and passes 3.6 on.
            self->currentTime.accept(std::round(tick.first));
            self->currentTimeText.accept(self->timeText(tick.first));
        })
        .disposed(disposeBag);
    auto shared = player;
    player->itemEnded.asObservable()
        .subscribe([weak, weakItem](const std::shared_ptr<services::ChatPlayerItem>& ended) {
            auto self = weak.lock();
            auto mine = weakItem.lock();
            if (!self || !mine || ended != mine) return;
            // Back to the start: the slider at 0 and the total duration.
            mine->seek(0);
            // Set to 0 so that the label ends at the total duration whichever event comes first:
            // if the pause follows, the state subscription computes the text again from this 0.
            self->currentTime.accept(0);
            self->currentTimeText.accept(self->timeText(0));
        })
        .disposed(disposeBag);
    state.accept(audioState(player->timeControlStatus(), player->currentItem()));
}

ChatAudioMessageState ChatAudioMessageCellPlayerViewModel::audioState(
    services::ChatTimeControlStatus status, const std::shared_ptr<services::ChatPlayerItem>& item) const {
    auto mine = audioItem.lock();
    // The null check is needed on its own: an expired item and a player without an item are both
    // null and would otherwise count as a match.
    if (!mine || item != mine) return ChatAudioMessageState::paused;
    if (status == services::ChatTimeControlStatus::playing) return ChatAudioMessageState::playing;
    if (status == services::ChatTimeControlStatus::waitingToPlayAtSpecifiedRate) return ChatAudioMessageState::loading;
    return ChatAudioMessageState::paused;
}

void ChatAudioMessageCellPlayerViewModel::togglePlayback() {
    if (!player) return;
    switch (state.value()) {
    case ChatAudioMessageState::playing: player->pause(); return;
    case ChatAudioMessageState::paused: {
        if (!url) return;
        auto item = player->play(*url);
        if (audioItem.lock() != item) {
            // A failed item was made again: follow the new one.
            audioItem = item;
            // Computed again because the player may have announced the new item while audioItem
            // still held the old one, which reads as paused.
            state.accept(audioState(player->timeControlStatus(), player->currentItem()));
        }
        return;
    }
    // A tap while loading is ignored; playback has already been asked for.
    case ChatAudioMessageState::loading: return;
    }
}

} // namespace drovo
