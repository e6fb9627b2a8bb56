/*
 * Answers questions about a kind of market by reading its row in the table of MarketsType.hpp and
 * handing the datum out as a string of its own. The functions keep no state, and a value outside
 * the kinds reads as the empty row. Analytics names join the row's code with a screen word held
 * here, once the row's bit set has allowed the screen.
 */
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"

#include <cstdint>
#include <iterator>

#include "Core/Helper/Text/LocalizedString.hpp"

namespace drovo {

namespace {

using S = MarketsScreen;

// The screens' words in their names, in the order of MarketsScreen.
constexpr const char* screenWords[] = {
    "info",         "create",       "update",   "roster",          "roster_rules",   "hub",
    "freeagency",   "cart",         "trash",    "make_freeagency", "running",        "open",
    "open_success", "free_promise", "teamlist", "mov_closed",      "mov_freeagency", "mov_closed_detail"};
// Only the number of words is compared, 18 here; their order must follow the enumeration by hand,
// since the screen's number is the index.
static_assert(std::size(screenWords) == static_cast<std::size_t>(S::movementClosedDetail) + 1, "one word per screen");

// Every kind is named here: no default, so a kind added to the enumeration fails the build until it is listed,
// and the check below fails until `last` has moved to it.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
constexpr bool isMarketsType(MarketsType type) {
    switch (type) {
    case MarketsType::standard:
    case MarketsType::playerQuotation:
    case MarketsType::trades:
    case MarketsType::smartAuction:
    case MarketsType::liveAuction:
    case MarketsType::sealedBid:
    case MarketsType::token:
    case MarketsType::draft:
    case MarketsType::admin:
    case MarketsType::hiddenReleases: return true;
    }
    // Reached by a number that no kind holds, such as 11, which the count check below relies on.
    return false;
}
#pragma GCC diagnostic pop

// With `last` at 10, the numbers 1 to 10 must be kinds and 11 must not. A kind 11 added while
// `last` stays behind makes the final test false.
constexpr bool kindsCountedByLast() {
    for (std::size_t raw = 1; raw <= marketsTypeCount; ++raw)
        if (!isMarketsType(static_cast<MarketsType>(raw))) return false;
    return !isMarketsType(static_cast<MarketsType>(marketsTypeCount + 1));
}
static_assert(kindsCountedByLast(), "the kinds are numbered from 1 without a gap, and `last` is the highest");

bool names(const MarketsTypeRow& row, MarketsScreen screen) { return (row.screens >> static_cast<unsigned>(screen)) & 1u; }

} // namespace

std::string iconName(MarketsType type) { return marketsTypeRow(type).icon; }

std::string kindDescription(MarketsType type) {
    const char* key = marketsTypeRow(type).descriptionKey;
    return *key ? localizedString(key) : "";
}

std::string localizedDescription(MarketsType type) { return localizedString("markets.description", {kindDescription(type)}); }

std::string kindWord(MarketsType type) { return marketsTypeRow(type).word; }

std::string newMarketTitleKey(MarketsType type) { return marketsTypeRow(type).newMarket.titleKey; }

std::string newMarketIconName(MarketsType type) { return marketsTypeRow(type).newMarket.icon; }

// Rows stand in the kinds' order, so the result does too. Shared players give the quotation market
// alone.
std::vector<MarketsType> newMarketKinds(bool sharedPlayers) {
    const auto offer = sharedPlayers ? MarketsMenuOffer::sharedPlayers : MarketsMenuOffer::ownPlayers;
    std::vector<MarketsType> kinds;
    for (const auto& row : markets_type_rows::rows)
        if (row.newMarket.offer == offer) kinds.push_back(row.type);
    return kinds;
}

std::string analyticsCode(MarketsType type) {
    const auto& row = marketsTypeRow(type);
    return names(row, MarketsScreen::info) ? row.analyticsCode : "";
}

// The template of the same name dereferences this result unchecked, so the test here must agree
// with namesScreen().
std::optional<std::string> analyticsName(MarketsType type, MarketsScreen screen) {
    const auto& row = marketsTypeRow(type);
    if (!names(row, screen)) return std::nullopt;
    return std::string("mkt_") + row.analyticsCode + "_" + screenWords[static_cast<std::size_t>(screen)];
}

std::string movementDetailAnalyticsPrefix(MarketsType type) { return marketsTypeRow(type).movementDetailAnalytics; }

} // namespace drovo
