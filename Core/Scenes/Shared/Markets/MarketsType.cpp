#include "Core/Scenes/Shared/Markets/MarketsType.hpp"

#include "Core/Helper/LocalizedString.hpp"

namespace drovo {

namespace {

struct MarketsTypeRow {
    MarketsType type;
    const char* icon;
    const char* descriptionKey;
    const char* word;
};

// Kinds without a row (admin) answer "" everywhere.
constexpr MarketsTypeRow marketsTypeRows[] = {
    {MarketsType::standard, "markets_standard_icon", "markets.standard_type.description", "standard"},
    {MarketsType::playerQuotation, "markets_playerQuotation_icon", "markets.quotation_type.description",
     "playerquotation"},
    {MarketsType::trades, "markets_trades_icon", "markets.trades_type.description", "trades"},
    {MarketsType::smartAuction, "markets_smartAuction_icon", "markets.smart_type.description", "smartauction"},
    {MarketsType::liveAuction, "markets_liveAuction_icon", "markets.live_type.description", "liveauction"},
    {MarketsType::sealedBid, "markets_sealedBid_icon", "markets.sealedBid_type.description", "sealedbid"},
    {MarketsType::token, "markets_token_icon", "markets.token_type.description", "token"},
    {MarketsType::draft, "markets_draft_icon", "markets.draft_type.description", ""},
    {MarketsType::hiddenReleases, "markets_hiddenReleases_icon", "markets.hiddenReleases_type.description",
     "hiddenrelease"},
};

const MarketsTypeRow* marketsTypeRow(MarketsType type) {
    for (const auto& row : marketsTypeRows)
        if (row.type == type) return &row;
    return nullptr;
}

} // namespace

std::string iconName(MarketsType type) {
    const auto* row = marketsTypeRow(type);
    return row ? row->icon : "";
}

std::string kindDescription(MarketsType type) {
    const auto* row = marketsTypeRow(type);
    return row ? localizedString(row->descriptionKey) : "";
}

std::string localizedDescription(MarketsType type) {
    return localizedString("markets.description", {kindDescription(type)});
}

std::string kindWord(MarketsType type) {
    const auto* row = marketsTypeRow(type);
    return row ? row->word : "";
}

} // namespace drovo
