/*
 * Turns trade records into proposals with full teams and players, and passes the proposal actions
 * on to the repository. A record first becomes a light proposal holding ids, then
 * marketsTradesResolve fills in the teams from the league and the players from the players'
 * repository. The light proposals of an item enter at that second step. What cannot be resolved is
 * dropped, not reported as an error. The detail and the hub date a proposal by when it was made,
 * the lists by when it was accepted.
 */
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesUseCases.hpp"

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRecords.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

namespace {

// Entries without a player are skipped, so the result can be shorter than `ids` and positions need
// not match: three entries with one empty give two players. Without a repository the list is
// empty, which callers cannot tell from a side that has no players.
std::vector<MarketsPlayer> marketsTradesPlayers(const MarketsPlayRepository* players, const std::vector<std::int64_t>& ids) {
    std::vector<MarketsPlayer> out;
    if (!players || ids.empty()) return out;
    for (auto& player : players->players(ids))
        if (player) out.push_back(std::move(*player));
    return out;
}

// The sender is looked up first; no proposal without both teams.
std::optional<MarketsPlayTradesProposal> marketsTradesResolve(const MarketsLeagueRepository* league,
                                                              const MarketsPlayRepository* players,
                                                              const MarketsPlayTradesItemProposal& light, fnd::Date date) {
    // Teams are required but players are not: a missing league or team ends the lookup without a
    // proposal, while a missing player just leaves a shorter list. The date comes from the caller
    // because a light proposal carries both a proposal date and an acceptance date.
    if (!league) return std::nullopt;
    auto sender = league->team(light.senderTeamId);
    if (!sender) return std::nullopt;
    auto receiver = league->team(light.receiverTeamId);
    if (!receiver) return std::nullopt;
    MarketsPlayTradesProposal proposal;
    proposal.id = light.id;
    proposal.senderTeam = std::move(*sender);
    proposal.receiverTeam = std::move(*receiver);
    proposal.creditsOffered = light.creditsOffered;
    proposal.playersOffered = marketsTradesPlayers(players, light.playersOfferedId);
    proposal.creditsRequested = light.creditsRequested;
    proposal.playersRequested = marketsTradesPlayers(players, light.playersRequestedId);
    proposal.date = date;
    proposal.status = light.status;
    return proposal;
}

// `byAcceptance` picks the date the proposal will show: true takes the acceptance date, false the
// proposal date.
std::optional<MarketsPlayTradesProposal> marketsTradesFromRecord(const MarketsLeagueRepository* league,
                                                                 const MarketsPlayRepository* players,
                                                                 const MarketsPlayTradesProposalDTO& record,
                                                                 bool byAcceptance) {
    const auto now = fnd::Date::now();
    const MarketsPlayTradesItemProposal light(record, now);
    return marketsTradesResolve(league, players, light, byAcceptance ? light.acceptanceDate : light.proposalDate);
}

// Keeps the order and any duplicates, so the ids line up one to one with the players given.
std::vector<std::int64_t> marketsTradesIds(const std::vector<MarketsPlayer>& players) {
    std::vector<std::int64_t> ids;
    ids.reserve(players.size());
    for (const auto& player : players) ids.push_back(player.id);
    return ids;
}

} // namespace

// Also false when the league or the user's team is unknown, so false alone does not prove that the
// user received the proposal.
bool marketsPlayTradesIsSent(const MarketsPlayTradesProposal& proposal, const MarketsLeagueRepository* leagueRepository) {
    if (!leagueRepository) return false;
    auto team = leagueRepository->userTeam();
    return team && team->id == proposal.senderTeam.id;
}

// The detail repository must be set, as the actions call it unchecked. The league and players'
// repositories may be null, which gives no proposals and empty rosters.
MarketsPlayTradesProposalDetailUseCases::MarketsPlayTradesProposalDetailUseCases(
    std::shared_ptr<MarketsPlayTradesProposalDetailRepository> detail, std::shared_ptr<MarketsLeagueRepository> league,
    std::shared_ptr<MarketsPlayRepository> players)
    : repository(std::move(detail)), leagueRepository(std::move(league)), playersRepository(std::move(players)) {}

