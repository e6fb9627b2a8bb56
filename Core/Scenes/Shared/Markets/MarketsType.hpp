#pragma once
// The kinds of market. The markets back-end sends a kind as its number
// (under "mType"), from 1 up in this order.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Core/Helper/RequiredField.hpp"
#include "CoreExport.hpp"

namespace drovo {

enum class MarketsType {
    standard = 1,
    playerQuotation = 2,
    trades = 3,
    smartAuction = 4,
    liveAuction = 5,
    sealedBid = 6,
    token = 7,
    draft = 8,
    admin = 9, // the administrator's roster market
    hiddenReleases = 10,
    // A new kind takes the next number and moves `last` to itself: the kind tables count from it, and
    // MarketsType.cpp fails the build while `last` lags behind.
    last = hiddenReleases,
};

constexpr std::int64_t toRaw(MarketsType type) { return static_cast<std::int64_t>(type); }
// How many kinds there are: their numbers run from 1 to this.
inline constexpr std::size_t marketsTypeCount = static_cast<std::size_t>(MarketsType::last);
// None outside the kinds' numbers; each record chooses its own fallback.
inline std::optional<MarketsType> marketsTypeFromRaw(std::int64_t raw) {
    if (raw < 1 || raw > static_cast<std::int64_t>(marketsTypeCount)) return std::nullopt;
    return static_cast<MarketsType>(raw);
}

// The screens that several kinds name in analytics, "mkt_<code>_<screen>" ("mkt_sta_hub"); each kind's row
// lists the ones it names.
enum class MarketsScreen {
    info,                 // "info": the rules
    create,               // "create": the wizard making a market
    update,               // "update": the wizard modifying one
    roster,               // "roster"
    rosterRules,          // "roster_rules"
    hub,                  // "hub"
    freeAgency,           // "freeagency": the purchase tab
    cart,                 // "cart"
    trash,                // "trash": the releases' cart
    release,              // "make_freeagency": the release picker
    running,              // "running": the running auctions or bids
    open,                 // "open": a new bid
    openSuccess,          // "open_success"
    freePromise,          // "free_promise": the release promised with a bid
    teamList,             // "teamlist"
    movementsClosed,      // "mov_closed"
    movementsFreeAgency,  // "mov_freeagency"
    movementClosedDetail, // "mov_closed_detail"
};

// A set of screens a kind names, one bit each.
constexpr std::uint32_t marketsScreens(std::initializer_list<MarketsScreen> list) {
    std::uint32_t set = 0;
    for (auto screen : list) set |= 1u << static_cast<unsigned>(screen);
    return set;
}

// Which leagues the new-market menu offers a kind in.
enum class MarketsMenuOffer {
    never,
    ownPlayers,    // leagues where a player is in one roster at most
    sharedPlayers, // leagues that allow the same player in several rosters
};

// A kind's entry in the new-market menu.
struct MarketsNewMarketEntry {
    const char* titleKey = "";
    const char* icon = "";
    MarketsMenuOffer offer = MarketsMenuOffer::never;
};

// What other features read of a kind, one row a kind (the markets feature's own rows stand in
// Core/Scenes/Markets/MarketsKinds.hpp). "" where a kind has no such datum.
struct MarketsTypeRow {
    // Named by every row: a row without it does not compile.
    RequiredField<MarketsType> type;
    const char* icon = "";
    const char* descriptionKey = "";
    // The kind's word in markets paths.
    const char* word = "";
    MarketsNewMarketEntry newMarket;
    // The code in the kind's screens' analytics names, and the screens it names (marketsScreens).
    const char* analyticsCode = "";
    std::uint32_t screens = 0;
    const char* movementDetailAnalytics = "";
};

namespace markets_type_rows {

using S = MarketsScreen;
using O = MarketsMenuOffer;

// The screens every kind played as a kind names (the rules, the wizard, the rosters, the hub).
inline constexpr std::uint32_t kindScreens = marketsScreens({S::info, S::create, S::update, S::roster, S::rosterRules, S::hub});
// A bid kind's own screens.
inline constexpr std::uint32_t bidScreens = marketsScreens({S::freeAgency, S::release, S::running, S::open, S::openSuccess,
                                                            S::freePromise, S::movementsFreeAgency, S::movementClosedDetail});

// Every kind has its row, in the order of their numbers (the live auction, the token and the draft have no
// entry in the new-market menu and report no screen names).
inline constexpr MarketsTypeRow rows[] = {
    {.type = MarketsType::standard,
     .icon = "markets_standard_icon",
     .descriptionKey = "markets.standard_type.description",
     .word = "standard",
     .newMarket = {.titleKey = "markets.standard_type.title", .icon = "markets_standard_contextIcon", .offer = O::ownPlayers},
     .analyticsCode = "sta",
     .screens =
         kindScreens | marketsScreens({S::freeAgency, S::cart, S::trash, S::release, S::movementsClosed, S::movementsFreeAgency}),
     .movementDetailAnalytics = "mkt_sta_mov_closed_by_"},
    {.type = MarketsType::playerQuotation,
     .icon = "markets_playerQuotation_icon",
     .descriptionKey = "markets.quotation_type.description",
     .word = "playerquotation",
     .newMarket = {.titleKey = "markets.quotation_type.title", .icon = "markets_playerQuotation_icon", .offer = O::sharedPlayers},
     .analyticsCode = "quo",
     .screens = kindScreens | marketsScreens({S::freeAgency, S::cart, S::release, S::movementsClosed, S::movementsFreeAgency}),
     .movementDetailAnalytics = "mkt_quo_mov_closed_by_"},
    {.type = MarketsType::trades,
     .icon = "markets_trades_icon",
     .descriptionKey = "markets.trades_type.description",
     .word = "trades",
     .newMarket = {.titleKey = "markets.trades_type.title", .icon = "markets_trades_contextIcon", .offer = O::ownPlayers},
     .analyticsCode = "tra",
     .screens = kindScreens | marketsScreens({S::openSuccess, S::teamList, S::movementsClosed})},
    {.type = MarketsType::smartAuction,
     .icon = "markets_smartAuction_icon",
     .descriptionKey = "markets.smart_type.description",
     .word = "smartauction",
     .newMarket = {.titleKey = "markets.smart_type.title", .icon = "markets_smartAuction_contextIcon", .offer = O::ownPlayers},
     .analyticsCode = "auc",
     .screens = kindScreens | bidScreens},
    {.type = MarketsType::liveAuction,
     .icon = "markets_liveAuction_icon",
     .descriptionKey = "markets.live_type.description",
     .word = "liveauction"},
    {.type = MarketsType::sealedBid,
     .icon = "markets_sealedBid_icon",
     .descriptionKey = "markets.sealedBid_type.description",
     .word = "sealedbid",
     .newMarket = {.titleKey = "markets.sealedBid_type.title", .icon = "markets_sealedBid_contextIcon", .offer = O::ownPlayers},
     .analyticsCode = "bid",
     .screens = kindScreens | bidScreens | marketsScreens({S::movementsClosed}),
     .movementDetailAnalytics = "mkt_bid_mov_closed_by_"},
    {.type = MarketsType::token,
     .icon = "markets_token_icon",
     .descriptionKey = "markets.token_type.description",
     .word = "token"},
    {.type = MarketsType::draft, .icon = "markets_draft_icon", .descriptionKey = "markets.draft_type.description"},
    // The administrator's roster market has no icon, description or word; it names its lists and carts.
    {.type = MarketsType::admin,
     .analyticsCode = "adm",
     .screens =
         marketsScreens({S::freeAgency, S::cart, S::trash, S::release, S::teamList, S::movementsClosed, S::movementsFreeAgency}),
     .movementDetailAnalytics = "mkt_adm_mov_closed_by_"},
    {.type = MarketsType::hiddenReleases,
     .icon = "markets_hiddenReleases_icon",
     .descriptionKey = "markets.hiddenReleases_type.description",
     .word = "hiddenrelease",
     .newMarket = {.titleKey = "markets.hiddenReleases_type.title",
                   .icon = "markets_hiddenReleases_contextIcon",
                   .offer = O::ownPlayers},
     .analyticsCode = "hfa",
     .screens = kindScreens | marketsScreens({S::release, S::movementsFreeAgency}),
     .movementDetailAnalytics = "mkt_hfa_mov_freeagency_by_"},
};

constexpr bool inOrder() {
    for (std::size_t i = 0; i < std::size(rows); ++i)
        if (toRaw(rows[i].type) != static_cast<std::int64_t>(i) + 1) return false;
    return true;
}
static_assert(std::size(rows) == marketsTypeCount && inOrder(), "one row per kind, in the kinds' order");

// What a value outside the kinds (only a cast makes one) reads as: a kind with no data.
inline constexpr MarketsTypeRow noKind{.type = MarketsType::admin};

} // namespace markets_type_rows

// The kind's row.
constexpr const MarketsTypeRow& marketsTypeRow(MarketsType type) {
    const auto raw = toRaw(type);
    return raw >= 1 && raw <= static_cast<std::int64_t>(marketsTypeCount) ? markets_type_rows::rows[raw - 1]
                                                                          : markets_type_rows::noKind;
}

// Whether the kind names the screen in analytics.
constexpr bool namesScreen(MarketsType type, MarketsScreen screen) {
    return (marketsTypeRow(type).screens >> static_cast<unsigned>(screen)) & 1u;
}

// The kind's icon asset; "" for the administrator's roster market.
CORE_EXPORT std::string iconName(MarketsType type);
// The localised description of the kind; "" for the administrator's market.
CORE_EXPORT std::string kindDescription(MarketsType type);
// "markets.description" formatted with the kind's description.
CORE_EXPORT std::string localizedDescription(MarketsType type);
// The kind's word in markets paths ("sealedbid"); "" for draft and admin.
CORE_EXPORT std::string kindWord(MarketsType type);
// The key of the kind's name in the new-market menu; "" for the kinds the menu never offers.
CORE_EXPORT std::string newMarketTitleKey(MarketsType type);
// The kind's icon in the new-market menu; "" for the kinds the menu never offers.
CORE_EXPORT std::string newMarketIconName(MarketsType type);
// The kind's code in its screens' analytics names ("sta" in "mkt_sta_info"), for the kinds that name their
// rules screen; "" for the others (the administrator's market names a few screens only).
CORE_EXPORT std::string analyticsCode(MarketsType type);
// The screen's analytics name for the kind ("mkt_bid_running"); none where the kind does not name it.
CORE_EXPORT std::optional<std::string> analyticsName(MarketsType type, MarketsScreen screen);
// The same for a kind and a screen known where it is written: a kind whose row does not name the screen
// fails the build.
template <MarketsType type, MarketsScreen screen>
std::string analyticsName() {
    static_assert(namesScreen(type, screen), "the kind's row in MarketsType.hpp does not name this screen");
    return *analyticsName(type, screen);
}
// The kinds the new-market menu offers, in the kinds' order, in a league that allows the same player in
// several rosters or in one that does not.
CORE_EXPORT std::vector<MarketsType> newMarketKinds(bool sharedPlayers);
// The movement detail's analytics name before its subject ("mkt_sta_mov_closed_by_"); "" for the kinds
// whose detail reports none.
CORE_EXPORT std::string movementDetailAnalyticsPrefix(MarketsType type);

} // namespace drovo
