#pragma once
// What the chat service hands a conversation: the live collection of one
// group channel's messages from a starting point (paged both ways, with its
// change events) and the parameters of the messages the application sends.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Services/Chat/ChatGroupChannel.hpp"
#include "ServicesExport.hpp"

namespace services {

struct ChatMessageListParams {
    bool reverse = false;
    // Whether the message at the starting point itself is included.
    bool inclusive = false;
    // 0: every message type.
    int messageTypeFilter = 0;
    bool includeMetaArray = false;
    bool includeReactions = false;
    int previousResultSize = 0;
    // None: the service's default.
    std::optional<int> nextResultSize;
    bool operator==(const ChatMessageListParams&) const = default;
};

class ChatMessageCollection;

// Hears a message collection's changes on the client's callback queue.
class SERVICES_EXPORT ChatMessageCollectionDelegate {
public:
    virtual ~ChatMessageCollectionDelegate();
    virtual void messagesAdded(const ChatCollectionEventContext& context, const ChatGroupChannelPtr& channel,
                               const std::vector<ChatBaseMessage>& messages) = 0;
    virtual void messagesUpdated(const ChatCollectionEventContext& context, const ChatGroupChannelPtr& channel,
                                 const std::vector<ChatBaseMessage>& messages) = 0;
    virtual void messagesDeleted(const ChatCollectionEventContext& context, const ChatGroupChannelPtr& channel,
                                 const std::vector<ChatBaseMessage>& messages) = 0;
    virtual void channelUpdated(const ChatCollectionEventContext& context, const ChatGroupChannelPtr& channel) = 0;
    virtual void hugeGapDetected(ChatMessageCollection& collection) = 0;
};

// One channel's messages around a starting point (milliseconds since 1970).
// Every completion runs once, later, on the client's callback queue. A
// disposed collection has no more pages and reports no more changes.
class SERVICES_EXPORT ChatMessageCollection {
public:
    using MessagesHandler =
        std::function<void(const std::optional<std::vector<ChatBaseMessage>>& messages, const std::optional<fnd::Error>& error)>;

    virtual ~ChatMessageCollection();
    virtual std::int64_t startingPoint() const = 0;
    // Cached messages first (the cache handler), then the server's (the API
    // handler), which replace them.
    virtual void start(MessagesHandler cacheHandler, MessagesHandler apiHandler) = 0;
    virtual bool hasPrevious() const = 0;
    virtual bool hasNext() const = 0;
    virtual void loadPrevious(MessagesHandler completion) = 0;
    virtual void loadNext(MessagesHandler completion) = 0;
    virtual void setDelegate(std::weak_ptr<ChatMessageCollectionDelegate> delegate) = 0;
    virtual void dispose() = 0;
};

using ChatClientSendCompletion =
    std::function<void(const std::optional<ChatBaseMessage>& message, const std::optional<fnd::Error>& error)>;

struct ChatThumbnailSize {
    double width = 0;
    double height = 0;
    bool operator==(const ChatThumbnailSize&) const = default;
};

struct ChatFileMessageParams {
    fnd::Data file;
    std::optional<std::string> fileName;
    std::string mimeType;
    std::vector<ChatThumbnailSize> thumbnailSizes;
    std::optional<std::string> customType;
    std::string data;
};

} // namespace services
