/*
 * Turns a market's wire record into the value the lists show, replacing whatever is missing or
 * unreadable with a default so that the conversion cannot fail. Two local helpers do the parts
 * that need a decision: one parses dates, the other reduces the pause flags to a single status. A
 * second constructor takes finished values, and the sample is built through it.
 */
#include "Core/Scenes/Markets/List/MarketsListItem.hpp"

#include <cstdio>

#include "Platform/Foundation/DateFormatter.hpp"

namespace drovo {

namespace {

// "yyyyMMddHHmm" in UTC, else now.
fnd::Date dateOrNow(const std::optional<std::string>& text) {
    if (text) {
        // The fixed POSIX locale keeps the user's regional settings out of the parsing.
        // "202501311830" reads as 31 January 2025, 18:30 UTC.
        fnd::DateFormatter formatter("yyyyMMddHHmm", fnd::TimeZone::utc(), fnd::Locale("en_US_POSIX"));
        if (auto date = formatter.date(*text)) return *date;
    }
    // Reached both for missing text and for text that does not parse. The clock is read on each
    // call, so a market lacking both dates gets two separate, nearly equal instants.
    return fnd::Date::now();
}

// Several flags may be set at once and the first match wins: with brkDp and brk both true the
// status is pausedByMatchDay. The flag abrkDp has no part in the choice, so a record with only
// that one set counts as running.
MarketsListItemStatus status(const std::optional<MarketsListItemPauseDTO>& pause) {
    if (!pause) return MarketsListItemStatus::running;
    if (pause->brkDp) return MarketsListItemStatus::pausedByMatchDay;
    if (pause->brk) return MarketsListItemStatus::pausedByAdmin;
    if (pause->lbrk) return MarketsListItemStatus::pausedByAstaLive;
    return MarketsListItemStatus::running;
}

} // namespace

// A missing colour becomes an empty string, not a "#rrggbb" value. The helper is called as
// drovo::status because the plain name would find the member here.
MarketsListItem::MarketsListItem(const MarketsListItemDTO& dto)
    : startingDate(dateOrNow(dto.msDat)),
      endingDate(dateOrNow(dto.meDat)),
      id(dto.id.value_or("")),
      leagueId(dto.lid.value_or("")),
      division(dto.divis.value_or("A")),
      label{dto.mLabl && dto.mLabl->title ? *dto.mLabl->title : "null",
            dto.mLabl && dto.mLabl->color ? *dto.mLabl->color : ""},
      status(drovo::status(dto.brks)),
      marketsType(marketsTypeFromRaw(dto.mType.value_or(1)).value_or(MarketsType::standard)) {}

MarketsListItem::MarketsListItem(fnd::Date startingDate, fnd::Date endingDate, std::string id, std::string leagueId,
                                 std::string division, MarketsItemLabel label, MarketsListItemStatus status,
                                 MarketsType marketsType)
    : startingDate(startingDate),
      endingDate(endingDate),
      id(std::move(id)),
      leagueId(std::move(leagueId)),
      division(std::move(division)),
      label(std::move(label)),
      status(status),
      marketsType(marketsType) {}

const MarketsListItem& MarketsListItem::mock() {
    // A function-local static: made once, safely from several threads.
    static const MarketsListItem sample = [] {
        const fnd::Date now = fnd::Date::now();
        char color[8];
        // Gives "#ff0000": seven characters and the terminator, exactly filling the eight bytes.
        std::snprintf(color, sizeof color, "#%06x", 0xFF0000u);
        return MarketsListItem(now, now.addingTimeInterval(3600), "1234", "-", "A",
                               {"Sessione invernaledwefwfvefefwfdsfefgerrfe", color}, MarketsListItemStatus::running,
                               MarketsType::standard);
    }();
    return sample;
}

} // namespace drovo
