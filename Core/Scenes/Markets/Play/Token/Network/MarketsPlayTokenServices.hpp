#pragma once
// The token market's endpoints besides the item: the free agents with their
// line-up, a purchase, the deletion of a purchase and the purchases list.
// Identifiers go into the path as one percent-encoded segment each (plain
// identifiers keep the documented paths); the list's cursor is the "lastId"
// query value written into the path beside "order=desc". The movements and
// deletion services are shared objects their repository rewrites between
// runs. Included by .cpp files only.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/MarketsService.hpp"
#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenMovementsResponse.hpp"
#include "Core/Scenes/Markets/Play/Token/Network/MarketsPlayTokenDeleteMovementService.hpp"
#include "Core/Scenes/Markets/Play/Token/Network/MarketsPlayTokenFreeAgentDTO.hpp"
#include "Core/Scenes/Markets/Play/Token/Network/MarketsPlayTokenFreeAgentsService.hpp"
#include "Core/Scenes/Markets/Play/Token/Network/MarketsPlayTokenItemDTO.hpp"
#include "Core/Scenes/Markets/Play/Token/Network/MarketsPlayTokenItemService.hpp"
#include "Core/Scenes/Markets/Play/Token/Network/MarketsPlayTokenMovementsService.hpp"
#include "Core/Scenes/Markets/Play/Token/Network/MarketsPlayTokenPurchaseItemDTO.hpp"
#include "Core/Scenes/Markets/Play/Token/Network/MarketsPlayTokenPurchaseRequest.hpp"
#include "Core/Scenes/Markets/Play/Token/Network/MarketsPlayTokenPurchaseResponse.hpp"
#include "Core/Scenes/Markets/Play/Token/Network/MarketsPlayTokenPurchaseService.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"
