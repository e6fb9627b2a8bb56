#include "Core/Scenes/Shared/Markets/MarketsType.hpp"

#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "Core/Helper/LocalizedString.hpp"

namespace drovo {

namespace {

using S = MarketsScreen;

// A set of screens, one bit each.
constexpr std::uint32_t screens(std::initializer_list<MarketsScreen> list) {
    std::uint32_t set = 0;
    for (auto screen : list) set |= 1u << static_cast<unsigned>(screen);
    return set;
}

// The screens every kind played as a kind names (the rules, the wizard, the rosters, the hub).
constexpr std::uint32_t kindScreens = screens({S::info, S::create, S::update, S::roster, S::rosterRules, S::hub});
// A bid kind's own screens.
constexpr std::uint32_t bidScreens = screens({S::freeAgency, S::release, S::running, S::open, S::openSuccess, S::freePromise,
                                              S::movementsFreeAgency, S::movementClosedDetail});

struct MarketsTypeRow {
    MarketsType type;
    const char* icon;
    const char* descriptionKey;
    const char* word;
    const char* newMarketTitleKey;
    const char* newMarketIcon;
    // The code in the kind's screens' analytics names, and the screens it names.
    const char* analyticsCode;
    std::uint32_t screens;
    const char* movementDetailAnalytics;
};

// Every kind has its row, in the order of their numbers: "" where a kind has no such datum (the live
// auction, the token and the draft have no entry in the new-market menu; the live auction, the token
// and the draft report no screen names).
constexpr MarketsTypeRow marketsTypeRows[] = {
    {MarketsType::standard, "markets_standard_icon", "markets.standard_type.description", "standard",
     "markets.standard_type.title", "markets_standard_contextIcon", "sta",
     kindScreens | screens({S::freeAgency, S::cart, S::trash, S::release, S::movementsClosed, S::movementsFreeAgency}),
     "mkt_sta_mov_closed_by_"},
    {MarketsType::playerQuotation, "markets_playerQuotation_icon", "markets.quotation_type.description", "playerquotation",
     "markets.quotation_type.title", "markets_playerQuotation_icon", "quo",
     kindScreens | screens({S::freeAgency, S::cart, S::release, S::movementsClosed, S::movementsFreeAgency}),
     "mkt_quo_mov_closed_by_"},
    {MarketsType::trades, "markets_trades_icon", "markets.trades_type.description", "trades", "markets.trades_type.title",
     "markets_trades_contextIcon", "tra", kindScreens | screens({S::openSuccess, S::teamList, S::movementsClosed}), ""},
    {MarketsType::smartAuction, "markets_smartAuction_icon", "markets.smart_type.description", "smartauction",
     "markets.smart_type.title", "markets_smartAuction_contextIcon", "auc", kindScreens | bidScreens, ""},
    {MarketsType::liveAuction, "markets_liveAuction_icon", "markets.live_type.description", "liveauction", "", "", "", 0, ""},
    {MarketsType::sealedBid, "markets_sealedBid_icon", "markets.sealedBid_type.description", "sealedbid",
     "markets.sealedBid_type.title", "markets_sealedBid_contextIcon", "bid",
     kindScreens | bidScreens | screens({S::movementsClosed}), "mkt_bid_mov_closed_by_"},
    {MarketsType::token, "markets_token_icon", "markets.token_type.description", "token", "", "", "", 0, ""},
    {MarketsType::draft, "markets_draft_icon", "markets.draft_type.description", "", "", "", "", 0, ""},
    // The administrator's roster market has no icon, description or word; it names its lists and carts.
    {MarketsType::admin, "", "", "", "", "", "adm",
     screens({S::freeAgency, S::cart, S::trash, S::release, S::teamList, S::movementsClosed, S::movementsFreeAgency}),
     "mkt_adm_mov_closed_by_"},
    {MarketsType::hiddenReleases, "markets_hiddenReleases_icon", "markets.hiddenReleases_type.description", "hiddenrelease",
     "markets.hiddenReleases_type.title", "markets_hiddenReleases_contextIcon", "hfa",
     kindScreens | screens({S::release, S::movementsFreeAgency}), "mkt_hfa_mov_freeagency_by_"},
};

// The screens' words in their names, in the order of MarketsScreen.
constexpr const char* screenWords[] = {
    "info",         "create",       "update",   "roster",          "roster_rules",   "hub",
    "freeagency",   "cart",         "trash",    "make_freeagency", "running",        "open",
    "open_success", "free_promise", "teamlist", "mov_closed",      "mov_freeagency", "mov_closed_detail"};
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
    return false;
}
#pragma GCC diagnostic pop

constexpr bool kindsCountedByLast() {
    for (std::size_t raw = 1; raw <= marketsTypeCount; ++raw)
        if (!isMarketsType(static_cast<MarketsType>(raw))) return false;
    return !isMarketsType(static_cast<MarketsType>(marketsTypeCount + 1));
}
static_assert(kindsCountedByLast(), "the kinds are numbered from 1 without a gap, and `last` is the highest");

constexpr bool marketsTypeRowsInOrder() {
    for (std::size_t i = 0; i < std::size(marketsTypeRows); ++i)
        if (toRaw(marketsTypeRows[i].type) != static_cast<std::int64_t>(i) + 1) return false;
    return true;
}
static_assert(std::size(marketsTypeRows) == marketsTypeCount && marketsTypeRowsInOrder(),
              "one row per kind, in the kinds' order");

// A value outside the kinds (only a cast makes one) reads as a kind with no data.
const MarketsTypeRow& marketsTypeRow(MarketsType type) {
    static constexpr MarketsTypeRow none{MarketsType::admin, "", "", "", "", "", "", 0, ""};
    const auto raw = toRaw(type);
    return raw >= 1 && raw <= static_cast<std::int64_t>(marketsTypeCount) ? marketsTypeRows[raw - 1] : none;
}

bool names(const MarketsTypeRow& row, MarketsScreen screen) { return (row.screens >> static_cast<unsigned>(screen)) & 1u; }

} // namespace

std::string iconName(MarketsType type) { return marketsTypeRow(type).icon; }

std::string kindDescription(MarketsType type) {
    const char* key = marketsTypeRow(type).descriptionKey;
    return *key ? localizedString(key) : "";
}

std::string localizedDescription(MarketsType type) { return localizedString("markets.description", {kindDescription(type)}); }

std::string kindWord(MarketsType type) { return marketsTypeRow(type).word; }

std::string newMarketTitleKey(MarketsType type) { return marketsTypeRow(type).newMarketTitleKey; }

std::string newMarketIconName(MarketsType type) { return marketsTypeRow(type).newMarketIcon; }

std::string analyticsCode(MarketsType type) {
    const auto& row = marketsTypeRow(type);
    return names(row, MarketsScreen::info) ? row.analyticsCode : "";
}

std::optional<std::string> analyticsName(MarketsType type, MarketsScreen screen) {
    const auto& row = marketsTypeRow(type);
    if (!names(row, screen)) return std::nullopt;
    return std::string("mkt_") + row.analyticsCode + "_" + screenWords[static_cast<std::size_t>(screen)];
}

std::string movementDetailAnalyticsPrefix(MarketsType type) { return marketsTypeRow(type).movementDetailAnalytics; }

} // namespace drovo
