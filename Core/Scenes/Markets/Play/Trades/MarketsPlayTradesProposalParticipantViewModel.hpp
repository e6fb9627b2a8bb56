/*
 * Groups the display values of one side of a proposal as a plain aggregate, holding its players'
 * model by value rather than through a pointer.
 */
#pragma once
#include <string>

#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposal.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalPlayersViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayTradesProposalParticipantViewModel {
    std::string teamLogoURL;
    std::string teamName;
    std::string managerName;
    MarketsPlayTradesProposalPlayersViewModel playersViewModel;
};

} // namespace drovo
