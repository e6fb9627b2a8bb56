/*
 * Describes the four page items of a sealed-bid market, two yes/no options and two items for its
 * rounds, and gives one common item a title of this kind's own. Each Own value and its row hold
 * the same place in their lists.
 */
#pragma once
#include <array>
#include <concepts>
#include <cstdint>

#include "Core/Scenes/Markets/Create/Items/MarketsCreateKindPageItem.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardCommonPageItem.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardPageItemType.hpp"

namespace drovo {

struct MarketsCreateSealedBidPageItemTag {
    enum class Own : std::uint8_t { promiseFreeAgency = 9, showSealedBid, newRound, roundsList };
    // Two rows share boolSelection, so the cell type alone does not name an item; its place does:
    // showSealedBid is 10, hence rows[1].
    static constexpr std::array<MarketsCreateWizardOwnPageItemRow, 4> rows{{
        {MarketsCreateWizardPageItemType::boolSelection, "markets.smart_auction_promiseFreeAgency.title", nullptr,
         MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::boolSelection, "markets.sealedBid_showPlayer.title",
         "markets.sealedBid_showPlayer.description", MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::sealedBidNewRound, "", nullptr, MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::sealedBidRoundList, "", nullptr, MarketsCreateWizardCellErrorDisplay::disableNext},
    }};
    // Only startingBid gets its own title key here; nullptr for the rest stands for no override.
    static const char* commonTitleKey(MarketsCreateWizardCommonPageItem common) {
        return common == MarketsCreateWizardCommonPageItem::startingBid ? "markets_wizard.sealedBid.lowestBid_cell_title"
                                                                        : nullptr;
    }
};

} // namespace drovo