std::optional<MarketsPlayTradesProposal> MarketsPlayTradesProposalDetailUseCases::proposal(
    const MarketsPlayTradesProposalDTO& record) const {
    return marketsTradesFromRecord(leagueRepository.get(), playersRepository.get(), record, false);
}

rx::Observable<fnd::Result<std::optional<MarketsPlayTradesProposal>>> MarketsPlayTradesProposalDetailUseCases::createProposal(
    const MarketsPlayTradesItem& item, const MarketsPlayTradesCreateProposalRequest& body) const {
    using Answer = fnd::Result<std::optional<MarketsPlayTradesProposal>>;
    // The stream may outlive this object, so it is held weakly. weak_from_this works only when a
    // shared_ptr owns the object; otherwise the pointer is empty and even a good answer yields no
    // proposal.
    std::weak_ptr<const MarketsPlayTradesProposalDetailUseCases> weak = weak_from_this();
    return repository->createProposal(item.division, item.id, body)
        .map([weak](const fnd::Result<MarketsPlayTradesProposalDTO>& result) -> Answer {
            // A failure is passed on before the object is needed, so its error arrives even when
            // the use cases are gone. A success can still hold an empty optional: the request
            // succeeded, but a team was not found or the use cases no longer exist. Callers must
            // check for both.
            if (result.isFailure()) return result.error();
            auto self = weak.lock();
            if (!self) return std::optional<MarketsPlayTradesProposal>{};
            return self->proposal(result.value());
        });
}

// This and the two methods below only add the identifiers and return the repository's answer
// unchanged. The proposal passed in keeps its old status, so a caller that shows it must refresh
// it.
rx::Observable<fnd::VoidResult> MarketsPlayTradesProposalDetailUseCases::acceptProposal(
    const MarketsPlayTradesItem& item, const MarketsPlayTradesProposal& proposal) const {
    return repository->acceptProposal(item.division, item.id, proposal.id);
}

rx::Observable<fnd::VoidResult> MarketsPlayTradesProposalDetailUseCases::rejectProposal(
    const MarketsPlayTradesItem& item, const MarketsPlayTradesProposal& proposal) const {
    return repository->rejectProposal(item.division, item.id, proposal.id);
}

rx::Observable<fnd::VoidResult> MarketsPlayTradesProposalDetailUseCases::deleteProposal(
    const MarketsPlayTradesItem& item, const MarketsPlayTradesProposal& proposal) const {
    return repository->deleteProposal(item.division, item.id, proposal.id);
}

rx::Observable<fnd::Result<std::vector<MarketsPlayGenericFreeAgent>>>
MarketsPlayTradesProposalDetailUseCases::teamRoster(const MarketsPlayTradesItem& item, std::int64_t teamId) const {
    using Agents = std::vector<MarketsPlayGenericFreeAgent>;
    using Answer = std::optional<fnd::Result<Agents>>;
    std::weak_ptr<const MarketsPlayTradesProposalDetailUseCases> weak = weak_from_this();
    return repository->teamRoster(item.division, item.id, teamId)
        .map([weak](const fnd::Result<std::vector<MarketsPlayTradesTeamRosterItemDTO>>& result) -> Answer {
            auto self = weak.lock();
            // An empty answer means "emit nothing" and is removed by the filter below. Once the
            // use cases are gone the subscriber therefore gets no value at all, not even an error,
            // unlike createProposal, which still answers.
            if (!self) return std::nullopt;
            if (result.isFailure()) return fnd::Result<Agents>(result.error());
            Agents agents;
            // Without both repositories the answer is a success with no players, so an empty
            // roster does not prove that the team has nobody to trade.
            if (!self->playersRepository || !self->leagueRepository) return fnd::Result<Agents>(agents);
            for (const auto& record : result.value()) {
                const bool isVelandra = self->leagueRepository->leagueType() == LeagueType::velandra;
                // A record without an id is looked up as 0. Players that are not found are left
                // out, so the roster can be shorter than the server's list.
                if (auto agent = self->playersRepository->freeAgent(record.id.value_or(0), isVelandra))
                    agents.push_back(std::move(*agent));
            }
            return fnd::Result<Agents>(std::move(agents));
        })
        .filter([](const Answer& answer) { return answer.has_value(); })
        .map([](const Answer& answer) { return *answer; });
}

