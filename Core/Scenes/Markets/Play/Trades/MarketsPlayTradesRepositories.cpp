/*
 * Turns the trades market's wire records into domain values and runs its requests. A record is
 * first read into a light proposal that fills in defaults and holds only ids; a shared resolve
 * step then looks up its teams and players, and drops the proposal when a team is not stored. The
 * list repository keeps its cursor in step with its service, while the detail repository builds a
 * service for each call and keeps no state in between. The use cases sit on top of the
 * repositories and choose which date a proposal shows.
 */
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"

#include <algorithm>

#include "Core/Helper/CursorPages.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindItem.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesServices.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

namespace {

// The team's remaining trades the server writes for "no limit".
constexpr std::int64_t marketsTradesUnlimitedOperations = 10000;

} // namespace

// The range is checked before the cast, so 0 and 5 give none while 3 is cast as it stands. The
// enum's values must therefore stay equal to the wire's numbers 1 to 4.
std::optional<MarketsPlayTradesProposalStatus> marketsPlayTradesProposalStatusFromRaw(std::int64_t raw) {
    if (raw < 1 || raw > 4) return std::nullopt;
    return static_cast<MarketsPlayTradesProposalStatus>(raw);
}

// Gives a status whatever the server wrote: a missing number is read as 1, and an unknown one such
// as 7 falls back to open.
MarketsPlayTradesProposalStatus marketsPlayTradesProposalStatus(const std::optional<std::int64_t>& raw) {
    return marketsPlayTradesProposalStatusFromRaw(raw.value_or(1)).value_or(MarketsPlayTradesProposalStatus::open);
}

// Cannot fail: absent and unreadable text both give `now`. The caller passes `now` in, so that all
// fallbacks within one conversion land on the same instant.
fnd::Date marketsPlayTradesProposalDate(const std::optional<std::string>& text, fnd::Date now) {
    if (!text) return now;
    return toDate(*text, "yyyyMMddHHmmss").value_or(now);
}

// Credits stay optional, so "not given" remains distinct from 0, while missing player lists become
// empty. A missing team id becomes 0, which marketsTradesResolve must then find in the league, or
// the proposal is dropped.
MarketsPlayTradesItemProposal::MarketsPlayTradesItemProposal(const MarketsPlayTradesProposalDTO& dto, fnd::Date now)
    : id(dto.id.value_or("")),
      senderTeamId(dto.senId.value_or(0)),
      receiverTeamId(dto.recId.value_or(0)),
      creditsOffered(dto.offed),
      playersOfferedId(dto.pofed.value_or(std::vector<std::int64_t>{})),
      creditsRequested(dto.reqed),
      playersRequestedId(dto.preqe.value_or(std::vector<std::int64_t>{})),
      proposalDate(marketsPlayTradesProposalDate(dto.pDate, now)),
      acceptanceDate(marketsPlayTradesProposalDate(dto.aDate, now)),
      status(marketsPlayTradesProposalStatus(dto.status)) {}

MarketsPlayTradesItem::MarketsPlayTradesItem(const MarketsPlayTradesItemDTO& dto, fnd::Date now) {
    const auto* market = dto.mkt ? &*dto.mkt : nullptr;
    readMarketsPlayKindItem(*this, market, MarketsType::trades, now);
    remainingCredits = dto.budg.value_or(0);
    // An absent count and 10000 both mean no limit. 0 is a real limit with no trades left, and 3
    // gives limited(3).
    remainingOpertions = !dto.prchs || *dto.prchs == marketsTradesUnlimitedOperations ? RemainingOperations::unlimited()
                                                                                      : RemainingOperations::limited(*dto.prchs);
    if (dto.ltrds) {
        proposals.reserve(dto.ltrds->size());
        // Each proposal gets the item's own `now`, so those lacking a date all share one instant.
        for (const auto& record : *dto.ltrds) proposals.emplace_back(record, now);
    }
    rosterOptions = MarketsPlayRosterOptions(dto.rosterKeys());
    // Only code 1 takes its maximum from `value`; without a market, without its `prchs` or with
    // another code this step leaves the member untouched.
    if (market && market->prchs && market->prchs->code == 1)
        maxTradesNumber = MarketsCreateMaxTradesNumberType::fixed(market->prchs->value);
}

