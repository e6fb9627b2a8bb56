#pragma once
// The program's chat client when the configuration names a chat service
// ("CHAT_URL"): every call is a small JSON request to that address over the
// HTTP client. A connection trades the user's chat token for the user, who
// becomes current; later calls carry the token. The socket is stood in for
// by polling while it is open: live channel collections fetch the channel
// list, live message collections the messages after their newest one, and
// report what changed to their delegates. Messages being sent come to the
// channel's live collections as pending and are then updated as sent or
// failed. A send whose reply never came (timed out, cut off, unreadable)
// stays pending, and its completion waits, until the service's messages
// tell: there, it is sent; still missing once the service has answered for
// a while, it failed. The same text sent again meanwhile waits with it.
// A conversation opened meanwhile has those messages as its cache; one
// whose first read fails reads again on its polls' beat and, once the
// service answers, reports a gap, so that it is started over.
// Completions and events come on the client's own serial queue.
// Safe from any thread.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Services/ChatClient.hpp"

namespace http {
class URLSession;
}

namespace services {

class SERVICES_EXPORT HttpChatClient : public ChatClient, public std::enable_shared_from_this<HttpChatClient> {
public:
    // The configuration key of the service's address.
    static constexpr const char* configurationKey = "CHAT_URL";

    struct Options {
        // Seconds between two polls of a live collection.
        double pollInterval = 1.0;
        // Seconds a request waits for its reply.
        double requestTimeout = 20;
        // Seconds the service must have answered, without a message whose
        // send's reply never came, before that send counts as failed: what
        // it got before then it has stored or dropped by then.
        double settleSpan = 60;
    };

    // `baseURL`: the service's address, such as "http://127.0.0.1:8080/chat/".
    static std::shared_ptr<HttpChatClient> make(std::string baseURL, Options options);
    static std::shared_ptr<HttpChatClient> make(std::string baseURL) { return make(std::move(baseURL), Options{}); }
    ~HttpChatClient() override;

    void initialize(const ChatInitParams& params, Completion completion) override;
    void connect(const std::string& userId, const std::optional<std::string>& accessToken, ConnectCompletion completion) override;
    std::optional<ChatUser> currentUser() const override;
    std::optional<fnd::Data> pendingPushToken() const override;
    void registerDevicePushToken(const fnd::Data& token, bool unique, RegistrationCompletion completion) override;
    void unregisterPushToken(const std::optional<fnd::Data>& token, Completion completion) override;
    void disconnect(std::function<void()> completion) override;
    void disconnectWebSocket(std::function<void()> completion) override;
    std::shared_ptr<ChatGroupChannelCollection> createGroupChannelCollection(
        const ChatGroupChannelListQueryParams& params) override;
    void updateCurrentUserInfo(const ChatUserUpdateParams& params, Completion completion) override;
    void updateCurrentUserMetaData(const std::map<std::string, std::string>& metaData, MetaDataCompletion completion) override;

    std::shared_ptr<ChatMessageCollection> createMessageCollection(const ChatGroupChannel& channel, std::int64_t startingPoint,
                                                                   const ChatMessageListParams& params) override;
    std::optional<ChatBaseMessage> sendUserMessage(const ChatGroupChannel& channel, const std::string& text,
                                                   SendCompletion completion) override;
    std::optional<ChatBaseMessage> sendFileMessage(const ChatGroupChannel& channel, const ChatFileMessageParams& params,
                                                   SendCompletion completion) override;
    void deleteMessage(const ChatGroupChannel& channel, std::int64_t messageId, Completion completion) override;
    void markAsRead(const ChatGroupChannel& channel, Completion completion) override;

    void createGroupChannel(const ChatGroupChannelCreateParams& params, ChannelCompletion completion) override;
    void loadGroupChannels(const ChatGroupChannelMembersQuery& query, ChannelsCompletion completion) override;
    void getGroupChannel(const std::string& channelURL, ChannelCompletion completion) override;
    void setMyPushTriggerOption(const ChatGroupChannel& channel, ChatPushTriggerOption option, Completion completion) override;
    void blockUser(const std::string& userId, Completion completion) override;
    void unblockUser(const std::string& userId, Completion completion) override;
    void reportUser(const ChatUserReport& report, Completion completion) override;

    dispatch::QueuePtr queue() const { return queue_; }
    bool isWebSocketOpen() const;

    class Channels;
    class Messages;
    struct Impl;

    HttpChatClient(std::string baseURL, Options options);

private:
    friend class Channels;
    friend class Messages;
    std::shared_ptr<Impl> impl_;
    dispatch::QueuePtr queue_;
};

} // namespace services
