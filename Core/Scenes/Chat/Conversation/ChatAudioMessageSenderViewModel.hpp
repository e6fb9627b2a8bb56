/*
 * Adds sending and deleting of a recorded voice message to the player view model it extends,
 * beside a relay of composer actions handed in from outside.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Chat/Conversation/ChatAudioMessageCellPlayerViewModel.hpp"
#include "Core/Scenes/Chat/Conversation/ChatAudioMessageComposerAction.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Services/Chat/ChatAudioDevices.hpp"

namespace drovo {

class CORE_EXPORT ChatAudioMessageSenderViewModel : public ChatAudioMessageCellPlayerViewModel {
public:
    // Takes no duration, unlike the constructor, so a caller needs only the file's URL, a player
    // and the relay.
    static std::shared_ptr<ChatAudioMessageSenderViewModel> make(fnd::URL url, std::shared_ptr<ChatAudioMessagePlayer> player,
                                                                 rx::PublishRelay<ChatAudioMessageComposerAction> actionRelay);
    ChatAudioMessageSenderViewModel(fnd::URL url, std::shared_ptr<ChatAudioMessagePlayer> player, double duration,
                                    rx::PublishRelay<ChatAudioMessageComposerAction> actionRelay);
    void send();
    void deleteFile();
    // A publish relay replays nothing: an action reaches only those already subscribed when it is
    // sent.
    rx::PublishRelay<ChatAudioMessageComposerAction> actionRelay;
};

} // namespace drovo
