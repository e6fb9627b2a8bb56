#pragma once
// The kinds of market. The markets back-end sends a kind as its number
// (under "mType"), from 1 up in this order.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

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
// The movement detail's analytics name before its subject ("mkt_sta_mov_closed_by_"); "" for the kinds
// whose detail reports none.
CORE_EXPORT std::string movementDetailAnalyticsPrefix(MarketsType type);

} // namespace drovo
