#pragma once
#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationServices.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterServices.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// The playing team's roster in a market of this kind (GET "v1/standard/action/roster/" + division + "/" + market).
using MarketsPlayStandardRosterInfoService = MarketsPlayKindRosterService<MarketsType::standard>;

inline constexpr MarketsCreateKeyText marketsStandardPrefix = "v1/standard/";
// The lists' words are the quotation market's.
inline constexpr MarketsPlayKindListPaths marketsStandardLists{marketsStandardPrefix.text, &marketsQuotationListWord,
                                                               &marketsQuotationListWord};

} // namespace drovo
