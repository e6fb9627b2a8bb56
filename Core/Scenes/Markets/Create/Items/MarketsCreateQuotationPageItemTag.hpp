/*
 * Describes the four page items of a quotation market: the match-day pause, purchases, player
 * availability and market type. Titles of the common items are left alone, as the inherited
 * commonTitleKey returns nullptr for them.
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

struct MarketsCreateQuotationPageItemTag : MarketsCreateNoOwnTitles {
    enum class Own : std::uint8_t { pauseDuringMatchDay = 9, purchases, playersAvailability, marketType };
    // Rows follow the order of Own, so marketType, 9 + 3 = 12, has rows[3]. That row alone sets
    // the trailing flag; the other three leave it at its default.
    static constexpr std::array<MarketsCreateWizardOwnPageItemRow, 4> rows{{
        {MarketsCreateWizardPageItemType::boolSelection, "markets.quotation_pause_during_match_day.title", nullptr,
         MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::purchases, "", nullptr, MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::playersAvailability, "", nullptr, MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::contextual, "Tipologia mercato", nullptr, MarketsCreateWizardCellErrorDisplay::never,
         true},
    }};
};

} // namespace drovo
