/*
 * Works out the amounts a bid may take and turns a confirmed bid into a network request. The
 * credit and minimum rules are pure arithmetic on whole credits, and their results feed the two
 * error functions that judge an amount and an automatic ceiling. Opening an auction needs the
 * round first: the player's first role selects it, and its id then goes into the creation request.
 * A raise names a running auction instead and needs no round. Failures of the round request travel
 * as values inside the Result.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayCreateBidRules.hpp"

#include <algorithm>
#include <cmath>

#include "Core/Helper/Text/DateFormat.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionServices.hpp"
#include "Platform/Foundation/TimeZone.hpp"

namespace drovo {

bool MarketsPlayCreateBidRules::isBlocking(MarketsPlayBidError error) {
    // noValue does not block: an automatic bid that is switched off has no ceiling and reports it
    // too.
    return error == MarketsPlayBidError::underMinimum || error == MarketsPlayBidError::overBudget;
}

std::string MarketsPlayCreateBidRules::endDateText(const MarketsPlayCreateBidRoundModel& round) {
    return dateString(round.endDate, dateFormatPattern(DateFormat::slashedDateDashTime), fnd::TimeZone::current());
}

rx::Observable<std::string> MarketsPlayCreateBidRules::endDate(const rx::Observable<MarketsPlayCreateBidRoundModel>& round) {
    // The error is replaced by one last "" and the stream then completes, so no later round
    // reaches the text.
    return round.map([](const MarketsPlayCreateBidRoundModel& r) { return endDateText(r); }).catchAndReturn("");
}

std::string MarketsPlayCreateBidRules::errorCodeText(const fnd::Error& error) {
    // The order of the keys is their priority. An entry that is present but holds no string is
    // passed over, and the next key is tried.
    for (const char* key : {"code", "responseWrapperErrorIdentifier"}) {
        auto it = error.userInfo().find(key);
        if (it != error.userInfo().end())
            if (const auto* text = it->second.asString()) return *text;
    }
    // Digits alone can never equal roundChangedCode, so a changed round is recognised only through
    // the user information.
    return std::to_string(error.code());
}

MarketsPlayCreateBidModel MarketsPlayCreateBidModel::opening(std::int64_t startingCredits) {
    // The defaults already describe an opening: an initial step, no promise and no ceiling, so
    // committed credits and raise minimum are both 0.
    MarketsPlayCreateBidModel model;
    model.startingCredits = startingCredits;
    return model;
}

std::int64_t MarketsPlayCreateBidModel::committedCredits() const {
    if (!step.isRaise() || !step.isRaiseOnSelf) return 0;
    // The larger one, not the sum, because the ceiling already covers the bid: a bid of 10 with a
    // ceiling of 25 holds 25, without a ceiling 10.
    return std::max(step.previousBid, autoBid.value_or(0));
}

std::int64_t MarketsPlayCreateBidModel::raiseMinimumBid() const {
    if (!step.isRaise()) return 0;
    // With a best bid of 12, the user's own gives 12 and another team's gives 13.
    return step.isRaiseOnSelf ? step.previousBid : step.previousBid + 1;
}

std::int64_t MarketsPlayCreateBidModel::availableCredits(MarketsPromiseFreeAgency promiseKind,
                                                         std::int64_t selectedReleaseValue) const {
    return marketsPlayAvailableCredits(startingCredits, committedCredits(), promisedRelease ? promisedRelease->releaseValue : 0,
                                       selectedReleaseValue, promiseKind);
}

std::int64_t marketsPlayAvailableCredits(std::int64_t startingCredits, std::int64_t committedCredits,
                                         std::int64_t promisedReleaseValue, std::int64_t selectedReleaseValue,
                                         MarketsPromiseFreeAgency promiseKind) {
    if (promiseKind != MarketsPromiseFreeAgency::plus) return startingCredits + committedCredits;
    // With 100 credits, 30 committed, 12 promised and 5 selected this gives 100 + 18 + 5 = 123,
    // where the other kinds give 130. The floor at 0 keeps a promise larger than the commitment
    // from eating into the starting credits: with 40 promised the result is 105, not 95.
    return startingCredits + std::max<std::int64_t>(0, committedCredits - promisedReleaseValue) + selectedReleaseValue;
}

std::int64_t marketsPlayMinimumOpeningBid(const MarketsStartingBid& rule, std::int64_t currentQuotation,
                                          std::int64_t xevQuotation) {
    using Kind = MarketsStartingBid::Kind;
    if (rule.kind == Kind::free) return 1;
    const auto quotation = rule.kind == Kind::quotationPercentage ? currentQuotation : xevQuotation;
    const double x = (static_cast<double>(rule.percentage) / 100.0) * static_cast<double>(quotation);
    // 50% of 5 is 2.5, which the step toward zero brings just under the half, so it rounds to 2;
    // std::round alone would give 3. 10% of 3 is 0.3 and rounds to 0, which the last line lifts to
    // 1.
    const auto rounded = static_cast<std::int64_t>(std::round(std::nextafter(x, 0.0)));
    return std::max<std::int64_t>(rounded, 1);
}

MarketsPlayBidError marketsPlayBidError(std::int64_t bid, std::int64_t minimumBid, std::int64_t availableCredits) {
    // The minimum is tested first, so it wins when both limits fail: 15 against a minimum of 20
    // and 10 credits is underMinimum. A bid equal to the credits is accepted.
    if (bid < minimumBid) return MarketsPlayBidError::underMinimum;
    return availableCredits >= bid ? MarketsPlayBidError::none : MarketsPlayBidError::overBudget;
}

MarketsPlayBidError marketsPlayAutoBidError(std::optional<std::int64_t> autoBid, std::int64_t currentBid,
                                            std::int64_t availableCredits) {
    if (!autoBid) return MarketsPlayBidError::noValue;
    // Equal to the bid is not enough: for a bid of 20 the lowest ceiling is 21.
    if (*autoBid < currentBid + 1) return MarketsPlayBidError::underMinimum;
    return availableCredits >= *autoBid ? MarketsPlayBidError::none : MarketsPlayBidError::overBudget;
}

namespace {

std::optional<MarketsPlaySmartAuctionCreateReleasedPlayerRequest> marketsPlayCreateBidPromise(
    const std::optional<MarketsPlayReleasablePlayer>& release) {
    if (!release) return std::nullopt;
    return MarketsPlaySmartAuctionCreateReleasedPlayerRequest{release->playerModel.id, release->releaseValue};
}

} // namespace

rx::Observable<fnd::VoidResult> DefaultMarketsPlayCreateBidRepository::createAuction(
    const std::string& division, const std::string& marketId, const MarketsPlaySmartAuctionCreateRequest& request) const {
    MarketsPlaySmartAuctionCreateService service(http::HTTPMethod::post, division, marketId, request);
    return marketsPlayDone(marketsPlayRequest(service));
}

rx::Observable<fnd::Result<MarketsPlayCreateBidRoundModel>> DefaultMarketsPlayCreateBidRepository::getRound(
    const std::string& division, const std::string& marketId, MarketsPlayerRole role) const {
    return marketsPlaySmartAuctionRoundRequest(division, marketId, role);
}

rx::Observable<fnd::Result<MarketsPlayCreateBidRoundModel>> marketsPlaySmartAuctionRoundRequest(const std::string& division,
                                                                                                const std::string& marketId,
                                                                                                MarketsPlayerRole role) {
    MarketsPlaySmartAuctionCreateRoundService service(division, marketId, toRaw(role));
    return marketsPlayRequestAs<MarketsPlayCreateBidRoundModel>(
        service, [](const MarketsPlaySmartAuctionCreateRoundDTO& round) { return marketsPlayCreateBidRoundModel(round); });
}

rx::Observable<fnd::Result<MarketsPlayCreateBidRoundModel>> MarketsPlayCreateBidUseCases::getRound(
    const std::string& division, const std::string& marketId, const MarketsPlayGenericFreeAgent& freeAgent,
    bool isVelandra) const {
    // The lambda holds its arguments by reference, which works because it is called before this
    // function returns. Storing it for a later call would leave the references dangling.
    return marketsPlaySmartAuctionPlayerRound(
        freeAgent, isVelandra, [&](MarketsPlayerRole role) { return repository->getRound(division, marketId, role); });
}

rx::Observable<fnd::Result<MarketsPlayCreateBidRoundModel>> marketsPlaySmartAuctionPlayerRound(
    const MarketsPlayGenericFreeAgent& freeAgent, bool isVelandra,
    const std::function<rx::Observable<fnd::Result<MarketsPlayCreateBidRoundModel>>(MarketsPlayerRole)>& request) {
    using Answer = fnd::Result<MarketsPlayCreateBidRoundModel>;
    const auto& roles = freeAgent.marketsRoles(isVelandra);
    // A player without roles gets a failed Result as an ordinary value and no request is made;
    // front() on an empty list would be undefined.
    if (roles.empty()) return rx::Observable<Answer>::just(Answer(fnd::Error("Giocatore senza ruolo", 0)));
    return request(roles.front());
}

MarketsPlaySmartAuctionCreateRequest marketsPlaySmartAuctionCreateRequest(
    std::int64_t playerId, std::int64_t bid, std::optional<std::int64_t> autoBid, const std::string& roundId,
    const std::optional<MarketsPlayReleasablePlayer>& release) {
    // Values are matched by position, and player id and bid share a type, so swapping them would
    // still compile. A missing ceiling is sent as 0.
    return {autoBid.value_or(0), {playerId, bid}, roundId, marketsPlayCreateBidPromise(release)};
}

MarketsPlaySmartAuctionRaiseRequest marketsPlaySmartAuctionRaiseRequest(
    std::int64_t playerId, std::int64_t bid, std::optional<std::int64_t> autoBid, const std::string& auctionId,
    const std::optional<MarketsPlayReleasablePlayer>& release) {
    // Same layout as the opening request, but the string is the auction's id; a round id here
    // would compile just as well.
    return {autoBid.value_or(0), {playerId, bid}, auctionId, marketsPlayCreateBidPromise(release)};
}

rx::Observable<fnd::Result<MarketsPlaySmartAuctionDetail>> NetworkMarketsPlaySmartAuctionRaiseRepository::raise(
    const std::string& division, const std::string& marketId, const MarketsPlaySmartAuctionRaiseRequest& request) const {
    MarketsPlaySmartAuctionRaiseService service(http::HTTPMethod::post, division, marketId, request);
    return marketsPlayRequestAs<MarketsPlaySmartAuctionDetail>(
        service, [](const MarketsPlaySmartAuctionDetailDTO& detail) { return MarketsPlaySmartAuctionDetail(&detail); });
}

// The auctions pointer is copied into the base and moved only into the member. Bases are
// initialised first, so moving it there would leave auctionRepository null.
MarketsPlaySmartAuctionRaiseUseCases::MarketsPlaySmartAuctionRaiseUseCases(
    std::shared_ptr<MarketsPlaySmartAuctionRaiseRepository> network, std::shared_ptr<MarketsLeagueRepository> league,
    std::shared_ptr<MarketsPlaySmartAuctionRepository> auctions, std::shared_ptr<MarketsPlayRosterRepository> roster)
    : MarketsPlayKindBidUseCasesOf(std::move(network), std::move(roster), auctions, std::move(league)),
      auctionRepository(std::move(auctions)) {}

} // namespace drovo
