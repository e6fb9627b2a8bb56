/*
 * Opens a two-person channel through the shared chat client and reports the connected user's
 * identifier. Both methods start from the client's current user and answer userNotFound without
 * one. In createGroup, failures found before the request reach the completion before the method
 * returns; later results come through the client's callback.
 */
#include "Core/Scenes/Chat/NewChat/ChatCreateNewChatRepository.hpp"

#include "Core/Scenes/Chat/Model/ChatError.hpp"
#include "Core/Scenes/Chat/NewChat/ChatPossibleChatRecipient.hpp"
#include "Platform/Services/ChatClient.hpp"

namespace drovo {

ChatCreateNewChatRepository::~ChatCreateNewChatRepository() = default;

void ChatSendbirdCreateNewChatRepository::createGroup(const std::string& with, CreateCompletion completion) {
    auto client = services::ChatClient::shared();
    auto user = client->currentUser();
    if (!user) {
        if (completion) completion(makeError(ChatError::userNotFound));
        return;
    }
    auto data = UserIds{{user->userId, with}}.encoded();
    if (!data) {
        if (completion) completion(makeError(ChatError::createParametersForNewChannelError));
        return;
    }
    services::ChatGroupChannelCreateParams params;
    params.isDistinct = true;
    params.isSuper = false;
    params.customType = toRaw(ChatSendbirdCustomChannelType::user);
    // The creator comes first, so user "12" writing to "34" gives "GC_1TO1_12_34", and the other
    // way round gives a different name.
    params.name = "GC_1TO1_" + user->userId + "_" + with;
    params.userIds = {user->userId, with};
    params.data = *data;
    // The completion is captured by value because the callback may run after this method has
    // returned. With neither an error nor a channel it still gets a generic error.
    client->createGroupChannel(
        params, [completion](const services::ChatGroupChannelPtr& channel, const std::optional<fnd::Error>& error) {
            if (!completion) return;
            if (error) completion(*error);
            else if (channel) completion(ChatChannelInterfacePtr(std::make_shared<ChatServiceGroupChannel>(channel)));
            else completion(chatGenericError());
        });
}

void ChatSendbirdCreateNewChatRepository::retrieveCurrentUserId(const UserIdCompletion& completion) {
    auto user = services::ChatClient::shared()->currentUser();
    if (!completion) return;
    if (user) completion(user->userId);
    else completion(makeError(ChatError::userNotFound));
}

} // namespace drovo
