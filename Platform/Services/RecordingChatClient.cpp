/*
 * Answers chat calls from state and scripts held in memory. A call is first recorded under mutex_,
 * together with a copy of its script; after the lock is released it is either answered at once or
 * parked in a HeldCalls list whose callback runs the same finishing step. That step changes the
 * user, socket, token or paging offset, then posts the completion to the callback queue.
 * Collections page through the client's seeded channels and keep only a weak link back to it,
 * while the client in turn keeps weak links to them for raising events. Message calls are
 * forwarded to the conversations object.
 */
#include "Platform/Services/RecordingChatClient.hpp"

#include <algorithm>

#include "Platform/Services/ServiceError.hpp"

namespace services {

// A collection over the client's seeded channels; what it answered so far
// is its offset into them.
class RecordingChatClient::Collection : public ChatGroupChannelCollection,
                                        public std::enable_shared_from_this<RecordingChatClient::Collection> {
public:
    // A limit of 0 becomes a page size of 1. With empty pages the offset would never advance, and
    // hasNext() would stay true for a caller that loads until it ends.
    Collection(std::weak_ptr<RecordingChatClient> client, std::size_t index, std::size_t pageSize)
        : client_(std::move(client)), index_(index), pageSize_(std::max<std::size_t>(pageSize, 1)) {}

    bool hasNext() const override {
        auto client = client_.lock();
        // isDisposed() takes and releases the collection's own lock before the client's is taken
        // below, so the two are not nested here.
        if (!client || isDisposed()) return false;
        // Never the collection's lock inside the client's: events take them the other way.
        std::lock_guard clientLock(client->mutex_);
        return offset_ < client->seededChannels_.size();
    }
    void loadMore(LoadCompletion completion) override {
        // Once the client is gone the completion is dropped without being called.
        // shared_from_this() needs the collection to be owned by a shared_ptr, as
        // createGroupChannelCollection makes it.
        if (auto client = client_.lock()) client->loadMore(shared_from_this(), std::move(completion));
    }
    void setDelegate(std::weak_ptr<ChatGroupChannelCollectionDelegate> delegate) override {
        std::lock_guard lock(mutex_);
        delegate_ = std::move(delegate);
    }
    void dispose() override {
        std::lock_guard lock(mutex_);
        // Final: nothing in this class sets it back, and a delegate set afterwards is stored but
        // liveDelegate() still answers null.
        disposed_ = true;
        delegate_.reset();
    }
    bool isDisposed() const {
        std::lock_guard lock(mutex_);
        return disposed_;
    }
    // Hands out a strong pointer, so the delegate stays alive through the call made on it after
    // the lock is released.
    std::shared_ptr<ChatGroupChannelCollectionDelegate> liveDelegate() const {
        std::lock_guard lock(mutex_);
        return disposed_ ? nullptr : delegate_.lock();
    }

    // Weak, so a collection the application still holds does not keep the client alive.
    std::weak_ptr<RecordingChatClient> client_;
    // Position in the client's collections_ at creation; LoadMoreCall reports it so a test can
    // tell which collection asked.
    const std::size_t index_;
    const std::size_t pageSize_;
    mutable std::mutex mutex_;
    std::size_t offset_ = 0; // guarded by the client's mutex
    bool disposed_ = false;
    std::weak_ptr<ChatGroupChannelCollectionDelegate> delegate_;
};

RecordingChatClient::RecordingChatClient()
    : queue_(dispatch::Queue::makeSerial("services.chat")),
      // The client outlives its conversations object, which posts only while it lives.
      conversations_(std::make_shared<RecordingChatMessages>([this](std::function<void()> work) { post(std::move(work)); })) {}

std::shared_ptr<ChatMessageCollection> RecordingChatClient::createMessageCollection(const ChatGroupChannel& channel,
                                                                                    std::int64_t startingPoint,
                                                                                    const ChatMessageListParams& params) {
    return conversations_->createCollection(channel, startingPoint, params);
}

namespace {
ChatBaseMessage recordingOutgoing(const std::optional<ChatUser>& sender, std::string requestId) {
    ChatBaseMessage message;
    message.requestId = std::move(requestId);
    // The clock's reading is scaled by 1000 and the fraction cut off: 12.3456 becomes 12345.
    message.createdAt = static_cast<std::int64_t>(dispatch::Clock::now() * 1000);
    message.sender = sender;
    return message;
}
} // namespace

std::optional<ChatBaseMessage> RecordingChatClient::sendUserMessage(const ChatGroupChannel& channel, const std::string& text,
                                                                    SendCompletion completion) {
    auto message = recordingOutgoing(currentUser(), conversations_->nextRequestId());
    message.kind = ChatMessageKind::user;
    message.message = text;
    // The record copies the request identifier before the message is moved away on the next line,
    // so the recorded call and the message carry the same one.
    RecordingChatMessages::SendCall call{channel.channelURL, message.requestId, text, std::nullopt};
    return conversations_->send(channel, std::move(call), std::move(message), std::move(completion));
}

std::optional<ChatBaseMessage> RecordingChatClient::sendFileMessage(const ChatGroupChannel& channel,
                                                                    const ChatFileMessageParams& params,
                                                                    SendCompletion completion) {
    auto message = recordingOutgoing(currentUser(), conversations_->nextRequestId());
    message.kind = ChatMessageKind::file;
    message.customType = params.customType;
    message.data = params.data;
    message.mimeType = params.mimeType;
    ChatFileMessage file;
    file.data = params.data;
    // One thumbnail per requested size, in order, all with the same URL built from the request
    // identifier. No sizes gives a file without thumbnails.
    for (const auto& size : params.thumbnailSizes)
        file.thumbnails.push_back(
            ChatThumbnail{"https://chat.invalid/thumbnails/" + message.requestId, ChatSize{size.width, size.height}});
    message.file = file;
    RecordingChatMessages::SendCall call{channel.channelURL, message.requestId, std::nullopt, params};
    return conversations_->send(channel, std::move(call), std::move(message), std::move(completion));
}

void RecordingChatClient::deleteMessage(const ChatGroupChannel& channel, std::int64_t messageId, Completion completion) {
    conversations_->deleteMessage(channel, messageId, std::move(completion));
}

void RecordingChatClient::markAsRead(const ChatGroupChannel& channel, Completion completion) {
    conversations_->markAsRead(channel, std::move(completion));
}

// Returns a copy of the pointer, so a queue swapped in by setCallbackQueue affects later posts and
// leaves work already queued where it is.
dispatch::QueuePtr RecordingChatClient::queue() const {
    std::lock_guard lock(queueMutex_);
    return queue_;
}

void RecordingChatClient::post(std::function<void()> work) const { queue()->async(std::move(work)); }

void RecordingChatClient::initialize(const ChatInitParams& params, Completion completion) {
    // Holds the client weakly because a held call is stored inside the client itself; a strong
    // pointer here would be a cycle that keeps both alive. If the client is gone by the time of
    // the answer, the completion is not called.
    auto deliver = [weak = weak_from_this(), completion = std::move(completion)](std::optional<fnd::Error> error) {
        auto self = weak.lock();
        if (self && completion) self->post([completion, error] { completion(error); });
    };
    // Two levels of optional: the outer one says whether an answer is scripted, the inner one
    // whether that answer is an error. Outer empty holds the call, outer set with an empty inner
    // succeeds, and both set fails with that error. The connect, unregister, user info and
    // metadata scripts read the same way.
    std::optional<std::optional<fnd::Error>> scripted;
    {
        std::lock_guard lock(mutex_);
        initializeCalls_.push_back(params);
        scripted = initializeScript_;
    }
    if (scripted) deliver(*scripted);
    else initializations_.hold(params, std::move(deliver));
}

// Shared end of scripted and held connections; takes mutex_ itself, so callers must have released
// it. An error leaves the current user and the socket state untouched and answers without a user.
void RecordingChatClient::finishConnect(const ConnectCall& call, const std::optional<fnd::Error>& error,
                                        const ConnectCompletion& completion) {
    std::optional<ChatUser> user;
    if (!error) {
        std::lock_guard lock(mutex_);
        // Still a success: the socket opens below, but any earlier current user is cleared.
        if (connectWithoutUser_) {
            user_.reset();
        } else {
            auto seeded = users_.find(call.userId);
            // With only "u1" seeded, connecting as "u1" brings its seeded profile, while "u2"
            // becomes a user with an identifier and otherwise empty fields.
            user_ = seeded != users_.end() ? seeded->second : ChatUser{call.userId, {}, {}, {}};
        }
        socketOpen_ = true;
        // Copied under the lock, so the completion reports the user this connection set even if a
        // disconnect follows before it runs.
        user = user_;
    }
    if (completion) post([completion, user, error] { completion(user, error); });
}

void RecordingChatClient::connect(const std::string& userId, const std::optional<std::string>& accessToken,
                                  ConnectCompletion completion) {
    ConnectCall call{userId, accessToken};
    std::optional<std::optional<fnd::Error>> scripted;
    {
        std::lock_guard lock(mutex_);
        connectCalls_.push_back(call);
        scripted = connectScript_;
    }
    // The outcome takes effect when it is answered, as a connection finishing.
    if (scripted) {
        finishConnect(call, *scripted, completion);
        return;
    }
    // The call is captured as well as recorded, because the user is looked up by its identifier
    // only on release. A user seeded while the connection is held is therefore found.
    connections_.hold(call, [weak = weak_from_this(), call, completion = std::move(completion)](std::optional<fnd::Error> error) {
        if (auto self = weak.lock()) self->finishConnect(call, error, completion);
    });
}

std::optional<ChatUser> RecordingChatClient::currentUser() const {
    std::lock_guard lock(mutex_);
    return user_;
}

std::optional<fnd::Data> RecordingChatClient::pendingPushToken() const {
    std::lock_guard lock(mutex_);
    return pendingToken_;
}

void RecordingChatClient::finishRegistration(const RegistrationAnswer& answer, const RegistrationCompletion& completion) {
    // Both conditions count: a success status that comes with an error keeps the pending token.
    // Whatever token is pending is cleared, without comparing it to the one registered.
    if (answer.status == PushTokenRegistrationStatus::success && !answer.error) {
        std::lock_guard lock(mutex_);
        pendingToken_.reset();
    }
    if (completion) post([completion, answer] { completion(answer.status, answer.error); });
}

void RecordingChatClient::registerDevicePushToken(const fnd::Data& token, bool unique, RegistrationCompletion completion) {
    RegistrationCall call{token, unique};
    std::optional<RegistrationAnswer> scripted;
    {
        std::lock_guard lock(mutex_);
        registrationCalls_.push_back(call);
        // Decided under the same lock that stores the token, so a connection cannot finish in
        // between. This branch comes before the script is read: without a user the answer is
        // pending even when a registration is scripted. finishConnect leaves the token alone, so
        // it stays pending until a registration succeeds.
        if (!user_) {
            // Nobody to register it for yet: kept until a user connects.
            pendingToken_ = token;
            if (completion) post([completion] { completion(PushTokenRegistrationStatus::pending, std::nullopt); });
            return;
        }
        scripted = registrationScript_;
    }
    if (scripted) {
        finishRegistration(*scripted, completion);
        return;
    }
    registrations_.hold(call, [weak = weak_from_this(), completion = std::move(completion)](RegistrationAnswer answer) {
        if (auto self = weak.lock()) self->finishRegistration(answer, completion);
    });
}

void RecordingChatClient::unregisterPushToken(const std::optional<fnd::Data>& token, Completion completion) {
    // Only the completion is delivered; removing a token, even successfully, does not touch
    // pendingToken_.
    auto deliver = [weak = weak_from_this(), completion = std::move(completion)](std::optional<fnd::Error> error) {
        auto self = weak.lock();
        if (self && completion) self->post([completion, error] { completion(error); });
    };
    std::optional<std::optional<fnd::Error>> scripted;
    {
        std::lock_guard lock(mutex_);
        unregisterCalls_.push_back(token);
        scripted = unregisterScript_;
    }
    if (scripted) deliver(*scripted);
    else unregistrations_.hold(token, std::move(deliver));
}

void RecordingChatClient::disconnect(std::function<void()> completion) {
    {
        std::lock_guard lock(mutex_);
        // Counted even when nobody is connected.
        ++disconnects_;
        user_.reset();
        socketOpen_ = false;
    }
    if (completion) post(std::move(completion));
}

void RecordingChatClient::disconnectWebSocket(std::function<void()> completion) {
    {
        std::lock_guard lock(mutex_);
        ++socketCloses_;
        socketOpen_ = false;
    }
    if (completion) post(std::move(completion));
}

void RecordingChatClient::scriptInitialize(std::optional<std::optional<fnd::Error>> answer) {
    // Replaces the script for calls made from now on. Calls already held keep waiting for their
    // release and do not see it.
    std::lock_guard lock(mutex_);
    initializeScript_ = std::move(answer);
}

void RecordingChatClient::scriptConnect(std::optional<std::optional<fnd::Error>> answer) {
    std::lock_guard lock(mutex_);
    connectScript_ = std::move(answer);
}

void RecordingChatClient::scriptRegistration(std::optional<RegistrationAnswer> answer) {
    std::lock_guard lock(mutex_);
    registrationScript_ = std::move(answer);
}

void RecordingChatClient::scriptUnregister(std::optional<std::optional<fnd::Error>> answer) {
    std::lock_guard lock(mutex_);
    unregisterScript_ = std::move(answer);
}

std::vector<ChatInitParams> RecordingChatClient::initializeCalls() const {
    // The list is copied under the lock, so a test can read it while further calls are being
    // recorded.
    std::lock_guard lock(mutex_);
    return initializeCalls_;
}

std::vector<RecordingChatClient::ConnectCall> RecordingChatClient::connectCalls() const {
    std::lock_guard lock(mutex_);
    return connectCalls_;
}

std::vector<RecordingChatClient::RegistrationCall> RecordingChatClient::registrationCalls() const {
    std::lock_guard lock(mutex_);
    return registrationCalls_;
}

std::vector<std::optional<fnd::Data>> RecordingChatClient::unregisterCalls() const {
    std::lock_guard lock(mutex_);
    return unregisterCalls_;
}

std::size_t RecordingChatClient::disconnectCount() const {
    std::lock_guard lock(mutex_);
    return disconnects_;
}

std::size_t RecordingChatClient::webSocketCloseCount() const {
    std::lock_guard lock(mutex_);
    return socketCloses_;
}

bool RecordingChatClient::isWebSocketOpen() const {
    std::lock_guard lock(mutex_);
    return socketOpen_;
}

std::shared_ptr<ChatGroupChannelCollection> RecordingChatClient::createGroupChannelCollection(
    const ChatGroupChannelListQueryParams& params) {
    std::lock_guard lock(mutex_);
    // Recorded before the refusal, so a refused request shows up here but takes no index. Requests
    // made, refused and made give three recorded calls and collections 0 and 1.
    collectionCalls_.push_back(params);
    if (refusesCollections_) return nullptr;
    auto collection = std::make_shared<Collection>(weak_from_this(), collections_.size(), params.limit);
    // Stored as a weak pointer: the returned shared_ptr is the application's, and dropping it ends
    // the collection and its events.
    collections_.push_back(collection);
    return collection;
}

void RecordingChatClient::loadMore(const std::shared_ptr<Collection>& collection,
                                   ChatGroupChannelCollection::LoadCompletion completion) {
    LoadMoreCall call;
    bool hold = false;
    std::optional<fnd::Error> error;
    {
        // offset_ belongs to the client's mutex, so it is read here together with recording the
        // call.
        std::lock_guard lock(mutex_);
        call = LoadMoreCall{collection->index_, collection->offset_};
        loadMoreCalls_.push_back(call);
        hold = holdLoadMore_;
        error = loadMoreError_;
    }
    // Checked after the client's lock is released. The call has been recorded by then, and a
    // disposed collection gets its error at once even while loads are being held.
    if (collection->isDisposed()) {
        finishLoadMore(collection, LoadMoreAnswer{std::vector<ChatGroupChannelPtr>{}, ServiceError::notAvailable("Chat")},
                       completion);
        return;
    }
    // Holding wins over a scripted error, since the release supplies the answer. The callback
    // keeps the collection alive, so it still counts in liveCollectionCount() until the load is
    // released, unless it is disposed.
    if (hold) {
        loadMores_.hold(call, [weak = weak_from_this(), collection, completion = std::move(completion)](LoadMoreAnswer answer) {
            if (auto self = weak.lock()) self->finishLoadMore(collection, answer, completion);
        });
        return;
    }
    finishLoadMore(collection, LoadMoreAnswer{std::nullopt, error}, completion);
}

// The seeded page is cut when the load finishes, not when it was asked for. Two loads held at
// offset 0 with page size 2 both record offset 0; the first released gets channels 0 and 1, the
// second 2 and 3.
void RecordingChatClient::finishLoadMore(const std::shared_ptr<Collection>& collection, const LoadMoreAnswer& answer,
                                         const ChatGroupChannelCollection::LoadCompletion& completion) {
    std::optional<std::vector<ChatGroupChannelPtr>> page;
    // An error answers without a page and leaves the offset, so the next load without an error
    // gets the page this one would have had.
    if (!answer.error) {
        if (answer.page) {
            // A page supplied by the test does not move the offset; seeded paging later goes on
            // from where it stood.
            page = answer.page;
        } else {
            std::lock_guard lock(mutex_);
            // Five channels with page size 2 give [0,2), [2,4), [4,5) and then empty pages.
            // Clamping the start matters when seedChannels() shrinks the list: offset 4 over three
            // channels gives begin and end 3, an empty page instead of iterators past the end.
            const auto begin = std::min(collection->offset_, seededChannels_.size());
            const auto end = std::min(begin + collection->pageSize_, seededChannels_.size());
            page = std::vector<ChatGroupChannelPtr>(seededChannels_.begin() + static_cast<std::ptrdiff_t>(begin),
                                                    seededChannels_.begin() + static_cast<std::ptrdiff_t>(end));
            collection->offset_ = end;
        }
    }
    if (completion) post([completion, page, error = answer.error] { completion(page, error); });
}

void RecordingChatClient::updateCurrentUserInfo(const ChatUserUpdateParams& params, Completion completion) {
    std::optional<std::optional<fnd::Error>> scripted;
    {
        std::lock_guard lock(mutex_);
        userInfoCalls_.push_back(params);
        scripted = userInfoScript_;
    }
    // Applies the change when the answer arrives, so a held update acts on whoever is the current
    // user at release.
    auto deliver = [weak = weak_from_this(), params, completion = std::move(completion)](std::optional<fnd::Error> error) {
        auto self = weak.lock();
        if (!self) return;
        {
            std::lock_guard lock(self->mutex_);
            // A disconnect while the update was held leaves no user to change, which turns a
            // success into an error; it also guards the dereferences of user_ below.
            if (!error && !self->user_) error = ServiceError::notAvailable("Chat");
            if (!error) {
                if (params.nickname) self->user_->nickname = *params.nickname;
                // The image itself is not kept, only a made-up URL ending in the number of updates
                // recorded so far. With three recorded the name is 3.jpg, so a later update yields
                // a different URL.
                if (params.profileImage)
                    self->user_->profileURL = "https://chat.invalid/profiles/" + self->user_->userId + "/" +
                                              std::to_string(self->userInfoCalls_.size()) + ".jpg";
                // Written back to the seeds, so connecting again with the same identifier brings
                // the updated profile. A user who was never seeded becomes seeded here.
                self->users_[self->user_->userId] = *self->user_;
            }
        }
        if (completion) self->post([completion, error] { completion(error); });
    };
    if (scripted) deliver(*scripted);
    else userInfoUpdates_.hold(params, std::move(deliver));
}

void RecordingChatClient::updateCurrentUserMetaData(const std::map<std::string, std::string>& metaData,
                                                    MetaDataCompletion completion) {
    std::optional<std::optional<fnd::Error>> scripted;
    {
        std::lock_guard lock(mutex_);
        metaDataCalls_.push_back(metaData);
        scripted = metaDataScript_;
    }
    auto deliver = [weak = weak_from_this(), metaData, completion = std::move(completion)](std::optional<fnd::Error> error) {
        auto self = weak.lock();
        if (!self) return;
        std::optional<std::map<std::string, std::string>> answered;
        {
            std::lock_guard lock(self->mutex_);
            if (!error && !self->user_) error = ServiceError::notAvailable("Chat");
            if (!error) {
                // Merges by key: {a:1, b:2} updated with {b:3} leaves {a:1, b:3}. The completion
                // is given only the submitted {b:3}.
                for (const auto& [key, value] : metaData) self->user_->metaData[key] = value;
                self->users_[self->user_->userId] = *self->user_;
                answered = metaData;
            }
        }
        if (completion) self->post([completion, answered, error] { completion(answered, error); });
    };
    if (scripted) deliver(*scripted);
    else metaDataUpdates_.hold(metaData, std::move(deliver));
}

void RecordingChatClient::seedUser(ChatUser user) {
    std::lock_guard lock(mutex_);
    // Replaces an earlier seed with the same identifier. A user who is already current keeps the
    // old profile until the next connection.
    users_[user.userId] = std::move(user);
}

void RecordingChatClient::seedChannels(std::vector<ChatGroupChannelPtr> channels) {
    std::lock_guard lock(mutex_);
    // Offsets of existing collections are kept, so they continue at the same position in the new
    // list.
    seededChannels_ = std::move(channels);
}

void RecordingChatClient::setCurrentUser(std::optional<ChatUser> user) {
    std::lock_guard lock(mutex_);
    // Leaves the socket state and the seeded users as they are.
    user_ = std::move(user);
}

void RecordingChatClient::setConnectAnswersWithoutUser(bool withoutUser) {
    std::lock_guard lock(mutex_);
    connectWithoutUser_ = withoutUser;
}

void RecordingChatClient::setRefusesCollections(bool refuses) {
    std::lock_guard lock(mutex_);
    refusesCollections_ = refuses;
}

void RecordingChatClient::setCallbackQueue(dispatch::QueuePtr queue) {
    std::lock_guard lock(queueMutex_);
    // Must not be null, because post() calls through it unchecked.
    queue_ = std::move(queue);
}

void RecordingChatClient::scriptLoadMoreError(std::optional<fnd::Error> error) {
    std::lock_guard lock(mutex_);
    loadMoreError_ = std::move(error);
}

void RecordingChatClient::holdLoadMore(bool hold) {
    std::lock_guard lock(mutex_);
    holdLoadMore_ = hold;
}

void RecordingChatClient::scriptUpdateUserInfo(std::optional<std::optional<fnd::Error>> answer) {
    std::lock_guard lock(mutex_);
    userInfoScript_ = std::move(answer);
}

void RecordingChatClient::scriptUpdateMetaData(std::optional<std::optional<fnd::Error>> answer) {
    std::lock_guard lock(mutex_);
    metaDataScript_ = std::move(answer);
}

// Picks the collections that are live now and posts one delivery for each, so a collection created
// after the event does not hear it. Posting happens after mutex_ is released, from strong pointers
// gathered under it.
template <class Deliver>
void RecordingChatClient::raise(Deliver deliver) {
    std::vector<std::shared_ptr<Collection>> live;
    {
        std::lock_guard lock(mutex_);
        for (const auto& weak : collections_)
            if (auto collection = weak.lock(); collection && !collection->isDisposed()) live.push_back(collection);
    }
    for (const auto& collection : live)
        post([weakCollection = std::weak_ptr<Collection>(collection), deliver] {
            // Checked again on delivery: disposed or released meanwhile hears nothing.
            auto target = weakCollection.lock();
            if (!target) return;
            // No lock is held during the call, so a delegate may load more or dispose its
            // collection from inside it.
            if (auto delegate = target->liveDelegate()) deliver(*delegate);
        });
}

void RecordingChatClient::raiseChannelsAdded(std::vector<ChatGroupChannelPtr> channels, std::string source) {
    // Only the delegates are told: the seeded channels stay unchanged, so a test that wants later
    // pages to show the addition must seed it too. The same holds for updates and deletions.
    raise([channels = std::move(channels), context = ChatCollectionEventContext{std::move(source)}](
              ChatGroupChannelCollectionDelegate& delegate) { delegate.channelsAdded(context, channels); });
}

void RecordingChatClient::raiseChannelsUpdated(std::vector<ChatGroupChannelPtr> channels, std::string source) {
    raise([channels = std::move(channels), context = ChatCollectionEventContext{std::move(source)}](
              ChatGroupChannelCollectionDelegate& delegate) { delegate.channelsUpdated(context, channels); });
}

void RecordingChatClient::raiseChannelsDeleted(std::vector<std::string> channelURLs, std::string source) {
    raise([urls = std::move(channelURLs), context = ChatCollectionEventContext{std::move(source)}](
              ChatGroupChannelCollectionDelegate& delegate) { delegate.channelsDeleted(context, urls); });
}

std::vector<ChatGroupChannelListQueryParams> RecordingChatClient::collectionCalls() const {
    std::lock_guard lock(mutex_);
    return collectionCalls_;
}

std::vector<RecordingChatClient::LoadMoreCall> RecordingChatClient::loadMoreCalls() const {
    std::lock_guard lock(mutex_);
    return loadMoreCalls_;
}

std::vector<ChatUserUpdateParams> RecordingChatClient::userInfoCalls() const {
    std::lock_guard lock(mutex_);
    return userInfoCalls_;
}

std::vector<std::map<std::string, std::string>> RecordingChatClient::metaDataCalls() const {
    std::lock_guard lock(mutex_);
    return metaDataCalls_;
}

std::size_t RecordingChatClient::liveCollectionCount() const {
    // Strong pointers are collected under the client's lock and the disposed flags read after it,
    // which avoids holding both locks at once.
    std::vector<std::shared_ptr<Collection>> alive;
    {
        std::lock_guard lock(mutex_);
        for (const auto& weak : collections_)
            if (auto collection = weak.lock()) alive.push_back(collection);
    }
    return static_cast<std::size_t>(
        std::count_if(alive.begin(), alive.end(), [](const auto& collection) { return !collection->isDisposed(); }));
}

} // namespace services
