#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCartModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterPurchaseCartActionRelay.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayRosterPurchaseCartCellViewModel {
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    // The player's club by name.
    std::string teamName;
    // The amount in the field; none shows "-".
    std::optional<std::int64_t> playerValue;
    std::int64_t playerId = 0;
    // The cart's relay, shared by all its rows.
    MarketsPlayRosterPurchaseCartActionRelay playerCellAction;
    std::optional<MarketsPlayUnderViewModel> underViewModel;

    // A free agent of the purchase cart. The badge's disc is "onSurface" at
    // 5 %; the under-age badge (not highlighted) for a player at most
    // `underAgeLimit` years old, none without a limit.
    MarketsPlayRosterPurchaseCartCellViewModel(const MarketsPlayGenericFreeAgent& player, std::optional<std::int64_t> value,
                                               bool isVelandra, MarketsPlayRosterPurchaseCartActionRelay action,
                                               std::optional<std::int64_t> underAgeLimit);
    // A roster player of the release carts, by the same rule.
    MarketsPlayRosterPurchaseCartCellViewModel(const MarketsPlayer& player, std::optional<std::int64_t> value, bool isVelandra,
                                               MarketsPlayRosterPurchaseCartActionRelay action,
                                               std::optional<std::int64_t> underAgeLimit);
    bool operator==(const MarketsPlayRosterPurchaseCartCellViewModel&) const = default;

private:
    template <class Player>
    MarketsPlayRosterPurchaseCartCellViewModel(const Player& player, const std::string& name, std::optional<std::int64_t> value,
                                               bool isVelandra, MarketsPlayRosterPurchaseCartActionRelay action,
                                               std::optional<std::int64_t> underAgeLimit);
};

} // namespace drovo
