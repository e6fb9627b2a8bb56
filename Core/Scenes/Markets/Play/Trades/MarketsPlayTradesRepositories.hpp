#pragma once
// The trades market's requests as streams: the item (ends with the request's
// error), a paged list of proposal records over one list endpoint (sent,
// received, accepted or one team's accepted), one team's first page of
// accepted trades, and the proposal actions with a team's tradable players.
// Requests are processed on a utility queue and answered on main; each
// subscription sends its own request.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct MarketsPlayTradesProposalDTO;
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
    virtual void setItems(Records records) = 0;
    // A cursor is set (an empty one too).
    virtual bool hasNextPage() const = 0;
    virtual bool isLoading() const = 0;
    virtual void setLoading(bool loading) = 0;
    // Empties the records and the cursor at once; the first page's records or the failure.
    virtual rx::Observable<fnd::Result<Records>> loadFirstPage() = 0;
    // Every record loaded so far after this page; a failure adds nothing and is dropped.
    virtual rx::Observable<Records> loadNextPage() = 0;
};

class MarketsPlayTradesMovementsListRepository : public virtual MarketsPlayTradesProposalsListRepository {
public:
    // The raw first page of that team's accepted trades; the list is not touched.
    virtual rx::Observable<fnd::Result<MarketsPlayTradesProposalsListResponseDTO>>
    teamMovements(const std::string& division, const std::string& marketId, std::int64_t teamId) = 0;
};

// Paged on the markets' paging helper: an answer to an older first page, or a
// next page asked before the latest first page, changes nothing.
class CORE_EXPORT DefaultMarketsPlayTradesProposalsListRepository
    : public virtual MarketsPlayTradesProposalsListRepository,
      public std::enable_shared_from_this<DefaultMarketsPlayTradesProposalsListRepository> {
public:
    // Two constructors, not a default argument: the records are only declared here.
    explicit DefaultMarketsPlayTradesProposalsListRepository(std::shared_ptr<MarketsPlayTradesProposalsListService> service);
    DefaultMarketsPlayTradesProposalsListRepository(std::shared_ptr<MarketsPlayTradesProposalsListService> service,
                                                    Records records);
    ~DefaultMarketsPlayTradesProposalsListRepository() override;

    const Records& items() const override;
    void setItems(Records records) override;
    bool hasNextPage() const override;
    bool isLoading() const override;
    void setLoading(bool loading) override;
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
    rx::Observable<fnd::Result<MarketsPlayTradesProposalsListResponseDTO>>
    teamMovements(const std::string& division, const std::string& marketId, std::int64_t teamId) override;
};

class MarketsPlayTradesProposalDetailRepository {
public:
    virtual ~MarketsPlayTradesProposalDetailRepository() = default;
    virtual rx::Observable<fnd::Result<MarketsPlayTradesProposalDTO>>
    createProposal(const std::string& division, const std::string& marketId,
                   const MarketsPlayTradesCreateProposalRequest& request) const = 0;
    virtual rx::Observable<fnd::VoidResult> acceptProposal(const std::string& division, const std::string& marketId,
                                                           const std::string& proposalId) const = 0;
    virtual rx::Observable<fnd::VoidResult> rejectProposal(const std::string& division, const std::string& marketId,
                                                           const std::string& proposalId) const = 0;
    // A `false` answer fails with "Errore Generico", 1001: the server kept the proposal.
    virtual rx::Observable<fnd::VoidResult> deleteProposal(const std::string& division, const std::string& marketId,
                                                           const std::string& proposalId) const = 0;
    virtual rx::Observable<fnd::Result<std::vector<MarketsPlayTradesTeamRosterItemDTO>>>
    teamRoster(const std::string& division, const std::string& marketId, std::int64_t teamId) const = 0;
};

class CORE_EXPORT DefaultMarketsPlayTradesProposalDetailRepository : public MarketsPlayTradesProposalDetailRepository {
public:
    rx::Observable<fnd::Result<MarketsPlayTradesProposalDTO>>
    createProposal(const std::string& division, const std::string& marketId,
                   const MarketsPlayTradesCreateProposalRequest& request) const override;
    rx::Observable<fnd::VoidResult> acceptProposal(const std::string& division, const std::string& marketId,
                                                   const std::string& proposalId) const override;
    rx::Observable<fnd::VoidResult> rejectProposal(const std::string& division, const std::string& marketId,
                                                   const std::string& proposalId) const override;
    rx::Observable<fnd::VoidResult> deleteProposal(const std::string& division, const std::string& marketId,
                                                   const std::string& proposalId) const override;
    rx::Observable<fnd::Result<std::vector<MarketsPlayTradesTeamRosterItemDTO>>>
    teamRoster(const std::string& division, const std::string& marketId, std::int64_t teamId) const override;
};

} // namespace drovo
