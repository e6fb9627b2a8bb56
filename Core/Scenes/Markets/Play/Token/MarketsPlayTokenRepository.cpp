/*
 * Fetches the token market's item and free agents, turns the wire records into domain values and
 * works out which state the market is in. Player look-ups go to the Realm base, while requests go
 * through the shared play helpers; the free agents' records are joined with the stored players
 * before they reach the subscriber. Fields missing from an answer mostly become 0, and the two
 * state functions then compare the item's dates and balances.
 */
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenRepository.hpp"

#include "Core/Helper/Text/IntegerText.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindItem.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindTopPlayersRepository.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterServices.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItem.hpp"
#include "Core/Scenes/Markets/Play/Token/Network/MarketsPlayTokenServices.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

std::vector<MarketsPlayTokenFreeAgent> marketsPlayTokenJoinFreeAgents(const std::vector<MarketsPlayTokenFreeAgentDTO>& records,
                                                                      LeagueType leagueType) {
    // One identifier for each record, in the same order, with 0 for a missing pid. The loop below
    // uses the same fallback, which it needs for the two sides to match.
    std::vector<MarketsPlayerIdentifier> ids(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) ids[i].value = records[i].pid.value_or(0);
    auto stored = marketsPlayKindJoinFreeAgents(ids, leagueType == LeagueType::velandra);
    std::vector<MarketsPlayTokenFreeAgent> agents;
    agents.reserve(stored.size());
    // The stored ones come in the records' order, and whether a record's player is stored
    // depends on his id only: the next stored one belongs to the next record with his id.
    auto next = stored.begin();
    // With records 7, 9, 4 and no stored player 9, the stored list is 7, 4: record 7 takes the
    // first, 9 differs from the waiting 4 and is skipped, then 4 takes the second.
    for (const auto& record : records) {
        // The end test has to come first, as next cannot be dereferenced once every stored player
        // is used up.
        if (next == stored.end() || next->id != record.pid.value_or(0)) continue;
        agents.emplace_back(std::move(*next++), &record);
    }
    return agents;
}

// The qualified name selects the Realm look-up; an unqualified call would come straight back to
// this override and recurse without end.
std::optional<MarketsPlayer> NetworkMarketsPlayTokenRepository::player(std::int64_t id) const {
    return RealmMarketsPlayRepository::player(id);
}

std::optional<MarketsPlayGenericFreeAgent> NetworkMarketsPlayTokenRepository::freeAgent(std::int64_t id, bool isVelandra) const {
    return RealmMarketsPlayRepository::freeAgent(id, isVelandra);
}

rx::Observable<MarketsPlayTokenItem> NetworkMarketsPlayTokenRepository::getItem(const std::string& division,
                                                                                const std::string& marketId) const {
    return marketsPlayItemRequest<MarketsPlayTokenItem>(MarketsPlayTokenItemService(division, marketId));
}

rx::Observable<fnd::Result<std::vector<MarketsPlayTokenFreeAgent>>> NetworkMarketsPlayTokenRepository::getFreeAgents(
    const std::string& division, const std::string& marketId, LeagueType leagueType) const {
    // The conversion can run after this call has returned, so the league type is captured by
    // value.
    return marketsPlayRequestAs<std::vector<MarketsPlayTokenFreeAgent>>(
        MarketsPlayTokenFreeAgentsService(division, marketId),
        [leagueType](const std::vector<MarketsPlayTokenFreeAgentDTO>& records) {
            return marketsPlayTokenJoinFreeAgents(records, leagueType);
        });
}

const MarketsPlayTokenMovementsResponse& MarketsPlayTokenMovementsResponse::sample() {
    // A local static is initialised once even when several threads make the first call together,
    // and later calls return the same object.
    static const MarketsPlayTokenMovementsResponse value = [] {
        MarketsPlayTokenMovementsResponse response;
        MarketsPlayTokenPurchaseItemDTO purchase;
        purchase.tid = LeagueInfo::shared().teamIdentifier();
        purchase.mday = "8";
        purchase.mid = "";
        purchase.pid = 5839;
        purchase.spnt = 5;
        response.tmktp.assign(20, purchase);
        response.lstid = 0;
        return response;
    }();
    return value;
}

