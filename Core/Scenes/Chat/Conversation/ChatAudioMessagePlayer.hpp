#pragma once
// The one audio player of a conversation, shared by its voice messages:
// items made once per address (a failed one is made again), the player's
// status changes with the item current then, its clock every half second,
// and the end of an item. Starting a message replaces the one playing. It
// routes the output to the loudspeaker when made (a failure changes
// nothing) and removes its observers when it goes.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Services/Chat/ChatAudioDevices.hpp"

namespace drovo {

class CORE_EXPORT ChatAudioMessagePlayer {
public:
    using Item = std::shared_ptr<services::ChatPlayerItem>;
    using Status = services::ChatTimeControlStatus;

    ChatAudioMessagePlayer();
    ~ChatAudioMessagePlayer();
    ChatAudioMessagePlayer(const ChatAudioMessagePlayer&) = delete;
    ChatAudioMessagePlayer& operator=(const ChatAudioMessagePlayer&) = delete;

    Item currentItem() const;
    Status timeControlStatus() const;
    Item play(const fnd::URL& url);
    void pause();
    Item item(const fnd::URL& url);

    const std::shared_ptr<services::ChatAudioPlayer> player;
    std::map<std::string, Item> items;
    rx::PublishRelay<std::pair<Status, Item>> state;
    rx::PublishRelay<std::pair<double, Item>> currentTime;
    rx::PublishRelay<Item> itemEnded;

private:
    void setupObservers();
    std::size_t statusToken_ = 0, timeToken_ = 0, endToken_ = 0;
};

} // namespace drovo
