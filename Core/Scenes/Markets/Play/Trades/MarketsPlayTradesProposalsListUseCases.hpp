#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalCard.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"

namespace drovo {

// The lists', the movements' and the hub's: the hub needs no user repository.
class CORE_EXPORT MarketsPlayTradesProposalsListUseCases {
public:
    std::optional<MarketsPlayTradesProposal> proposal(const MarketsPlayTradesProposalDTO& record) const;
    std::vector<MarketsPlayTradesProposal> proposals(const std::vector<MarketsPlayTradesProposalDTO>& records) const;
    // The item's proposals, dated by the proposal date.
    std::vector<MarketsPlayTradesProposal> proposals(const std::vector<MarketsPlayTradesItemProposal>& proposals) const;
    // The user's team sent it (false without a team of the user).
    bool isSentByUser(const MarketsPlayTradesProposal& proposal) const;
    // The records' proposals as cards, drawn as sent by `isSent`, else by whether the user's team sent each.
    std::vector<MarketsPlayTradesProposalTableCellViewModel> cards(const std::vector<MarketsPlayTradesProposalDTO>& records,
                                                                   std::optional<bool> isSent = std::nullopt) const;

    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsPlayRepository> playersRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository = nullptr;
};

} // namespace drovo
