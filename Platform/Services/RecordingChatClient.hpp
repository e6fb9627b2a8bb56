#pragma once
// A chat client whose answers the test gives: initialisation, connection,
// registration and removal of push tokens answer as scripted ahead, or are
// held until the test releases them, in any order. A successful connection
// makes its user current and opens the web socket; closing the socket keeps
// the user; disconnecting clears it at once. Registering while no user is
// connected answers pending and keeps the token pending; with a user it
// answers as scripted, and a success clears the pending token. Completions
// come on the callback queue (the client's own serial queue unless the test
// sets another), once each, never inline. Only an instance owned by a
// shared_ptr releases held calls. Safe from any thread.
//
// The chat screens' side: seeded users (a connection makes the seeded user
// of its identifier current, with nickname, profile URL and metadata),
// seeded group channels that every collection pages through in seeding
// order (page size from the query), scripted or held page loads, profile and
// metadata updates (applied to the current user on success), and events
// raised by the test, which reach the delegates of live collections only
// (not disposed, still owned by the application).
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Services/Chat/RecordingChatMessages.hpp"
#include "Platform/Services/ChatClient.hpp"
#include "Platform/Services/HeldCalls.hpp"

namespace services {

class SERVICES_EXPORT RecordingChatClient : public ChatClient, public std::enable_shared_from_this<RecordingChatClient> {
public:
    struct ConnectCall {
        std::string userId;
        std::optional<std::string> accessToken;
    };
    struct RegistrationCall {
        fnd::Data token;
        bool unique = false;
    };
    struct RegistrationAnswer {
        PushTokenRegistrationStatus status = PushTokenRegistrationStatus::success;
        std::optional<fnd::Error> error;
    };

    RecordingChatClient();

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

    // The conversations (RecordingChatMessages): messages, collections, sends.
    std::shared_ptr<ChatMessageCollection> createMessageCollection(const ChatGroupChannel& channel, std::int64_t startingPoint,
                                                                   const ChatMessageListParams& params) override;
    std::optional<ChatBaseMessage> sendUserMessage(const ChatGroupChannel& channel, const std::string& text,
                                                   SendCompletion completion) override;
    std::optional<ChatBaseMessage> sendFileMessage(const ChatGroupChannel& channel, const ChatFileMessageParams& params,
                                                   SendCompletion completion) override;
    void deleteMessage(const ChatGroupChannel& channel, std::int64_t messageId, Completion completion) override;
    void markAsRead(const ChatGroupChannel& channel, Completion completion) override;
    RecordingChatMessages& conversations() { return *conversations_; }

    // The channels' side (Chat/RecordingChatChannels.cpp): a distinct
    // creation hands back the seeded channel with exactly those members, any
    // other adds a channel to the seeds; queries and fetches read the seeds;
    // the push trigger and blocks change the seeds (new snapshots).
    void createGroupChannel(const ChatGroupChannelCreateParams& params, ChannelCompletion completion) override;
    void loadGroupChannels(const ChatGroupChannelMembersQuery& query, ChannelsCompletion completion) override;
    void getGroupChannel(const std::string& channelURL, ChannelCompletion completion) override;
    void setMyPushTriggerOption(const ChatGroupChannel& channel, ChatPushTriggerOption option, Completion completion) override;
    void blockUser(const std::string& userId, Completion completion) override;
    void unblockUser(const std::string& userId, Completion completion) override;
    void reportUser(const ChatUserReport& report, Completion completion) override;

    enum class ChannelOperation {
        createGroupChannel,
        loadGroupChannels,
        getGroupChannel,
        setPushTrigger,
        block,
        unblock,
        report
    };
    struct PushTriggerCall {
        std::string channelURL;
        ChatPushTriggerOption option = ChatPushTriggerOption::defaultOption;
    };
    // Later calls of the kind fail with the error (none: answer normally);
    // `withChannel`: a creation or fetch still hands its channel along.
    void scriptChannelOperationError(ChannelOperation operation, std::optional<fnd::Error> error, bool withChannel = false);
    // Later calls of the kind wait for heldChannelOperations() (an error or none).
    void holdChannelOperations(ChannelOperation operation, bool hold);
    HeldCalls<ChannelOperation, std::optional<fnd::Error>>& heldChannelOperations() { return channelOperations_; }
    std::vector<ChatGroupChannelCreateParams> createGroupChannelCalls() const;
    std::vector<ChatGroupChannelMembersQuery> channelQueryCalls() const;
    std::vector<std::string> getChannelCalls() const;
    std::vector<PushTriggerCall> pushTriggerCalls() const;
    std::vector<std::string> blockCalls() const;
    std::vector<std::string> unblockCalls() const;
    std::vector<ChatUserReport> reportCalls() const;
    // The seeded channel of that URL as it stands now.
    ChatGroupChannelPtr seededChannel(const std::string& channelURL) const;

