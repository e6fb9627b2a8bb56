/*
 * Abstract access to trade proposals on the server, which the use cases hold through a shared
 * pointer. Calls are addressed by division and market id, and hand back an observable whose Result
 * carries success or failure. Writes and reads are separate, so that a write with a lost reply can
 * be checked against what the server holds.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct MarketsPlayTradesCreateProposalRequest;
struct MarketsPlayTradesTeamRosterItemDTO;

class MarketsPlayTradesProposalDetailRepository {
public:
    virtual ~MarketsPlayTradesProposalDetailRepository() = default;
    // Answers with the stored record, which the use cases then resolve against the local teams and
    // players.
    virtual rx::Observable<fnd::Result<MarketsPlayTradesProposalDTO>> createProposal(
        const std::string& division, const std::string& marketId,
        const MarketsPlayTradesCreateProposalRequest& request) const = 0;
    // Success carries no proposal, so a caller that needs the resulting status has to read it
    // through proposal().
    virtual rx::Observable<fnd::VoidResult> acceptProposal(const std::string& division, const std::string& marketId,
                                                           const std::string& proposalId) const = 0;
    virtual rx::Observable<fnd::VoidResult> rejectProposal(const std::string& division, const std::string& marketId,
                                                           const std::string& proposalId) const = 0;
    // A `false` answer fails with "Errore Generico", 1001: the server kept the proposal.
    virtual rx::Observable<fnd::VoidResult> deleteProposal(const std::string& division, const std::string& marketId,
                                                           const std::string& proposalId) const = 0;
    // Keep the server's order here: the use cases drop players that are not stored but promise
    // that order for the rest.
    virtual rx::Observable<fnd::Result<std::vector<MarketsPlayTradesTeamRosterItemDTO>>> teamRoster(
        const std::string& division, const std::string& marketId, std::int64_t teamId) const = 0;
    // What the server holds, read after a write whose reply never came: the
    // first page of the team's sent proposals (newest first), and one proposal.
    virtual rx::Observable<fnd::Result<std::vector<MarketsPlayTradesProposalDTO>>> sentProposals(
        const std::string& division, const std::string& marketId) const = 0;
    // Reads one proposal by id, whereas sentProposals covers a single page only.
    virtual rx::Observable<fnd::Result<MarketsPlayTradesProposalDTO>> proposal(const std::string& division,
                                                                               const std::string& marketId,
                                                                               const std::string& proposalId) const = 0;
};

} // namespace drovo
