/*
 * Tells a purchase row's selected look from its normal one.
 */
#pragma once
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"

namespace drovo {

enum class MarketsPlayQuotationPurchasePlayerState { selected, normal };

} // namespace drovo
