/*
 * Keeps a sorted copy of the service's channels in a relay. A subscription set up in make
 * converts, filters and sorts each list the collection manager publishes, then stores it through
 * setChannels, where observers of channels() pick it up. loadChannels only starts the manager; its
 * result arrives by that same path. Lookups by identifier go to the manager's own channels
 * instead, so they also find channels that the filter leaves out of the list.
 */
#include "Core/Scenes/Chat/Channels/ChatChannelsListSendbirdRepository.hpp"

#include <algorithm>

#include "Core/Manager/Logger.hpp"
#include "Core/Scenes/Chat/Channels/ChatGroupChannelCollectionManager.hpp"
#include "Core/Scenes/Chat/Model/ChatError.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Services/ChatClient.hpp"

namespace drovo {

namespace {

// a before b: verified first; then the newest last message; then, without
// messages, names in code-point order after NFC.
bool chatRepositoryPrecedes(const ChatChannel& a, const ChatChannel& b, const std::string& nameA, const std::string& nameB) {
    // Verification outranks dates: a verified channel without messages still comes before an
    // ordinary one with a message from a minute ago.
    const bool va = a.channelType == ChatChannelType::verified, vb = b.channelType == ChatChannelType::verified;
    if (va != vb) return va;
    const bool ma = !a.unreadMessages.empty(), mb = !b.unreadMessages.empty();
    // Just the first message is compared. Equal dates give false both ways, so the stable sort
    // leaves such channels in the order they came.
    if (ma && mb)
        return a.unreadMessages.front().date.timeIntervalSince1970() > b.unreadMessages.front().date.timeIntervalSince1970();
    // Exactly one of the two has messages here, and that one goes first.
    if (ma != mb) return ma;
    return nameA < nameB; // UTF-8 bytes order as code points do
}

} // namespace

// Members are destroyed in reverse order, so the subscription in disposeBag ends before the
// manager and the relay go away. The relay starts with an empty list, which an early observer
// receives at once.
struct ChatChannelsListSendbirdRepository::State {
    rx::BehaviorRelay<std::vector<ChatChannel>> channels{std::vector<ChatChannel>{}};
    std::shared_ptr<ChatGroupChannelCollectionManager> collectionManager = ChatGroupChannelCollectionManager::make();
    rx::DisposeBag disposeBag;
};

ChatChannelsRepository::~ChatChannelsRepository() = default;

ChatChannelsListSendbirdRepository::ChatChannelsListSendbirdRepository() : state_(std::make_shared<State>()) {}
ChatChannelsListSendbirdRepository::~ChatChannelsListSendbirdRepository() = default;

// The subscription needs a weak pointer to the finished object, which a constructor cannot
// provide, so the constructor is private and creation goes through here.
std::shared_ptr<ChatChannelsListSendbirdRepository> ChatChannelsListSendbirdRepository::make() {
    auto repository = std::shared_ptr<ChatChannelsListSendbirdRepository>(new ChatChannelsListSendbirdRepository());
    std::weak_ptr<ChatChannelsListSendbirdRepository> weak = repository;
    repository->state_->collectionManager->channelsBehaviorRelay()
        .asObservable()
        .subscribe([weak](const ChatGroupChannelCollectionManager::Channels& published) {
            auto self = weak.lock();
            if (!self) return;
            std::vector<ChatChannel> converted;
            // A channel with no customType at all is kept; only one that is present but empty is
            // dropped.
            for (const auto& channel : published)
                if (!(channel->customType && channel->customType->empty())) converted.emplace_back(*channel);
            self->setChannels(sortedChannels(std::move(converted)));
        })
        .disposed(repository->state_->disposeBag);
    return repository;
}

std::vector<ChatChannel> ChatChannelsListSendbirdRepository::sortedChannels(std::vector<ChatChannel> channels) {
    std::vector<std::pair<ChatChannel, std::string>> keyed;
    keyed.reserve(channels.size());
    for (auto& channel : channels) {
        // The key is built once per channel, not in each comparison, and before the move on the
        // next line empties the name.
        auto key = fnd::normalizedNFC(channel.name);
        keyed.emplace_back(std::move(channel), std::move(key));
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return chatRepositoryPrecedes(a.first, b.first, a.second, b.second); });
    std::vector<ChatChannel> out;
    out.reserve(keyed.size());
    for (auto& entry : keyed) out.push_back(std::move(entry.first));
    return out;
}

rx::BehaviorRelay<std::vector<ChatChannel>> ChatChannelsListSendbirdRepository::channels() const { return state_->channels; }

// Publishes the list as given: filtering and sorting are up to the caller, as in make.
void ChatChannelsListSendbirdRepository::setChannels(std::vector<ChatChannel> channels) { state_->channels.accept(channels); }

void ChatChannelsListSendbirdRepository::loadChannels() { state_->collectionManager->loadChannels(); }

void ChatChannelsListSendbirdRepository::retrieveChannel(const std::string& byId,
                                                         std::function<void(ChatChannelInterfacePtr channel)> completion) {
    // The closure holds its own copy of byId and the completion, so it does not depend on the
    // caller's arguments staying alive.
    state_->collectionManager->withChannels([byId, completion = std::move(completion)](const auto& channels) {
        auto found = std::find_if(channels.begin(), channels.end(), [&](const auto& c) { return c->id == byId; });
        if (found == channels.end()) {
            Logger::log("**** Unable to find channel", logFile);
            // A missing channel is reported as null, so callers must check before use.
            if (completion) completion(nullptr);
            return;
        }
        if (completion) completion(std::make_shared<ChatServiceGroupChannel>(*found));
    });
}

void ChatChannelsListSendbirdRepository::retrieveCurrentUserInformation(const UserInformationCompletion& completion) {
    // Answers from the client's current user and calls the completion before returning, on the
    // caller's thread.
    auto user = services::ChatClient::shared()->currentUser();
    if (!user) {
        Logger::log("Failed to retrieve user infos for Profile", logFile);
        if (completion) completion(makeError(ChatError::userNotFound));
        return;
    }
    if (completion) completion(UserInformation{user->profileURL, user->nickname});
}

const std::shared_ptr<ChatGroupChannelCollectionManager>& ChatChannelsListSendbirdRepository::collectionManager() const {
    return state_->collectionManager;
}

} // namespace drovo
