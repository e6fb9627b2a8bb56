/*
 * Describes the one item that the hidden releases kind adds to the common ones, as a compile-time
 * table that the generic page item reads.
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

struct MarketsCreateHiddenReleasesPageItemTag : MarketsCreateNoOwnTitles {
    // Starts at 9 because codes 0 to 8 are the common items; the row is found as rows[code - 9],
    // so 9 reads rows[0].
    enum class Own : std::uint8_t { numberOfReleases = 9 };
    static constexpr std::array<MarketsCreateWizardOwnPageItemRow, 1> rows{{
        {MarketsCreateWizardPageItemType::numberOfReleases, "markets_wizard.hidden_releases.number_of_releases.title",
         "markets_play.rules.max_releases_number.description", MarketsCreateWizardCellErrorDisplay::afterNext},
    }};
};

} // namespace drovo
