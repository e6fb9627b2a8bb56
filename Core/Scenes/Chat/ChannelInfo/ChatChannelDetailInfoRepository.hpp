#pragma once
// The channel information's data: the members of a league group (with their
// roles from the channel's data), the league groups a one-to-one channel's
// two people share, a channel by URL, muting and blocking, and the values
// read at once (type, name, muted, blocked).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Chat/Model/ChatChannel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"

namespace drovo {

// The data text of a league group: {"leagueId", "superAdminId", "adminIds"}, all required.
struct CORE_EXPORT ChatChannelDetailInfoLeagueData {
    std::string leagueId;
    std::string superAdminId;
    std::vector<std::string> adminIds;
    static std::optional<ChatChannelDetailInfoLeagueData> decoded(const std::string& json);
};

struct ChatChannelDetailInfoChannelMember {
    std::string title;
    std::optional<std::string> iconURL;
    bool isSuperAdmin = false;
    bool isAdmin = false;
    std::string id;
    bool operator==(const ChatChannelDetailInfoChannelMember&) const = default;
};

struct ChatChannelDetailInfoSharedChannel {
    std::string title;
    std::optional<std::string> iconURL;
    std::string channelId; // the channel URL
    ChatChannelType channelType = ChatChannelType::league;
    bool operator==(const ChatChannelDetailInfoSharedChannel&) const = default;
};

class CORE_EXPORT ChatChannelDetailInfoRepository {
public:
    using ErrorCompletion = std::function<void(const std::optional<fnd::Error>& error)>;
    using MembersCompletion = std::function<void(const fnd::Result<std::vector<ChatChannelDetailInfoChannelMember>>& result)>;
    using SharedChannelsCompletion =
        std::function<void(const fnd::Result<std::vector<ChatChannelDetailInfoSharedChannel>>& result)>;
    using ChannelCompletion = std::function<void(const fnd::Result<ChatChannelInterfacePtr>& result)>;

    virtual ~ChatChannelDetailInfoRepository();
    // Completions run once, on the chat client's queue.
    virtual void retrieveMembers(MembersCompletion completion) = 0;
    virtual void retrieveSharedChannels(SharedChannelsCompletion completion) = 0;
    virtual void retrieveChannel(const std::string& byId, ChannelCompletion completion) = 0;
    virtual void changeMuteOption(bool isMuted, ErrorCompletion completion) = 0;
    // `isUserBlocked` is the state before: true unblocks, false blocks.
    virtual void changeBlockOption(bool isUserBlocked, ErrorCompletion completion) = 0;
    virtual ChatChannelType retrieveChannelType() = 0;
    virtual std::string retrieveChannelName() = 0;
    virtual bool retrieveMuteOption() = 0;
    virtual bool retrieveBlockOption() = 0;
    virtual ChatChannelInterfacePtr channel() const = 0;
};

// On the chat client, for one channel; the group channel behind it is
// worked out on first use and kept. Without one: type verified, empty name,
// neither muted nor blocked, and channelNotFound for the requests (the fetch
// by URL aside).
class CORE_EXPORT ChatSendbirdChatChannelDetailInfoRepository : public ChatChannelDetailInfoRepository {
public:
    explicit ChatSendbirdChatChannelDetailInfoRepository(ChatChannelInterfacePtr channel);
    ~ChatSendbirdChatChannelDetailInfoRepository() override;

    void retrieveMembers(MembersCompletion completion) override;
    void retrieveSharedChannels(SharedChannelsCompletion completion) override;
    void retrieveChannel(const std::string& byId, ChannelCompletion completion) override;
    void changeMuteOption(bool isMuted, ErrorCompletion completion) override;
    void changeBlockOption(bool isUserBlocked, ErrorCompletion completion) override;
    ChatChannelType retrieveChannelType() override;
    std::string retrieveChannelName() override;
    bool retrieveMuteOption() override;
    bool retrieveBlockOption() override;
    ChatChannelInterfacePtr channel() const override { return channel_; }

    services::ChatGroupChannelPtr groupChannel();

private:
    ChatChannelInterfacePtr channel_;
    std::optional<services::ChatGroupChannelPtr> groupChannel_;
};

} // namespace drovo