    struct LoadMoreAnswer {
        // None: the collection's next seeded page.
        std::optional<std::vector<ChatGroupChannelPtr>> page;
        std::optional<fnd::Error> error;
    };
    struct LoadMoreCall {
        std::size_t collection = 0; // creation order
        std::size_t offset = 0;     // channels answered before this call
    };

    // -- Seeded state --
    void seedUser(ChatUser user);
    void seedChannels(std::vector<ChatGroupChannelPtr> channels);
    // A current user without a connection (none: no user).
    void setCurrentUser(std::optional<ChatUser> user);
    // Later successful connections answer without a user and make none current.
    void setConnectAnswersWithoutUser(bool withoutUser);
    // Refuse later collections (createGroupChannelCollection answers none).
    void setRefusesCollections(bool refuses);
    void setCallbackQueue(dispatch::QueuePtr queue);

    // -- Scripts: every later call of the kind answers this; none holds again --
    // Page loads answer the next page unless scripted: an error, or held.
    void scriptLoadMoreError(std::optional<fnd::Error> error);
    void holdLoadMore(bool hold);
    void scriptUpdateUserInfo(std::optional<std::optional<fnd::Error>> answer);
    void scriptUpdateMetaData(std::optional<std::optional<fnd::Error>> answer);

    // -- Events, to live collections --
    void raiseChannelsAdded(std::vector<ChatGroupChannelPtr> channels, std::string source = "event");
    void raiseChannelsUpdated(std::vector<ChatGroupChannelPtr> channels, std::string source = "event");
    void raiseChannelsDeleted(std::vector<std::string> channelURLs, std::string source = "event");

    // -- Scripts: every later call of the kind answers this; none holds again --
    void scriptInitialize(std::optional<std::optional<fnd::Error>> answer);
    void scriptConnect(std::optional<std::optional<fnd::Error>> answer);
    // For registrations made while a user is connected.
    void scriptRegistration(std::optional<RegistrationAnswer> answer);
    void scriptUnregister(std::optional<std::optional<fnd::Error>> answer);

    // -- Held calls (answers: an error or none) --
    HeldCalls<ChatInitParams, std::optional<fnd::Error>>& heldInitializations() { return initializations_; }
    HeldCalls<ConnectCall, std::optional<fnd::Error>>& heldConnections() { return connections_; }
    HeldCalls<RegistrationCall, RegistrationAnswer>& heldRegistrations() { return registrations_; }
    HeldCalls<std::optional<fnd::Data>, std::optional<fnd::Error>>& heldUnregistrations() { return unregistrations_; }
    HeldCalls<LoadMoreCall, LoadMoreAnswer>& heldLoadMores() { return loadMores_; }
    HeldCalls<ChatUserUpdateParams, std::optional<fnd::Error>>& heldUserInfoUpdates() { return userInfoUpdates_; }
    HeldCalls<std::map<std::string, std::string>, std::optional<fnd::Error>>& heldMetaDataUpdates() { return metaDataUpdates_; }

    // -- What the application did --
    std::vector<ChatInitParams> initializeCalls() const;
    std::vector<ConnectCall> connectCalls() const;
    std::vector<RegistrationCall> registrationCalls() const;
    std::vector<std::optional<fnd::Data>> unregisterCalls() const;
    std::size_t disconnectCount() const;
    std::size_t webSocketCloseCount() const;
    bool isWebSocketOpen() const;
    std::vector<ChatGroupChannelListQueryParams> collectionCalls() const;
    std::vector<LoadMoreCall> loadMoreCalls() const;
    std::vector<ChatUserUpdateParams> userInfoCalls() const;
    std::vector<std::map<std::string, std::string>> metaDataCalls() const;
    // Collections made and neither disposed nor released.
    std::size_t liveCollectionCount() const;

