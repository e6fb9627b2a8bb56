/*
 * Maps the market item answered by the item and deletion services. Keys may be missing without
 * losing the rest, as each is declared optional, and the purchase is a nested record under
 * "mpuch".
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Token/Network/MarketsPlayTokenPurchaseItemDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct MarketsPlayTokenItemDTO : MarketsNetworkResponse {
    std::optional<MarketsTokenDTO> mkt;
    // A number here, while the mday inside mpuch is text, so the two can't be compared without a
    // conversion.
    std::optional<std::int64_t> mday;
    std::optional<std::int64_t> prchs;
    std::optional<std::int64_t> budg;
    std::optional<std::string> mstr;
    // The same record type and key as in MarketsPlayTokenPurchaseResponse, so a change to it
    // affects both replies.
    std::optional<MarketsPlayTokenPurchaseItemDTO> mpuch;
    DROVO_MARKETS_FIELDS(MarketsPlayTokenItemDTO, optional("mkt", &Self::mkt), optional("mday", &Self::mday),
                         optional("prchs", &Self::prchs), optional("budg", &Self::budg), optional("mstr", &Self::mstr),
                         optional("mpuch", &Self::mpuch))
};

} // namespace drovo