rx::Observable<MarketsPlayTradesItem> DefaultMarketsPlayTradesRepository::item(const std::string& division,
                                                                               const std::string& marketId) const {
    return marketsPlayItemRequest<MarketsPlayTradesItem>(MarketsPlayTradesItemService(division, marketId));
}

// The cursor is the service's too: its request carries it.
struct DefaultMarketsPlayTradesProposalsListRepository::State : CursorPages<MarketsPlayTradesProposalDTO> {
    // The service's page after a cursor, as the paging helper reads it; none without a service.
    static auto fetch(std::weak_ptr<MarketsPlayTradesProposalsListService> weak) {
        // Captured weakly, so a stream or state that keeps this function does not keep the service
        // alive.
        return [weak](const std::optional<std::string>& cursor) {
            using Answer = fnd::Result<Page>;
            auto service = weak.lock();
            // A service that is gone gives a silent stream: no page, no error and no completion.
            if (!service) return rx::Observable<Answer>::never();
            // Set or reset rather than copied whole: g++ 12 reads the copy of an empty optional as
            // reading its uninitialised text (-Wmaybe-uninitialized).
            if (cursor) service->lastId = *cursor;
            else service->lastId.reset();
            // Asked only after the cursor is written above, since the request is built with the
            // service's `lastId`. Both fields are handed on as optionals, so a missing list or
            // cursor reaches the paging helper as missing.
            return marketsPlayAnswerAs<Page>(service->requestPage(), [](const MarketsPlayTradesProposalsListResponseDTO& page) {
                return Page{page.oprs, page.lstid};
            });
        };
    }
};

// Starts from records already at hand. Without a service they can still be shown, but there is no
// cursor and nothing more to load.
DefaultMarketsPlayTradesProposalsListRepository::DefaultMarketsPlayTradesProposalsListRepository(
    std::shared_ptr<MarketsPlayTradesProposalsListService> listService, Records records)
    : service(std::move(listService)), state_(std::make_shared<State>()) {
    state_->items = std::move(records);
    if (!service) return;
    // A cursor already set on the service is taken over, so paging goes on from there instead of
    // starting again.
    state_->lastId = service->lastId;
    // Writes the cursor reported by the paging helper back to the service, so the two do not drift
    // apart. The weak pointer keeps the state from prolonging the service's life.
    state_->onCursor = [held = std::weak_ptr(service)](const std::optional<std::string>& cursor) {
        if (auto listService = held.lock()) listService->lastId = cursor;
    };
}

DefaultMarketsPlayTradesProposalsListRepository::DefaultMarketsPlayTradesProposalsListRepository(
    std::shared_ptr<MarketsPlayTradesProposalsListService> listService)
    : DefaultMarketsPlayTradesProposalsListRepository(std::move(listService), Records{}) {}

DefaultMarketsPlayTradesProposalsListRepository::~DefaultMarketsPlayTradesProposalsListRepository() = default;

// A reference into the live state, not a snapshot: a reload empties it, so a caller who needs the
// records for longer must copy them.
const DefaultMarketsPlayTradesProposalsListRepository::Records& DefaultMarketsPlayTradesProposalsListRepository::items() const {
    return state_->items;
}

bool DefaultMarketsPlayTradesProposalsListRepository::hasNextPage() const { return service && state_->lastId.has_value(); }

bool DefaultMarketsPlayTradesProposalsListRepository::isLoading() const { return state_->isLoading; }

