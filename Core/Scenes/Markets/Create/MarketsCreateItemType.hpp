#pragma once
// The wizard's item type of a kind, and the item class each one names.
#include <type_traits>

#include "Core/Scenes/Markets/Create/MarketsCreateHiddenReleasesItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateLiveAuctionItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateQuotationItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateSealedBidItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateSmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateStandardItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTokenItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTradesItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"

namespace drovo {

// The wizard item type of a kind, as a value.
enum class MarketsCreateItemType { standard, quotation, trades, smartAuction, liveAuction, sealedBid, token, hiddenReleases };

// Quotation for playerQuotation, draft and admin.
CORE_EXPORT MarketsCreateItemType createItemType(MarketsType type);

// Calls `f(std::type_identity<Item>{})` with the item class of the type. A case left out is an error in
// every build, not only where warnings are.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
template <class F>
decltype(auto) visitCreateItemType(MarketsCreateItemType type, F&& f) {
    switch (type) {
    case MarketsCreateItemType::standard: return f(std::type_identity<MarketsCreateStandardItem>{});
    case MarketsCreateItemType::quotation: return f(std::type_identity<MarketsCreateQuotationItem>{});
    case MarketsCreateItemType::trades: return f(std::type_identity<MarketsCreateTradesItem>{});
    case MarketsCreateItemType::smartAuction: return f(std::type_identity<MarketsCreateSmartAuctionItem>{});
    case MarketsCreateItemType::liveAuction: return f(std::type_identity<MarketsCreateLiveAuctionItem>{});
    case MarketsCreateItemType::sealedBid: return f(std::type_identity<MarketsCreateSealedBidItem>{});
    case MarketsCreateItemType::token: return f(std::type_identity<MarketsCreateTokenItem>{});
    case MarketsCreateItemType::hiddenReleases: break;
    }
    return f(std::type_identity<MarketsCreateHiddenReleasesItem>{});
}
#pragma GCC diagnostic pop

} // namespace drovo
