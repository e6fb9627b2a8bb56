/*
 * Builds the request path for one page of a team's or player's movements in a given list. The path
 * is put together on demand from the kind's paths, the list type, the owner and the cursor, and an
 * empty path stands for a list this kind does not have.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Network/MarketsService.hpp"
#include "Core/Network/NetworkError.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindListPaths.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterServices.hpp"

namespace drovo {

class MarketsPlayKindPageMovementsService : public MarketsPlayMovementDetailEndpoint<MarketsPlayKindPageMovementsService> {
public:
    // The pointer in ownerWord is kept, not its text, so the text must outlive the service; a
    // string literal does.
    MarketsPlayKindPageMovementsService(const MarketsPlayKindListPaths& paths, const char* ownerWord, std::string marketId,
                                        std::string division, std::int64_t ownerId, MarketsPlayMovementsListType listType,
                                        std::optional<std::string> lastId)
        : MarketsPlayMovementDetailEndpoint(std::move(marketId), std::move(division), ownerId, listType, std::move(lastId)),
          paths(paths),
          ownerWord(ownerWord) {}
    // An ownerWord of "team/" and an ownerId of 42 end the path in "/42", before the cursor's
    // query.
    std::string path() const {
        const char* list = paths.pages(listType);
        if (!list) return {};
        return marketsPlayKindPath(paths.prefix, std::string(list) + ownerWord, division, marketId) + "/" +
               std::to_string(ownerId) + marketsCursorQuery(cursor);
    }
    std::optional<fnd::Error> buildError() const {
        // Checked before the base class's own errors, so a missing list is reported as an invalid
        // URL.
        if (path().empty()) return NetworkError::invalidURL(url());
        return MarketsService::buildError();
    }

    MarketsPlayKindListPaths paths;
    const char* ownerWord;
};

} // namespace drovo