rx::Observable<fnd::Result<DefaultMarketsPlayTradesProposalsListRepository::Records>>
DefaultMarketsPlayTradesProposalsListRepository::loadFirstPage() {
    // The restart happens at the call, the request at subscription.
    return State::restartAndLoadFirstPage(state_, State::fetch(service));
}

rx::Observable<DefaultMarketsPlayTradesProposalsListRepository::Records>
DefaultMarketsPlayTradesProposalsListRepository::loadNextPage() {
    // Raised at the call, before anyone subscribes. A scroll event arriving in between then sees
    // isLoading() as true and does not ask for the same page twice.
    state_->isLoading = true;
    return State::loadNextPage(state_, State::fetch(service));
}

rx::Observable<fnd::Result<MarketsPlayTradesProposalsListResponseDTO>>
DefaultMarketsPlayTradesMovementsListRepository::teamMovements(const std::string& division, const std::string& marketId,
                                                               std::int64_t teamId) {
    // The market id comes before the division here, the reverse of this method's own parameters.
    // Both are strings, so swapping them would still compile.
    return MarketsPlayTradesTeamMovementsService(marketId, division, teamId).requestPage();
}

rx::Observable<fnd::Result<MarketsPlayTradesProposalDTO>> DefaultMarketsPlayTradesProposalDetailRepository::createProposal(
    const std::string& division, const std::string& marketId, const MarketsPlayTradesCreateProposalRequest& request) const {
    return marketsPlayRequest(MarketsPlayTradesCreateProposalService(http::HTTPMethod::post, division, marketId, request));
}

rx::Observable<fnd::VoidResult> DefaultMarketsPlayTradesProposalDetailRepository::acceptProposal(
    const std::string& division, const std::string& marketId, const std::string& proposalId) const {
    // Only success or failure is kept of the answer; a caller who wants the proposal's new state
    // asks for it with a separate request.
    return marketsPlayDone(
        marketsPlayRequest(MarketsPlayTradesAcceptProposalService(division, marketId, proposalId, http::HTTPMethod::post)));
}

rx::Observable<fnd::VoidResult> DefaultMarketsPlayTradesProposalDetailRepository::rejectProposal(
    const std::string& division, const std::string& marketId, const std::string& proposalId) const {
    // Rejecting is a PUT, where accepting is a POST.
    return marketsPlayDone(
        marketsPlayRequest(MarketsPlayTradesRejectProposalService(division, marketId, proposalId, http::HTTPMethod::put)));
}

rx::Observable<fnd::VoidResult> DefaultMarketsPlayTradesProposalDetailRepository::deleteProposal(
    const std::string& division, const std::string& marketId, const std::string& proposalId) const {
    return marketsPlayRequest(MarketsPlayTradesDeleteProposalService(division, marketId, proposalId, http::HTTPMethod::delete_))
        .map([](const fnd::Result<bool>& result) -> fnd::VoidResult {
            // The failure is tested first because value() is meaningful only on a success. An
            // error passes through unchanged, false becomes error 1001, and true becomes a plain
            // success.
            if (result.isFailure()) return result.error();
            // false: the server kept the proposal; never shown as done.
            if (!result.value()) return fnd::Error("Errore Generico", 1001);
            return fnd::Unit{};
        });
}

rx::Observable<fnd::Result<std::vector<MarketsPlayTradesTeamRosterItemDTO>>>
DefaultMarketsPlayTradesProposalDetailRepository::teamRoster(const std::string& division, const std::string& marketId,
                                                             std::int64_t teamId) const {
    return marketsPlayRequest(MarketsPlayTradesTeamRosterService(division, marketId, teamId));
}

rx::Observable<fnd::Result<std::vector<MarketsPlayTradesProposalDTO>>>
DefaultMarketsPlayTradesProposalDetailRepository::sentProposals(const std::string& division, const std::string& marketId) const {
    using Sent = std::vector<MarketsPlayTradesProposalDTO>;
    // One page only: the answer's `lstid` is dropped, so waitingProposal can find a match only
    // among the proposals of this page. The market id comes first here too.
    return MarketsPlayTradesSentProposalsService(marketId, division, std::nullopt)
        .requestPage()
        .map([](const fnd::Result<MarketsPlayTradesProposalsListResponseDTO>& page) -> fnd::Result<Sent> {
            if (page.isFailure()) return page.error();
            // A missing list is an empty success, not a failure.
            return page.value().oprs.value_or(Sent{});
        });
}

