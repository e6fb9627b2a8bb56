/*
 * Derives what the chat screens show of a group channel from its custom type, its members and the
 * current user. The custom type is first mapped to a kind, and the kind then picks where name and
 * image come from and which rule decides that a message is read. The ChatChannel constructor runs
 * these functions once and stores the results, so a built channel does not follow later changes of
 * the group channel. The current user is asked from the shared chat client at each call, so the
 * same channel can give another name after a change of user.
 */
#include "Core/Scenes/Chat/Model/ChatChannel.hpp"

#include <tuple>

#include "Core/Scenes/Chat/Model/ChatMessageMapping.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Foundation/JsonParser.hpp"
#include "Platform/Services/ChatClient.hpp"

namespace drovo {

namespace {

std::optional<fnd::URL> chatChannelURL(const std::optional<std::string>& text) { return fnd::URL::fromString(text.value_or("")); }

// The member a one-to-one channel is named after: the first that is not the user.
const services::ChatUser* chatOtherMember(const services::ChatGroupChannel& channel) {
    // The result points into channel.members, so it holds only while the channel and that list
    // stay unchanged.
    const auto current = chatCurrentUserId();
    if (channel.members.empty()) return nullptr;
    // Without a current user nobody can be left out, so the first member stands in.
    if (!current) return &channel.members.front();
    for (const auto& member : channel.members)
        if (member.userId != *current) return &member;
    return nullptr;
}

// The JSON shape of a member, with the image address as plain text. encoded() and decoded() both
// go through it, so their keys cannot drift apart.
struct ChatChannelMemberRecord {
    std::string name;
    std::optional<std::string> imageURL;
    std::string userId;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("name", &ChatChannelMemberRecord::name),
                          optional("imageURL", &ChatChannelMemberRecord::imageURL),
                          required("userId", &ChatChannelMemberRecord::userId)};
    }
};

} // namespace

ChatChannelInterface::~ChatChannelInterface() = default;

services::ChatGroupChannelPtr asGroupChannel(const ChatChannelInterface& channel) {
    // A ChatChannel gives null too: it implements the interface but keeps no group channel to hand
    // back.
    if (const auto* group = dynamic_cast<const ChatServiceGroupChannel*>(&channel)) return group->groupChannel;
    return nullptr;
}

std::optional<std::string> chatCurrentUserId() {
    auto user = services::ChatClient::shared()->currentUser();
    if (!user) return std::nullopt;
    return user->userId;
}

const char* toRaw(ChatSendbirdCustomChannelType type) {
    switch (type) {
    case ChatSendbirdCustomChannelType::openLeague: return "OpenLeagueGroup";
    case ChatSendbirdCustomChannelType::privateLeague: return "PrivateLeagueGroup";
    case ChatSendbirdCustomChannelType::user: return "OneToOneGroup";
    case ChatSendbirdCustomChannelType::broadcastLeauge: return "BroadcastGroup";
    }
    return "";
}

std::optional<ChatSendbirdCustomChannelType> customChannelType(const std::optional<std::string>& customType) {
    if (!customType) return std::nullopt;
    // Tries each kind against its toRaw text, so a new kind has to be added to this list as well
    // as to that switch. "OneToOneGroup" gives user, "onetoonegroup" gives none.
    for (auto type : {ChatSendbirdCustomChannelType::openLeague, ChatSendbirdCustomChannelType::privateLeague,
                      ChatSendbirdCustomChannelType::user, ChatSendbirdCustomChannelType::broadcastLeauge})
        if (*customType == toRaw(type)) return type;
    return std::nullopt;
}

ChatChannelType presentationType(const std::optional<std::string>& customType) {
    auto type = customChannelType(customType);
    if (type == ChatSendbirdCustomChannelType::user) return ChatChannelType::user;
    if (type == ChatSendbirdCustomChannelType::broadcastLeauge) return ChatChannelType::verified;
    return ChatChannelType::league;
}

std::string ChatChannelMember::encoded() const {
    ChatChannelMemberRecord record{name, imageURL ? std::optional(imageURL->absoluteString()) : std::nullopt, userId};
    auto text = fnd::json::encode(record);
    // A failed encoding comes back as an empty string, not as an error.
    return text.isSuccess() ? text.value() : std::string();
}

std::optional<ChatChannelMember> ChatChannelMember::decoded(const std::string& json) {
    auto record = fnd::json::decode<ChatChannelMemberRecord>(json);
    if (record.isFailure()) return std::nullopt;
    return ChatChannelMember{record.value().name, chatChannelURL(record.value().imageURL), record.value().userId};
}

