#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalDetailRepository.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalCard.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct MarketsPlayTradesCreateProposalRequest;

// Between the trades screens and their repositories: proposal records and
// the item's proposals resolved against the league's stored teams and the
// stored players (no proposal without both teams, unknown players skipped,
// order kept), the body of a new proposal, its creation on the market being
// played and a team's tradable players. The detail bundle dates
// a proposal by "pDate", the list bundles by "aDate".
class CORE_EXPORT MarketsPlayTradesProposalDetailUseCases
    : public std::enable_shared_from_this<MarketsPlayTradesProposalDetailUseCases> {
public:
    MarketsPlayTradesProposalDetailUseCases(std::shared_ptr<MarketsPlayTradesProposalDetailRepository> repository,
                                            std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                            std::shared_ptr<MarketsPlayRepository> playersRepository);

    // The created proposal, absent when its teams are not stored here.
    rx::Observable<fnd::Result<std::optional<MarketsPlayTradesProposal>>> createProposal(
        const MarketsPlayTradesItem& item, const MarketsPlayTradesCreateProposalRequest& request) const;
    // The team's tradable players that are stored, in the server's order.
    rx::Observable<fnd::Result<std::vector<MarketsPlayGenericFreeAgent>>> teamRoster(const MarketsPlayTradesItem& item,
                                                                                     std::int64_t teamId) const;
    std::optional<MarketsPlayTradesProposal> proposal(const MarketsPlayTradesProposalDTO& record) const;

    // What the server holds of a send whose reply never came: the proposal
    // still waiting for its answer with the very body sent (absent when none).
    rx::Observable<fnd::Result<std::optional<MarketsPlayTradesProposalDTO>>> waitingProposal(
        const MarketsPlayTradesItem& item, const MarketsPlayTradesCreateProposalRequest& request) const;
    // Among the sent ones, an open proposal to the same team with the same
    // players in the same order and the same credits (none sent is 0).
    static std::optional<MarketsPlayTradesProposalDTO> waitingProposal(const std::vector<MarketsPlayTradesProposalDTO>& sent,
                                                                       const MarketsPlayTradesCreateProposalRequest& request);
    // A proposal's status as the server holds it now.
    rx::Observable<fnd::Result<MarketsPlayTradesProposalStatus>> status(const MarketsPlayTradesItem& item,
                                                                        const std::string& proposalId) const;

    // Both teams and both player lists always written; credits only when given.
    static MarketsPlayTradesCreateProposalRequest request(std::int64_t senderTeamId,
                                                          const std::vector<MarketsPlayer>& playersOffered,
                                                          std::optional<std::int64_t> creditsOffered, std::int64_t receiverTeamId,
                                                          const std::vector<MarketsPlayer>& playersRequested,
                                                          std::optional<std::int64_t> creditsRequested);

    const std::shared_ptr<MarketsPlayTradesProposalDetailRepository> repository;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsPlayRepository> playersRepository;
};

} // namespace drovo
