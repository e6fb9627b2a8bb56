#pragma once
// The kinds of market. The markets back-end sends a kind as its number
// (under "mType"), 1 to 10 in this order.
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
};

constexpr std::int64_t toRaw(MarketsType type) { return static_cast<std::int64_t>(type); }
// None outside 1 to 10; each record chooses its own fallback.
inline std::optional<MarketsType> marketsTypeFromRaw(std::int64_t raw) {
    if (raw < 1 || raw > 10) return std::nullopt;
    return static_cast<MarketsType>(raw);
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
// The kind's code in its screens' analytics names ("sta" in "mkt_sta_info"); "" for the kinds that
// report no screen names.
CORE_EXPORT std::string analyticsCode(MarketsType type);
// The movement detail's analytics name before its subject ("mkt_sta_mov_closed_by_"); "" for the kinds
// whose detail reports none.
CORE_EXPORT std::string movementDetailAnalyticsPrefix(MarketsType type);

} // namespace drovo
