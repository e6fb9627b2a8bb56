/*
 * Describes the GET request for one page of a kind's movements list. The path is built from the
 * public fields each time it is asked for, so changing `lastId` between requests moves the same
 * object on to another page.
 */
#pragma once
#include <optional>
#include <string>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindListPaths.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterServices.hpp"

namespace drovo {

class MarketsPlayKindMovementsService : public MarketsService<MarketsPlayKindMovementsService, MarketsPlayMovementsPageDTO> {
public:
    MarketsPlayKindMovementsService(const MarketsPlayKindListPaths& paths, std::string marketId, std::string division,
                                    MarketsPlayMovementsListType listType, std::optional<std::string> lastId)
        : paths(paths),
          marketId(std::move(marketId)),
          division(std::move(division)),
          listType(listType),
          lastId(std::move(lastId)) {}
    std::string path() const {
        // `paths.list` is null by default and called unchecked, so a kind must set it before the
        // path is asked for.
        return marketsPlayKindPath(paths.prefix, paths.list(listType), division, marketId) + marketsCursorQuery(lastId);
    }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }

    // A copy of the table, but its prefix is still a bare pointer, whose text must outlive the
    // service.
    MarketsPlayKindListPaths paths;
    std::string marketId;
    std::string division;
    MarketsPlayMovementsListType listType;
    std::optional<std::string> lastId;
};

} // namespace drovo