// The offered side belongs to the sender and the requested side to the receiver; swapping them
// would reverse the trade. Team 3 offering players 11 and 12 to team 7 for player 20 gives senId
// 3, recId 7, pofed {11, 12} and preqe {20}. Credits are passed as given, so an absent amount is
// not turned into 0 here.
MarketsPlayTradesCreateProposalRequest MarketsPlayTradesProposalDetailUseCases::request(
    std::int64_t senderTeamId, const std::vector<MarketsPlayer>& playersOffered, std::optional<std::int64_t> creditsOffered,
    std::int64_t receiverTeamId, const std::vector<MarketsPlayer>& playersRequested,
    std::optional<std::int64_t> creditsRequested) {
    MarketsPlayTradesCreateProposalRequest body;
    body.senId = senderTeamId;
    body.recId = receiverTeamId;
    body.pofed = marketsTradesIds(playersOffered);
    body.preqe = marketsTradesIds(playersRequested);
    body.offed = creditsOffered;
    body.reqed = creditsRequested;
    return body;
}

MarketsPlayTradesProposalsListUseCases::MarketsPlayTradesProposalsListUseCases(
    std::shared_ptr<MarketsLeagueRepository> league, std::shared_ptr<MarketsPlayRepository> players,
    std::shared_ptr<MarketsUserRepository> user)
    : leagueRepository(std::move(league)), playersRepository(std::move(players)), userRepository(std::move(user)) {}

std::optional<MarketsPlayTradesProposal> MarketsPlayTradesProposalsListUseCases::proposal(
    const MarketsPlayTradesProposalDTO& record) const {
    return marketsTradesFromRecord(leagueRepository.get(), playersRepository.get(), record, true);
}

// Keeps the order of the records and drops those that cannot be resolved: 20 records with two
// unknown teams in different records give 18 proposals. The size of the result must not be used to
// count the records loaded.
std::vector<MarketsPlayTradesProposal> MarketsPlayTradesProposalsListUseCases::proposals(
    const std::vector<MarketsPlayTradesProposalDTO>& records) const {
    std::vector<MarketsPlayTradesProposal> out;
    for (const auto& record : records)
        if (auto converted = proposal(record)) out.push_back(std::move(*converted));
    return out;
}

bool MarketsPlayTradesProposalsListUseCases::isSentByUser(const MarketsPlayTradesProposal& proposal) const {
    return marketsPlayTradesIsSent(proposal, leagueRepository.get());
}

// A given `isSent` sets the direction of every card, which suits a list of one direction. Without
// it each proposal's sender is compared with the user's team, as a list of accepted trades can
// hold both.
std::vector<MarketsPlayTradesProposalTableCellViewModel> MarketsPlayTradesProposalsListUseCases::cards(
    const std::vector<MarketsPlayTradesProposalDTO>& records, std::optional<bool> isSent) const {
    std::vector<MarketsPlayTradesProposalTableCellViewModel> out;
    for (auto& proposal : proposals(records)) {
        // The card must be built before the next line moves the proposal into the row; in the
        // other order it would read a moved-from proposal.
        MarketsPlayTradesProposalViewModel card(proposal, isSent ? *isSent : isSentByUser(proposal));
        out.push_back({std::move(proposal), std::move(card)});
    }
    return out;
}

MarketsPlayTradesHubUseCases::MarketsPlayTradesHubUseCases(std::shared_ptr<MarketsLeagueRepository> league,
                                                           std::shared_ptr<MarketsPlayRepository> players)
    : leagueRepository(std::move(league)), playersRepository(std::move(players)) {}

// These proposals are already light, so they skip the record step and go straight to the lookup of
// teams and players. Those with an unknown team are left out, and the others keep their order.
std::vector<MarketsPlayTradesProposal> MarketsPlayTradesHubUseCases::proposals(
    const std::vector<MarketsPlayTradesItemProposal>& items) const {
    std::vector<MarketsPlayTradesProposal> out;
    for (const auto& light : items)
        if (auto resolved = marketsTradesResolve(leagueRepository.get(), playersRepository.get(), light, light.proposalDate))
            out.push_back(std::move(*resolved));
    return out;
}

} // namespace drovo
