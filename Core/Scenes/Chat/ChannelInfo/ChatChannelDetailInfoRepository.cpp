/*
 * Answers the screen's questions about one channel from the chat client's objects and sends its
 * changes to the service. Nearly every method first resolves the group channel, which is cached,
 * then checks what else it needs and ends early with a specific error if something is absent.
 * Members and the simple values come from the group channel already held, while shared channels, a
 * fetch by URL, muting and blocking go to the chat client. Lists leave here unsorted; the use
 * cases put them in order.
 */
#include "Core/Scenes/Chat/ChannelInfo/ChatChannelDetailInfoRepository.hpp"

#include <algorithm>
#include <tuple>

#include "Core/Scenes/Chat/Model/ChatError.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Services/ChatClient.hpp"

namespace drovo {

namespace {

// The shape decoded from the JSON text, kept apart so that the public struct needs no JSON field
// table. If one of the three keys is missing, the whole decoding fails.
struct ChatDetailLeagueDataRecord {
    std::string leagueId;
    std::string superAdminId;
    std::vector<std::string> adminIds;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("leagueId", &ChatDetailLeagueDataRecord::leagueId),
                          required("superAdminId", &ChatDetailLeagueDataRecord::superAdminId),
                          required("adminIds", &ChatDetailLeagueDataRecord::adminIds)};
    }
};

// The first member who is not the current user.
const services::ChatUser* chatDetailOtherMember(const services::ChatGroupChannel& channel, const std::string& currentUserId) {
    // The returned pointer refers into the channel's own member list, so it is good only while the
    // channel is held and the list is unchanged. With members A and B and A as the current user,
    // the result is B; in a larger group it is simply the first match.
    for (const auto& member : channel.members)
        if (member.userId != currentUserId) return &member;
    return nullptr;
}

} // namespace

std::optional<ChatChannelDetailInfoLeagueData> ChatChannelDetailInfoLeagueData::decoded(const std::string& json) {
    auto record = fnd::json::decode<ChatDetailLeagueDataRecord>(json);
    // The reason for the failure is dropped here; retrieveMembers reports leagueDataDecodingError
    // in its place.
    if (record.isFailure()) return std::nullopt;
    return ChatChannelDetailInfoLeagueData{record.value().leagueId, record.value().superAdminId, record.value().adminIds};
}

ChatChannelDetailInfoRepository::~ChatChannelDetailInfoRepository() = default;

ChatSendbirdChatChannelDetailInfoRepository::ChatSendbirdChatChannelDetailInfoRepository(ChatChannelInterfacePtr channel)
    : channel_(std::move(channel)) {}

ChatSendbirdChatChannelDetailInfoRepository::~ChatSendbirdChatChannelDetailInfoRepository() = default;

// Two levels are at work: an empty optional means not looked up yet, while an optional holding a
// null pointer means looked up and not found. A failed lookup is therefore remembered too and not
// repeated.
services::ChatGroupChannelPtr ChatSendbirdChatChannelDetailInfoRepository::groupChannel() {
    if (!groupChannel_) groupChannel_ = channel_ ? asGroupChannel(*channel_) : nullptr;
    return *groupChannel_;
}

// The checks run from the channel to its data text, the current user and the decoding, so the
// first one that fails names the error. No request is made: the completion runs before this method
// returns.
void ChatSendbirdChatChannelDetailInfoRepository::retrieveMembers(MembersCompletion completion) {
    auto group = groupChannel();
    if (!group) return completion(makeError(ChatError::channelNotFound));
    if (!group->data) return completion(makeError(ChatError::groupChannelDataDecodingError));
    auto current = chatCurrentUserId();
    if (!current) return completion(makeError(ChatError::userNotFound));
    auto data = ChatChannelDetailInfoLeagueData::decoded(*group->data);
    if (!data) return completion(makeError(ChatError::leagueDataDecodingError));
    std::vector<ChatChannelDetailInfoChannelMember> members;
    for (const auto& member : group->members) {
        // The current user is left out of the list, even when they are an administrator.
        if (member.userId == *current) continue;
        // The two roles are found independently, so somebody who is the super administrator and
        // also listed in adminIds gets both flags. The sorting then lets the higher role win.
        const bool isAdmin = std::find(data->adminIds.begin(), data->adminIds.end(), member.userId) != data->adminIds.end();
        members.push_back(ChatChannelDetailInfoChannelMember{member.nickname, member.profileURL,
                                                             member.userId == data->superAdminId, isAdmin, member.userId});
    }
    completion(std::move(members));
}

