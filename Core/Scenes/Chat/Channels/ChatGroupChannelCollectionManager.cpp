/*
 * Funnels calls and client events onto one serial queue, where the shared State needs no lock. A
 * loading run alternates between runStep and loadChannelPage, gathers into a separate list and
 * replaces the visible one when the pages run out. List changes pass through State::change, which
 * holds them back while a run is active, and endRun applies them before it answers the waiting
 * callers. Queued blocks hold the manager, so it outlives its pending work.
 */
#include "Core/Scenes/Chat/Channels/ChatGroupChannelCollectionManager.hpp"

#include "Core/Manager/Logger.hpp"

#include <algorithm>

#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Services/ChatClient.hpp"

namespace drovo {

namespace {

// The manager's events and runs are diagnostic lines only.
void chatCollectionLine(const std::string& line) { Logger::log(line); }

// Channels named a and b give ["a", "b"], an empty list gives []. The list must hold no null
// pointer.
std::string chatCollectionNames(const ChatGroupChannelCollectionManager::Channels& channels) {
    std::string out = "[";
    for (std::size_t i = 0; i < channels.size(); ++i) out += (i ? ", \"" : "\"") + channels[i]->name + "\"";
    return out + "]";
}

} // namespace

struct ChatGroupChannelCollectionManager::State {
    dispatch::QueuePtr executor = dispatch::Queue::makeSerial("drovo.chat.channels");
    rx::BehaviorRelay<Channels> relay{Channels{}};
    // Touched on the executor only.
    Channels channels;
    // Pages of the current run, kept apart so that readers see the earlier list until they are
    // published.
    Channels loadingChannels;
    std::shared_ptr<services::ChatGroupChannelCollection> collection;
    // Set from the first waiting caller until endRun; meanwhile new callers only join waiting and
    // changes go to deferred.
    bool running = false;
    std::vector<LoadCompletion> waiting;
    // Each entry holds the manager that owns this state, a cycle that ends when endRun moves the
    // entries out.
    std::vector<std::function<void()>> deferred;

