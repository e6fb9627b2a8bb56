/*
 * Declares the requests on the trade proposals of a market, from creating one to settling it, plus
 * the read of a team's roster. Each request names its market by division and market id, and the
 * class declares no fields, so nothing is remembered between calls. Answers are observables of a
 * Result, which gives a failure its place in the value.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalDetailRepository.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct MarketsPlayTradesCreateProposalRequest;
struct MarketsPlayTradesTeamRosterItemDTO;

class CORE_EXPORT DefaultMarketsPlayTradesProposalDetailRepository : public MarketsPlayTradesProposalDetailRepository {
public:
    // On success the answer carries a proposal record, so the caller need not ask for it with a
    // second read.
    rx::Observable<fnd::Result<MarketsPlayTradesProposalDTO>> createProposal(
        const std::string& division, const std::string& marketId,
        const MarketsPlayTradesCreateProposalRequest& request) const override;
    // Like reject and delete below, this tells only success or failure; a caller that needs the
    // proposal's new state has to read it again.
    rx::Observable<fnd::VoidResult> acceptProposal(const std::string& division, const std::string& marketId,
                                                   const std::string& proposalId) const override;
    rx::Observable<fnd::VoidResult> rejectProposal(const std::string& division, const std::string& marketId,
                                                   const std::string& proposalId) const override;
    rx::Observable<fnd::VoidResult> deleteProposal(const std::string& division, const std::string& marketId,
                                                   const std::string& proposalId) const override;
    rx::Observable<fnd::Result<std::vector<MarketsPlayTradesTeamRosterItemDTO>>> teamRoster(const std::string& division,
                                                                                            const std::string& marketId,
                                                                                            std::int64_t teamId) const override;
    // Takes no team id, unlike teamRoster.
    rx::Observable<fnd::Result<std::vector<MarketsPlayTradesProposalDTO>>> sentProposals(
        const std::string& division, const std::string& marketId) const override;
    rx::Observable<fnd::Result<MarketsPlayTradesProposalDTO>> proposal(const std::string& division, const std::string& marketId,
                                                                       const std::string& proposalId) const override;
};

} // namespace drovo