rx::Observable<fnd::Result<MarketsPlayTradesProposalDTO>> DefaultMarketsPlayTradesProposalDetailRepository::proposal(
    const std::string& division, const std::string& marketId, const std::string& proposalId) const {
    return marketsPlayRequest(MarketsPlayTradesProposalDetailService(division, marketId, proposalId));
}

// Ids without a stored player are skipped, so the result can be shorter than `ids` and positions
// need not match: for 5, 8 and 9 with 8 unknown it holds players 5 and 9. A null repository gives
// an empty list.
std::vector<MarketsPlayer> marketsPlayTradesPlayers(const MarketsPlayRepository* players, const std::vector<std::int64_t>& ids) {
    std::vector<MarketsPlayer> out;
    if (!players || ids.empty()) return out;
    for (auto& player : players->players(ids))
        if (player) out.push_back(std::move(*player));
    return out;
}

// Keeps order and duplicates. The order matters, because waitingProposal compares id lists element
// by element.
std::vector<std::int64_t> marketsPlayTradesIds(const std::vector<MarketsPlayer>& players) {
    std::vector<std::int64_t> ids;
    ids.reserve(players.size());
    for (const auto& player : players) ids.push_back(player.id);
    return ids;
}

namespace {

// The sender is looked up first; no proposal without both teams.
std::optional<MarketsPlayTradesProposal> marketsTradesResolve(const MarketsLeagueRepository* league,
                                                              const MarketsPlayRepository* players,
                                                              const MarketsPlayTradesItemProposal& light, fnd::Date date) {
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
    // Only the teams are required: with no players repository, or with unknown ids, the proposal
    // still stands with fewer or no players.
    proposal.playersOffered = marketsPlayTradesPlayers(players, light.playersOfferedId);
    proposal.creditsRequested = light.creditsRequested;
    proposal.playersRequested = marketsPlayTradesPlayers(players, light.playersRequestedId);
    // The caller picks the date; neither of the light proposal's own dates is read here.
    proposal.date = date;
    proposal.status = light.status;
    return proposal;
}

std::optional<MarketsPlayTradesProposal> marketsTradesFromRecord(const MarketsLeagueRepository* league,
                                                                 const MarketsPlayRepository* players,
                                                                 const MarketsPlayTradesProposalDTO& record, bool byAcceptance) {
    // Read once, so a record lacking both dates gets the same instant for each.
    const auto now = fnd::Date::now();
    const MarketsPlayTradesItemProposal light(record, now);
    // A missing acceptance date has already become `now` at this point, so choosing by acceptance
    // does not fall back to the proposal date.
    return marketsTradesResolve(league, players, light, byAcceptance ? light.acceptanceDate : light.proposalDate);
}

} // namespace

// Compares team ids only. False covers a received proposal as well as a missing repository or user
// team, and a caller cannot tell these apart.
bool marketsPlayTradesIsSent(const MarketsPlayTradesProposal& proposal, const MarketsLeagueRepository* leagueRepository) {
    if (!leagueRepository) return false;
    auto team = leagueRepository->userTeam();
    return team && team->id == proposal.senderTeam.id;
}

// `repository` must be set, as the requests use it directly. The league and players repositories
// may be null: conversions then give no proposal, no agents or empty player lists.
MarketsPlayTradesProposalDetailUseCases::MarketsPlayTradesProposalDetailUseCases(
    std::shared_ptr<MarketsPlayTradesProposalDetailRepository> detail, std::shared_ptr<MarketsLeagueRepository> league,
    std::shared_ptr<MarketsPlayRepository> players)
    : repository(std::move(detail)), leagueRepository(std::move(league)), playersRepository(std::move(players)) {}

