/*
 * Turns the server's sealed-bid records into the market item, its rounds and the envelopes in it,
 * and works out the state the market is in. Dates are read against the device clock, while the
 * state and the current round are judged by the server's time when it is known. Envelopes are
 * joined with stored players, and one whose player cannot be found is left out.
 */
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"

#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindItem.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidServices.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRecords.hpp"

namespace drovo {

namespace {

// The caller passes one `now` for the whole item, so all its rounds are read against the same
// moment.
MarketsCreateSealedBidRound marketsPlaySealedBidRound(const MarketsPlaySealedBidRoundsDTO& dto, fnd::Date now) {
    MarketsCreateSealedBidRound round;
    round.id = dto.id;
    round.startDate = marketsPlaySmartAuctionMarketDate(dto.sDate, now);
    round.endDate = marketsPlaySmartAuctionMarketDate(dto.eDate, now);
    // Codes naming no role are dropped; repeats collapse in the set.
    for (auto code : dto.roles)
        if (auto role = marketsPlayerRoleFromRaw(code)) round.roles.insert(*role);
    return round;
}

} // namespace

// The device clock counts only while TimerManager has no server time; a wrong device clock could
// otherwise open or close a round early.
fnd::Date marketsPlaySealedBidNow() { return TimerManager::shared().serverNow().value_or(fnd::Date::now()); }

// Both ends are exclusive: a round from 10:00 to 12:00 runs at 11:00, but not at exactly 10:00 or
// 12:00.
bool marketsPlaySealedBidRoundIsRunning(const MarketsCreateSealedBidRound& round, fnd::Date now) {
    return round.startDate < now && round.endDate > now;
}

MarketsPlaySealedBidItem::MarketsPlaySealedBidItem(const MarketsPlaySealedBidItemDTO& dto) {
    const auto now = fnd::Date::now();
    // Null when the answer carries no market. The shared reader is handed that null as well, and
    // the credits and roster options are still read, since they sit outside the market.
    const auto* market = dto.mkt ? &*dto.mkt : nullptr;
    readMarketsPlayKindItem(*this, market, MarketsType::sealedBid, now, &marketsPlaySmartAuctionMarketDate);
    remainingCredits = dto.budg.value_or(0);
    rosterOptions = MarketsPlayRosterOptions(dto.rosterKeys());
    // The rounds, bid rules and showSealedBid below are read from the market itself, so nothing of
    // them is read without one.
    if (!market) return;
    for (const auto& round : market->rnds) rounds.push_back(marketsPlaySealedBidRound(round, now));
    readMarketsPlayKindBidKindRules(*this, *market);
    showSealedBid = market->shbid.value_or(false);
}

// If rounds overlap, the first in the server's order wins. Between two rounds there is none, which
// sealedBidState() reports as noCurrentRound.
std::optional<MarketsCreateSealedBidRound> MarketsPlaySealedBidItem::currentRound() const {
    const auto now = marketsPlaySealedBidNow();
    for (const auto& round : rounds)
        if (marketsPlaySealedBidRoundIsRunning(round, now)) return round;
    return std::nullopt;
}

// The order of the checks sets the priority: the end beats a pause, and a pause beats a running
// round. With an end at 18:00, a paused market is paused at 17:59 and closed at exactly 18:00.
MarketsPlaySealedBidState MarketsPlaySealedBidItem::sealedBidState() const {
    if (!(endDate > marketsPlaySealedBidNow())) return MarketsPlaySealedBidState::closed;
    if (isPaused) return MarketsPlaySealedBidState::paused;
    return currentRound() ? MarketsPlaySealedBidState::running : MarketsPlaySealedBidState::noCurrentRound;
}

// The caller must pass the player that belongs to dto.pid. A missing pid is the one case that
// gives no envelope; a missing cost counts as 1.
std::optional<MarketsPlaySealedBid> MarketsPlaySealedBid::make(const MarketsPlaySealedBidDTO& dto, const MarketsPlayer& player,
                                                               bool isUserTeam) {
    if (!dto.pid) return std::nullopt;
    MarketsPlaySealedBid bid;
    bid.id = dto.id.value_or("-");
    bid.player = player;
    bid.cost = dto.cost.value_or(1);
    bid.isUserTeam = isUserTeam;
    bid.endDate = marketsPlaySmartAuctionMarketDate(dto.eDate, fnd::Date::now());
    // Both values stay optional here; marketsPlaySealedBidPromisedRelease() builds a release only
    // when it gets the two together.
    bid.promiseReleasePlayerId = dto.pidf;
    bid.promiseReleaseValue = dto.cpidf;
    return bid;
}

std::vector<MarketsPlaySealedBid> MarketsPlaySealedBid::list(const std::vector<MarketsPlaySealedBidDTO>& dtos,
                                                             const MarketsPlayRepository& players, bool isUserTeam) {
    std::vector<std::int64_t> ids;
    for (const auto& dto : dtos)
        if (dto.pid) ids.push_back(*dto.pid);
    // One read of the store for the whole list.
    const auto stored = players.players(ids);
    std::vector<MarketsPlaySealedBid> out;
    // Index into `stored`, which must hold one slot per requested id, in order, and empty for an
    // unknown player. It moves on for each record with a pid, even if its player is missing, and
    // stays put for the others. With pids 7, none and 9, the third record reads stored[1];
    // stepping by record would pair envelopes with the wrong players.
    std::size_t next = 0;
    for (const auto& dto : dtos) {
        if (!dto.pid) continue;
        const auto& player = stored[next++];
        if (!player) continue;
        if (auto bid = make(dto, *player, isUserTeam)) out.push_back(std::move(*bid));
    }
    return out;
}

// Gives nothing if the id or the value is missing, or if the store does not know the player, so a
// caller never gets a half-filled promise.
std::optional<MarketsPlayReleasablePlayer> marketsPlaySealedBidPromisedRelease(std::optional<std::int64_t> playerId,
                                                                               std::optional<std::int64_t> value,
                                                                               const MarketsPlayRepository& players) {
    if (!playerId || !value) return std::nullopt;
    auto player = players.player(*playerId);
    if (!player) return std::nullopt;
    MarketsPlayReleasablePlayer release;
    release.playerModel = *player;
    release.releaseValue = *value;
    release.cost = 0;
    return release;
}

} // namespace drovo
