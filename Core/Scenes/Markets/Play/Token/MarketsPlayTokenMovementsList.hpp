#pragma once
// The token market's third tab: every team's purchases, newest first, paged
// by the server's cursor (the first page at every appearance and after every
// deletion, further pages at the bottom of the list); an administrator's
// cancellation of a purchase of the current matchday after a confirmation;
// and a search of the division's fantasy teams by name (3 characters or
// more) whose tap opens that team's purchases. Everything runs on the main
// thread; only the latest request of each kind is answered.
#include <optional>
#include <string>
#include <utility>

#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenMovementsPurchaser.hpp"
#include "Core/View/Components/ToastView.hpp"

namespace drovo {

using MarketsPlayTokenMovementsToast = std::optional<std::pair<ToastView::ToastType, std::string>>;

} // namespace drovo
