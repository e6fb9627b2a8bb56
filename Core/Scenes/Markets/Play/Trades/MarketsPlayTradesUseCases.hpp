#pragma once
// Between the trades screens and their repositories: proposal records and
// the item's proposals resolved against the league's stored teams and the
// stored players (no proposal without both teams, unknown players skipped,
// order kept), the body of a new proposal, the proposal actions on the
// market being played and a team's tradable players. The detail bundle dates
// a proposal by "pDate", the list bundles by "aDate".
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalTableCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayRepository;
class MarketsUserRepository;
class MarketsPlayTradesProposalDetailRepository;
struct MarketsPlayTradesProposalDTO;
struct MarketsPlayTradesCreateProposalRequest;

class CORE_EXPORT MarketsPlayTradesProposalDetailUseCases
    : public std::enable_shared_from_this<MarketsPlayTradesProposalDetailUseCases> {
public:
    MarketsPlayTradesProposalDetailUseCases(std::shared_ptr<MarketsPlayTradesProposalDetailRepository> repository,
                                            std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                            std::shared_ptr<MarketsPlayRepository> playersRepository);
    virtual ~MarketsPlayTradesProposalDetailUseCases() = default;

    // The created proposal, absent when its teams are not stored here.
    virtual rx::Observable<fnd::Result<std::optional<MarketsPlayTradesProposal>>>
    createProposal(const MarketsPlayTradesItem& item, const MarketsPlayTradesCreateProposalRequest& request) const;
    virtual rx::Observable<fnd::VoidResult> acceptProposal(const MarketsPlayTradesItem& item,
                                                           const MarketsPlayTradesProposal& proposal) const;
    virtual rx::Observable<fnd::VoidResult> rejectProposal(const MarketsPlayTradesItem& item,
                                                           const MarketsPlayTradesProposal& proposal) const;
    virtual rx::Observable<fnd::VoidResult> deleteProposal(const MarketsPlayTradesItem& item,
                                                           const MarketsPlayTradesProposal& proposal) const;
    // The team's tradable players that are stored, in the server's order.
    virtual rx::Observable<fnd::Result<std::vector<MarketsPlayGenericFreeAgent>>>
    teamRoster(const MarketsPlayTradesItem& item, std::int64_t teamId) const;
    std::optional<MarketsPlayTradesProposal> proposal(const MarketsPlayTradesProposalDTO& record) const;

    // Both teams and both player lists always written; credits only when given.
    static MarketsPlayTradesCreateProposalRequest request(std::int64_t senderTeamId,
                                                         const std::vector<MarketsPlayer>& playersOffered,
                                                         std::optional<std::int64_t> creditsOffered,
                                                         std::int64_t receiverTeamId,
                                                         const std::vector<MarketsPlayer>& playersRequested,
                                                         std::optional<std::int64_t> creditsRequested);

    const std::shared_ptr<MarketsPlayTradesProposalDetailRepository> repository;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsPlayRepository> playersRepository;
};

class CORE_EXPORT MarketsPlayTradesProposalsListUseCases {
public:
    MarketsPlayTradesProposalsListUseCases(std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                           std::shared_ptr<MarketsPlayRepository> playersRepository,
                                           std::shared_ptr<MarketsUserRepository> userRepository);
    virtual ~MarketsPlayTradesProposalsListUseCases() = default;
    std::optional<MarketsPlayTradesProposal> proposal(const MarketsPlayTradesProposalDTO& record) const;
    std::vector<MarketsPlayTradesProposal> proposals(const std::vector<MarketsPlayTradesProposalDTO>& records) const;
    // The user's team sent it (false without a team of the user).
    bool isSentByUser(const MarketsPlayTradesProposal& proposal) const;
    // The records' proposals as cards, drawn as sent by `isSent`, else by whether the user's team sent each.
    std::vector<MarketsPlayTradesProposalTableCellViewModel> cards(const std::vector<MarketsPlayTradesProposalDTO>& records,
                                                                   std::optional<bool> isSent = std::nullopt) const;

    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsPlayRepository> playersRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
};

class CORE_EXPORT MarketsPlayTradesMovementsListUseCases : public MarketsPlayTradesProposalsListUseCases {
public:
    using MarketsPlayTradesProposalsListUseCases::MarketsPlayTradesProposalsListUseCases;
};

class CORE_EXPORT MarketsPlayTradesHubUseCases {
public:
    MarketsPlayTradesHubUseCases(std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                 std::shared_ptr<MarketsPlayRepository> playersRepository);
    // Dated by the proposal date.
    std::vector<MarketsPlayTradesProposal> proposals(const std::vector<MarketsPlayTradesItemProposal>& proposals) const;

    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsPlayRepository> playersRepository;
};

// The user's own team sent it.
CORE_EXPORT bool marketsPlayTradesIsSent(const MarketsPlayTradesProposal& proposal,
                                         const MarketsLeagueRepository* leagueRepository);

} // namespace drovo
