/*
 * Hands the repository's relay on as an observable, which starts with the current list, and maps
 * each navigation action to one router trigger, reading only the fields that belong to the
 * action's kind.
 */
#include "Core/Scenes/Chat/Channels/ChatChannelsListUseCases.hpp"

#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

rx::Observable<std::vector<ChatChannel>> ChatChannelsListObserveChannelsListUseCase::execute() const {
    return repository->channels().asObservable();
}

void ChatChannelsListNavigationUseCase::execute(const ChatChannelsListNavigationAction& action) {
    switch (action.kind) {
    case ChatChannelsListNavigationAction::Kind::goToChat: router.trigger(ChatRoute::chat(action.channel)); break;
    case ChatChannelsListNavigationAction::Kind::goToProfile:
        router.trigger(ChatRoute::profile(action.imageProfileURL, action.nickname, false));
        break;
    case ChatChannelsListNavigationAction::Kind::goToNewChat: router.trigger(ChatRoute::newChat()); break;
    }
}

} // namespace drovo
