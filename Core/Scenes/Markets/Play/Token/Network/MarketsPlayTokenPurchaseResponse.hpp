/*
 * Wraps the reply to a purchase, whose single own key holds the purchase record.
 */
#pragma once
#include <optional>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Token/Network/MarketsPlayTokenPurchaseItemDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct MarketsPlayTokenPurchaseResponse : MarketsNetworkResponse {
    // Empty when the reply has no "mpuch", so it needs a check before use.
    std::optional<MarketsPlayTokenPurchaseItemDTO> mpuch;
    DROVO_MARKETS_FIELDS(MarketsPlayTokenPurchaseResponse, optional("mpuch", &Self::mpuch))
};

} // namespace drovo