namespace {

// Text "8" gives 8; absent text and text that does not parse both give 0, so callers cannot tell
// them from a real 0.
std::int64_t marketsPlayTokenMatchDay(const std::optional<std::string>& text) {
    return text ? parseDecimalInteger(*text).value_or(0) : 0;
}

// Uses the server's time when the timer manager has one and the device clock otherwise. It is read
// afresh on each call, so two comparisons in a row may see slightly different instants.
fnd::Date marketsPlayTokenNow() { return TimerManager::shared().serverNow().value_or(fnd::Date::now()); }

} // namespace

MarketsPlayTokenPurchase::MarketsPlayTokenPurchase(const MarketsPlayTokenPurchaseItemDTO& dto)
    : teamId(dto.tid.value_or(0)),
      matchDay(marketsPlayTokenMatchDay(dto.mday)),
      playerId(dto.pid.value_or(0)),
      cost(dto.spnt.value_or(0)) {}

MarketsPlayTokenItem::MarketsPlayTokenItem(const MarketsPlayTokenItemDTO& dto) {
    // Taken once so that the shared fields and the matchday's end are worked out against the same
    // instant.
    const auto now = fnd::Date::now();
    const auto* market = dto.mkt ? &*dto.mkt : nullptr;
    readMarketsPlayKindItem(*this, market, MarketsType::token, now);
    purchaseCost = market && market->cost ? *market->cost : 0;
    remainingPurchases = dto.prchs.value_or(0);
    remainingCredits = dto.budg.value_or(0);
    endMatchDay = marketsPlayKindItemDate(dto.mstr, now);
    matchDay = dto.mday.value_or(0);
    // Stays empty when the answer carries no purchase; marketsPlayTokenPurchaseState takes its
    // mere presence to mean that the purchase is already made.
    if (dto.mpuch) purchase = MarketsPlayTokenPurchase(*dto.mpuch);
}

MarketsPlayTokenHubState MarketsPlayTokenItem::hubState() const {
    // A date equal to the current time counts as passed. The market's end is tested first, so
    // closed wins when both dates are behind.
    if (!(endDate > marketsPlayTokenNow())) return MarketsPlayTokenHubState::closed;
    if (!(endMatchDay > marketsPlayTokenNow())) return MarketsPlayTokenHubState::matchDayInProgress;
    return isPaused ? MarketsPlayTokenHubState::paused : MarketsPlayTokenHubState::running;
}

// The first matching case wins, so the order is the priority: the division check, then the dates,
// the pause and an existing purchase all hide the balance checks below them.
MarketsPlayTokenPurchaseState marketsPlayTokenPurchaseState(const MarketsPlayTokenItem& item, bool isAdminInOtherDivision) {
    using S = MarketsPlayTokenPurchaseState;
    if (isAdminInOtherDivision) return S::adminInOtherDivision;
    if (!(item.endDate > marketsPlayTokenNow())) return S::closed;
    if (!(item.endMatchDay > marketsPlayTokenNow())) return S::matchDayInProgress;
    if (item.isPaused) return S::paused;
    if (item.purchase) return S::alreadyPurchased;
    if (item.remainingCredits >= item.purchaseCost && item.remainingPurchases > 0) return S::open;
    // At a cost of 5, 3 credits with 0 purchases left give noCreditsAndPurchases, and 3 credits
    // with 2 left give noCredits. With 5 credits and 0 left neither this test nor the one above
    // holds, which leaves noPurchases.
    if (item.remainingCredits < item.purchaseCost) return item.remainingPurchases <= 0 ? S::noCreditsAndPurchases : S::noCredits;
    return S::noPurchases;
}

} // namespace drovo
