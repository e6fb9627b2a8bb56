/*
 * Turns market records, whose members may be missing, into complete items for the creation wizard.
 * Each constructor first calls marketsCreateItemReadShared for the fields of MarketsItem, then
 * fills the fields of its own kind, turning number codes into typed choices through the make
 * functions and helpers here. Fallbacks differ between kinds, which is why the shared reader takes
 * them as an argument. Besides the record, the items depend on the clock, which supplies dates
 * that are missing or unreadable.
 */
#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateHiddenReleasesItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItemType.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateLiveAuctionItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateQuotationItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateSealedBidItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateSmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateStandardItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTokenItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTradesItem.hpp"

#include "Core/Helper/Text/IntegerText.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/MarketsKinds.hpp"
#include "Platform/Foundation/DateFormatter.hpp"

namespace drovo {

namespace {

// What a missing member of a kind's record becomes.
struct MarketsCreateItemDefaults {
    // Constructors fill these by position, so the order of the members matters: color, marker,
    // missing type, unknown type.
    std::string color;
    std::string marker; // "tmstp" and "vers"
    // A record without a type and a record with an unrecognised type code are separate cases: a
    // live auction item becomes standard in the first and liveAuction in the second.
    MarketsType missingType = MarketsType::standard;
    MarketsType unknownType = MarketsType::standard;
};

// Works for any record type that has these member names, so the kinds need no common base. Id,
// league, name and division fall back to "-" for every kind; color, markers and type follow the
// defaults passed in.
template <class Record>
void marketsCreateItemReadShared(MarketsItem& item, const Record& r, const MarketsCreateItemDefaults& defaults) {
    item.id = r.id.value_or("-");
    item.leagueId = r.lid.value_or("-");
    item.name = r.mLabl && r.mLabl->title ? *r.mLabl->title : "-";
    item.color = r.mLabl && r.mLabl->color ? *r.mLabl->color : defaults.color;
    item.startDate = marketsCreateItemDate(r.msDat);
    item.endDate = marketsCreateItemDate(r.meDat);
    item.division = r.divis.value_or("-");
    item.type = r.mType ? marketsTypeFromRaw(*r.mType).value_or(defaults.unknownType) : defaults.missingType;
    item.timestamp = r.tmstp.value_or(defaults.marker);
    item.version = r.vers.value_or(defaults.marker);
}

// Comparing an optional with a number is false when it is empty, so a missing code ends in none,
// as does any code other than 2 and 3.
MarketsPromiseFreeAgency marketsCreateItemPromise(const std::optional<std::int64_t>& pfree) {
    if (pfree == 2) return MarketsPromiseFreeAgency::basic;
    if (pfree == 3) return MarketsPromiseFreeAgency::plus;
    return MarketsPromiseFreeAgency::none;
}

// A round's roles: codes outside 1 to 19 dropped.
std::set<MarketsPlayerRole> marketsCreateItemRoles(const std::optional<std::vector<std::int64_t>>& codes) {
    // A set, so a repeated code counts once; a missing list gives an empty set, the same as a list
    // with no usable code.
    std::set<MarketsPlayerRole> roles;
    if (codes)
        for (auto code : *codes)
            if (auto role = marketsPlayerRoleFromRaw(code)) roles.insert(*role);
    return roles;
}

// The token exclusion of a record's "plys" (none: no player excluded).
MarketsCreateTokenExcludedType marketsCreateTokenExcludedType(const std::optional<MarketsTokenPlayerListDTO>& list) {
    if (!list) return MarketsCreateTokenExcludedType::noPlayersExcluded();
    MarketsCreateTokenExcludedData data;
    // The chosen players are kept next to a threshold too: code 2 with value 15 and players 7 and
    // 9 turns the quotation threshold on at 15 and still carries both players.
    data.customPlayers = list->plyrs.value_or(std::vector<std::int64_t>{});
    // "lply" 2 and 3: a quotation or an XEV threshold; 1: the chosen players alone, excluding only with some.
    if (list->lply == 2 || list->lply == 3) {
        // The conditional picks which member is assigned, so one threshold is switched on and the
        // other keeps its default. The value is handed over as the record has it, without a
        // fallback.
        const bool xev = list->lply == 3;
        (xev ? data.isXEVpActive : data.isQuotationActive) = true;
        (xev ? data.xevpValue : data.quotationValue) = list->value;
    } else if (list->lply != 1 || data.customPlayers.empty()) {
        // Reached by code 1 with no players and by any code outside 1 to 3, even if that record
        // lists players.
        return MarketsCreateTokenExcludedType::noPlayersExcluded();
    }
    return MarketsCreateTokenExcludedType::playersExcluded(std::move(data));
}

} // namespace

// The fixed time zone and locale keep the reading independent of the device settings:
// "202403151830" is 15 March 2024, 18:30 UTC, everywhere.
fnd::Date marketsCreateItemDate(const std::optional<std::string>& text) {
    if (text) {
        fnd::DateFormatter formatter("yyyyMMddHHmm", fnd::TimeZone::utc(), fnd::Locale("en_US_POSIX"));
        if (auto date = formatter.date(*text)) return *date;
    }
    // Serves both a missing text and one the formatter refuses, so a caller cannot tell a fallback
    // from a real date. Two missing dates are read from the clock separately and may differ
    // slightly.
    return fnd::Date::now();
}

// The value is not clamped: code 1 with 250 gives a purchase percentage of 250. An unknown code is
// treated like code 2 and keeps its number.
MarketsStandardReleasedPlayersRecoveryValue MarketsStandardReleasedPlayersRecoveryValue::make(
    const std::optional<MarketsItemRecoveryDTO>& record) {
    if (!record) return {};
    if (record->code == 1) return {Kind::purchasePercentage, record->value.value_or(100)};
    if (record->code == 3) return {Kind::fixedValue, record->value.value_or(0)};
    return {Kind::quotationPercentage, record->value.value_or(100)};
}

// Differs from the standard version above: no record means zero, code 3 is an XEV percentage and a
// missing percentage is 50.
MarketsReleasedPlayersRecoveryValue MarketsReleasedPlayersRecoveryValue::make(
    const std::optional<MarketsItemRecoveryDTO>& record) {
    using K = MarketsReleasedPlayersRecoveryValue::Kind;
    if (!record) return {K::zero, 0};
    // Read before the switch but used by the three percentage kinds alone; the others store 0, so
    // code 4 with value 70 gives one with 0.
    const std::int64_t percentage = record->value.value_or(50);
    switch (record->code) {
    case 1: return {K::purchasePercentage, percentage};
    case 2: return {K::quotationPercentage, percentage};
    case 3: return {K::xevPercentage, percentage};
    case 4: return {K::one, 0};
    default: return {K::zero, 0};
    }
}

// Codes 2 and 3 need a percentage and take 50 without one; code 2 with value 60 starts at 60
// percent of the quotation. Any other code is free, and its value is dropped.
MarketsStartingBid MarketsStartingBid::make(const std::optional<MarketsItemStartingBidDTO>& record) {
    using K = MarketsStartingBid::Kind;
    if (!record) return {K::free, 0};
    switch (record->code) {
    case 2: return {K::quotationPercentage, record->value.value_or(50)};
    case 3: return {K::xevPercentage, record->value.value_or(50)};
    default: return {K::free, 0};
    }
}

MarketsCreateQuotationPurchasesType marketsCreateQuotationPurchasesType(
    const std::optional<std::int64_t>& pType, const std::optional<std::int64_t>& value,
    const std::vector<std::pair<std::optional<std::string>, std::optional<std::int64_t>>>& customTeams) {
    // An empty code also differs from 1, so it ends here, and the custom teams are then ignored.
    if (pType != 1) return MarketsCreateQuotationPurchasesType::free();
    std::vector<MarketsCreateQuotationPurchasesCustomTeam> teams;
    // A team whose id is missing or not a number is skipped without failing the rest: ("12", 3),
    // ("abc", 4) and ("15", none) leave team 12 with 3 purchases and team 15 with 0.
    for (const auto& [tid, purchases] : customTeams)
        if (auto id = tid ? parseDecimalInteger(*tid) : std::nullopt) teams.push_back({*id, purchases.value_or(0)});
    return MarketsCreateQuotationPurchasesType::fixed(value, std::move(teams));
}

// "frees" feeds the value for released players and "frews" the one for unavailable players; the
// other kinds that read both follow the same pairing.
MarketsCreateStandardItem::MarketsCreateStandardItem(const DTO& dto) {
    marketsCreateItemReadShared(*this, dto, {});
    releasedPlayersRecoveryValue = MarketsStandardReleasedPlayersRecoveryValue::make(dto.frees);
    unavailablePlayersRecoveryValue = MarketsStandardReleasedPlayersRecoveryValue::make(dto.frews);
}

MarketsCreateQuotationItem::MarketsCreateQuotationItem(const DTO& dto) {
    marketsCreateItemReadShared(*this, dto, {});
    // Copies the teams into plain pairs because marketsCreateQuotationPurchasesType knows nothing
    // of the record type.
    std::vector<std::pair<std::optional<std::string>, std::optional<std::int64_t>>> teams;
    if (dto.cprtm)
        for (const auto& team : *dto.cprtm) teams.emplace_back(team.tid, team.mprch);
    purchasesType = dto.prchs ? marketsCreateQuotationPurchasesType(dto.prchs->code, dto.prchs->value, teams)
                              : MarketsCreateQuotationPurchasesType::free();
    // Code 3 is the one case that carries a number. A missing "plys" falls through to all, like an
    // unknown code.
    if (dto.plys && dto.plys->code == 3)
        playersAvailability = MarketsCreateQuotationPlayersAvailabilityType::limited(dto.plys->value);
    else if (dto.plys && dto.plys->code == 2) playersAvailability = MarketsCreateQuotationPlayersAvailabilityType::free();
    else playersAvailability = MarketsCreateQuotationPlayersAvailabilityType::all();
    releasedPlayersRecoveryValue = MarketsQuotationReleasedPlayersRecoveryValue::make(dto.frees);
    unavailablePlayersRecoveryValue = MarketsQuotationReleasedPlayersRecoveryValue::make(dto.frews);
    allowRepurchaseAfterRelease = dto.paftw.value_or(false);
    // Tests that the pause record exists before reading its flag; without the record there is no
    // pause.
    pauseDuringMatchDay = dto.brks && dto.brks->abrkDp;
    isInitialMarket = dto.imkt.value_or(false);
}

// Depends on the type read from the record. A kind whose table entry does not mark its wizard as
// editing is returned as it is; any other type, even one that is not a quotation, gives
// playerQuotation.
MarketsType MarketsCreateQuotationItem::marketsType() const {
    if (!marketsKind(type).wizard.edits) return type;
    return marketType;
}

// Passes trades for both type fallbacks, so a missing or unknown type code still yields a trades
// item.
MarketsCreateTradesItem::MarketsCreateTradesItem(const DTO& dto) {
    marketsCreateItemReadShared(*this, dto, {"-", "-", MarketsType::trades, MarketsType::trades});
    maxTradesNumber = dto.prchs && dto.prchs->code == 1 ? MarketsCreateMaxTradesNumberType::fixed(dto.prchs->value)
                                                        : MarketsCreateMaxTradesNumberType::free();
    // Taken whatever the code says: code 2 with value 5 leaves the number of trades free while
    // this field holds 5.
    maxTradesValue = dto.prchs ? dto.prchs->value.value_or(0) : 0;
    // Trades have no plus promise, so code 3 becomes none here, unlike in
    // marketsCreateItemPromise.
    promiseOfReleaseBasic = dto.pfree == 2 ? MarketsTradesPromiseFreeAgency::basic : MarketsTradesPromiseFreeAgency::none;
    // Code 4 is the single code that gives one; a missing record and all other codes give zero.
    releasedPlayersRecoveryValue = dto.frees && dto.frees->code == 4 ? MarketsCreateTradesReleaseRecovery::Case::one
                                                                     : MarketsCreateTradesReleaseRecovery::Case::zero;
    pauseDuringGameTurn = dto.brks && dto.brks->abrkDp;
}

MarketsCreateSmartAuctionItem::MarketsCreateSmartAuctionItem(const DTO& dto) {
    marketsCreateItemReadShared(*this, dto, {});
    allowRepurchaseAfterRelease = dto.paftw.value_or(false);
    timeout = dto.tmout.value_or(20);
    // The two keys look alike and share the default 30, so a swap would not show on a record that
    // lacks them: "crnds" is the round size, "nrnds" the auctions per round.
    roundSize = dto.crnds.value_or(30);
    auctionsPerRound = dto.nrnds.value_or(30);
    timeshift = dto.timef.value_or(60);
    autobid = dto.abid.value_or(false);
    showHighestBidder = dto.shighb.value_or(false);
    promiseFreeAgency = marketsCreateItemPromise(dto.pfree);
    releasedPlayersRecoveryValue = MarketsReleasedPlayersRecoveryValue::make(dto.frees);
    unavailablePlayersRecoveryValue = MarketsReleasedPlayersRecoveryValue::make(dto.frews);
    startingBid = MarketsStartingBid::make(dto.iauvs);
    // Rounds keep the order of the record, and none is dropped: one without a readable end date
    // ends now.
    if (dto.rnds)
        for (const auto& round : *dto.rnds)
            rounds.push_back({marketsCreateItemDate(round.eDate), marketsCreateItemRoles(round.roles)});
}

MarketsCreateLiveAuctionItem::MarketsCreateLiveAuctionItem(const DTO& dto) {
    // The type stored here may be standard, but marketsType() answers the kind's constant, so the
    // item still opens the live auction wizard.
    marketsCreateItemReadShared(*this, dto, {"", "", MarketsType::standard, MarketsType::liveAuction});
    // A list that is present but empty still counts as participants added, with nobody in it; a
    // missing list alone means no participants.
    participants = dto.tmsis ? MarketsCreateParticipantsType::participantsAdded({dto.tmsis->begin(), dto.tmsis->end()})
                             : MarketsCreateParticipantsType::noParticipants();
    // An id that is not a whole number leaves the manager without a team instead of failing the
    // item.
    auctionManager.teamId = dto.aid ? parseDecimalInteger(*dto.aid) : std::nullopt;
    // There are two fallbacks: a missing key is read as code 7 through the same mapping, and a
    // code the mapping does not know becomes quotation.
    auctionMode = marketsCreateAuctionModeFromRaw(dto.tmky.value_or(7)).value_or(MarketsCreateAuctionModeType::quotation);
}

MarketsCreateSealedBidItem::MarketsCreateSealedBidItem(const DTO& dto) {
    marketsCreateItemReadShared(*this, dto, {"-", "", MarketsType::standard, MarketsType::standard});
    // Unlike smart auction rounds, these also carry an id and a start date. The braces fill the
    // round by position: id, start, end, roles.
    if (dto.rnds)
        for (const auto& round : *dto.rnds)
            rounds.push_back({round.id.value_or(""), marketsCreateItemDate(round.sDate), marketsCreateItemDate(round.eDate),
                              marketsCreateItemRoles(round.roles)});
    startingBid = MarketsStartingBid::make(dto.iauvs);
    playerReleaseValue = MarketsReleasedPlayersRecoveryValue::make(dto.frees);
    unavailablePlayerReleaseValue = MarketsReleasedPlayersRecoveryValue::make(dto.frews);
    isPurchasePlayerDisabled = dto.paftw.value_or(false);
    showSealedBid = dto.shbid.value_or(false);
    promiseFreeAgency = marketsCreateItemPromise(dto.pfree);
}

MarketsCreateTokenItem::MarketsCreateTokenItem(const DTO& dto) {
    marketsCreateItemReadShared(*this, dto, {});
    // The code of the purchase record is not looked at here, so its value is used for any "pType";
    // a missing record or value gives 0.
    numberOfPossiblePurchases = dto.prchs ? dto.prchs->value.value_or(0) : 0;
    arePurchasesRepeatable = dto.otime.value_or(false);
    tokenPrice = dto.cost.value_or(0);
    excludedType = marketsCreateTokenExcludedType(dto.plys);
}

MarketsCreateHiddenReleasesItem::MarketsCreateHiddenReleasesItem(const DTO& dto) {
    marketsCreateItemReadShared(*this, dto, {"", "", MarketsType::hiddenReleases, MarketsType::hiddenReleases});
    releasedPlayersRecoveryValue = MarketsReleasedPlayersRecoveryValue::make(dto.frees);
    unavailablePlayersRecoveryValue = MarketsReleasedPlayersRecoveryValue::make(dto.frews);
    // A missing limit and a limit of 0 both mean free, so 5 becomes fixed at 5. Past this test the
    // optional surely holds a number.
    numberOfReleases = dto.lmapr.value_or(0) == 0 ? MarketsCreateHiddenReleasesLimitType::free()
                                                  : MarketsCreateHiddenReleasesLimitType::fixed(dto.lmapr);
}

// The answer comes from the kinds table that marketsType() above also consults, so the mapping is
// not repeated here.
MarketsCreateItemType createItemType(MarketsType type) { return marketsKind(type).createType; }

} // namespace drovo
