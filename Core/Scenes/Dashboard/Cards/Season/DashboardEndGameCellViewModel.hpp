/*
 * Carries taps on the trophy-shop card to the dashboard through a single relay.
 */
#pragma once
#include "Core/Scenes/Shared/Views/DashboardShirtAction.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct CORE_EXPORT DashboardEndGameCellViewModel {
    rx::PublishRelay<DashboardShirtAction> buttonTapped;
};

} // namespace drovo
