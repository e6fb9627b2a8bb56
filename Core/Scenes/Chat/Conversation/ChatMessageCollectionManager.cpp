/*
 * Keeps one channel's messages in a State object and turns the chat client's collection callbacks
 * into changes of that list. createCollection makes a collection and registers this object as its
 * delegate; startCollection then fills the list, first from the cache and then from the server,
 * and pages and events edit it from there. The list is changed under the mutex, copied, and the
 * copy is published once the lock is released, so a subscriber may call messages() or isLoading()
 * without deadlocking on the non-recursive mutex. Request callbacks hold the manager weakly, so a
 * pending request does not keep it alive.
 */
#include "Core/Scenes/Chat/Conversation/ChatMessageCollectionManager.hpp"

#include <algorithm>
#include <set>

#include <string>
#include "Core/Manager/Logger.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Services/ChatClient.hpp"

namespace drovo {

namespace {

void collectionManagerLog(const std::string& line) {
    Logger::log(line, "Core/Scenes/Chat/Conversation/ChatMessageCollectionManager");
}

} // namespace

// The mutex guards collection, messages, groupChannel and isLoading, which client callbacks and
// callers both touch. The relays are used outside it, because accept runs subscribers' code.
struct ChatMessageCollectionManager::State {
    rx::PublishRelay<Messages> messagesSubject;
    rx::PublishRelay<ChatGroupProperties> groupPropertyToUpdateRelay;
    ChatChannelInterfacePtr channel;
    mutable std::mutex mutex;
    std::shared_ptr<services::ChatMessageCollection> collection;
    Messages messages;
    services::ChatGroupChannelPtr groupChannel;
    bool isLoading = false;
};

std::shared_ptr<ChatMessageCollectionManager> ChatMessageCollectionManager::make(ChatChannelInterfacePtr channel) {
    // The constructor is private, so std::make_shared cannot reach it. Ownership by a shared_ptr
    // is also what lets weak_from_this work later; without it the delegate and the callbacks would
    // get an empty pointer.
    return std::shared_ptr<ChatMessageCollectionManager>(new ChatMessageCollectionManager(std::move(channel)));
}

ChatMessageCollectionManager::ChatMessageCollectionManager(ChatChannelInterfacePtr channel) : state_(std::make_unique<State>()) {
    state_->channel = std::move(channel);
    // For a missing or non-group channel this stays null: createCollection and markAsRead then
    // return at once, and startCollection reports a missing collection.
    if (state_->channel) state_->groupChannel = asGroupChannel(*state_->channel);
}

ChatMessageCollectionManager::~ChatMessageCollectionManager() {
    collectionManagerLog("**** ChatMessageCollectionManager deinit");
    if (state_->collection) state_->collection->dispose();
}

rx::PublishRelay<ChatMessageCollectionManager::Messages> ChatMessageCollectionManager::messagesSubject() const {
    // A publish relay does not replay, so a late subscriber hears nothing until the next change
    // and has to read messages() for the present list.
    return state_->messagesSubject;
}

rx::PublishRelay<ChatGroupProperties> ChatMessageCollectionManager::groupPropertyToUpdateRelay() const {
    return state_->groupPropertyToUpdateRelay;
}

services::ChatGroupChannelPtr ChatMessageCollectionManager::groupChannel() const {
    std::lock_guard lock(state_->mutex);
    return state_->groupChannel;
}

ChatMessageCollectionManager::Messages ChatMessageCollectionManager::messages() const {
    std::lock_guard lock(state_->mutex);
    return state_->messages;
}

bool ChatMessageCollectionManager::isLoading() const {
    std::lock_guard lock(state_->mutex);
    return state_->isLoading;
}

void ChatMessageCollectionManager::publish(Messages snapshot) { state_->messagesSubject.accept(std::move(snapshot)); }

void ChatMessageCollectionManager::createCollection() {
    auto group = groupChannel();
    if (!group) return;
    // Nothing read yet (-1) starts from the beginning.
    const auto startingPoint = group->myLastRead < 0 ? std::int64_t{0} : group->myLastRead;
    collectionManagerLog("**** Message collection from " + std::to_string(startingPoint) + " ms");
    services::ChatMessageListParams params;
    // The rest of the class counts on oldest-first results: loadPage puts earlier pages in front
    // and applyMessageChanges puts new messages at the end. Reversing the order here would
    // scramble the list.
    params.reverse = false;
    params.inclusive = false;
    params.messageTypeFilter = 0;
    params.includeMetaArray = true;
    params.includeReactions = false;
    params.previousResultSize = 0;
    auto collection = services::ChatClient::shared()->createMessageCollection(*group, startingPoint, params);
    std::shared_ptr<services::ChatMessageCollection> previous;
    {
        std::lock_guard lock(state_->mutex);
        // The swap happens even when the client returned no collection, so startCollection then
        // finds null and reports it instead of starting the old one again.
        previous = std::exchange(state_->collection, collection);
    }
    // An earlier collection would keep reporting into this list.
    if (previous) previous->dispose();
    // Set before start is called, so events that follow the start find their delegate. The pointer
    // is weak because the manager owns the collection, and a strong one back could keep both
    // alive.
    if (collection) collection->setDelegate(weak_from_this());
}

void ChatMessageCollectionManager::startCollection(std::function<void(const std::optional<fnd::Error>& error)> completion) {
    createCollection();
    std::shared_ptr<services::ChatMessageCollection> collection;
    {
        std::lock_guard lock(state_->mutex);
        collection = state_->collection;
    }
    // Null when there is no group channel or the client made no collection. The completion then
    // runs before this method returns.
    if (!collection) {
        if (completion) completion(fnd::Error("*** Missing collection", 0));
        return;
    }
    std::weak_ptr<ChatMessageCollectionManager> weak = weak_from_this();
    // The first handler takes what the cache holds, the second the server's answer. Only the
    // second runs the completion, so cached messages showing up do not count as a finished start.
    collection->start(
        [weak](const std::optional<Messages>& messages, const std::optional<fnd::Error>&) {
            // What the device holds shows at once in a conversation showing
            // nothing yet (one's own messages still waiting for their reply
            // among it): the server may take long to answer, or not at all.
            auto self = weak.lock();
            if (!self || !messages || messages->empty()) return;
            {
                std::lock_guard lock(self->state_->mutex);
                // On a restart the list is usually filled already, so the cache is passed over and
                // the old messages stay until the server's answer replaces them. Test and
                // assignment share one lock; otherwise a message added by an event between the two
                // would be overwritten.
                if (!self->state_->messages.empty()) return;
                self->state_->messages = *messages;
            }
            self->publish(*messages);
        },
        [weak, completion](const std::optional<Messages>& messages, const std::optional<fnd::Error>& error) {
            auto self = weak.lock();
            if (self) {
                Messages snapshot;
                if (error) {
                    collectionManagerLog("**** Message collection start failed: " + error->localizedDescription());
                    // The list already holds the cache, changed since by the
                    // events (a send leaving or settled): going back to the
                    // cache alone would lose them.
                    std::lock_guard lock(self->state_->mutex);
                    snapshot = self->state_->messages;
                } else {
                    // Success replaces the whole list rather than merging into it, and an answer
                    // without a list counts as an empty one.
                    snapshot = messages.value_or(Messages{});
                    std::lock_guard lock(self->state_->mutex);
                    self->state_->messages = snapshot;
                }
                self->publish(std::move(snapshot));
            }
            // Runs even if the manager is gone by now. When it is still there, the list has been
            // published first, so the completion can rely on it.
            if (completion) completion(error);
        });
}

void ChatMessageCollectionManager::loadPreviousPage() { loadPage(true); }
void ChatMessageCollectionManager::loadNextPage() { loadPage(false); }

void ChatMessageCollectionManager::loadPage(bool previous) {
    std::shared_ptr<services::ChatMessageCollection> collection;
    {
        std::lock_guard lock(state_->mutex);
        if (state_->isLoading || !state_->collection) return;
        collection = state_->collection;
    }
    if (previous ? !collection->hasPrevious() : !collection->hasNext()) return;
    {
        std::lock_guard lock(state_->mutex);
        // The lock was given up while the collection was asked for more pages, so another thread
        // may have begun a load meanwhile. Testing again and setting the flag under one lock lets
        // a single caller through.
        if (state_->isLoading) return;
        state_->isLoading = true;
    }
    std::weak_ptr<ChatMessageCollectionManager> weak = weak_from_this();
    auto done = [weak, previous](const std::optional<Messages>& page, const std::optional<fnd::Error>& error) {
        auto self = weak.lock();
        if (!self) return;
        std::optional<Messages> snapshot;
        {
            std::lock_guard lock(self->state_->mutex);
            if (!error && page && !page->empty()) {
                auto& list = self->state_->messages;
                // The page keeps its own order. With 5, 6 in the list, a previous page of 3, 4
                // gives 3, 4, 5, 6, and a next page of 7, 8 gives 5, 6, 7, 8.
                if (previous) list.insert(list.begin(), page->begin(), page->end());
                else list.insert(list.end(), page->begin(), page->end());
                snapshot = list;
            }
            // Cleared after a failure or an empty page too, or paging would stay blocked. It comes
            // before the publish, so a subscriber can ask for another page straight away.
            self->state_->isLoading = false;
        }
        if (error) collectionManagerLog("**** Message page failed: " + error->localizedDescription());
        else if (!snapshot) collectionManagerLog("**** Message page empty");
        if (snapshot) self->publish(std::move(*snapshot));
    };
    if (previous) collection->loadPrevious(std::move(done));
    else collection->loadNext(std::move(done));
}

void ChatMessageCollectionManager::markAsRead() {
    auto group = groupChannel();
    if (!group) return;
    services::ChatClient::shared()->markAsRead(*group, [](const std::optional<fnd::Error>& error) {
        if (error) collectionManagerLog("**** Mark as read failed: " + error->localizedDescription());
    });
}

void ChatMessageCollectionManager::applyMessageChanges(const Messages& changed, Change change) {
    switch (change) {
    case Change::added: {
        Messages snapshot;
        {
            std::lock_guard lock(state_->mutex);
            state_->messages.insert(state_->messages.end(), changed.begin(), changed.end());
            snapshot = state_->messages;
        }
        publish(std::move(snapshot));
        return;
    }
    case Change::updated:
        // A message whose request identifier is not in the list is dropped, not added. Each match
        // publishes on its own: three changed messages, two of them listed, give two publishes.
        for (const auto& message : changed) {
            std::optional<Messages> snapshot;
            {
                std::lock_guard lock(state_->mutex);
                auto& list = state_->messages;
                auto found = std::find_if(list.begin(), list.end(), [&message](const services::ChatBaseMessage& m) {
                    return m.requestId == message.requestId;
                });
                if (found != list.end()) {
                    *found = message;
                    snapshot = list;
                }
            }
            if (snapshot) publish(std::move(*snapshot));
        }
        return;
    case Change::deleted: {
        std::set<std::int64_t> ids;
        // The identifiers are gathered first so that one pass over the list is enough: deleting 7
        // and 9 from 6, 7, 8, 9 leaves 6, 8. The list is published even if nothing matched.
        for (const auto& message : changed) ids.insert(message.messageId);
        Messages snapshot;
        {
            std::lock_guard lock(state_->mutex);
            auto& list = state_->messages;
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [&ids](const services::ChatBaseMessage& m) { return ids.count(m.messageId) > 0; }),
                       list.end());
            snapshot = list;
        }
        publish(std::move(snapshot));
        return;
    }
    }
}