std::optional<MarketsPlayTradesProposal> MarketsPlayTradesProposalDetailUseCases::proposal(
    const MarketsPlayTradesProposalDTO& record) const {
    // The detail shows the proposal date, whereas the lists pass true and show the acceptance
    // date.
    return marketsTradesFromRecord(leagueRepository.get(), playersRepository.get(), record, false);
}

// A success can still hold none: the server took the proposal, but one of its teams is not in the
// league repository. The object must be owned by a shared_ptr, or shared_from_this() throws.
rx::Observable<fnd::Result<std::optional<MarketsPlayTradesProposal>>> MarketsPlayTradesProposalDetailUseCases::createProposal(
    const MarketsPlayTradesItem& item, const MarketsPlayTradesCreateProposalRequest& body) const {
    // Held while the request runs: its answer is always read.
    return marketsPlayAnswerAs<std::optional<MarketsPlayTradesProposal>>(
        repository->createProposal(item.division, item.id, body),
        [self = shared_from_this()](const MarketsPlayTradesProposalDTO& record) { return self->proposal(record); });
}

// Finds an open proposal with the same content as the request, which carries no proposal id to
// search by. The first match in the list wins.
std::optional<MarketsPlayTradesProposalDTO> MarketsPlayTradesProposalDetailUseCases::waitingProposal(
    const std::vector<MarketsPlayTradesProposalDTO>& sent, const MarketsPlayTradesCreateProposalRequest& request) {
    using Ids = std::vector<std::int64_t>;
    const auto same = [&](const MarketsPlayTradesProposalDTO& record) {
        // Absent values count as their defaults: a record without `offed` matches a request
        // offering 0, and a missing sender counts as the request's own. The receiver gets no such
        // allowance and must be equal as it stands. Player ids must agree in order too, so 4, 7
        // does not match 7, 4.
        return marketsPlayTradesProposalStatus(record.status) == MarketsPlayTradesProposalStatus::open &&
               record.recId == request.recId && record.senId.value_or(request.senId.value_or(0)) == request.senId.value_or(0) &&
               record.offed.value_or(0) == request.offed.value_or(0) && record.reqed.value_or(0) == request.reqed.value_or(0) &&
               record.pofed.value_or(Ids{}) == request.pofed.value_or(Ids{}) &&
               record.preqe.value_or(Ids{}) == request.preqe.value_or(Ids{});
    };
    const auto found = std::find_if(sent.begin(), sent.end(), same);
    if (found == sent.end()) return std::nullopt;
    return *found;
}

rx::Observable<fnd::Result<std::optional<MarketsPlayTradesProposalDTO>>> MarketsPlayTradesProposalDetailUseCases::waitingProposal(
    const MarketsPlayTradesItem& item, const MarketsPlayTradesCreateProposalRequest& request) const {
    using Found = std::optional<MarketsPlayTradesProposalDTO>;
    // The request is copied into the function because the answer may come after the caller's
    // reference has ended. The matcher is static, so this object need not be held.
    return repository->sentProposals(item.division, item.id)
        .map([request](const fnd::Result<std::vector<MarketsPlayTradesProposalDTO>>& sent) -> fnd::Result<Found> {
            if (sent.isFailure()) return sent.error();
            return waitingProposal(sent.value(), request);
        });
}

rx::Observable<fnd::Result<MarketsPlayTradesProposalStatus>> MarketsPlayTradesProposalDetailUseCases::status(
    const MarketsPlayTradesItem& item, const std::string& proposalId) const {
    return repository->proposal(item.division, item.id, proposalId)
        .map([](const fnd::Result<MarketsPlayTradesProposalDTO>& record) -> fnd::Result<MarketsPlayTradesProposalStatus> {
            if (record.isFailure()) return record.error();
            // A missing or unknown status number still gives a success here, through the same
            // defaults as a listed proposal; only a failed request gives an error.
            return marketsPlayTradesProposalStatus(record.value().status);
        });
}

