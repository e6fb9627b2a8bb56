/*
 * Pairs the generic purchase row with a two-case state, so a cell gets its content and its
 * highlighting from one object.
 */
#pragma once
// The shared purchase row and whether the player is in the selection (the
// under badge then highlighted).
#include <cstdint>
#include <optional>

#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

enum class MarketsPlayQuotationPurchasePlayerState { selected, normal };

struct CORE_EXPORT MarketsPlayQuotationPurchaseCellViewModel {
    MarketsPlayGenericPurchaseCellViewModel row;
    // A plain value with no link to the selection: when the selection changes, the row has to be
    // rebuilt or this field set again.
    MarketsPlayQuotationPurchasePlayerState state = MarketsPlayQuotationPurchasePlayerState::normal;
    MarketsPlayQuotationPurchaseCellViewModel(const MarketsPlayGenericFreeAgent& player, bool isVelandra,
                                              MarketsPlayFreeAgentsSortingCriteria currentSorting,
                                              MarketsPlayFreeAgentsSortingCriteria defaultSorting,
                                              std::optional<std::int64_t> underAgeLimit, bool isSelected);
    // Returns a reference into `row`, so it must not outlive this view model.
    const MarketsPlayGenericFreeAgent& player() const { return row.player; }
};

} // namespace drovo