// Looks up channels by the ids of this channel's members and keeps only the league ones.
void ChatSendbirdChatChannelDetailInfoRepository::retrieveSharedChannels(SharedChannelsCompletion completion) {
    auto group = groupChannel();
    if (!group) return completion(makeError(ChatError::channelNotFound));
    services::ChatGroupChannelMembersQuery query;
    // The current user's id is included here, unlike in retrieveMembers.
    for (const auto& member : group->members) query.userIds.push_back(member.userId);
    // The completion moves into the callback because the answer can come after this method has
    // returned. The repository itself is not captured, so the callback does not depend on it still
    // existing.
    services::ChatClient::shared()->loadGroupChannels(
        query, [completion = std::move(completion)](const std::optional<std::vector<services::ChatGroupChannelPtr>>& channels,
                                                    const std::optional<fnd::Error>& error) {
            // The service's own error is replaced by one fixed error, whereas retrieveChannel
            // passes it on.
            if (error || !channels) return completion(makeError(ChatError::getSharedChannelsFailed));
            std::vector<ChatChannelDetailInfoSharedChannel> shared;
            for (const auto& groupChannel : *channels) {
                if (!groupChannel) continue;
                ChatChannel channel(*groupChannel);
                // Also drops the one-to-one channel the screen was opened for, should the query
                // return it, since its type is user.
                if (channel.channelType != ChatChannelType::league) continue;
                shared.push_back(ChatChannelDetailInfoSharedChannel{
                    channel.name, channel.imageUrl ? std::optional(channel.imageUrl->absoluteString()) : std::nullopt,
                    channel.channelURL, channel.channelType});
            }
            completion(std::move(shared));
        });
}

// Works from the given URL alone and never resolves the group channel, so it is usable when this
// repository has none.
void ChatSendbirdChatChannelDetailInfoRepository::retrieveChannel(const std::string& byId, ChannelCompletion completion) {
    services::ChatClient::shared()->getGroupChannel(
        byId, [completion = std::move(completion)](const services::ChatGroupChannelPtr& channel,
                                                   const std::optional<fnd::Error>& error) {
            // A channel that comes counts, whatever came with it.
            if (channel) completion(ChatChannelInterfacePtr(std::make_shared<ChatServiceGroupChannel>(channel)));
            else if (error) completion(*error);
            else completion(chatGenericError());
        });
}

void ChatSendbirdChatChannelDetailInfoRepository::changeMuteOption(bool isMuted, ErrorCompletion completion) {
    auto group = groupChannel();
    if (!group) return completion(makeError(ChatError::channelNotFound));
    // Muting turns push off. Unmuting sets the default option, not whatever option was in force
    // before the muting.
    services::ChatClient::shared()->setMyPushTriggerOption(
        *group, isMuted ? services::ChatPushTriggerOption::off : services::ChatPushTriggerOption::defaultOption,
        std::move(completion));
}

// Needs the channel, a current user and another member, checked in that order, each with its own
// error. The flag is the present state, so true leads to unblockUser.
void ChatSendbirdChatChannelDetailInfoRepository::changeBlockOption(bool isUserBlocked, ErrorCompletion completion) {
    auto group = groupChannel();
    if (!group) return completion(makeError(ChatError::channelNotFound));
    auto current = chatCurrentUserId();
    if (!current) return completion(makeError(ChatError::userNotFound));
    const auto* other = chatDetailOtherMember(*group, *current);
    if (!other) return completion(makeError(ChatError::retrieveChannelMemberFailed));
    if (isUserBlocked) services::ChatClient::shared()->unblockUser(other->userId, std::move(completion));
    else services::ChatClient::shared()->blockUser(other->userId, std::move(completion));
}

// The type is worked out anew from the cached group channel on each call. The fallback to verified
// makes the screen hide what needs a user or a league.
ChatChannelType ChatSendbirdChatChannelDetailInfoRepository::retrieveChannelType() {
    auto group = groupChannel();
    return group ? ChatChannel(*group).channelType : ChatChannelType::verified;
}

std::string ChatSendbirdChatChannelDetailInfoRepository::retrieveChannelName() {
    auto group = groupChannel();
    return group ? ChatChannel(*group).name : std::string();
}

bool ChatSendbirdChatChannelDetailInfoRepository::retrieveMuteOption() {
    auto group = groupChannel();
    return group && ChatChannel(*group).isMuted;
}

// False covers more than a user who is not blocked: it is also the answer without a channel, a
// current user or another member.
bool ChatSendbirdChatChannelDetailInfoRepository::retrieveBlockOption() {
    auto group = groupChannel();
    auto current = chatCurrentUserId();
    if (!group || !current) return false;
    const auto* other = chatDetailOtherMember(*group, *current);
    return other && other->isBlockedByMe;
}

} // namespace drovo
