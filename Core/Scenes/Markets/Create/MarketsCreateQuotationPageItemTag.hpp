/*
 * Describes the page items that the quotation kind adds to the wizard, as an enum of names and a
 * compile-time table of rows.
 */
#pragma once
#include <array>
#include <concepts>
#include <cstdint>

#include "Core/Scenes/Markets/Create/MarketsCreateKindPageItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateStandardPageItemTag.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardPageItemType.hpp"

namespace drovo {

struct MarketsCreateQuotationPageItemTag : MarketsCreateNoOwnTitles {
    // Numbering starts at 9 and follows the order of the rows, so playersAvailability is 11 and
    // its row has index 2. A new name needs a row at the same place and a larger array size.
    enum class Own : std::uint8_t { pauseDuringMatchDay = 9, purchases, playersAvailability, marketType };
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
