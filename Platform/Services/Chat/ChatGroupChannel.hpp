#pragma once
// What the chat service hands the application about the user's group
// channels: the channel objects (each a snapshot; a change comes as a new
// object), their messages, the query over the user's channels and the paged
// collection that loads it and reports changes.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Services/ChatFileMessage.hpp"
#include "ServicesExport.hpp"

namespace services {

// A user of the chat service, as the current user or as a channel member.
struct ChatUser {
    ChatUser() = default;
    ChatUser(std::string id, std::string nick = {}, std::optional<std::string> profile = std::nullopt,
             std::map<std::string, std::string> meta = {})
        : userId(std::move(id)), nickname(std::move(nick)), profileURL(std::move(profile)), metaData(std::move(meta)) {}

    std::string userId;
    std::string nickname;
    std::optional<std::string> profileURL;
    std::map<std::string, std::string> metaData;
    // As a channel member: the current user has blocked this person.
    bool isBlockedByMe = false;
    bool operator==(const ChatUser&) const = default;
};

enum class ChatSendingStatus { none, pending, failed, succeeded, canceled, scheduled };
enum class ChatMessageKind { user, file, admin };

struct ChatBaseMessage {
    std::int64_t messageId = 0;
    std::string requestId;
    // Milliseconds since 1970; 0 when the service sent no time that can be read.
    std::int64_t createdAt = 0;
    // None for administrator messages.
    std::optional<ChatUser> sender;
    std::string message;
    std::optional<std::string> customType;
    std::string data;
    ChatSendingStatus sendingStatus = ChatSendingStatus::succeeded;
    ChatMessageKind kind = ChatMessageKind::user;
    // File messages only: the address and the thumbnails, and the MIME type.
    std::optional<ChatFileMessage> file;
    std::string mimeType;
};

// The current user's notification setting of a channel; `off` mutes it.
enum class ChatPushTriggerOption { defaultOption, all, off, mentionOnly };

struct SERVICES_EXPORT ChatGroupChannel {
    // The identifier, distinct from the URL by which channels are opened.
    std::string id;
    std::string channelURL;
    std::string name;
    std::optional<std::string> coverURL;
    std::optional<std::string> customType;
    std::optional<std::string> data;
    std::vector<ChatUser> members;
    std::size_t memberCount = 0;
    bool isSuper = false;
    ChatPushTriggerOption myPushTriggerOption = ChatPushTriggerOption::defaultOption;
    std::optional<ChatBaseMessage> lastMessage;
    std::int64_t unreadMessageCount = 0;
    // Per member: the time (milliseconds) up to which it has read.
    std::map<std::string, std::int64_t> readReceipts;
    // The current user's last-read time (milliseconds); -1 when nothing was read.
    std::int64_t myLastRead = 0;

    // The members who have read the message: read up to its creation or
    // later. Without `includeAllMembers` the sender and the current user are
    // left out.
    std::vector<ChatUser> readMembers(const ChatBaseMessage& message, bool includeAllMembers,
                                      const std::optional<std::string>& currentUserId) const;
};

using ChatGroupChannelPtr = std::shared_ptr<const ChatGroupChannel>;

struct ChatGroupChannelListQueryParams {
    bool includeEmpty = false;
    int order = 0;
    bool includeMemberList = false;
    bool includeMetaData = false;
    bool includeFrozen = false;
    int memberStateFilter = 0;
    std::size_t limit = 20;
    bool operator==(const ChatGroupChannelListQueryParams&) const = default;
};

struct ChatCollectionEventContext {
    // Where the change came from ("event", "sync", ...).
    std::string source;
};

// Hears a collection's changes on the client's callback queue.
class SERVICES_EXPORT ChatGroupChannelCollectionDelegate {
public:
    virtual ~ChatGroupChannelCollectionDelegate();
    virtual void channelsAdded(const ChatCollectionEventContext& context, const std::vector<ChatGroupChannelPtr>& channels) = 0;
    virtual void channelsUpdated(const ChatCollectionEventContext& context, const std::vector<ChatGroupChannelPtr>& channels) = 0;
    virtual void channelsDeleted(const ChatCollectionEventContext& context, const std::vector<std::string>& channelURLs) = 0;
};

// The user's group channels, page by page. A disposed collection reports no
// next page and no more changes.
class SERVICES_EXPORT ChatGroupChannelCollection {
public:
    using LoadCompletion = std::function<void(const std::optional<std::vector<ChatGroupChannelPtr>>& channels,
                                              const std::optional<fnd::Error>& error)>;

    virtual ~ChatGroupChannelCollection();
    virtual bool hasNext() const = 0;
    // The next page in collection order; the completion runs once, later, on
    // the client's callback queue.
    virtual void loadMore(LoadCompletion completion) = 0;
    virtual void setDelegate(std::weak_ptr<ChatGroupChannelCollectionDelegate> delegate) = 0;
    virtual void dispose() = 0;
};

// A new group channel. With `isDistinct` the service hands back the channel
// that already has exactly these members instead of making a second one.
struct ChatGroupChannelCreateParams {
    bool isDistinct = false;
    bool isSuper = false;
    std::optional<std::string> customType;
    std::optional<std::string> name;
    std::vector<std::string> userIds;
    std::optional<std::string> data;
    bool operator==(const ChatGroupChannelCreateParams&) const = default;
};

// The current user's group channels that hold every one of `userIds`, one
// page of at most `limit`.
struct ChatGroupChannelMembersQuery {
    std::vector<std::string> userIds;
    std::size_t limit = 20;
    bool operator==(const ChatGroupChannelMembersQuery&) const = default;
};

// A report of a channel member: the category number and the text.
struct ChatUserReport {
    std::string channelURL;
    std::string userId;
    int category = 0;
    std::string description;
    bool operator==(const ChatUserReport&) const = default;
};

// The current user's changes: a nickname, a new profile picture.
struct ChatUserUpdateParams {
    std::optional<std::string> nickname;
    std::optional<fnd::Data> profileImage;
};

} // namespace services
