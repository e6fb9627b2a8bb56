#pragma once
// The market records the markets back-end answers for one market, one type
// per kind; every top-level member is optional (an item fills what is
// missing). The pause record "brks", when present, needs its four flags.
// Also the small option records these and the create bodies share: a
// team's own number of purchases, the purchase rule and the token market's
// players exclusion. The keys every kind's record has are
// `MarketsCreateRecordDTO`'s (MarketsSharedRecords.hpp); the bid kinds'
// records are their play records read leniently (MarketsPlaySmartAuctionDTO.hpp).
// Included by .cpp files only.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Scenes/Markets/Create/Items/MarketsCreateTeamPurchases.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsHiddenReleasesDTO.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsQuotationDTO.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsStandardDTO.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsTokenDTO.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsTokenPlayerListDTO.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsTradesDTO.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"
