/*
 * Describes the four page items of a token market: the number of purchases, whether they may
 * repeat, the token price and the excluded players. Each Own value has a row at the same place,
 * and the inherited commonTitleKey leaves the common titles as they are.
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

struct MarketsCreateTokenPageItemTag : MarketsCreateNoOwnTitles {
    enum class Own : std::uint8_t { purchasesNumber = 9, repeatablePurchasesEnabled, tokenPrice, excludedPlayersEnabled };
    // Two rows are intInput, so the place and not the cell type tells them apart: tokenPrice is 9
    // + 2 = 11, hence rows[2]. A nullptr in the third field means the row has no description key.
    static constexpr std::array<MarketsCreateWizardOwnPageItemRow, 4> rows{{
        {MarketsCreateWizardPageItemType::intInput, "markets.token.purchase_number.title",
         "markets.token.purchase_number.description", MarketsCreateWizardCellErrorDisplay::afterNext},
        {MarketsCreateWizardPageItemType::boolSelection, "markets.token.repeatable_purchases.title",
         "markets.token.repeatable_purchases.description", MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::intInput, "markets.token.token_price_number.title", nullptr,
         MarketsCreateWizardCellErrorDisplay::afterNext},
        {MarketsCreateWizardPageItemType::playersToExclude, "markets.token.excluded_players_number.title", nullptr,
         MarketsCreateWizardCellErrorDisplay::afterNext},
    }};
};

} // namespace drovo
