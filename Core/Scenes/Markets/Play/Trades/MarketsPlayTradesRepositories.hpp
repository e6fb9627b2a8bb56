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
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalCard.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct MarketsPlayTradesProposalsListResponseDTO;
struct MarketsPlayTradesCreateProposalRequest;
struct MarketsPlayTradesTeamRosterItemDTO;
class MarketsPlayTradesProposalsListService;

class MarketsPlayTradesRepository {
public:
    virtual ~MarketsPlayTradesRepository() = default;
    // The item once, never completed; a failure ends the stream with its error.
    virtual rx::Observable<MarketsPlayTradesItem> item(const std::string& division, const std::string& marketId) const = 0;
};

class CORE_EXPORT DefaultMarketsPlayTradesRepository : public MarketsPlayTradesRepository {
public:
    rx::Observable<MarketsPlayTradesItem> item(const std::string& division, const std::string& marketId) const override;
};

class MarketsPlayTradesProposalsListRepository {
public:
    using Records = std::vector<MarketsPlayTradesProposalDTO>;
    virtual ~MarketsPlayTradesProposalsListRepository() = default;
    virtual const Records& items() const = 0;
    // A cursor is set (an empty one too).
    virtual bool hasNextPage() const = 0;
    virtual bool isLoading() const = 0;
    // Empties the records and the cursor at once; the first page's records or the failure.
    virtual rx::Observable<fnd::Result<Records>> loadFirstPage() = 0;
    // Every record loaded so far after this page; a failure adds nothing and is dropped.
    virtual rx::Observable<Records> loadNextPage() = 0;
};

class MarketsPlayTradesMovementsListRepository : public virtual MarketsPlayTradesProposalsListRepository {
public:
    // The raw first page of that team's accepted trades; the list is not touched.
    virtual rx::Observable<fnd::Result<MarketsPlayTradesProposalsListResponseDTO>> teamMovements(const std::string& division,
                                                                                                 const std::string& marketId,
                                                                                                 std::int64_t teamId) = 0;
};

// Paged on the markets' paging helper: an answer to an older first page, or a
// next page asked before the latest first page, changes nothing.
class CORE_EXPORT DefaultMarketsPlayTradesProposalsListRepository : public virtual MarketsPlayTradesProposalsListRepository {
public:
    // Two constructors, not a default argument: the records are only declared here.
    explicit DefaultMarketsPlayTradesProposalsListRepository(std::shared_ptr<MarketsPlayTradesProposalsListService> service);
    DefaultMarketsPlayTradesProposalsListRepository(std::shared_ptr<MarketsPlayTradesProposalsListService> service,
                                                    Records records);
    ~DefaultMarketsPlayTradesProposalsListRepository() override;

    const Records& items() const override;
    bool hasNextPage() const override;
    bool isLoading() const override;
    rx::Observable<fnd::Result<Records>> loadFirstPage() override;
    rx::Observable<Records> loadNextPage() override;

    const std::shared_ptr<MarketsPlayTradesProposalsListService> service;

private:
    struct State;
    std::shared_ptr<State> state_;
};

class CORE_EXPORT DefaultMarketsPlayTradesMovementsListRepository : public DefaultMarketsPlayTradesProposalsListRepository,
                                                                    public MarketsPlayTradesMovementsListRepository {
public:
    using DefaultMarketsPlayTradesProposalsListRepository::DefaultMarketsPlayTradesProposalsListRepository;
    rx::Observable<fnd::Result<MarketsPlayTradesProposalsListResponseDTO>> teamMovements(const std::string& division,
                                                                                         const std::string& marketId,
                                                                                         std::int64_t teamId) override;
};

class MarketsPlayTradesProposalDetailRepository {
public:
    virtual ~MarketsPlayTradesProposalDetailRepository() = default;
    virtual rx::Observable<fnd::Result<MarketsPlayTradesProposalDTO>> createProposal(
        const std::string& division, const std::string& marketId,
        const MarketsPlayTradesCreateProposalRequest& request) const = 0;
    virtual rx::Observable<fnd::VoidResult> acceptProposal(const std::string& division, const std::string& marketId,
                                                           const std::string& proposalId) const = 0;
    virtual rx::Observable<fnd::VoidResult> rejectProposal(const std::string& division, const std::string& marketId,
                                                           const std::string& proposalId) const = 0;
    // A `false` answer fails with "Errore Generico", 1001: the server kept the proposal.
    virtual rx::Observable<fnd::VoidResult> deleteProposal(const std::string& division, const std::string& marketId,
                                                           const std::string& proposalId) const = 0;
    virtual rx::Observable<fnd::Result<std::vector<MarketsPlayTradesTeamRosterItemDTO>>> teamRoster(
        const std::string& division, const std::string& marketId, std::int64_t teamId) const = 0;
};

class CORE_EXPORT DefaultMarketsPlayTradesProposalDetailRepository : public MarketsPlayTradesProposalDetailRepository {
public:
    rx::Observable<fnd::Result<MarketsPlayTradesProposalDTO>> createProposal(
        const std::string& division, const std::string& marketId,
        const MarketsPlayTradesCreateProposalRequest& request) const override;
    rx::Observable<fnd::VoidResult> acceptProposal(const std::string& division, const std::string& marketId,
                                                   const std::string& proposalId) const override;
    rx::Observable<fnd::VoidResult> rejectProposal(const std::string& division, const std::string& marketId,
                                                   const std::string& proposalId) const override;
    rx::Observable<fnd::VoidResult> deleteProposal(const std::string& division, const std::string& marketId,
                                                   const std::string& proposalId) const override;
    rx::Observable<fnd::Result<std::vector<MarketsPlayTradesTeamRosterItemDTO>>> teamRoster(const std::string& division,
                                                                                            const std::string& marketId,
                                                                                            std::int64_t teamId) const override;
};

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

using MarketsPlayTradesMovementsListUseCases = MarketsPlayTradesProposalsListUseCases;
using MarketsPlayTradesHubUseCases = MarketsPlayTradesProposalsListUseCases;

// The user's own team sent it.
CORE_EXPORT bool marketsPlayTradesIsSent(const MarketsPlayTradesProposal& proposal,
                                         const MarketsLeagueRepository* leagueRepository);
// A side's players as identifiers, and back as the store knows them (one it does not know is left out).
CORE_EXPORT std::vector<std::int64_t> marketsPlayTradesIds(const std::vector<MarketsPlayer>& players);
CORE_EXPORT std::vector<MarketsPlayer> marketsPlayTradesPlayers(const MarketsPlayRepository* players,
                                                                const std::vector<std::int64_t>& ids);

} // namespace drovo
