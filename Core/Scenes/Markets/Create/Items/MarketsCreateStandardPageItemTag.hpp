/*
 * Supplies the fallback that gives nullptr for each common item's title, which other kinds' tags
 * inherit, and the tag of the standard kind, whose empty Own and empty rows add no items.
 */
#pragma once
#include <array>
#include <concepts>
#include <cstdint>

#include "Core/Scenes/Markets/Create/Items/MarketsCreateKindPageItem.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardCommonPageItem.hpp"

namespace drovo {

// ---- the kinds' page items

struct MarketsCreateNoOwnTitles {
    static const char* commonTitleKey(MarketsCreateWizardCommonPageItem) { return nullptr; }
};

struct MarketsCreateStandardPageItemTag : MarketsCreateNoOwnTitles {
    enum class Own : std::uint8_t {};
    static constexpr std::array<MarketsCreateWizardOwnPageItemRow, 0> rows{};
};

using MarketsCreateStandardPageItem = MarketsCreateKindPageItem<MarketsCreateStandardPageItemTag>;

} // namespace drovo
