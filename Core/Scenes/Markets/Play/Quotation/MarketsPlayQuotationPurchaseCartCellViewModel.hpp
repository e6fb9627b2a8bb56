/*
 * Carries what one cart row displays, together with the relay its button reports through, so that
 * a cell can be configured from a single value.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayQuotationPurchaseCartCellViewModel {
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    std::string teamName;
    std::int64_t playerValue = 0;
    std::int64_t playerId = 0;
    rx::PublishRelay<std::int64_t> playerCellButtonTapped;
    // Optional because a row can go without the badge; the `underAgeLimit` passed in is itself
    // empty when the market has no under-age rule.
    std::optional<MarketsPlayUnderViewModel> underViewModel;
    MarketsPlayQuotationPurchaseCartCellViewModel(const MarketsPlayGenericFreeAgent& player, bool isVelandra,
                                                  rx::PublishRelay<std::int64_t> removeRelay,
                                                  std::optional<std::int64_t> underAgeLimit);
};

} // namespace drovo
