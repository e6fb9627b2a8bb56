#pragma once
// A market as the list screens show it, made from its wire record by a
// conversion that cannot fail.
#include <string>
#include <tuple>

#include "Core/Scenes/Markets/List/MarketsListItemDTO.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"

namespace drovo {

enum class MarketsListItemStatus { running, pausedByAdmin, pausedByMatchDay, pausedByAstaLive };

// A market's name and colour ("#rrggbb"); both keys are required.
struct MarketsItemLabel {
    std::string title;
    std::string color;
    bool operator==(const MarketsItemLabel&) const = default;
    static auto fields() {
        using namespace fnd::json;
        return std::tuple{required("title", &MarketsItemLabel::title), required("color", &MarketsItemLabel::color)};
    }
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
    MarketsListItem(fnd::Date startingDate, fnd::Date endingDate, std::string id, std::string leagueId,
                    std::string division, MarketsItemLabel label, MarketsListItemStatus status,
                    MarketsType marketsType);

    // A fixed sample (a long red title, one hour from its first use), made
    // once per process.
    static const MarketsListItem& mock();
    bool operator==(const MarketsListItem&) const = default;
};

} // namespace drovo
