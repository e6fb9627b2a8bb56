#pragma once
// What one open conversation needs of its data: the message list (with a
// delivery status per message), starting and paging it, marking the channel
// read, the channel's kind, handle and header values, its updates, deleting
// (ChatMessagesRepository); and sending text, image and voice messages
// (ChatMessageSenderRepository). A send's stream starts the send when it is
// subscribed, emits one element (none: sent; else the error) and completes;
// disposing of it does not cancel a send that has started.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Chat/Model/ChatChannel.hpp"
#include "Core/Scenes/Chat/Model/ChatMessage.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

// None: the message left; else why it did not.
using ChatSendResult = std::optional<fnd::Error>;

class CORE_EXPORT ChatMessagesRepository {
public:
    using StartCompletion = std::function<void(const std::optional<fnd::Error>& error)>;
    using DeleteCompletion = std::function<void(const std::optional<fnd::Error>& error)>;

    virtual ~ChatMessagesRepository();
    virtual rx::BehaviorRelay<std::vector<ChatMessage>> messages() const = 0;
    virtual rx::Observable<ChatGroupProperties> channelUpdates() const = 0;
    // Runs asynchronously; the completion has the start's failure.
    virtual void startMessages(StartCompletion completion) = 0;
    virtual void loadPreviousMessagesPage() = 0;
    virtual void loadNextMessagesPage() = 0;
    virtual void markAsRead() = 0;
    virtual ChatChannelType retrieveChannelType() const = 0;
    virtual ChatChannelInterfacePtr retrieveChannel() const = 0;
    virtual ChatGroupProperties retrieveChannelProperties() const = 0;
    virtual void deleteMessage(std::int64_t messageId, DeleteCompletion completion) = 0;
};

class CORE_EXPORT ChatMessageSenderRepository {
public:
    virtual ~ChatMessageSenderRepository();
    virtual rx::Observable<ChatSendResult> sendMessage(const std::string& text) = 0;
    virtual rx::Observable<ChatSendResult> sendImage(const ui::ImagePtr& image, const std::optional<std::string>& caption) = 0;
    // The recorded file's bytes and its length in milliseconds.
    virtual rx::Observable<ChatSendResult> sendAudio(const fnd::Data& data, std::int64_t duration) = 0;
};

} // namespace drovo
