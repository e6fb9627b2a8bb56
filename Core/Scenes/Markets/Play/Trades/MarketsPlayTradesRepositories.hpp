#pragma once
// The trades market's requests as streams: the item (ends with the request's
// error), a paged list of proposal records over one list endpoint (sent,
// received, accepted or one team's accepted), one team's first page of
// accepted trades, and the proposal actions with a team's tradable players.
// Requests are processed on a utility queue and answered on main; each
// subscription sends its own request.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Trades/DefaultMarketsPlayTradesMovementsListRepository.hpp"
#include "Core/Scenes/Markets/Play/Trades/DefaultMarketsPlayTradesProposalDetailRepository.hpp"
#include "Core/Scenes/Markets/Play/Trades/DefaultMarketsPlayTradesProposalsListRepository.hpp"
#include "Core/Scenes/Markets/Play/Trades/DefaultMarketsPlayTradesRepository.hpp"
#include "Core/Scenes/Markets/Play/Trades/Lists/MarketsPlayTradesMovementsListUseCases.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesHubUseCases.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesMovementsListRepository.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalDetailRepository.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalDetailUseCases.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalsListRepository.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalsListUseCases.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepository.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalCard.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct MarketsPlayTradesProposalsListResponseDTO;
struct MarketsPlayTradesCreateProposalRequest;
struct MarketsPlayTradesTeamRosterItemDTO;
class MarketsPlayTradesProposalsListService;

} // namespace drovo
