/*
 * Describes the three page items a live auction adds to the wizard: participants, auction manager
 * and auction mode. Each Own value has a row with its cell type, title key and error display, and
 * the inherited commonTitleKey overrides no common title.
 */
#pragma once
#include <array>
#include <concepts>
#include <cstdint>

#include "Core/Scenes/Markets/Create/Items/MarketsCreateKindPageItem.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateStandardPageItemTag.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardPageItemType.hpp"

namespace drovo {

struct MarketsCreateLiveAuctionPageItemTag : MarketsCreateNoOwnTitles {
    enum class Own : std::uint8_t { participants = 9, auctionManager, auctionMode };
    // Row i goes with the Own value 9 + i: auctionManager is 10, so its row is rows[1]. Reorder
    // both together.
    static constexpr std::array<MarketsCreateWizardOwnPageItemRow, 3> rows{{
        {MarketsCreateWizardPageItemType::participants, "markets_wizard.live_auction.participant.title", nullptr,
         MarketsCreateWizardCellErrorDisplay::afterNext},
        {MarketsCreateWizardPageItemType::auctionManager, "markets_wizard.live_auction.auction_manager.title", nullptr,
         MarketsCreateWizardCellErrorDisplay::afterNext},
        {MarketsCreateWizardPageItemType::contextual, "markets_wizard.live_auction.auction_mode.title", nullptr,
         MarketsCreateWizardCellErrorDisplay::afterNext},
    }};
};

} // namespace drovo
