#pragma once
// What the opponent-notifications popup shows.
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct MatchDetailOpponentNotificationsPopupViewModel {
    rx::PublishRelay<rx::Void> doneRelay{};
};

} // namespace drovo
