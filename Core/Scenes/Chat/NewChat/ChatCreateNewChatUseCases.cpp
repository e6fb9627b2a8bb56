/*
 * Gathers the people the user can write to from the channel list, and triggers the route to an
 * opened chat. The observing use case runs each channel list through chatPossibleRecipients, which
 * merges members by identifier and then sorts them.
 */
#include "Core/Scenes/Chat/NewChat/ChatCreateNewChatUseCases.hpp"

#include <algorithm>
#include <map>

#include "Core/Scenes/Chat/Channels/ChatChannelsRepository.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

std::vector<ChatPossibleChatRecipient> chatPossibleRecipients(const std::vector<ChatChannel>& channels,
                                                              const std::string& currentUserId) {
    std::map<std::string, ChatPossibleChatRecipient> byId;
    for (const auto& channel : channels) {
        if (channel.channelType == ChatChannelType::verified) continue;
        const bool isLeague = channel.channelType == ChatChannelType::league;
        for (const auto& member : channel.members) {
            if (member.userId == currentUserId) continue;
            auto found = byId.find(member.userId);
            // A person already met keeps the first name and picture; only further league names are
            // added, so someone first met in a plain group still collects leagues from later
            // channels.
            if (found != byId.end()) {
                if (isLeague) found->second.sharedChannel.push_back(channel.name);
                continue;
            }
            ChatPossibleChatRecipient recipient{member.name, member.imageURL, member.userId, {}};
            if (isLeague) recipient.sharedChannel.push_back(channel.name);
            byId.emplace(member.userId, std::move(recipient));
        }
    }
    // Holds the normalised sort keys beside the recipient, so they are computed once per person
    // and the displayed text stays as it was.
    struct Keyed {
        std::string channel, name;
        ChatPossibleChatRecipient recipient;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(byId.size());
    // The map yields people by userId and the sort below is stable, so equal channel and name fall
    // back on userId order. With Ann in "Zeta", Cid in "Alpha" and Bob in no league, the result is
    // Bob, Cid, Ann, since an empty key sorts first.
    for (auto& [id, recipient] : byId) {
        auto channel = recipient.sharedChannel.empty() ? std::string() : fnd::normalizedNFC(recipient.sharedChannel.front());
        auto name = fnd::normalizedNFC(recipient.name);
        // Both keys must be computed before this line, which moves the recipient out of the map.
        keyed.push_back(Keyed{std::move(channel), std::move(name), std::move(recipient)});
    }
    // UTF-8 bytes order as code points do.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return std::tie(a.channel, a.name) < std::tie(b.channel, b.name); });
    std::vector<ChatPossibleChatRecipient> out;
    out.reserve(keyed.size());
    for (auto& k : keyed) out.push_back(std::move(k.recipient));
    return out;
}

rx::Observable<fnd::Result<std::vector<ChatPossibleChatRecipient>>> ChatCreateNewChatObserveChannelsMembersUseCase::execute(
    const std::string& currentUserId) const {
    using Recipients = fnd::Result<std::vector<ChatPossibleChatRecipient>>;
    // An error of the stream is turned into an ordinary failure value, so subscribers handle it
    // where they handle the lists.
    return repository->channels()
        .asObservable()
        .map([currentUserId](const std::vector<ChatChannel>& channels) {
            return Recipients(chatPossibleRecipients(channels, currentUserId));
        })
        .catchError([](const fnd::Error& error) { return rx::Observable<Recipients>::just(Recipients(error)); });
}

void ChatCreateNewChatNavigationUseCase::execute(const CreateNewChatNavigationAction& action) {
    switch (action.kind) {
    case CreateNewChatNavigationAction::Kind::goToChat: router.trigger(ChatRoute::chat(action.channel)); break;
    }
}

} // namespace drovo
