#pragma once
#include <cstdint>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalsListUseCases.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalCard.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"

namespace drovo {

using MarketsPlayTradesHubUseCases = MarketsPlayTradesProposalsListUseCases;

// The user's own team sent it.
CORE_EXPORT bool marketsPlayTradesIsSent(const MarketsPlayTradesProposal& proposal,
                                         const MarketsLeagueRepository* leagueRepository);
// A side's players as identifiers, and back as the store knows them (one it does not know is left out).
CORE_EXPORT std::vector<std::int64_t> marketsPlayTradesIds(const std::vector<MarketsPlayer>& players);
CORE_EXPORT std::vector<MarketsPlayer> marketsPlayTradesPlayers(const MarketsPlayRepository* players,
                                                                const std::vector<std::int64_t>& ids);

} // namespace drovo
