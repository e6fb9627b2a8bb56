#pragma once
// The pages of each market kind's wizard and their items. A page item is one
// byte: codes 0 to 8 wrap the nine common items, a kind's own items follow
// from 9 in declaration order. Every item answers its input kind, its title,
// its help text (`description`), when its error shows and its cell's header.
#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/MarketsCreateHiddenReleasesPageItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateHiddenReleasesPageItemTag.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateKindPage.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateKindPageItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateLiveAuctionPageItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateLiveAuctionPageItemTag.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateQuotationPageItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateQuotationPageItemTag.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateSealedBidPageItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateSealedBidPageItemTag.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateSmartAuctionPageItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateSmartAuctionPageItemTag.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateStandardPageItemTag.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTokenPageItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTokenPageItemTag.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTradesPageItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTradesPageItemTag.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardCommonPageItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardPageItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardPageItemType.hpp"
#include "CoreExport.hpp"

namespace drovo {

#undef DROVO_MARKETS_CREATE_PAGE_TAG

} // namespace drovo
