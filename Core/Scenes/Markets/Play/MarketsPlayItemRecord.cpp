/*
 * Copies an optional market record into an item, putting a default wherever a value is missing and
 * leaving the item's other fields untouched.
 */
#include "Core/Scenes/Markets/Play/MarketsPlayItemRecord.hpp"

#include "Core/Helper/Formatting.hpp"

namespace drovo {

namespace {

// Absent text and text that `toDate` rejects both give the current time, so callers cannot tell a
// fallback from a real date.
fnd::Date marketsPlayItemRecordDate(const std::optional<std::string>& text) {
    if (text)
        if (auto date = toDate(*text, "yyyyMMddHHmm")) return *date;
    return fnd::Date::now();
}

} // namespace

void readMarketsPlayItem(MarketsPlayItem& item, const std::optional<MarketsPlayMarketRecord>& market,
                         MarketsType kindWithoutMarket) {
    // Writes the same fields as the path below, so an item used before keeps no values of its
    // former market.
    if (!market) {
        item.id.clear();
        item.name = "-";
        item.color = "#FFFFFF";
        item.division = "A";
        item.type = kindWithoutMarket;
        item.startDate = item.endDate = fnd::Date::now();
        item.isPaused = false;
        return;
    }
    item.id = market->id.value_or("");
    item.name = market->mLabl && market->mLabl->title ? *market->mLabl->title : "-";
    item.color = market->mLabl && market->mLabl->color ? *market->mLabl->color : "#FFFFFF";
    item.division = market->divis.value_or("A");
    // An absent type is read as 1, while an unknown number becomes `standard`.
    item.type = marketsTypeFromRaw(market->mType.value_or(1)).value_or(MarketsType::standard);
    item.startDate = marketsPlayItemRecordDate(market->msDat);
    item.endDate = marketsPlayItemRecordDate(market->meDat);
    item.isPaused = market->brks && (market->brks->brk || market->brks->brkDp || market->brks->lbrk);
}

} // namespace drovo