    // Takes its list by value, so loadingChannels itself can be passed although it is cleared
    // here.
    void setChannels(Channels list) {
        channels = std::move(list);
        loadingChannels.clear();
        relay.accept(channels);
    }
    // A change now, or after the running load when there is one.
    void change(std::function<void()> apply) {
        if (running) deferred.push_back(std::move(apply));
        else apply();
    }
    // Both lists are moved out before a callback runs, so nothing can alter them while they are
    // walked. Changes go first: a deletion that arrived during the run is already applied when the
    // completions are called.
    void endRun(const std::optional<fnd::Error>& error) {
        running = false;
        auto completions = std::move(waiting);
        waiting.clear();
        auto changes = std::move(deferred);
        deferred.clear();
        for (auto& apply : changes) apply();
        for (auto& completion : completions)
            if (completion) completion(error);
    }
};

std::shared_ptr<ChatGroupChannelCollectionManager> ChatGroupChannelCollectionManager::make() {
    // The private constructor rules out make_shared, and weak_from_this works only once a
    // shared_ptr owns the manager, so the delegate is set here and not in the constructor.
    auto manager = std::shared_ptr<ChatGroupChannelCollectionManager>(new ChatGroupChannelCollectionManager());
    services::ChatGroupChannelListQueryParams params;
    params.includeEmpty = true;
    params.order = 0;
    params.includeMemberList = true;
    params.includeMetaData = true;
    params.includeFrozen = true;
    params.memberStateFilter = 0;
    params.limit = 50;
    manager->state_->collection = services::ChatClient::shared()->createGroupChannelCollection(params);
    if (manager->state_->collection) manager->state_->collection->setDelegate(manager->weak_from_this());
    return manager;
}

ChatGroupChannelCollectionManager::ChatGroupChannelCollectionManager() : state_(std::make_shared<State>()) {}

// Runs only after the last queued block and pending page have let go of the manager, so none of
// them still uses the collection.
ChatGroupChannelCollectionManager::~ChatGroupChannelCollectionManager() {
    if (state_->collection) state_->collection->dispose();
}

rx::BehaviorRelay<ChatGroupChannelCollectionManager::Channels> ChatGroupChannelCollectionManager::channelsBehaviorRelay() const {
    return state_->relay;
}

const dispatch::QueuePtr& ChatGroupChannelCollectionManager::executor() const { return state_->executor; }

// Callers that arrive during a run share it: of three calls, the first starts the run, the others
// only add their completions, and all get the same result. An empty completion is skipped at the
// end.
void ChatGroupChannelCollectionManager::loadChannels(LoadCompletion completion) {
    auto self = shared_from_this();
    state_->executor->async([self, completion = std::move(completion)]() mutable {
        auto& state = *self->state_;
        state.waiting.push_back(std::move(completion));
        if (state.running) return; // this run's end answers it
        state.running = true;
        runStep(self);
    });
}

// Must run on the executor. Each page comes back through the queue, so steps do not nest however
// many there are. Pages of 50, 50 and 20 channels mean three requests and one published list of
// 120.
void ChatGroupChannelCollectionManager::runStep(const std::shared_ptr<ChatGroupChannelCollectionManager>& self) {
    auto& state = *self->state_;
    chatCollectionLine("**** Load Channels");
    if (!state.collection || !state.collection->hasNext()) {
        // With nothing gathered, nothing is published: a run started after the last page leaves
        // the list alone and ends without an error.
        if (!state.loadingChannels.empty()) state.setChannels(state.loadingChannels);
        return state.endRun(std::nullopt);
    }
    self->loadChannelPage([self](const fnd::Result<Channels>& page) {
        auto& s = *self->state_;
        if (page.isFailure()) return s.endRun(page.error());
        if (page.value().empty()) {
            // The collection said there was more; what was gathered is published.
            if (!s.loadingChannels.empty()) s.setChannels(s.loadingChannels);
            return s.endRun(std::nullopt);
        }
        s.loadingChannels.insert(s.loadingChannels.end(), page.value().begin(), page.value().end());
        runStep(self);
    });
}

void ChatGroupChannelCollectionManager::loadChannelPage(PageCompletion completion) {
    auto self = shared_from_this();
    state_->executor->async([self, completion = std::move(completion)] {
        auto collection = self->state_->collection;
        if (!collection) {
            if (completion) completion(fnd::Error("*** Missing collection", 0));
            return;
        }
        collection->loadMore([self, completion](const std::optional<Channels>& channels, const std::optional<fnd::Error>& error) {
            // Back to the queue, because the completion of a run touches State. An error wins over
            // channels, and an answer with neither counts as an empty page.
            self->state_->executor->async([completion, channels, error] {
                if (!completion) return;
                if (error) completion(*error);
                else completion(channels.value_or(Channels{}));
            });
        });
    });
}

void ChatGroupChannelCollectionManager::addChannels(Channels channels) {
    auto self = shared_from_this();
    state_->executor->async([self, channels = std::move(channels)] {
        self->state_->change([self, channels] {
            auto& state = *self->state_;
            // Copied when the change is applied, not when it is requested, so channels added
            // during a run land behind the gathered ones.
            auto list = state.channels;
            list.insert(list.end(), channels.begin(), channels.end());
            state.setChannels(std::move(list));
        });
    });
}

void ChatGroupChannelCollectionManager::updateChannels(Channels channels) {
    auto self = shared_from_this();
    state_->executor->async([self, channels = std::move(channels)] {
        self->state_->change([self, channels] {
            auto& state = *self->state_;
            for (const auto& updated : channels) {
                // Searched anew for each channel, since setChannels replaces the vector and
                // invalidates iterators. Each match publishes separately: three updated channels,
                // two of them listed, publish twice, and the unknown one is not added.
                auto found = std::find_if(state.channels.begin(), state.channels.end(),
                                          [&](const auto& c) { return c->channelURL == updated->channelURL; });
                if (found == state.channels.end()) continue;
                auto list = state.channels;
                list[static_cast<std::size_t>(found - state.channels.begin())] = updated;
                state.setChannels(std::move(list));
            }
        });
    });
}

void ChatGroupChannelCollectionManager::removeChannels(std::vector<std::string> withURLs) {
    auto self = shared_from_this();
    state_->executor->async([self, urls = std::move(withURLs)] {
        self->state_->change([self, urls] {
            auto& state = *self->state_;
            auto list = state.channels;
            // One pass drops every entry with a listed URL, and the list is published once even
            // when none matched.
            std::erase_if(list, [&](const auto& c) { return std::find(urls.begin(), urls.end(), c->channelURL) != urls.end(); });
            state.setChannels(std::move(list));
        });
    });
}

// Not held back by a run: the reader then gets the list without the gathered pages. The reference
// is valid only during the call, and the function must not be empty.
void ChatGroupChannelCollectionManager::withChannels(std::function<void(const Channels& channels)> read) {
    auto self = shared_from_this();
    state_->executor->async([self, read = std::move(read)] { read(self->state_->channels); });
}

void ChatGroupChannelCollectionManager::channelsAdded(const services::ChatCollectionEventContext& context,
                                                      const Channels& channels) {
    chatCollectionLine("**** Channels added " + chatCollectionNames(channels) + " from " + context.source);
    addChannels(channels);
}

void ChatGroupChannelCollectionManager::channelsUpdated(const services::ChatCollectionEventContext&, const Channels& channels) {
    for (const auto& channel : channels) {
        chatCollectionLine("**** Channel updated " + channel->name);
        std::string names = "[";
        for (std::size_t i = 0; i < channel->members.size(); ++i)
            names += (i ? ", \"" : "\"") + channel->members[i].nickname + "\"";
        chatCollectionLine("**** Channel user names: " + names + "]");
    }
    updateChannels(channels);
}

void ChatGroupChannelCollectionManager::channelsDeleted(const services::ChatCollectionEventContext& context,
                                                        const std::vector<std::string>& urls) {
    std::string list = "[";
    for (std::size_t i = 0; i < urls.size(); ++i) list += (i ? ", \"" : "\"") + urls[i] + "\"";
    chatCollectionLine("**** Channels deleted " + list + "] from " + context.source);
    removeChannels(urls);
}

} // namespace drovo
