#pragma once
// The user's group channels in memory: a paged collection of the chat
// client (50 a page, empty channels, members, metadata and frozen channels
// included), all of whose pages one loading run gathers and publishes at
// once, and its change events (added, updated, deleted) applied to the list.
// Every change of the list publishes the whole list once on the relay. The
// lists live on the manager's own serial queue; a run that meets an empty
// page ends and publishes what it gathered, and events that arrive during a
// run are applied after the run has ended, so gathered pages are never lost.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Services/Chat/ChatGroupChannel.hpp"

namespace drovo {

class CORE_EXPORT ChatGroupChannelCollectionManager : public services::ChatGroupChannelCollectionDelegate,
                                                      public std::enable_shared_from_this<ChatGroupChannelCollectionManager> {
public:
    using Channels = std::vector<services::ChatGroupChannelPtr>;
    using LoadCompletion = std::function<void(const std::optional<fnd::Error>& error)>;
    using PageCompletion = std::function<void(const fnd::Result<Channels>& page)>;

    // Builds the query and the collection (no page is loaded yet) and
    // becomes the collection's event receiver.
    static std::shared_ptr<ChatGroupChannelCollectionManager> make();
    ~ChatGroupChannelCollectionManager() override;

    // The published list, fed on the manager's queue; starts empty.
    rx::BehaviorRelay<Channels> channelsBehaviorRelay() const;

    // Loads every remaining page, then publishes the gathered channels; the
    // completion (on the manager's queue) has the chat client's error of a
    // failed page.
    void loadChannels(LoadCompletion completion = {});
    // The next page; without a collection the error "*** Missing collection", 0.
    void loadChannelPage(PageCompletion completion);

    // The list changes, run on the manager's queue.
    void addChannels(Channels channels);
    void updateChannels(Channels channels);
    void removeChannels(std::vector<std::string> withURLs);
    // Reads the current list on the manager's queue.
    void withChannels(std::function<void(const Channels& channels)> read);

    const dispatch::QueuePtr& executor() const;

    void channelsAdded(const services::ChatCollectionEventContext& context, const Channels& channels) override;
    void channelsUpdated(const services::ChatCollectionEventContext& context, const Channels& channels) override;
    void channelsDeleted(const services::ChatCollectionEventContext& context, const std::vector<std::string>& urls) override;

private:
    ChatGroupChannelCollectionManager();
    // One step of a loading run, on the executor: a page, or the end.
    static void runStep(const std::shared_ptr<ChatGroupChannelCollectionManager>& self);
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
