#pragma once
// A channel as the chat screens show it, built from a group channel of the
// chat service: its kind (from the custom type), the name and image to show
// (the other person's for one-to-one channels, the data's "name" for
// broadcasts), its members and its last message with the delivery status.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/Scenes/Chat/Model/ChatMessage.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Services/Chat/ChatGroupChannel.hpp"

namespace drovo {

// A channel as routes and repositories receive it.
class CORE_EXPORT ChatChannelInterface {
public:
    virtual ~ChatChannelInterface();
    // The channel identifier.
    virtual std::string identifier() const = 0;
};
using ChatChannelInterfacePtr = std::shared_ptr<const ChatChannelInterface>;

// The chat service's group channel handed on as a channel.
class CORE_EXPORT ChatServiceGroupChannel : public ChatChannelInterface {
public:
    explicit ChatServiceGroupChannel(services::ChatGroupChannelPtr channel) : groupChannel(std::move(channel)) {}
    std::string identifier() const override { return groupChannel ? groupChannel->id : std::string(); }
    services::ChatGroupChannelPtr groupChannel;
};
// The group channel behind a channel, none when it is not one.
CORE_EXPORT services::ChatGroupChannelPtr asGroupChannel(const ChatChannelInterface& channel);

// The kinds of group channel, stored as the channel's custom type (exact).
enum class ChatSendbirdCustomChannelType { openLeague, privateLeague, user, broadcastLeauge };
CORE_EXPORT const char* toRaw(ChatSendbirdCustomChannelType type);
CORE_EXPORT std::optional<ChatSendbirdCustomChannelType> customChannelType(const std::optional<std::string>& customType);
// league for league kinds and for absent or unknown types.
CORE_EXPORT ChatChannelType presentationType(const std::optional<std::string>& customType);

struct CORE_EXPORT ChatChannelMember {
    std::string name;
    std::optional<fnd::URL> imageURL;
    std::string userId;
    bool operator==(const ChatChannelMember&) const = default;
    // Keys "name", "imageURL" (may be missing) and "userId".
    std::string encoded() const;
    static std::optional<ChatChannelMember> decoded(const std::string& json);
};

struct ChatGroupProperties {
    std::string title;
    std::string profileImageURL;
    std::string channelId;
    bool operator==(const ChatGroupProperties&) const = default;
};

struct CORE_EXPORT ChatChannel : ChatChannelInterface {
    std::string id;
    ChatChannelType channelType = ChatChannelType::league;
    std::string channelURL;
    std::string name;
    bool isMuted = false;
    // The last message, when there is one (at most one element).
    std::vector<ChatMessage> unreadMessages;
    std::int64_t unreadCount = 0;
    std::optional<fnd::URL> imageUrl;
    std::set<std::string> usersId;
    std::vector<ChatChannelMember> members;

    ChatChannel() = default;
    explicit ChatChannel(const services::ChatGroupChannel& groupChannel);
    std::string identifier() const override { return id; }
};

// What a group channel shows, with the chat client's current user.
CORE_EXPORT std::string channelName(const services::ChatGroupChannel& channel);
CORE_EXPORT std::optional<fnd::URL> channelImageURL(const services::ChatGroupChannel& channel);
CORE_EXPORT std::vector<ChatChannelMember> channelMembers(const services::ChatGroupChannel& channel);
CORE_EXPORT std::string broadcastTitle(const services::ChatGroupChannel& channel);
CORE_EXPORT ChatMessageStatus messageStatus(const services::ChatGroupChannel& channel, const services::ChatBaseMessage& message);
CORE_EXPORT bool isRead(const services::ChatGroupChannel& channel, const services::ChatBaseMessage& message,
                        bool sentByCurrentUser);
// The conversation's header values of a group channel.
CORE_EXPORT ChatGroupProperties groupProperties(const services::ChatGroupChannel& channel);

// The chat client's current user identifier, none without a user.
CORE_EXPORT std::optional<std::string> chatCurrentUserId();

} // namespace drovo
