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

#include "Core/Scenes/Markets/Create/Items/MarketsCreateHiddenReleasesPageItem.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateHiddenReleasesPageItemTag.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateKindPage.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateKindPageItem.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateLiveAuctionPageItem.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateLiveAuctionPageItemTag.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateQuotationPageItem.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateQuotationPageItemTag.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateSealedBidPageItem.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateSealedBidPageItemTag.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateSmartAuctionPageItem.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateSmartAuctionPageItemTag.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateStandardPageItemTag.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateTokenPageItem.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateTokenPageItemTag.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateTradesPageItem.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateTradesPageItemTag.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardCommonPageItem.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardPageItem.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardPageItemType.hpp"
#include "CoreExport.hpp"

namespace drovo {

#undef DROVO_MARKETS_CREATE_PAGE_TAG

} // namespace drovo
