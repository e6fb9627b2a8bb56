#pragma once
// The live list of one channel's messages, oldest first, over the chat
// client's message collection: started from the user's last-read point,
// paged both ways (one page load at a time, whichever direction), and
// changed by the collection's events (added, updated by request identifier,
// deleted by message identifier, the channel updated, a gap too large to
// fill, which restarts the collection). Every change publishes the whole
// list. The cache shows at once in a list still empty; a start whose
// server read fails keeps the list as it then stands. A new collection
// disposes of the one before it, and so does the manager when it goes. The list is changed on the chat client's callback
// queue; the lock only keeps the fields sound between that queue and the
// callers' thread.
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "Core/Scenes/Chat/Model/ChatChannel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Services/Chat/ChatMessageCollection.hpp"

namespace drovo {

class CORE_EXPORT ChatMessageCollectionManager : public services::ChatMessageCollectionDelegate,
                                                 public std::enable_shared_from_this<ChatMessageCollectionManager> {
public:
    using Messages = std::vector<services::ChatBaseMessage>;
    enum class Change { added, updated, deleted };

    static std::shared_ptr<ChatMessageCollectionManager> make(ChatChannelInterfacePtr channel);
    ~ChatMessageCollectionManager() override;

    rx::PublishRelay<Messages> messagesSubject() const;
    rx::PublishRelay<ChatGroupProperties> groupPropertyToUpdateRelay() const;
    // The channel seen as a group channel; none when it is not one.
    services::ChatGroupChannelPtr groupChannel() const;
    Messages messages() const;
    bool isLoading() const;

    void createCollection();
    // Creates and starts a collection; the completion (on the client's queue)
    // has "*** Missing collection" (0) when none could be made.
    void startCollection(std::function<void(const std::optional<fnd::Error>& error)> completion = {});
    void loadPreviousPage();
    void loadNextPage();
    void markAsRead();
    void applyMessageChanges(const Messages& messages, Change change);

    void messagesAdded(const services::ChatCollectionEventContext& context, const services::ChatGroupChannelPtr& channel,
                       const Messages& messages) override;
    void messagesUpdated(const services::ChatCollectionEventContext& context, const services::ChatGroupChannelPtr& channel,
                         const Messages& messages) override;
    void messagesDeleted(const services::ChatCollectionEventContext& context, const services::ChatGroupChannelPtr& channel,
                         const Messages& messages) override;
    void channelUpdated(const services::ChatCollectionEventContext& context,
                        const services::ChatGroupChannelPtr& channel) override;
    void hugeGapDetected(services::ChatMessageCollection& collection) override;

private:
    explicit ChatMessageCollectionManager(ChatChannelInterfacePtr channel);
    void loadPage(bool previous);
    void publish(Messages snapshot);
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace drovo