rx::Observable<fnd::Result<std::vector<MarketsPlayGenericFreeAgent>>> MarketsPlayTradesProposalDetailUseCases::teamRoster(
    const MarketsPlayTradesItem& item, std::int64_t teamId) const {
    using Agents = std::vector<MarketsPlayGenericFreeAgent>;
    // Held while the request runs: its answer is always read.
    return marketsPlayAnswerAs<Agents>(
        repository->teamRoster(item.division, item.id, teamId),
        [self = shared_from_this()](const std::vector<MarketsPlayTradesTeamRosterItemDTO>& records) {
            Agents agents;
            // Checked when the answer arrives; a missing repository gives an empty roster as a
            // success, not an error.
            if (!self->playersRepository || !self->leagueRepository) return agents;
            const bool isVelandra = self->leagueRepository->leagueType() == LeagueType::velandra;
            // Players the repository cannot turn into an agent are left out, so the roster can be
            // shorter than the answer. A record without an id is looked up as 0.
            for (const auto& record : records)
                if (auto agent = self->playersRepository->freeAgent(record.id.value_or(0), isVelandra))
                    agents.push_back(std::move(*agent));
            return agents;
        });
}

// Both player lists are set even when empty, so their keys are written, while credits of none
// leave their key out. waitingProposal treats the absent and the empty or zero form as equal.
MarketsPlayTradesCreateProposalRequest MarketsPlayTradesProposalDetailUseCases::request(
    std::int64_t senderTeamId, const std::vector<MarketsPlayer>& playersOffered, std::optional<std::int64_t> creditsOffered,
    std::int64_t receiverTeamId, const std::vector<MarketsPlayer>& playersRequested,
    std::optional<std::int64_t> creditsRequested) {
    MarketsPlayTradesCreateProposalRequest body;
    body.senId = senderTeamId;
    body.recId = receiverTeamId;
    body.pofed = marketsPlayTradesIds(playersOffered);
    body.preqe = marketsPlayTradesIds(playersRequested);
    body.offed = creditsOffered;
    body.reqed = creditsRequested;
    return body;
}

std::optional<MarketsPlayTradesProposal> MarketsPlayTradesProposalsListUseCases::proposal(
    const MarketsPlayTradesProposalDTO& record) const {
    // True selects the acceptance date for cards built from records.
    return marketsTradesFromRecord(leagueRepository.get(), playersRepository.get(), record, true);
}

// Records whose sender or receiver is not stored are dropped, so the result may be shorter than
// the input; the order of the rest is kept.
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

std::vector<MarketsPlayTradesProposalTableCellViewModel> MarketsPlayTradesProposalsListUseCases::cards(
    const std::vector<MarketsPlayTradesProposalDTO>& records, std::optional<bool> isSent) const {
    std::vector<MarketsPlayTradesProposalTableCellViewModel> out;
    for (auto& proposal : proposals(records)) {
        // A given false counts as an answer and draws the card as received without a lookup; only
        // an unset `isSent` compares teams. The card is built before the next line moves the
        // proposal away, and the two steps cannot be swapped.
        MarketsPlayTradesProposalViewModel card(proposal, isSent ? *isSent : isSentByUser(proposal));
        out.push_back({std::move(proposal), std::move(card)});
    }
    return out;
}

std::vector<MarketsPlayTradesProposal> MarketsPlayTradesProposalsListUseCases::proposals(
    const std::vector<MarketsPlayTradesItemProposal>& items) const {
    std::vector<MarketsPlayTradesProposal> out;
    for (const auto& light : items)
        if (auto resolved = marketsTradesResolve(leagueRepository.get(), playersRepository.get(), light, light.proposalDate))
            out.push_back(std::move(*resolved));
    return out;
}

} // namespace drovo
