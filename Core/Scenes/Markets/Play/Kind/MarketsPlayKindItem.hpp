#pragma once
// The fields every kind's play item reads alike from its market record: "-"
// for a missing name, "#FFFFFF" for a missing colour, "A" for the division,
// the kind's own type without a number or for one naming no kind, the dates
// through the kind's reader (now for a missing or unreadable one), paused when
// any pause flag but the matchday option is set. Without a market record: the
// same defaults. Included by .cpp files only.
#include <optional>
#include <string>

#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"

namespace drovo {

// "yyyyMMddHHmm", now when missing or unreadable.
inline fnd::Date marketsPlayKindItemDate(const std::optional<std::string>& text, fnd::Date now) {
    if (!text) return now;
    return toDate(*text, "yyyyMMddHHmm").value_or(now);
}

template <class Market>
void readMarketsPlayKindItem(MarketsPlayItem& item, const Market* market, MarketsType kind, fnd::Date now,
                             fnd::Date (*date)(const std::optional<std::string>&, fnd::Date) = &marketsPlayKindItemDate) {
    item.id = market && market->id ? *market->id : "";
    item.name = market && market->mLabl && market->mLabl->title ? *market->mLabl->title : "-";
    item.color = market && market->mLabl && market->mLabl->color ? *market->mLabl->color : "#FFFFFF";
    item.division = market && market->divis ? *market->divis : "A";
    item.type = market ? marketsTypeFromRaw(market->mType.value_or(toRaw(kind))).value_or(kind) : kind;
    item.startDate = date(market ? market->msDat : std::nullopt, now);
    item.endDate = date(market ? market->meDat : std::nullopt, now);
    // The matchday option ("abrkDp") alone does not pause the market.
    item.isPaused = market && market->brks && (market->brks->brk || market->brks->brkDp || market->brks->lbrk);
}

} // namespace drovo
