/*
 * Stands in for a chat connection by logging each request and queueing a fixed answer on queue_.
 * The one piece of client state is the pending push token, guarded by mutex_ because it may be set
 * and read from different threads. Channel collections made here share the client's log file and
 * queue but keep their own flags and mutex. An empty completion is skipped, though the call is
 * still logged.
 */
#include "Platform/Services/LogFileChatClient.hpp"

#include "Platform/Services/ServiceError.hpp"

namespace services {

LogFileChatClient::LogFileChatClient(std::shared_ptr<LogFile> file)
    : file_(std::move(file)), queue_(dispatch::Queue::makeSerial("services.chat")) {}

void LogFileChatClient::initialize(const ChatInitParams& params, Completion completion) {
    // The application id is masked like a token; the caching flag and log level are logged and
    // have no other effect here.
    file_->write("chat: initialised, application " + LogFile::masked(params.applicationId) + ", local caching " +
                 (params.isLocalCachingEnabled ? "on" : "off") + ", log level " + std::to_string(params.logLevel));
    if (completion) queue_->async([completion = std::move(completion)] { completion(std::nullopt); });
}

void LogFileChatClient::connect(const std::string& userId, const std::optional<std::string>& accessToken,
                                ConnectCompletion completion) {
    // The user id is written in full and just the token is masked. An absent token reads "none",
    // while an empty one reads "(empty)".
    file_->write("chat: connect user " + userId + " with token " + (accessToken ? LogFile::masked(*accessToken) : "none") +
                 " (not available)");
    if (completion)
        queue_->async([completion = std::move(completion)] { completion(std::nullopt, ServiceError::notAvailable("Chat")); });
}

std::optional<fnd::Data> LogFileChatClient::pendingPushToken() const {
    std::lock_guard lock(mutex_);
    return pendingToken_;
}

void LogFileChatClient::registerDevicePushToken(const fnd::Data& token, bool unique, RegistrationCompletion completion) {
    file_->write("chat: push token " + LogFile::masked(token) + (unique ? " (unique)" : "") + " kept pending, no user connected");
    {
        // The inner block releases the mutex before the completion is queued. Storing the token
        // first means a completion that calls pendingPushToken() already finds it. A later
        // registration replaces the earlier token, and the unique flag changes nothing but the log
        // text.
        std::lock_guard lock(mutex_);
        pendingToken_ = token;
    }
    if (completion)
        queue_->async([completion = std::move(completion)] { completion(PushTokenRegistrationStatus::pending, std::nullopt); });
}

void LogFileChatClient::unregisterPushToken(const std::optional<fnd::Data>& token, Completion completion) {
    // pendingToken_ is left as it is, so pendingPushToken() still returns a registered token after
    // this call.
    file_->write("chat: unregister push token " + (token ? LogFile::masked(*token) : std::string("none")) + " (not available)");
    if (completion) queue_->async([completion = std::move(completion)] { completion(ServiceError::notAvailable("Chat")); });
}

void LogFileChatClient::disconnect(std::function<void()> completion) {
    file_->write("chat: disconnect");
    if (completion) queue_->async(std::move(completion));
}

void LogFileChatClient::disconnectWebSocket(std::function<void()> completion) {
    file_->write("chat: web socket closed");
    if (completion) queue_->async(std::move(completion));
}

namespace {

// Reports one page to load until asked, and answers it "not available".
class LogFileChatChannelCollection : public ChatGroupChannelCollection {
public:
    // Holds its own references to the file and the queue, so a collection can outlive the client
    // that made it.
    LogFileChatChannelCollection(std::shared_ptr<LogFile> file, dispatch::QueuePtr queue)
        : file_(std::move(file)), queue_(std::move(queue)) {}
    bool hasNext() const override {
        std::lock_guard lock(mutex_);
        // True until the first loadMore() or dispose(), whichever comes first.
        return !asked_ && !disposed_;
    }
    void loadMore(LoadCompletion completion) override {
        {
            std::lock_guard lock(mutex_);
            // Set before the completion is queued, so hasNext() is already false when the
            // completion runs and a loop that loads while there is a next page stops after one
            // request. The flag does not block loadMore() itself: a second call is logged and
            // answered in the same way.
            asked_ = true;
        }
        file_->write("chat: load group channels (not available)");
        if (completion)
            queue_->async([completion = std::move(completion)] { completion(std::nullopt, ServiceError::notAvailable("Chat")); });
    }
    // The delegate is dropped, since this collection has no changes to report.
    void setDelegate(std::weak_ptr<ChatGroupChannelCollectionDelegate>) override {}
    void dispose() override {
        // Ends hasNext() but does not cancel a completion that is already queued.
        std::lock_guard lock(mutex_);
        disposed_ = true;
    }

private:
    std::shared_ptr<LogFile> file_;
    dispatch::QueuePtr queue_;
    mutable std::mutex mutex_;
    bool asked_ = false, disposed_ = false;
};

} // namespace

std::shared_ptr<ChatGroupChannelCollection> LogFileChatClient::createGroupChannelCollection(
    const ChatGroupChannelListQueryParams& params) {
    // The limit is logged and not passed on, as no page is ever filled.
    file_->write("chat: group channel collection, page size " + std::to_string(params.limit));
    return std::make_shared<LogFileChatChannelCollection>(file_, queue_);
}

void LogFileChatClient::updateCurrentUserInfo(const ChatUserUpdateParams& params, Completion completion) {
    // Names the fields that are set, not their values. The explicit std::string is needed because
    // two character pointers cannot be added.
    file_->write(std::string("chat: update current user") + (params.nickname ? " nickname" : "") +
                 (params.profileImage ? " picture" : "") + " (not available)");
    if (completion) queue_->async([completion = std::move(completion)] { completion(ServiceError::notAvailable("Chat")); });
}

void LogFileChatClient::updateCurrentUserMetaData(const std::map<std::string, std::string>& metaData,
                                                  MetaDataCompletion completion) {
    std::string keys;
    // Logs the keys and leaves the values out. The map is ordered, so keys "b" and "a" read "a,
    // b"; an empty map gives an empty list.
    for (const auto& entry : metaData) keys += (keys.empty() ? "" : ", ") + entry.first;
    file_->write("chat: update current user metadata " + keys + " (not available)");
    if (completion)
        queue_->async([completion = std::move(completion)] { completion(std::nullopt, ServiceError::notAvailable("Chat")); });
}

} // namespace services
