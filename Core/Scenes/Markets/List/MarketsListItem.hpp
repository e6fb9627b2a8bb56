#pragma once
// A market as the list screens show it, made from its wire record by a
// conversion that cannot fail.
#include <string>

#include "Core/Scenes/Markets/List/MarketsListItemDTO.hpp"
#include "Core/Scenes/Markets/List/MarketsType.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"

namespace drovo {

enum class MarketsListItemStatus { running, pausedByAdmin, pausedByMatchDay, pausedByAstaLive };

struct MarketsItemLabel {
    std::string title;
    std::string color;
    bool operator==(const MarketsItemLabel&) const = default;
};

struct CORE_EXPORT MarketsListItem {
    fnd::Date startingDate;
    fnd::Date endingDate;
    std::string id;
    std::string leagueId;
    std::string division;
    MarketsItemLabel label;
    MarketsListItemStatus status = MarketsListItemStatus::running;
    MarketsType marketsType = MarketsType::standard;

    // Missing or unreadable values take their defaults: now for the dates,
    // "" for the identifiers, "A" for the division, "null" for the title,
    // the standard kind for a missing or unknown kind number.
    explicit MarketsListItem(const MarketsListItemDTO& dto);
};

} // namespace drovo