std::string broadcastTitle(const services::ChatGroupChannel& channel) {
    // Each step that fails, from missing data to a "name" that is not text, falls back to the
    // channel's own name. Data of {"name":"Coppa"} gives "Coppa", {"name":7} gives channel.name.
    if (!channel.data) return channel.name;
    auto parsed = fnd::json::parse(*channel.data);
    if (parsed.isFailure()) return channel.name;
    const auto* object = parsed.value().asObject();
    if (!object) return channel.name;
    auto found = object->find("name");
    if (found == object->end() || !found->second.isString()) return channel.name;
    return *found->second.asString();
}

std::string channelName(const services::ChatGroupChannel& channel) {
    switch (presentationType(channel.customType)) {
    case ChatChannelType::user:
        if (const auto* other = chatOtherMember(channel)) return other->nickname;
        return channel.name;
    case ChatChannelType::verified: return broadcastTitle(channel);
    case ChatChannelType::league: return channel.name;
    }
    return channel.name;
}

std::optional<fnd::URL> channelImageURL(const services::ChatGroupChannel& channel) {
    // Once another member is found, only their profile address counts. The cover serves one-to-one
    // channels just when there is no such member.
    if (presentationType(channel.customType) == ChatChannelType::user)
        if (const auto* other = chatOtherMember(channel)) return chatChannelURL(other->profileURL);
    return chatChannelURL(channel.coverURL);
}

std::vector<ChatChannelMember> channelMembers(const services::ChatGroupChannel& channel) {
    std::vector<ChatChannelMember> out;
    for (const auto& member : channel.members)
        out.push_back(ChatChannelMember{member.nickname, chatChannelURL(member.profileURL), member.userId});
    return out;
}

bool isRead(const services::ChatGroupChannel& channel, const services::ChatBaseMessage& message, bool sentByCurrentUser) {
    const auto current = chatCurrentUserId();
    auto readByCurrentUser = [&] {
        for (const auto& reader : channel.readMembers(message, true, current))
            if (current && reader.userId == *current) return true;
        return false;
    };
    // Absent and unknown types take the broadcast rule here and never count as read, although
    // presentationType shows them as league.
    switch (customChannelType(channel.customType).value_or(ChatSendbirdCustomChannelType::broadcastLeauge)) {
    case ChatSendbirdCustomChannelType::openLeague:
    case ChatSendbirdCustomChannelType::privateLeague:
        // Channels with fewer than two members and super channels count as read without asking for
        // receipts.
        if (channel.memberCount < 2 || channel.isSuper) return true;
        // With 5 members, 3 listed readers are enough (3 + 2 >= 5) and 2 are not.
        if (sentByCurrentUser) return channel.readMembers(message, false, current).size() + 2 >= channel.memberCount;
        return readByCurrentUser();
    case ChatSendbirdCustomChannelType::user:
        if (sentByCurrentUser) return channel.readMembers(message, false, current).size() == 1;
        return readByCurrentUser();
    case ChatSendbirdCustomChannelType::broadcastLeauge: return false;
    }
    return false;
}

ChatMessageStatus messageStatus(const services::ChatGroupChannel& channel, const services::ChatBaseMessage& message) {
    const std::optional<std::string> sender = message.sender ? std::optional(message.sender->userId) : std::nullopt;
    const bool sentByCurrentUser = sender == chatCurrentUserId();
    // Pending is settled before the receipts, so a message still on its way does not show as read
    // even in a league channel of one member, where isRead gives true.
    if (message.sendingStatus == services::ChatSendingStatus::pending) return ChatMessageStatus::pending;
    if (isRead(channel, message, sentByCurrentUser)) return ChatMessageStatus::read;
    return sentByCurrentUser ? ChatMessageStatus::sent : ChatMessageStatus::received;
}

ChatGroupProperties groupProperties(const services::ChatGroupChannel& channel) {
    auto image = channelImageURL(channel);
    return ChatGroupProperties{channelName(channel), image ? image->absoluteString() : std::string(), channel.id};
}

ChatChannel::ChatChannel(const services::ChatGroupChannel& groupChannel)
    : id(groupChannel.id),
      channelType(presentationType(groupChannel.customType)),
      channelURL(groupChannel.channelURL),
      name(channelName(groupChannel)),
      isMuted(groupChannel.myPushTriggerOption == services::ChatPushTriggerOption::off),
      unreadCount(groupChannel.unreadMessageCount),
      imageUrl(channelImageURL(groupChannel)),
      members(channelMembers(groupChannel)) {
    // The last message is taken whether or not it was read, so the list can hold one message while
    // unreadCount is 0.
    if (groupChannel.lastMessage)
        unreadMessages.push_back(
            makeChatMessage(*groupChannel.lastMessage, messageStatus(groupChannel, *groupChannel.lastMessage)));
    // The current user's identifier goes in as well, and a repeated member counts once.
    for (const auto& member : groupChannel.members) usersId.insert(member.userId);
}

} // namespace drovo
