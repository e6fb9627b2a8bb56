#pragma once
// The chat service's client at the depth start-up and logout use it:
// initialisation, connection of a user (which opens the web socket), the
// current user, the device push token waiting to be registered, push-token
// registration and removal, disconnection (which ends the user's session)
// and closing the web socket alone (which keeps the user); for the chat
// screens the paged collection of the user's group channels and the current
// user's profile and metadata updates. Completions come on the client's own
// queue, on a later turn, once each.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Services/Chat/ChatGroupChannel.hpp"
#include "Platform/Services/Chat/ChatMessageCollection.hpp"
#include "ServicesExport.hpp"

namespace services {

enum class PushTokenRegistrationStatus { success = 0, pending = 1, error = 2 };
// "success", "pending" or "error".
SERVICES_EXPORT const char* toString(PushTokenRegistrationStatus status);

struct ChatInitParams {
    std::string applicationId;
    bool isLocalCachingEnabled = false;
    int logLevel = 0;
    std::optional<std::string> appVersion;
};

class SERVICES_EXPORT ChatClient {
public:
    using Completion = std::function<void(const std::optional<fnd::Error>& error)>;
    using ConnectCompletion = std::function<void(const std::optional<ChatUser>& user, const std::optional<fnd::Error>& error)>;
    using RegistrationCompletion =
        std::function<void(PushTokenRegistrationStatus status, const std::optional<fnd::Error>& error)>;

    virtual ~ChatClient();

    virtual void initialize(const ChatInitParams& params, Completion completion) = 0;
    virtual void connect(const std::string& userId, const std::optional<std::string>& accessToken,
                         ConnectCompletion completion) = 0;
    virtual std::optional<ChatUser> currentUser() const = 0;
    // A device token given while no user was connected, kept until registered.
    virtual std::optional<fnd::Data> pendingPushToken() const = 0;
    // `unique`: the only token of the user (other devices lose theirs).
    virtual void registerDevicePushToken(const fnd::Data& token, bool unique, RegistrationCompletion completion) = 0;
    virtual void unregisterPushToken(const std::optional<fnd::Data>& token, Completion completion) = 0;
    virtual void disconnect(std::function<void()> completion) = 0;
    virtual void disconnectWebSocket(std::function<void()> completion) = 0;

    using MetaDataCompletion = std::function<void(const std::optional<std::map<std::string, std::string>>& metaData,
                                                  const std::optional<fnd::Error>& error)>;
    // A collection over the current user's group channels; none when the
    // client refuses one.
    virtual std::shared_ptr<ChatGroupChannelCollection> createGroupChannelCollection(
        const ChatGroupChannelListQueryParams& params) = 0;
    virtual void updateCurrentUserInfo(const ChatUserUpdateParams& params, Completion completion) = 0;
    // Adds or replaces the entries of the current user's metadata.
    virtual void updateCurrentUserMetaData(const std::map<std::string, std::string>& metaData, MetaDataCompletion completion) = 0;

    // The conversation's side. A client without conversations refuses
    // collections and answers "not available" (on the main queue).
    using SendCompletion = ChatClientSendCompletion;
    // None when the client refuses one.
    virtual std::shared_ptr<ChatMessageCollection> createMessageCollection(const ChatGroupChannel& channel,
                                                                           std::int64_t startingPoint,
                                                                           const ChatMessageListParams& params);
    // The message as it leaves (pending); the completion has it as sent or failed.
    virtual std::optional<ChatBaseMessage> sendUserMessage(const ChatGroupChannel& channel, const std::string& text,
                                                           SendCompletion completion);
    virtual std::optional<ChatBaseMessage> sendFileMessage(const ChatGroupChannel& channel, const ChatFileMessageParams& params,
                                                           SendCompletion completion);
    virtual void deleteMessage(const ChatGroupChannel& channel, std::int64_t messageId, Completion completion);
    virtual void markAsRead(const ChatGroupChannel& channel, Completion completion);

    // The channels' side: creating a group channel, the current user's
    // channels that hold given members, a channel by its URL, the current
    // user's notification setting of a channel, blocking and reporting. A
    // client without them answers "not available" (on the main queue).
    using ChannelCompletion = std::function<void(const ChatGroupChannelPtr& channel, const std::optional<fnd::Error>& error)>;
    using ChannelsCompletion = std::function<void(const std::optional<std::vector<ChatGroupChannelPtr>>& channels,
                                                  const std::optional<fnd::Error>& error)>;
    virtual void createGroupChannel(const ChatGroupChannelCreateParams& params, ChannelCompletion completion);
    virtual void loadGroupChannels(const ChatGroupChannelMembersQuery& query, ChannelsCompletion completion);
    virtual void getGroupChannel(const std::string& channelURL, ChannelCompletion completion);
    virtual void setMyPushTriggerOption(const ChatGroupChannel& channel, ChatPushTriggerOption option, Completion completion);
    virtual void blockUser(const std::string& userId, Completion completion);
    virtual void unblockUser(const std::string& userId, Completion completion);
    virtual void reportUser(const ChatUserReport& report, Completion completion);

    // Safe from any thread.
    static std::shared_ptr<ChatClient> shared();
    // Installs the process-wide instance; null restores a fresh recording one.
    static void setShared(std::shared_ptr<ChatClient> instance);
};

} // namespace services
