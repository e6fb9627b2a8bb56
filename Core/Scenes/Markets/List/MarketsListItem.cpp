#include "Core/Scenes/Markets/List/MarketsListItem.hpp"

#include "Platform/Foundation/DateFormatter.hpp"

namespace drovo {

namespace {

// "yyyyMMddHHmm" in UTC, else now.
fnd::Date dateOrNow(const std::optional<std::string>& text) {
    if (text) {
        fnd::DateFormatter formatter("yyyyMMddHHmm", fnd::TimeZone::utc(), fnd::Locale("en_US_POSIX"));
        if (auto date = formatter.date(*text)) return *date;
    }
    return fnd::Date::now();
}

MarketsListItemStatus status(const std::optional<MarketsListItemPauseDTO>& pause) {
    if (!pause) return MarketsListItemStatus::running;
    if (pause->brkDp) return MarketsListItemStatus::pausedByMatchDay;
    if (pause->brk) return MarketsListItemStatus::pausedByAdmin;
    if (pause->lbrk) return MarketsListItemStatus::pausedByAstaLive;
    return MarketsListItemStatus::running;
}

} // namespace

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

} // namespace drovo
