#pragma once
// The conversation side of the recording chat client: each channel's server
// messages (seeded, ascending by time) and cached messages, message
// collections that start after their starting point and page through the
// seeded messages both ways (page size from the parameters, else the fake's
// own), scripted or held page loads and starts, sends that are added to the
// channel's live collections as pending and then updated as succeeded or
// failed, deletions (a success removes the message and reports it to the
// live collections), marking as read, and events raised by the test.
// Completions and events come on the client's callback queue, never inline;
// held calls keep the fake only weakly. Safe from any thread.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Services/Chat/ChatMessageCollection.hpp"
#include "Platform/Services/HeldCalls.hpp"
#include "ServicesExport.hpp"

namespace services {

class SERVICES_EXPORT RecordingChatMessages : public std::enable_shared_from_this<RecordingChatMessages> {
public:
    using Post = std::function<void(std::function<void()>)>;
    explicit RecordingChatMessages(Post post);

    struct CollectionCall {
        std::string channelURL;
        std::int64_t startingPoint = 0;
        ChatMessageListParams params;
    };
    struct PageCall {
        std::size_t collection = 0; // creation order
        bool previous = false;
    };
    struct PageAnswer {
        // None: the collection's next seeded page in that direction.
        std::optional<std::vector<ChatBaseMessage>> page;
        std::optional<fnd::Error> error;
    };
    struct SendCall {
        std::string channelURL;
        std::string requestId;
        // A user message's text, or a file message's parameters.
        std::optional<std::string> text;
        std::optional<ChatFileMessageParams> file;
    };
    struct DeleteCall {
        std::string channelURL;
        std::int64_t messageId = 0;
    };

    // -- Seeded state --
    void seedMessages(const std::string& channelURL, std::vector<ChatBaseMessage> messages);
    void seedCachedMessages(const std::string& channelURL, std::vector<ChatBaseMessage> messages);
    // Used when the parameters give no size (20 unless set).
    void setPageSize(std::size_t size);
    std::vector<ChatBaseMessage> serverMessages(const std::string& channelURL) const;

    // -- Scripts --
    // The server part of later starts fails with this (none: succeeds).
    void scriptStartError(std::optional<fnd::Error> error);
    void scriptPageError(std::optional<fnd::Error> error);
    void holdPages(bool hold);
    // Held starts answer their server part when released (the cache part comes at once).
    void holdStarts(bool hold);
    // Later sends and deletions answer this; none holds them. Both succeed unless scripted.
    void scriptSend(std::optional<std::optional<fnd::Error>> answer);
    void scriptDelete(std::optional<std::optional<fnd::Error>> answer);
    void scriptMarkAsRead(std::optional<fnd::Error> error);

    // -- Events, to the live collections of a channel --
    void raiseMessagesAdded(const std::string& channelURL, std::vector<ChatBaseMessage> messages);
    void raiseMessagesUpdated(const std::string& channelURL, std::vector<ChatBaseMessage> messages);
    void raiseMessagesDeleted(const std::string& channelURL, std::vector<ChatBaseMessage> messages);
    void raiseChannelUpdated(ChatGroupChannelPtr channel);
    void raiseHugeGap(const std::string& channelURL);

    // -- Held calls --
    HeldCalls<PageCall, PageAnswer>& heldPages() { return pages_; }
    // By collection (creation order); the answer: an error or none.
    HeldCalls<std::size_t, std::optional<fnd::Error>>& heldStarts() { return startsHeld_; }
    HeldCalls<SendCall, std::optional<fnd::Error>>& heldSends() { return sends_; }
    HeldCalls<DeleteCall, std::optional<fnd::Error>>& heldDeletes() { return deletes_; }

    // -- What the application did --
    std::vector<CollectionCall> collectionCalls() const;
    std::vector<PageCall> pageCalls() const;
    std::vector<SendCall> sendCalls() const;
    std::vector<DeleteCall> deleteCalls() const;
    std::vector<std::string> markAsReadCalls() const;
    std::size_t startCount() const;
    // Collections made and neither disposed nor released.
    std::size_t liveCollectionCount() const;

    // -- The client's side --
    std::shared_ptr<ChatMessageCollection> createCollection(const ChatGroupChannel& channel, std::int64_t startingPoint,
                                                            const ChatMessageListParams& params);
    std::optional<ChatBaseMessage> send(const ChatGroupChannel& channel, SendCall call, ChatBaseMessage pending,
                                        ChatClientSendCompletion completion);
    void deleteMessage(const ChatGroupChannel& channel, std::int64_t messageId,
                       std::function<void(const std::optional<fnd::Error>&)> completion);
    void markAsRead(const ChatGroupChannel& channel, std::function<void(const std::optional<fnd::Error>&)> completion);
    // A new request identifier for a message being sent.
    std::string nextRequestId();

    class Collection;

private:
    friend class Collection;
    void start(const std::shared_ptr<Collection>& collection, ChatMessageCollection::MessagesHandler cacheHandler,
               ChatMessageCollection::MessagesHandler apiHandler);
    void loadPage(const std::shared_ptr<Collection>& collection, bool previous,
                  ChatMessageCollection::MessagesHandler completion);
    void finishStart(const std::shared_ptr<Collection>& collection, std::optional<fnd::Error> error,
                     const ChatMessageCollection::MessagesHandler& apiHandler);
    void finishPage(const std::shared_ptr<Collection>& collection, bool previous, const PageAnswer& answer,
                    const ChatMessageCollection::MessagesHandler& completion);
    void finishSend(const std::string& channelURL, ChatBaseMessage message, const std::optional<fnd::Error>& error,
                    const ChatClientSendCompletion& completion);
    void finishDelete(const DeleteCall& call, const std::optional<fnd::Error>& error,
                      const std::function<void(const std::optional<fnd::Error>&)>& completion);
    template <class Deliver>
    void raise(const std::string& channelURL, Deliver deliver);

    Post post_;
    mutable std::mutex mutex_;
    std::map<std::string, std::vector<ChatBaseMessage>> server_, cached_;
    std::size_t pageSize_ = 20;
    std::optional<fnd::Error> startError_, pageError_, markAsReadError_;
    bool holdPages_ = false, holdStarts_ = false;
    std::optional<std::optional<fnd::Error>> sendScript_{std::optional<fnd::Error>()};
    std::optional<std::optional<fnd::Error>> deleteScript_{std::optional<fnd::Error>()};
    std::vector<CollectionCall> collectionCalls_;
    std::vector<PageCall> pageCalls_;
    std::vector<SendCall> sendCalls_;
    std::vector<DeleteCall> deleteCalls_;
    std::vector<std::string> markAsReadCalls_;
    std::size_t starts_ = 0, requestCounter_ = 0;
    std::int64_t nextMessageId_ = 900'000;
    std::vector<std::weak_ptr<Collection>> collections_;
    HeldCalls<PageCall, PageAnswer> pages_;
    HeldCalls<std::size_t, std::optional<fnd::Error>> startsHeld_;
    HeldCalls<SendCall, std::optional<fnd::Error>> sends_;
    HeldCalls<DeleteCall, std::optional<fnd::Error>> deletes_;
};

} // namespace services