    dispatch::QueuePtr queue() const;

    class Collection;

private:
    friend class Collection;
    void loadMore(const std::shared_ptr<Collection>& collection, ChatGroupChannelCollection::LoadCompletion completion);
    void finishLoadMore(const std::shared_ptr<Collection>& collection, const LoadMoreAnswer& answer,
                        const ChatGroupChannelCollection::LoadCompletion& completion);
    template <class Deliver>
    void raise(Deliver deliver);
    // Runs `finish` now, with the scripted error, or when the held call is released.
    void runChannelOperation(ChannelOperation operation,
                             std::function<void(const std::optional<fnd::Error>& error, bool withChannel)> finish);
    // Replaces every seeded channel for which `change` answers true (it edits a copy).
    void changeSeededChannels(const std::function<bool(ChatGroupChannel& channel)>& change);

    void finishConnect(const ConnectCall& call, const std::optional<fnd::Error>& error, const ConnectCompletion& completion);
    void finishRegistration(const RegistrationAnswer& answer, const RegistrationCompletion& completion);
    void post(std::function<void()> work) const;

    mutable std::mutex mutex_;
    std::optional<ChatUser> user_;
    std::optional<fnd::Data> pendingToken_;
    bool socketOpen_ = false;
    std::optional<std::optional<fnd::Error>> initializeScript_, connectScript_, unregisterScript_;
    std::optional<RegistrationAnswer> registrationScript_;
    std::vector<ChatInitParams> initializeCalls_;
    std::vector<ConnectCall> connectCalls_;
    std::vector<RegistrationCall> registrationCalls_;
    std::vector<std::optional<fnd::Data>> unregisterCalls_;
    std::size_t disconnects_ = 0, socketCloses_ = 0;
    HeldCalls<ChatInitParams, std::optional<fnd::Error>> initializations_;
    HeldCalls<ConnectCall, std::optional<fnd::Error>> connections_;
    HeldCalls<RegistrationCall, RegistrationAnswer> registrations_;
    HeldCalls<std::optional<fnd::Data>, std::optional<fnd::Error>> unregistrations_;
    std::map<std::string, ChatUser> users_;
    std::vector<ChatGroupChannelPtr> seededChannels_;
    bool connectWithoutUser_ = false, refusesCollections_ = false, holdLoadMore_ = false;
    std::optional<fnd::Error> loadMoreError_;
    std::optional<std::optional<fnd::Error>> userInfoScript_, metaDataScript_;
    std::vector<ChatGroupChannelListQueryParams> collectionCalls_;
    std::vector<LoadMoreCall> loadMoreCalls_;
    std::vector<ChatUserUpdateParams> userInfoCalls_;
    std::vector<std::map<std::string, std::string>> metaDataCalls_;
    std::vector<std::weak_ptr<Collection>> collections_;
    HeldCalls<LoadMoreCall, LoadMoreAnswer> loadMores_;
    HeldCalls<ChatUserUpdateParams, std::optional<fnd::Error>> userInfoUpdates_;
    HeldCalls<std::map<std::string, std::string>, std::optional<fnd::Error>> metaDataUpdates_;
    // Its own lock: answers are posted while the state's lock is held.
    mutable std::mutex queueMutex_;
    dispatch::QueuePtr queue_;
    std::shared_ptr<RecordingChatMessages> conversations_;
    struct ChannelOperationScript {
        std::optional<fnd::Error> error;
        bool withChannel = false;
        bool hold = false;
    };
    std::map<ChannelOperation, ChannelOperationScript> channelScripts_;
    HeldCalls<ChannelOperation, std::optional<fnd::Error>> channelOperations_;
    std::vector<ChatGroupChannelCreateParams> createCalls_;
    std::vector<ChatGroupChannelMembersQuery> queryCalls_;
    std::vector<std::string> getChannelCalls_, blockCalls_, unblockCalls_;
    std::vector<PushTriggerCall> pushTriggerCalls_;
    std::vector<ChatUserReport> reportCalls_;
    std::size_t createdChannels_ = 0;
};

} // namespace services
