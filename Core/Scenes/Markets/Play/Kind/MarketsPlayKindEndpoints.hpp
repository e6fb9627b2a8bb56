#pragma once
// A kind's movement lists on the markets back-end, page by page: the kind's
// prefix ("v1/standard/"), the list's words for its type, the division and the
// market, each one path segment, then the cursor ("lastId=", empty on the first
// page); one team's or player's page adds the owner's word before the division
// and its identifier after the market. A kind whose list has no such pages
// names none for it: the path is then empty and the request fails unsent.
// A kind names its services as aliases over its paths. Included by .cpp
// files only.
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Network/MarketsService.hpp"
#include "Core/Network/NetworkError.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindListPaths.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMovementsService.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMovementsServiceOf.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindPageMovementsService.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindPageMovementsServiceOf.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindPageOwner.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRecord.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRecordGet.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRecordSend.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRecordSendOf.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterServices.hpp"