void ChatMessageCollectionManager::messagesAdded(const services::ChatCollectionEventContext&,
                                                 const services::ChatGroupChannelPtr&, const Messages& messages) {
    applyMessageChanges(messages, Change::added);
}

void ChatMessageCollectionManager::messagesUpdated(const services::ChatCollectionEventContext&,
                                                   const services::ChatGroupChannelPtr&, const Messages& messages) {
    applyMessageChanges(messages, Change::updated);
}

void ChatMessageCollectionManager::messagesDeleted(const services::ChatCollectionEventContext&,
                                                   const services::ChatGroupChannelPtr&, const Messages& messages) {
    applyMessageChanges(messages, Change::deleted);
}

void ChatMessageCollectionManager::channelUpdated(const services::ChatCollectionEventContext&,
                                                  const services::ChatGroupChannelPtr& channel) {
    if (!channel) return;
    {
        // Channels come as snapshots: the update is the channel from now on.
        std::lock_guard lock(state_->mutex);
        state_->groupChannel = channel;
    }
    // Sent after the new snapshot is stored, so a subscriber that calls groupChannel() in response
    // does not get the old one.
    state_->groupPropertyToUpdateRelay.accept(groupProperties(*channel));
    // Passed as an update, so it refreshes the copy already in the list; a last message that is
    // not listed is left out here.
    if (channel->lastMessage) applyMessageChanges({*channel->lastMessage}, Change::updated);
}

void ChatMessageCollectionManager::hugeGapDetected(services::ChatMessageCollection& collection) {
    collection.dispose();
    // Starts again from the last-read time of the newest channel snapshot. With no completion
    // given, a failed server read shows only in the log, and the present list stays.
    startCollection();
}

} // namespace drovo
