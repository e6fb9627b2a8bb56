#include "Core/Scenes/Shared/Markets/MarketsType.hpp"

#include <iterator>

#include "Core/Helper/LocalizedString.hpp"

namespace drovo {

namespace {

struct MarketsTypeRow {
    MarketsType type;
    const char* icon;
    const char* descriptionKey;
    const char* word;
    const char* newMarketTitleKey;
    const char* newMarketIcon;
    const char* analyticsCode;
    const char* movementDetailAnalytics;
};

// Every kind has its row, in the order of their numbers: "" where a kind has no such datum (the live
// auction, the token and the draft have no entry in the new-market menu; the live auction, the token,
// the draft and the administrator's market report no screen names of their own).
constexpr MarketsTypeRow marketsTypeRows[] = {
    {MarketsType::standard, "markets_standard_icon", "markets.standard_type.description", "standard",
     "markets.standard_type.title", "markets_standard_contextIcon", "sta", "mkt_sta_mov_closed_by_"},
    {MarketsType::playerQuotation, "markets_playerQuotation_icon", "markets.quotation_type.description", "playerquotation",
     "markets.quotation_type.title", "markets_playerQuotation_icon", "quo", "mkt_quo_mov_closed_by_"},
    {MarketsType::trades, "markets_trades_icon", "markets.trades_type.description", "trades", "markets.trades_type.title",
     "markets_trades_contextIcon", "tra", ""},
    {MarketsType::smartAuction, "markets_smartAuction_icon", "markets.smart_type.description", "smartauction",
     "markets.smart_type.title", "markets_smartAuction_contextIcon", "auc", ""},
    {MarketsType::liveAuction, "markets_liveAuction_icon", "markets.live_type.description", "liveauction", "", "", "", ""},
    {MarketsType::sealedBid, "markets_sealedBid_icon", "markets.sealedBid_type.description", "sealedbid",
     "markets.sealedBid_type.title", "markets_sealedBid_contextIcon", "bid", "mkt_bid_mov_closed_by_"},
    {MarketsType::token, "markets_token_icon", "markets.token_type.description", "token", "", "", "", ""},
    {MarketsType::draft, "markets_draft_icon", "markets.draft_type.description", "", "", "", "", ""},
    // The administrator's roster market has no icon, description or word; its movements' detail is named.
    {MarketsType::admin, "", "", "", "", "", "", "mkt_adm_mov_closed_by_"},
    {MarketsType::hiddenReleases, "markets_hiddenReleases_icon", "markets.hiddenReleases_type.description", "hiddenrelease",
     "markets.hiddenReleases_type.title", "markets_hiddenReleases_contextIcon", "hfa", "mkt_hfa_mov_freeagency_by_"},
};

constexpr bool marketsTypeRowsInOrder() {
    for (std::size_t i = 0; i < std::size(marketsTypeRows); ++i)
        if (toRaw(marketsTypeRows[i].type) != static_cast<std::int64_t>(i) + 1) return false;
    return true;
}
static_assert(std::size(marketsTypeRows) == 10 && marketsTypeRowsInOrder(), "one row per kind, in the kinds' order");

// A value outside the kinds (only a cast makes one) reads as a kind with no data.
const MarketsTypeRow& marketsTypeRow(MarketsType type) {
    static constexpr MarketsTypeRow none{MarketsType::admin, "", "", "", "", "", "", ""};
    const auto raw = toRaw(type);
    return raw >= 1 && raw <= 10 ? marketsTypeRows[raw - 1] : none;
}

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

std::string analyticsCode(MarketsType type) { return marketsTypeRow(type).analyticsCode; }

std::string movementDetailAnalyticsPrefix(MarketsType type) { return marketsTypeRow(type).movementDetailAnalytics; }

} // namespace drovo
