/*
 * Turns the repository's callbacks into streams of sorted lists, carries out navigation and
 * assembles the full set of use cases. Both list use cases go through one helper template, which
 * asks the repository upon subscription, forwards a single result and completes. Successful lists
 * are sorted on the way through and failures pass unchanged. The set is built around one
 * repository, so its cached group channel serves all of them.
 */
#include "Core/Scenes/Chat/ChannelInfo/ChatChannelDetailInfoUseCases.hpp"

#include <algorithm>

#include "Core/Scenes/Chat/Model/ChatError.hpp"
#include "Core/Scenes/Chat/NewChat/ChatCreateNewChatUseCases.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

namespace {

// A lower number sorts first. The super administrator test comes first, so a member with both
// flags gets 0 and not 1.
int chatDetailRank(const ChatChannelDetailInfoChannelMember& member) { return member.isSuperAdmin ? 0 : member.isAdmin ? 1 : 2; }

// One result when subscribed, then the end; the use case held weakly.
template <class UseCase, class Item, class Ask>
rx::Observable<fnd::Result<std::vector<Item>>> chatDetailListStream(std::weak_ptr<const UseCase> weak, Ask ask) {
    using Value = fnd::Result<std::vector<Item>>;
    // Nothing is asked until somebody subscribes, and each subscription asks again.
    return rx::Observable<Value>::create([weak, ask](const rx::Observer<Value>& observer) {
        auto self = weak.lock();
        // The use case may have been released between execute and the subscription. The stream
        // still delivers an error and ends, so a subscriber is not left waiting.
        if (!self) {
            observer.onNext(Value(chatGenericError()));
            observer.onCompleted();
            return rx::Disposable();
        }
        // The callback captures the observer alone, so the use case need not outlive the request.
        ask(*self, [observer](const Value& result) {
            observer.onNext(result);
            observer.onCompleted();
        });
        // Nothing is attached to the disposable, so disposing the subscription does not cancel a
        // request under way.
        return rx::Disposable();
    });
}

} // namespace

std::vector<ChatChannelDetailInfoChannelMember> sortedChannelMembers(std::vector<ChatChannelDetailInfoChannelMember> members) {
    // Rank decides before title: super administrator Zoe, administrator Ben and plain member Al
    // come out in just that order, although the titles alone would reverse it.
    std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
        const int ra = chatDetailRank(a), rb = chatDetailRank(b);
        if (ra != rb) return ra < rb;
        // Normalizing makes an accented letter compare equal whether it is stored as one code
        // point or as a letter plus a combining mark. Members with equal rank and title keep their
        // incoming order.
        return fnd::normalizedNFC(a.title) < fnd::normalizedNFC(b.title);
    });
    return members;
}

std::vector<ChatChannelDetailInfoSharedChannel> sortedSharedChannels(std::vector<ChatChannelDetailInfoSharedChannel> channels) {
    std::stable_sort(channels.begin(), channels.end(),
                     [](const auto& a, const auto& b) { return fnd::normalizedNFC(a.title) < fnd::normalizedNFC(b.title); });
    return channels;
}

rx::Observable<fnd::Result<std::vector<ChatChannelDetailInfoChannelMember>>>
ChatChannelDetailInfoRetrieveMembersUseCase::execute() const {
    using Value = fnd::Result<std::vector<ChatChannelDetailInfoChannelMember>>;
    // weak_from_this needs the object to be owned by a shared_ptr, as make arranges. An instance
    // created any other way would give an empty pointer, and the stream would deliver the generic
    // error.
    return chatDetailListStream<ChatChannelDetailInfoRetrieveMembersUseCase, ChatChannelDetailInfoChannelMember>(
        weak_from_this(), [](const ChatChannelDetailInfoRetrieveMembersUseCase& self, std::function<void(const Value&)> deliver) {
            self.repository->retrieveMembers([deliver](const Value& result) {
                deliver(result.isSuccess() ? Value(sortedChannelMembers(result.value())) : result);
            });
        });
}

rx::Observable<fnd::Result<std::vector<ChatChannelDetailInfoSharedChannel>>>
ChatChannelDetailInfoRetrieveSharedLeaguesUseCase::execute() const {
    using Value = fnd::Result<std::vector<ChatChannelDetailInfoSharedChannel>>;
    return chatDetailListStream<ChatChannelDetailInfoRetrieveSharedLeaguesUseCase, ChatChannelDetailInfoSharedChannel>(
        weak_from_this(),
        [](const ChatChannelDetailInfoRetrieveSharedLeaguesUseCase& self, std::function<void(const Value&)> deliver) {
            // Same path as for the members, with sorting by title alone.
            self.repository->retrieveSharedChannels([deliver](const Value& result) {
                deliver(result.isSuccess() ? Value(sortedSharedChannels(result.value())) : result);
            });
        });
}

// The action's channel is handed to the report and chat routes as it is, with no null check;
// goBack ignores it.
void ChatChannelDetailInfoNavigationUseCase::execute(const ChatChannelDetailInfoNavigationAction& action) {
    switch (action.kind) {
    case ChatChannelDetailInfoNavigationAction::Kind::goToReportUser:
        router.trigger(ChatRoute::reportUser(action.channel));
        break;
    case ChatChannelDetailInfoNavigationAction::Kind::goToChat: router.trigger(ChatRoute::chat(action.channel)); break;
    case ChatChannelDetailInfoNavigationAction::Kind::goBack: router.trigger(ChatRoute::back()); break;
    }
}

std::shared_ptr<ChatChannelDetailInfoUseCases> ChatChannelDetailInfoUseCases::make(
    std::shared_ptr<ChatChannelDetailInfoRepository> repository, ui::StrongRouter<ChatRoute> router,
    std::shared_ptr<ChatCreateNewChatCreateGroupUseCase> createGroup) {
    // The values are matched to the class's members by position, so this order must follow the
    // declaration order in the header. The repository is copied into each use case, while the
    // router and createGroup are used once and therefore moved.
    return std::make_shared<ChatChannelDetailInfoUseCases>(ChatChannelDetailInfoUseCases{
        std::make_shared<ChatChannelDetailInfoRetrieveChannelTypeUseCase>(repository),
        std::make_shared<ChatChannelDetailInfoRetrieveChannelNameUseCase>(repository),
        std::make_shared<ChatChannelDetailInfoRetrieveChannelMuteOptionUseCase>(repository),
        std::make_shared<ChatChannelDetailInfoRetrieveChannelBlockOptionUseCase>(repository),
        std::make_shared<ChatChannelDetailInfoRetrieveMembersUseCase>(repository),
        std::make_shared<ChatChannelDetailInfoRetrieveSharedLeaguesUseCase>(repository),
        std::make_shared<ChatChannelDetailInfoRetrieveChannelInterfaceUseCase>(repository),
        std::make_shared<ChatChannelDetailInfoChangeMuteOptionUseCase>(repository),
        std::make_shared<ChatChannelDetailInfoChangeBlockOptionUseCase>(repository),
        std::make_shared<ChatChannelDetailInfoNavigationUseCase>(std::move(router)),
        std::make_shared<ChatChannelDetailInfoRetrieveChannelByIdUseCase>(repository), std::move(createGroup)});
}

} // namespace drovo
