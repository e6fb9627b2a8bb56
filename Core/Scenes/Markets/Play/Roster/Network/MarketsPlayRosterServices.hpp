#pragma once
// The roster market's four endpoints (the administrator's free agents of a
// division, one team's roster with the rules, purchases and releases for a
// team) and the roster-info endpoints of the six kinds that load the playing
// team's roster. Included by .cpp files only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketRepositories.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayerIdentifier.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayKindRosterService.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterChangeService.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterInfoService.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterMovementsService.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterOwnerMovementsService.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterPlayerMovementsService.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterReleaseService.hpp"
#include "Platform/Foundation/JsonCoder.hpp"
