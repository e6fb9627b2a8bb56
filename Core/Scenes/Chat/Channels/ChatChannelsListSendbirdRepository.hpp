#pragma once
// The user's channels from the chat service: every list the collection
// manager publishes, without channels whose custom type is empty, as
// channels in this order: verified first, then by last message (newest
// first), then channels without messages by name (code points after NFC,
// case-sensitive); the sort is stable.
#include <memory>

#include "Core/Scenes/Chat/Channels/ChatChannelsRepository.hpp"

namespace drovo {

class ChatGroupChannelCollectionManager;

class CORE_EXPORT ChatChannelsListSendbirdRepository : public ChatChannelsRepository,
                                                       public std::enable_shared_from_this<ChatChannelsListSendbirdRepository> {
public:
    static constexpr const char* logFile =
        "Core/Scenes/Chat/Scenes/ChatChannelsList/Repositories/Channels/ChatChannelsListSendbirdRepository";

    static std::shared_ptr<ChatChannelsListSendbirdRepository> make();
    ~ChatChannelsListSendbirdRepository() override;

    rx::BehaviorRelay<std::vector<ChatChannel>> channels() const override;
    void setChannels(std::vector<ChatChannel> channels);
    void loadChannels() override;
    void retrieveChannel(const std::string& byId, std::function<void(ChatChannelInterfacePtr channel)> completion) override;
    void retrieveCurrentUserInformation(const UserInformationCompletion& completion) override;

    const std::shared_ptr<ChatGroupChannelCollectionManager>& collectionManager() const;

    // The list's order and filter on converted channels (the binding's steps 1 to 3).
    static std::vector<ChatChannel> sortedChannels(std::vector<ChatChannel> channels);

private:
    ChatChannelsListSendbirdRepository();
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
