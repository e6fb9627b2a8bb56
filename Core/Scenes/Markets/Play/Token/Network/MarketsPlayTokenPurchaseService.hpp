#pragma once
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Token/Network/MarketsPlayTokenFreeAgentDTO.hpp"
#include "Core/Scenes/Markets/Play/Token/Network/MarketsPlayTokenPurchaseRequest.hpp"
#include "Core/Scenes/Markets/Play/Token/Network/MarketsPlayTokenPurchaseResponse.hpp"

namespace drovo {

// A class, as the purchase popup declares it ahead.
class MarketsPlayTokenPurchaseService final
    : public MarketsPlayKindRecordSendOf<MarketsPlayTokenPurchaseService, marketsTokenPrefix, "action/purchase/",
                                         MarketsPlayTokenPurchaseRequest, MarketsPlayTokenPurchaseResponse> {
public:
    using MarketsPlayKindRecordSendOf::MarketsPlayKindRecordSendOf;
};

} // namespace drovo
