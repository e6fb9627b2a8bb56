/*
 * Turns the smart-auction wire records into the values the screens hold, and sends the requests
 * that fetch them. An absent key takes a default and an unreadable date becomes the current time,
 * so one poor field does not lose the whole record. Dates come in two lengths, with and without
 * seconds, and each conversion must pick the right reader. The repositories at the end only
 * forward to the shared request helpers with these conversions.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRecords.hpp"

#include <algorithm>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindItem.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionServices.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

namespace {

// Only the exact number of digits reads as a date: a text with separators or
// seconds too many is no date of this format.
fnd::Date marketsPlaySmartAuctionDigitsDate(const std::optional<std::string>& text, const char* pattern, std::size_t digits,
                                            fnd::Date now) {
    // The length is checked before the digits, so a 14-digit text given to the 12-digit reader
    // yields now rather than a date cut short.
    if (!text || text->size() != digits) return now;
    if (!std::all_of(text->begin(), text->end(), [](char c) { return c >= '0' && c <= '9'; })) return now;
    // Digits alone need not form a date; where toDate finds none, now stands in as well.
    return toDate(*text, pattern).value_or(now);
}

// An absent code and one the enum does not know both become undefined, so an unknown reason still
// yields an outcome.
MarketsPlaySmartAuctionClosedReason marketsPlaySmartAuctionReason(const std::optional<std::int64_t>& tdel) {
    if (!tdel) return MarketsPlaySmartAuctionClosedReason::undefined;
    return marketsPlaySmartAuctionClosedReasonFromRaw(*tdel).value_or(MarketsPlaySmartAuctionClosedReason::undefined);
}

// An unreadable end becomes now, which state() counts as open only while its clock is behind that
// moment.
MarketsCreateSmartAuctionRound marketsPlaySmartAuctionRound(const MarketsPlaySmartAuctionRoundsDTO& dto, fnd::Date now) {
    MarketsCreateSmartAuctionRound round;
    round.endDate = marketsPlaySmartAuctionMarketDate(dto.eDate, now);
    // Unknown role codes are dropped one by one; the round stays, even with no roles left.
    for (auto code : dto.roles)
        if (auto role = marketsPlayerRoleFromRaw(code)) round.roles.insert(*role);
    return round;
}

} // namespace

// For market, round and outcome dates: "202503141530" is 14 March 2025, 15:30.
fnd::Date marketsPlaySmartAuctionMarketDate(const std::optional<std::string>& text, fnd::Date now) {
    return marketsPlaySmartAuctionDigitsDate(text, "yyyyMMddHHmm", 12, now);
}

// For running auctions and bids, which carry seconds: "20250314153045" ends at 15:30:45. A
// 12-digit market date read here would give now.
fnd::Date marketsPlaySmartAuctionAuctionDate(const std::optional<std::string>& text, fnd::Date now) {
    return marketsPlaySmartAuctionDigitsDate(text, "yyyyMMddHHmmss", 14, now);
}

// The raw number is part of the key, so renumbering the enum changes which text is found: raw 2
// gives "markets.smart_auction.closed_reason.2.description".
std::string descriptionKey(MarketsPlaySmartAuctionClosedReason reason) {
    return "markets.smart_auction.closed_reason." + std::to_string(toRaw(reason)) + ".description";
}

std::string localizedDescription(MarketsPlaySmartAuctionClosedReason reason) { return localizedString(descriptionKey(reason)); }

// An ended auction's date has no seconds, unlike a running one's, hence the market reader.
MarketsPlaySmartAuctionOutcome::MarketsPlaySmartAuctionOutcome(const MarketsPlaySmartAuctionOutcomeDTO& dto)
    : isDeleted(dto.del.value_or(false)),
      id(dto.id.value_or("")),
      playerId(dto.pid.value_or(0)),
      teamId(dto.tid.value_or(0)),
      cost(dto.cost.value_or(0)),
      endDate(marketsPlaySmartAuctionMarketDate(dto.eDate, fnd::Date::now())),
      deletedReason(marketsPlaySmartAuctionReason(dto.tdel)) {}

MarketsPlaySmartAuction::MarketsPlaySmartAuction(const MarketsPlaySmartAuctionDTO& dto)
    : id(dto.id.value_or("")),
      playerId(dto.pid.value_or(0)),
      teamId(dto.tid.value_or(0)),
      winningBid(dto.cost.value_or(0)),
      endingDate(marketsPlaySmartAuctionAuctionDate(dto.eDate, fnd::Date::now())) {}

// A null record is accepted and leaves every field but the end date at its member default.
MarketsPlaySmartAuctionDetail::MarketsPlaySmartAuctionDetail(const MarketsPlaySmartAuctionDetailDTO* dto) {
    const auto now = fnd::Date::now();
    // Set before the null check, so that a detail without a record still has an end date.
    endDate = now;
    if (!dto) return;
    // A record without an id shows "-", not the empty text used by the list's auctions.
    id = dto->id.value_or("-");
    playerId = dto->pid.value_or(0);
    teamId = dto->tid.value_or(0);
    winningBid = dto->cost.value_or(0);
    endDate = marketsPlaySmartAuctionAuctionDate(dto->eDate, now);
    autoBidValue = dto->abid.value_or(0);
    promiseReleasePlayerId = dto->pidf.value_or(0);
    promiseReleaseValue = dto->cpidf.value_or(0);
}

// g++ 12 at -O3 takes the comparisons with the winning team and cost, optional values set
// on both branches, for reads of uninitialised values: a false warning.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
// The pointer into the record is needed only during construction, as the detail copies the fields
// out.
MarketsPlaySmartAuctionClosedDetail::MarketsPlaySmartAuctionClosedDetail(const MarketsPlaySmartAuctionClosedDetailDTO& dto)
    : auction(dto.auct ? &*dto.auct : nullptr) {
    // Without "bids" the list stays empty and the auction is still filled.
    if (!dto.bids) return;
    const auto now = fnd::Date::now();
    // Compared as they arrived: without "auct" both values are absent.
    const std::optional<std::int64_t> winner = dto.auct ? dto.auct->tid : std::nullopt;
    const std::optional<std::int64_t> winning = dto.auct ? dto.auct->cost : std::nullopt;
    bids.reserve(dto.bids->size());
    // The winning mark compares the raw optionals, not the defaults, so a bid without "tid" is not
    // taken for team 0. With winner 7 at 50, a bid of 7 at 40 is unmarked and 7 at 50 is marked.
    for (const auto& bid : *dto.bids)
        bids.push_back({bid.tid.value_or(0), bid.cost.value_or(0), marketsPlaySmartAuctionAuctionDate(bid.eDate, now),
                        bid.tid == winner && bid.cost == winning});
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

MarketsPlayCreateBidRoundModel marketsPlayCreateBidRoundModel(const MarketsPlaySmartAuctionCreateRoundDTO& dto) {
    return {dto.id.value_or(""), marketsPlaySmartAuctionMarketDate(dto.eDate, fnd::Date::now())};
}

// The market may be null for the shared reader. Outcomes, credits and roster come from the outer
// keys, so they are read before the early return.
MarketsPlaySmartAuctionItem::MarketsPlaySmartAuctionItem(const MarketsPlaySmartAuctionItemDTO& dto) {
    const auto now = fnd::Date::now();
    const auto* market = dto.mkt ? &*dto.mkt : nullptr;
    readMarketsPlayKindItem(*this, market, MarketsType::smartAuction, now, &marketsPlaySmartAuctionMarketDate);
    if (dto.auct)
        for (const auto& outcome : *dto.auct) auctions.emplace_back(outcome);
    remainingCredits = dto.budg.value_or(0);
    rosterOptions = MarketsPlayRosterOptions(dto.rosterKeys());
    if (!market) return;
    for (const auto& round : market->rnds) rounds.push_back(marketsPlaySmartAuctionRound(round, now));
    readMarketsPlayKindBidKindRules(*this, *market);
    allowsAutoBid = market->abid.value_or(false);
    showHighestBidder = market->shighb.value_or(false);
    // These fallbacks repeat the member defaults in the header, which apply when "mkt" is absent;
    // change both together.
    timeout = market->tmout.value_or(20);
    roundSize = market->crnds.value_or(30);
    auctionsPerRound = market->nrnds.value_or(30);
    timeshift = market->timef.value_or(60);
    // Copied after the shared readers have run, so that both fields hold the same value.
    startingBid = startingBidType;
}

// With rounds ending at 12:00 and 15:00 and the market at 18:00, it is running at 14:00, has no
// rounds left from 15:00 and is closed from 18:00. An empty round list gives noRemainingRounds.
MarketsPlaySmartAuctionState MarketsPlaySmartAuctionItem::state() const {
    auto clock = [] { return TimerManager::shared().serverNow().value_or(fnd::Date::now()); };
    if (!(endDate > clock())) return MarketsPlaySmartAuctionState::closed;
    if (isPaused) return MarketsPlaySmartAuctionState::paused;
    // The clock is read afresh for each round.
    const bool open = std::any_of(rounds.begin(), rounds.end(),
                                  [&](const MarketsCreateSmartAuctionRound& round) { return round.endDate > clock(); });
    return open ? MarketsPlaySmartAuctionState::running : MarketsPlaySmartAuctionState::noRemainingRounds;
}

// Both repositories come through here, so their details are converted alike. The record's address
// is used only within the call.
rx::Observable<fnd::Result<MarketsPlaySmartAuctionDetail>> marketsPlaySmartAuctionDetailRequest(const std::string& division,
                                                                                                const std::string& marketId,
                                                                                                const std::string& auctionId) {
    return marketsPlayRequestAs<MarketsPlaySmartAuctionDetail>(
        MarketsPlaySmartAuctionDetailService(division, marketId, auctionId),
        [](const MarketsPlaySmartAuctionDetailDTO& record) { return MarketsPlaySmartAuctionDetail(&record); });
}

std::optional<MarketsPlayer> NetworkMarketsPlaySmartAuctionRepository::player(std::int64_t id) const {
    // The qualified name picks the stored look-up; a plain player(id) would call this override
    // again.
    return RealmMarketsPlayRepository::player(id);
}

std::optional<MarketsPlayGenericFreeAgent> NetworkMarketsPlaySmartAuctionRepository::freeAgent(std::int64_t id,
                                                                                               bool isVelandra) const {
    return RealmMarketsPlayRepository::freeAgent(id, isVelandra);
}

rx::Observable<MarketsPlaySmartAuctionItem> NetworkMarketsPlaySmartAuctionRepository::fetchItem(
    const std::string& division, const std::string& marketId) const {
    return marketsPlayItemRequest<MarketsPlaySmartAuctionItem>(MarketsPlaySmartAuctionItemService(division, marketId));
}

rx::Observable<fnd::Result<MarketsPlaySmartAuctionDetail>> NetworkMarketsPlaySmartAuctionRepository::fetchAuctionDetail(
    const std::string& division, const std::string& marketId, const std::string& auctionId) const {
    return marketsPlaySmartAuctionDetailRequest(division, marketId, auctionId);
}

rx::Observable<fnd::Result<std::vector<MarketsPlaySmartAuction>>> DefaultMarketsPlaySmartAuctionListNetworkRepository::auctions(
    const std::string& division, const std::string& marketId) const {
    return marketsPlayRequestAs<std::vector<MarketsPlaySmartAuction>>(
        MarketsPlaySmartAuctionListService(division, marketId), [](const std::vector<MarketsPlaySmartAuctionDTO>& records) {
            // Builds one auction per record, keeping the order received.
            return std::vector<MarketsPlaySmartAuction>(records.begin(), records.end());
        });
}

rx::Observable<fnd::Result<MarketsPlaySmartAuctionDetail>> DefaultMarketsPlaySmartAuctionListNetworkRepository::auctionDetail(
    const std::string& division, const std::string& marketId, const std::string& auctionId) const {
    return marketsPlaySmartAuctionDetailRequest(division, marketId, auctionId);
}

} // namespace drovo
