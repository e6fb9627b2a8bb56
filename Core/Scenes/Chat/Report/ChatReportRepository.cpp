/*
 * Resolves the channel to its group form, picks the member who is not the current user and hands
 * that id to the chat client; a missing channel or member ends in an error before any request.
 */
#include "Core/Scenes/Chat/Report/ChatReportRepository.hpp"

#include "Core/Scenes/Chat/Model/ChatError.hpp"
#include "Platform/Services/ChatClient.hpp"

namespace drovo {

ChatReportRepository::~ChatReportRepository() = default;

services::ChatGroupChannelPtr ChatSendbirdChatReportRepository::groupChannel() {
    // The optional tells "not looked up yet" from "looked up, no group channel", so a null result
    // is kept too and the conversion runs once.
    if (!groupChannel_) groupChannel_ = channel ? asGroupChannel(*channel) : nullptr;
    return *groupChannel_;
}

void ChatSendbirdChatReportRepository::sendReport(ChatReportCase reportCase, const std::string& description,
                                                  Completion completion) {
    auto group = groupChannel();
    if (!group) return completion(makeError(ChatError::channelNotFound));
    auto current = chatCurrentUserId();
    const services::ChatUser* reported = nullptr;
    // With three members, or without a current user id, the search is skipped and reported stays
    // null.
    if (group->members.size() == 2 && current)
        for (const auto& member : group->members)
            if (member.userId != *current) {
                reported = &member;
                break;
            }
    if (!reported) return completion(makeError(ChatError::retrieveChannelMemberFailed));
    services::ChatClient::shared()->reportUser(
        services::ChatUserReport{group->channelURL, reported->userId, categoryNumber(reportCase), description},
        std::move(completion));
}

} // namespace drovo
