/*
 * Describes the nine page items a smart auction adds to the wizard: yes/no options, sliders for
 * its sizes and times, and two items for its rounds. The Own enumeration names the items and the
 * rows array gives each its cell type, title, optional description and error display. The two are
 * tied by order alone, and common items get no title override.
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

struct MarketsCreateSmartAuctionPageItemTag : MarketsCreateNoOwnTitles {
    // Only the first value is written out and the rest count up from it, so an item put in the
    // middle shifts the later ones: roundsList is 17 now and would become 18.
    enum class Own : std::uint8_t {
        promiseFreeAgency = 9,
        roundSize,
        numberOfAuctions,
        timeout,
        timeshift,
        autobid,
        showHighestBidder,
        newRound,
        roundsList,
    };
    // An item's row is at its Own value minus 9: showHighestBidder is 15, so rows[6]. The fixed
    // size of 9 rejects a tenth row at compile time, but not two rows swapped.
    static constexpr std::array<MarketsCreateWizardOwnPageItemRow, 9> rows{{
        {MarketsCreateWizardPageItemType::boolSelection, "markets.smart_auction_promiseFreeAgency.title", nullptr,
         MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::slider, "markets.smart_auction_roundSize.title", nullptr,
         MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::slider, "markets.smart_auction_numberOfAuctions.title",
         "markets.smart_auction_numberOfAuctions.description", MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::slider, "markets.smart_auction_timeout.title", nullptr,
         MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::slider, "markets.smart_auction_timeshift.title",
         "markets.smart_auction_timeshift.description", MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::boolSelection, "markets.smart_auction_autobid.title",
         "markets.smart_auction_autobid.description", MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::boolSelection, "markets.smart_auction_showHighestBidder.title", nullptr,
         MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::newRound, "markets.smart_auction_newRound.title", nullptr,
         MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::roundsList, "markets.smart_auction_roundsList.title", nullptr,
         MarketsCreateWizardCellErrorDisplay::disableNext},
    }};
};

} // namespace drovo
