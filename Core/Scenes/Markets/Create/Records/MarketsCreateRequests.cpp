/*
 * Turns the wizard's values into the codes, texts and small records that the create bodies are
 * filled with. The functions keep no state and depend on their arguments alone, so they may run in
 * any order. Those for a list of rounds build on the ones for date texts and role codes. Most
 * results are filled by position, so the order inside the braces must match the record's fields.
 */
#include "Core/Scenes/Markets/Create/Records/MarketsCreateRequests.hpp"

#include "Platform/Foundation/DateFormatter.hpp"

namespace drovo {

std::string marketsCreateDateText(const fnd::Date& date) {
    // The POSIX locale keeps the digits and the 24-hour clock whatever the device's region
    // settings; 09:07:41 UTC ends in "0907".
    fnd::DateFormatter formatter("yyyyMMddHHmm", fnd::TimeZone::utc(), fnd::Locale("en_US_POSIX"));
    return formatter.string(date);
}

std::string marketsCreateDateText(const std::optional<fnd::Date>& date) {
    return date ? marketsCreateDateText(*date) : std::string();
}

MarketsItemLabelDTO marketsCreateLabel(const std::optional<std::string>& name, const std::string& color) { return {name, color}; }

MarketsCreateRecoveryRequest marketsCreateRecoveryRequest(const MarketsCreateWizardSelectionItem& item) {
    return {item.id(), item.value};
}

MarketsCreateStartingBidRequest marketsCreateStartingBidRequest(const MarketsCreateWizardSelectionItem& item) {
    return {item.id(), item.value};
}

MarketsCreatePauseRequest marketsCreatePauseRequest(bool pausesDuringMatchDays) {
    // The flags go by position: the argument is the second of the four, the others stay off.
    return {false, pausesDuringMatchDays, false, false};
}

MarketsCreatePlayersAvailabilityRequest marketsCreatePlayersAvailabilityRequest(
    const MarketsCreateQuotationPlayersAvailabilityType& availability) {
    using Kind = MarketsCreateQuotationPlayersAvailabilityType::Kind;
    // A count goes out with the limited kind alone: limited with 5 gives {3, 5}, while free and
    // all drop whatever count is set.
    switch (availability.kind) {
    case Kind::limited: return {3, availability.count};
    case Kind::free: return {2, std::nullopt};
    case Kind::all: break;
    }
    return {1, std::nullopt};
}

MarketsCreatePurchaseRequest marketsCreatePurchaseRequest(const MarketsCreateQuotationPurchasesType& purchases) {
    if (purchases.isFixed) return {1, purchases.count};
    return {2, std::nullopt};
}

std::vector<MarketsCreateCustomPlayerPurchasesRequest> customPurchasesRequests(
    const MarketsCreateQuotationPurchasesType& purchases) {
    std::vector<MarketsCreateCustomPlayerPurchasesRequest> out;
    // Teams may still be listed when the rule is free; they are not sent.
    if (!purchases.isFixed) return out;
    for (const auto& team : purchases.customTeams) out.push_back({std::to_string(team.id), team.numberOfPurchases});
    return out;
}

MarketsTokenPlayerListRequest playerListRequest(const MarketsCreateTokenExcludedType& excluded) {
    // The empty list is a present value, not a missing one, so "plyrs" is still written.
    if (!excluded.data) return {1, 0, std::vector<std::int64_t>{}};
    const auto& data = *excluded.data;
    // Quotation is tested first and wins when both are active. Its missing value becomes 0, while
    // the other branch falls back to 1, even for code 1.
    if (data.isQuotationActive) return {2, data.quotationValue.value_or(0), data.customPlayers};
    return {data.isXEVpActive ? 3 : 1, data.xevpValue.value_or(1), data.customPlayers};
}

MarketsTradesPurchaseRequest marketsCreateTradesPurchaseRequest(const MarketsCreateMaxTradesNumberType& limit) {
    if (limit.isFixed) return {1, limit.count.value_or(0)};
    return {2, 0};
}

std::int64_t marketsCreateHiddenReleasesLimit(const MarketsCreateHiddenReleasesLimitType& limit) {
    if (!limit.isFixed) return 0;
    // 0 already means no limit, so a fixed limit without a number needs another value.
    return limit.count.value_or(1);
}

std::int64_t marketsCreatePromiseValue(const MarketsCreateWizardBoolSelectionItem& promise) {
    if (!promise.isOn) return 1;
    return promise.structureId().value_or(0);
}

std::vector<std::int64_t> marketsCreateRoleCodes(const std::set<MarketsPlayerRole>& roles) {
    std::vector<std::int64_t> codes;
    // The set gives sorted codes without duplicates, whatever order the roles were picked in.
    for (auto role : roles) codes.push_back(toRaw(role));
    return codes;
}

std::vector<MarketsCreateSealedBidRoundsRequest> marketsCreateRoundsRequests(
    const std::vector<MarketsCreateSealedBidRound>& rounds) {
    std::vector<MarketsCreateSealedBidRoundsRequest> out;
    for (const auto& round : rounds)
        out.push_back(
            {marketsCreateDateText(round.startDate), marketsCreateDateText(round.endDate), marketsCreateRoleCodes(round.roles)});
    return out;
}

std::vector<MarketsCreateSmartAuctionRoundsRequest> marketsCreateRoundsRequests(
    const std::vector<MarketsCreateSmartAuctionRound>& rounds) {
    std::vector<MarketsCreateSmartAuctionRoundsRequest> out;
    // Roles come before the end date here, unlike in the sealed-bid record above.
    for (const auto& round : rounds) out.push_back({marketsCreateRoleCodes(round.roles), marketsCreateDateText(round.endDate)});
    return out;
}

} // namespace drovo
