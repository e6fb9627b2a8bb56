/*
 * Plays the server side of chat messaging from per-channel vectors. A start, page load, send or
 * deletion is noted and its script read under the owner's mutex; the call is then either parked in
 * a HeldCalls member or passed to its finish method, which changes the state and posts the answer
 * through post_. Events go through raise, which finds the channel's collections and posts a
 * delivery for each. The owner's mutex is not recursive, so it is released before a method that
 * locks it is called, and it is never held together with a collection's own mutex. Collections and
 * owner refer to each other weakly.
 */
#include "Platform/Services/Chat/RecordingChatMessages.hpp"

#include <algorithm>

#include "Platform/Services/ServiceError.hpp"

namespace services {

// A collection over a channel's seeded messages: [lo, hi) is the window it
// has delivered so far.
class RecordingChatMessages::Collection : public ChatMessageCollection,
                                          public std::enable_shared_from_this<RecordingChatMessages::Collection> {
public:
    Collection(std::weak_ptr<RecordingChatMessages> owner, std::size_t index, ChatGroupChannelPtr channel,
               std::int64_t startingPoint, ChatMessageListParams params)
        : owner_(std::move(owner)),
          index_(index),
          channel_(std::move(channel)),
          startingPoint_(startingPoint),
          params_(std::move(params)) {}

    std::int64_t startingPoint() const override { return startingPoint_; }
    // Hands the owner a strong reference, so a collection whose start is held stays alive even if
    // its user lets go of it. Once the owner is gone the call does nothing and neither handler
    // runs; loadPrevious and loadNext behave the same way.
    void start(MessagesHandler cacheHandler, MessagesHandler apiHandler) override {
        if (auto owner = owner_.lock()) owner->start(shared_from_this(), std::move(cacheHandler), std::move(apiHandler));
    }
    // isDisposed takes and releases the collection's own mutex before the owner's is locked. lo_
    // counts the messages before the window, so 3 means three older ones remain. False until a
    // start has succeeded.
    bool hasPrevious() const override {
        auto owner = owner_.lock();
        if (!owner || isDisposed()) return false;
        std::lock_guard lock(owner->mutex_);
        return started_ && lo_ > 0;
    }
    bool hasNext() const override {
        auto owner = owner_.lock();
        if (!owner || isDisposed()) return false;
        std::lock_guard lock(owner->mutex_);
        // Looks up with find because operator[] would insert an empty list for an unseeded
        // channel. The comparison uses the list as it is now, not as it was at the start.
        auto found = owner->server_.find(channel_->channelURL);
        return started_ && found != owner->server_.end() && hi_ < found->second.size();
    }
    void loadPrevious(MessagesHandler completion) override {
        if (auto owner = owner_.lock()) owner->loadPage(shared_from_this(), true, std::move(completion));
    }
    void loadNext(MessagesHandler completion) override {
        if (auto owner = owner_.lock()) owner->loadPage(shared_from_this(), false, std::move(completion));
    }
    void setDelegate(std::weak_ptr<ChatMessageCollectionDelegate> delegate) override {
        std::lock_guard lock(mutex_);
        delegate_ = std::move(delegate);
    }
    // Sets the flag and drops the delegate under one lock, so liveDelegate returns nothing from
    // here on. The owner's entry for this collection stays in collections_, and a delivery that
    // already fetched the delegate still runs to its end.
    void dispose() override {
        std::lock_guard lock(mutex_);
        disposed_ = true;
        delegate_.reset();
    }
    bool isDisposed() const {
        std::lock_guard lock(mutex_);
        return disposed_;
    }
    // Returns a strong pointer, so the delegate lives through the delivery, and has released the
    // mutex by then, so a delegate may call dispose() from inside an event without deadlock.
    std::shared_ptr<ChatMessageCollectionDelegate> liveDelegate() const {
        std::lock_guard lock(mutex_);
        return disposed_ ? nullptr : delegate_.lock();
    }

    std::weak_ptr<RecordingChatMessages> owner_;
    // Position in the owner's collections_; tests see it as PageCall::collection and as the key of
    // a held start.
    const std::size_t index_;
    const ChatGroupChannelPtr channel_;
    const std::int64_t startingPoint_;
    const ChatMessageListParams params_;
    // Guards disposed_ and delegate_ only; the window belongs to the owner's mutex.
    mutable std::mutex mutex_;
    // Guarded by the owner's mutex.
    std::size_t lo_ = 0, hi_ = 0;
    // Guarded by the owner's mutex like the window. Set by a successful finishStart and never
    // cleared.
    bool started_ = false;
    bool disposed_ = false;
    std::weak_ptr<ChatMessageCollectionDelegate> delegate_;
};

RecordingChatMessages::RecordingChatMessages(Post post) : post_(std::move(post)) {}

void RecordingChatMessages::seedMessages(const std::string& channelURL, std::vector<ChatBaseMessage> messages) {
    std::lock_guard lock(mutex_);
    // Replaces the channel's whole list. Collections already started keep their old indexes, which
    // finishPage clamps to the new length at the next load.
    server_[channelURL] = std::move(messages);
}

void RecordingChatMessages::seedCachedMessages(const std::string& channelURL, std::vector<ChatBaseMessage> messages) {
    std::lock_guard lock(mutex_);
    cached_[channelURL] = std::move(messages);
}

void RecordingChatMessages::setPageSize(std::size_t size) {
    std::lock_guard lock(mutex_);
    // Zero becomes 1: with a size of 0 a page load would return nothing and never move the window.
    pageSize_ = std::max<std::size_t>(size, 1);
}

std::vector<ChatBaseMessage> RecordingChatMessages::serverMessages(const std::string& channelURL) const {
    std::lock_guard lock(mutex_);
    auto found = server_.find(channelURL);
    return found == server_.end() ? std::vector<ChatBaseMessage>{} : found->second;
}

void RecordingChatMessages::scriptStartError(std::optional<fnd::Error> error) {
    std::lock_guard lock(mutex_);
    startError_ = std::move(error);
}

void RecordingChatMessages::scriptPageError(std::optional<fnd::Error> error) {
    std::lock_guard lock(mutex_);
    pageError_ = std::move(error);
}

void RecordingChatMessages::holdPages(bool hold) {
    std::lock_guard lock(mutex_);
    holdPages_ = hold;
}

// The outer optional chooses between holding and answering, the inner one gives the answer.
// std::nullopt holds later sends, an empty std::optional<fnd::Error> lets them succeed, and one
// with an error fails them. scriptDelete reads its argument the same way.
void RecordingChatMessages::scriptSend(std::optional<std::optional<fnd::Error>> answer) {
    std::lock_guard lock(mutex_);
    sendScript_ = std::move(answer);
}

void RecordingChatMessages::scriptDelete(std::optional<std::optional<fnd::Error>> answer) {
    std::lock_guard lock(mutex_);
    deleteScript_ = std::move(answer);
}

void RecordingChatMessages::scriptMarkAsRead(std::optional<fnd::Error> error) {
    std::lock_guard lock(mutex_);
    markAsReadError_ = std::move(error);
}

// Needs the fake to be owned by a shared_ptr: otherwise weak_from_this() is empty and the
// collection's calls do nothing.
std::shared_ptr<ChatMessageCollection> RecordingChatMessages::createCollection(const ChatGroupChannel& channel,
                                                                               std::int64_t startingPoint,
                                                                               const ChatMessageListParams& params) {
    std::lock_guard lock(mutex_);
    collectionCalls_.push_back(CollectionCall{channel.channelURL, startingPoint, params});
    // The current size becomes the index, so entries must never be erased from collections_, even
    // expired ones, or two collections could share an index. The channel is copied, so later
    // changes to the caller's object do not reach the collection.
    auto collection = std::make_shared<Collection>(weak_from_this(), collections_.size(),
                                                   std::make_shared<const ChatGroupChannel>(channel), startingPoint, params);
    collections_.push_back(collection);
    return collection;
}

void RecordingChatMessages::holdStarts(bool hold) {
    std::lock_guard lock(mutex_);
    holdStarts_ = hold;
}

// Answers in two parts: the cached messages are always posted first, then the server part follows
// at once or when the held start is released.
void RecordingChatMessages::start(const std::shared_ptr<Collection>& collection,
                                  ChatMessageCollection::MessagesHandler cacheHandler,
                                  ChatMessageCollection::MessagesHandler apiHandler) {
    std::vector<ChatBaseMessage> cached;
    std::optional<fnd::Error> error;
    bool hold = false;
    {
        std::lock_guard lock(mutex_);
        ++starts_;
        if (auto found = cached_.find(collection->channel_->channelURL); found != cached_.end()) cached = found->second;
        // Script values are copied under the lock, so changing them later does not affect a start
        // already under way.
        error = startError_;
        hold = holdStarts_;
    }
    // A channel with no cached messages still gets a call, with an empty list and no error.
    if (cacheHandler) post_([cacheHandler, cached] { cacheHandler(cached, std::nullopt); });
    if (hold) {
        // The closure keeps the collection alive but the fake only weakly; if the fake is gone at
        // release, apiHandler is not called. The released answer decides the outcome, and the
        // scripted start error is not used.
        startsHeld_.hold(collection->index_, [weak = weak_from_this(), collection, apiHandler](std::optional<fnd::Error> answer) {
            if (auto self = weak.lock()) self->finishStart(collection, answer, apiHandler);
        });
        return;
    }
    finishStart(collection, error, apiHandler);
}

// Sets the collection's first window and posts it. On an error the window and started_ stay as
// they were, so a first start that fails leaves hasPrevious and hasNext false.
void RecordingChatMessages::finishStart(const std::shared_ptr<Collection>& collection, std::optional<fnd::Error> error,
                                        const ChatMessageCollection::MessagesHandler& apiHandler) {
    std::vector<ChatBaseMessage> window;
    if (!error) {
        std::lock_guard lock(mutex_);
        const auto& all = server_[collection->channel_->channelURL];
        const auto point = collection->startingPoint_;
        const bool inclusive = collection->params_.inclusive;
        // Relies on the list ascending by createdAt, since the first match is taken as the
        // window's beginning. With times 10, 20, 30, 40 and a starting point of 20, inclusive
        // gives index 1 and exclusive gives index 2.
        auto first = std::find_if(all.begin(), all.end(), [point, inclusive](const ChatBaseMessage& m) {
            return inclusive ? m.createdAt >= point : m.createdAt > point;
        });
        // A missing, zero or negative size falls back to pageSize_; testing the sign first keeps a
        // negative value from becoming a huge unsigned one.
        const auto size = collection->params_.nextResultSize && *collection->params_.nextResultSize > 0
                              ? static_cast<std::size_t>(*collection->params_.nextResultSize)
                              : pageSize_;
        // If no message matches, first is the end: lo_ and hi_ both equal the list's size, the
        // window is empty and all messages count as previous. With four messages, lo_ 1 and size
        // 2, hi_ is 3; with size 20 it is 4.
        collection->lo_ = static_cast<std::size_t>(first - all.begin());
        collection->hi_ = std::min(collection->lo_ + size, all.size());
        collection->started_ = true;
        window.assign(all.begin() + static_cast<std::ptrdiff_t>(collection->lo_),
                      all.begin() + static_cast<std::ptrdiff_t>(collection->hi_));
    }
    // Checked only after the window is set, so a start without a handler still makes the
    // collection pageable.
    if (!apiHandler) return;
    post_([apiHandler, window, error] {
        if (error) apiHandler(std::nullopt, error);
        else apiHandler(window, std::nullopt);
    });
}

// Every load is recorded, even one on a disposed collection, which is then refused at once without
// looking at the hold flag.
void RecordingChatMessages::loadPage(const std::shared_ptr<Collection>& collection, bool previous,
                                     ChatMessageCollection::MessagesHandler completion) {
    PageCall call{collection->index_, previous};
    bool hold = false;
    std::optional<fnd::Error> error;
    {
        std::lock_guard lock(mutex_);
        pageCalls_.push_back(call);
        hold = holdPages_;
        error = pageError_;
    }
    if (collection->isDisposed()) {
        // The empty page here is never delivered: finishPage skips the page when an error is set,
        // so the completion gets none and the error.
        finishPage(collection, previous, PageAnswer{std::vector<ChatBaseMessage>{}, ServiceError::notAvailable("Chat")},
                   completion);
        return;
    }
    if (hold) {
        // As with held starts, the released PageAnswer replaces the scripted page error.
        pages_.hold(call, [weak = weak_from_this(), collection, previous, completion = std::move(completion)](PageAnswer answer) {
            if (auto self = weak.lock()) self->finishPage(collection, previous, answer, completion);
        });
        return;
    }
    // No page and no error asks finishPage to cut the next page from the seeded messages.
    finishPage(collection, previous, PageAnswer{std::nullopt, error}, completion);
}

void RecordingChatMessages::finishPage(const std::shared_ptr<Collection>& collection, bool previous, const PageAnswer& answer,
                                       const ChatMessageCollection::MessagesHandler& completion) {
    std::optional<std::vector<ChatBaseMessage>> page;
    if (!answer.error) {
        if (answer.page) {
            // A page supplied by the test is passed on as it is and leaves the window alone, so
            // the next seeded page continues from the old place.
            page = answer.page;
        } else {
            std::lock_guard lock(mutex_);
            const auto& all = server_[collection->channel_->channelURL];
            const auto configured =
                previous ? collection->params_.previousResultSize : collection->params_.nextResultSize.value_or(0);
            const auto size = configured > 0 ? static_cast<std::size_t>(configured) : pageSize_;
            auto& lo = collection->lo_;
            auto& hi = collection->hi_;
            // The list may have shrunk since the last load, and stale indexes would give iterators
            // past its end. A window of 8 to 10 over a list now 7 long becomes 7 to 7. hi goes
            // first because lo is limited by it.
            hi = std::min(hi, all.size());
            lo = std::min(lo, hi);
            if (previous) {
                // Comparing before subtracting avoids unsigned wraparound. With size 2, lo 5 gives
                // messages 3 and 4 and moves lo to 3; lo 1 gives message 0 alone.
                const auto begin = lo > size ? lo - size : 0;
                page = std::vector<ChatBaseMessage>(all.begin() + static_cast<std::ptrdiff_t>(begin),
                                                    all.begin() + static_cast<std::ptrdiff_t>(lo));
                lo = begin;
            } else {
                // The last page may be short: hi 5, size 20 and 12 messages give indexes 5 to 11.
                // At the end of the list the page is empty, not none.
                const auto end = std::min(hi + size, all.size());
                page = std::vector<ChatBaseMessage>(all.begin() + static_cast<std::ptrdiff_t>(hi),
                                                    all.begin() + static_cast<std::ptrdiff_t>(end));
                hi = end;
            }
        }
    }
    if (completion) post_([completion, page, error = answer.error] { completion(page, error); });
}

std::string RecordingChatMessages::nextRequestId() {
    std::lock_guard lock(mutex_);
    return "request-" + std::to_string(++requestCounter_);
}

// Announces the message as pending, then settles it now or on release. The returned copy is the
// pending one even when the script answers at once, since finishSend works on its own copy.
std::optional<ChatBaseMessage> RecordingChatMessages::send(const ChatGroupChannel& channel, SendCall call,
                                                           ChatBaseMessage pending, ChatClientSendCompletion completion) {
    std::optional<std::optional<fnd::Error>> scripted;
    {
        std::lock_guard lock(mutex_);
        sendCalls_.push_back(call);
        scripted = sendScript_;
    }
    pending.sendingStatus = ChatSendingStatus::pending;
    pending.messageId = 0;
    const auto url = channel.channelURL;
    // Raised before finishSend, so the added event is posted ahead of the updated one. The lock is
    // already released, as raise takes it again.
    raiseMessagesAdded(url, {pending});
    if (scripted) {
        finishSend(url, pending, *scripted, completion);
    } else {
        sends_.hold(call,
                    [weak = weak_from_this(), url, pending, completion = std::move(completion)](std::optional<fnd::Error> error) {
                        if (auto self = weak.lock()) self->finishSend(url, pending, error, completion);
                    });
    }
    return pending;
}

void RecordingChatMessages::finishSend(const std::string& channelURL, ChatBaseMessage message,
                                       const std::optional<fnd::Error>& error, const ChatClientSendCompletion& completion) {
    if (error) {
        // A failed message keeps id 0 and is not stored in the server list.
        message.sendingStatus = ChatSendingStatus::failed;
    } else {
        std::lock_guard lock(mutex_);
        message.sendingStatus = ChatSendingStatus::succeeded;
        // Incremented before use, so the first message sent gets 900001. The file's url is built
        // from this id and must come after it.
        message.messageId = ++nextMessageId_;
        if (message.file) message.file->url = "https://chat.invalid/files/" + std::to_string(message.messageId);
        server_[channelURL].push_back(message);
    }
    raiseMessagesUpdated(channelURL, {message});
    if (completion) post_([completion, message, error] { completion(message, error); });
}

void RecordingChatMessages::deleteMessage(const ChatGroupChannel& channel, std::int64_t messageId,
                                          std::function<void(const std::optional<fnd::Error>&)> completion) {
    DeleteCall call{channel.channelURL, messageId};
    std::optional<std::optional<fnd::Error>> scripted;
    {
        std::lock_guard lock(mutex_);
        deleteCalls_.push_back(call);
        scripted = deleteScript_;
    }
    if (scripted) {
        finishDelete(call, *scripted, completion);
        return;
    }
    deletes_.hold(call, [weak = weak_from_this(), call, completion = std::move(completion)](std::optional<fnd::Error> error) {
        if (auto self = weak.lock()) self->finishDelete(call, error, completion);
    });
}

// On success removes each message with the id and reports copies of them. On an error the list is
// untouched and no event is raised; only the completion hears of it.
void RecordingChatMessages::finishDelete(const DeleteCall& call, const std::optional<fnd::Error>& error,
                                         const std::function<void(const std::optional<fnd::Error>&)>& completion) {
    if (!error) {
        std::vector<ChatBaseMessage> removed;
        {
            std::lock_guard lock(mutex_);
            auto& all = server_[call.channelURL];
            // Copies are taken before remove_if, which shifts elements and leaves the tail
            // unspecified.
            for (const auto& m : all)
                if (m.messageId == call.messageId) removed.push_back(m);
            all.erase(std::remove_if(all.begin(), all.end(),
                                     [&call](const ChatBaseMessage& m) { return m.messageId == call.messageId; }),
                      all.end());
        }
        // An id not in the list still raises a deletion event, with a blank message that carries
        // only the id.
        if (removed.empty()) {
            ChatBaseMessage gone;
            gone.messageId = call.messageId;
            removed.push_back(gone);
        }
        raiseMessagesDeleted(call.channelURL, removed);
    }
    if (completion) post_([completion, error] { completion(error); });
}

// Records the channel and answers with the scripted error or none. It cannot be held and changes
// no message.
void RecordingChatMessages::markAsRead(const ChatGroupChannel& channel,
                                       std::function<void(const std::optional<fnd::Error>&)> completion) {
    std::optional<fnd::Error> error;
    {
        std::lock_guard lock(mutex_);
        markAsReadCalls_.push_back(channel.channelURL);
        error = markAsReadError_;
    }
    if (completion) post_([completion, error] { completion(error); });
}

// Collects the channel's collections under the lock and posts outside it. Each posted closure has
// its own copy of deliver and a weak reference, so a queued event does not keep a collection
// alive.
template <class Deliver>
void RecordingChatMessages::raise(const std::string& channelURL, Deliver deliver) {
    std::vector<std::shared_ptr<Collection>> live;
    {
        std::lock_guard lock(mutex_);
        for (const auto& weak : collections_)
            if (auto collection = weak.lock(); collection && collection->channel_->channelURL == channelURL)
                live.push_back(collection);
    }
    for (const auto& collection : live) {
        if (collection->isDisposed()) continue;
        post_([weakCollection = std::weak_ptr<Collection>(collection), deliver] {
            // Checked again on delivery: disposed or released meanwhile hears nothing.
            auto target = weakCollection.lock();
            if (!target) return;
            if (auto delegate = target->liveDelegate()) deliver(*target, *delegate);
        });
    }
}

void RecordingChatMessages::raiseMessagesAdded(const std::string& channelURL, std::vector<ChatBaseMessage> messages) {
    raise(channelURL, [messages = std::move(messages)](Collection& c, ChatMessageCollectionDelegate& d) {
        d.messagesAdded(ChatCollectionEventContext{"event"}, c.channel_, messages);
    });
}

void RecordingChatMessages::raiseMessagesUpdated(const std::string& channelURL, std::vector<ChatBaseMessage> messages) {
    raise(channelURL, [messages = std::move(messages)](Collection& c, ChatMessageCollectionDelegate& d) {
        d.messagesUpdated(ChatCollectionEventContext{"event"}, c.channel_, messages);
    });
}

void RecordingChatMessages::raiseMessagesDeleted(const std::string& channelURL, std::vector<ChatBaseMessage> messages) {
    raise(channelURL, [messages = std::move(messages)](Collection& c, ChatMessageCollectionDelegate& d) {
        d.messagesDeleted(ChatCollectionEventContext{"event"}, c.channel_, messages);
    });
}

void RecordingChatMessages::raiseChannelUpdated(ChatGroupChannelPtr channel) {
    if (!channel) return;
    // Copied first because the pointer is moved into the closure, and the order in which a call's
    // arguments are evaluated is not fixed.
    const auto url = channel->channelURL;
    raise(url, [channel = std::move(channel)](Collection&, ChatMessageCollectionDelegate& d) {
        d.channelUpdated(ChatCollectionEventContext{"event"}, channel);
    });
}

void RecordingChatMessages::raiseHugeGap(const std::string& channelURL) {
    raise(channelURL, [](Collection& c, ChatMessageCollectionDelegate& d) { d.hugeGapDetected(c); });
}

// Returns a copy made under the lock, like the other call logs, so a test can walk it while other
// threads add entries.
std::vector<RecordingChatMessages::CollectionCall> RecordingChatMessages::collectionCalls() const {
    std::lock_guard lock(mutex_);
    return collectionCalls_;
}

std::vector<RecordingChatMessages::PageCall> RecordingChatMessages::pageCalls() const {
    std::lock_guard lock(mutex_);
    return pageCalls_;
}

std::vector<RecordingChatMessages::SendCall> RecordingChatMessages::sendCalls() const {
    std::lock_guard lock(mutex_);
    return sendCalls_;
}

std::vector<RecordingChatMessages::DeleteCall> RecordingChatMessages::deleteCalls() const {
    std::lock_guard lock(mutex_);
    return deleteCalls_;
}

std::vector<std::string> RecordingChatMessages::markAsReadCalls() const {
    std::lock_guard lock(mutex_);
    return markAsReadCalls_;
}

std::size_t RecordingChatMessages::startCount() const {
    std::lock_guard lock(mutex_);
    return starts_;
}

// Takes strong references under the owner's lock and asks isDisposed after releasing it, so the
// two mutexes are not nested. A collection kept by a held start or page load still counts.
std::size_t RecordingChatMessages::liveCollectionCount() const {
    std::vector<std::shared_ptr<Collection>> alive;
    {
        std::lock_guard lock(mutex_);
        for (const auto& weak : collections_)
            if (auto collection = weak.lock()) alive.push_back(collection);
    }
    return static_cast<std::size_t>(std::count_if(alive.begin(), alive.end(), [](const auto& c) { return !c->isDisposed(); }));
}

} // namespace services
