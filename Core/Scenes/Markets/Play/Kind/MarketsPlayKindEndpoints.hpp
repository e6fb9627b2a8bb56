#pragma once
// A kind's movement lists on the markets back-end, page by page: the kind's
// prefix ("v1/standard/"), the list's words for its type, the division and the
// market, each one path segment, then the cursor ("lastId=", empty on the first
// page); one team's or player's page adds the owner's word before the division
// and its identifier after the market. A kind whose list has no such pages
// names none for it: the path is then empty and the request fails unsent.
// A kind names its services as thin subclasses over its paths. Included by
// .cpp files only.
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Network/NetworkError.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"

namespace drovo {

struct MarketsPlayKindListPaths {
    const char* prefix = "";
    const char* (*list)(MarketsPlayMovementsListType) = nullptr;
    // None where the list has no team or player pages.
    const char* (*pages)(MarketsPlayMovementsListType) = nullptr;
};

inline std::string marketsPlayKindPath(const char* prefix, const std::string& words, const std::string& division,
                                       const std::string& marketId) {
    return prefix + words + marketsPathSegment(division) + "/" + marketsPathSegment(marketId);
}

class MarketsPlayKindMovementsService : public MarketsService<MarketsPlayKindMovementsService, MarketsPlayMovementsPageDTO> {
public:
    MarketsPlayKindMovementsService(const MarketsPlayKindListPaths& paths, std::string marketId, std::string division,
                                    MarketsPlayMovementsListType listType, std::optional<std::string> lastId)
        : paths(paths), marketId(std::move(marketId)), division(std::move(division)), listType(listType),
          lastId(std::move(lastId)) {}
    std::string path() const {
        return marketsPlayKindPath(paths.prefix, paths.list(listType), division, marketId) + marketsCursorQuery(lastId);
    }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }

    MarketsPlayKindListPaths paths;
    std::string marketId;
    std::string division;
    MarketsPlayMovementsListType listType;
    std::optional<std::string> lastId;
};

class MarketsPlayKindPageMovementsService : public MarketsPlayMovementDetailEndpoint<MarketsPlayKindPageMovementsService> {
public:
    MarketsPlayKindPageMovementsService(const MarketsPlayKindListPaths& paths, const char* ownerWord, std::string marketId,
                                        std::string division, std::int64_t ownerId, MarketsPlayMovementsListType listType,
                                        std::optional<std::string> lastId)
        : MarketsPlayMovementDetailEndpoint(std::move(marketId), std::move(division), ownerId, listType, std::move(lastId)),
          paths(paths), ownerWord(ownerWord) {}
    std::string path() const {
        const char* list = paths.pages(listType);
        if (!list) return {};
        return marketsPlayKindPath(paths.prefix, std::string(list) + ownerWord, division, marketId) + "/" +
               std::to_string(ownerId) + marketsCursorQuery(cursor);
    }
    std::optional<fnd::Error> buildError() const {
        if (path().empty()) return NetworkError::invalidURL(url());
        return MarketsService::buildError();
    }

    MarketsPlayKindListPaths paths;
    const char* ownerWord;
};

// The kind's named services over its paths.
template <const MarketsPlayKindListPaths& Paths>
class MarketsPlayKindMovementsServiceOf : public MarketsPlayKindMovementsService {
public:
    MarketsPlayKindMovementsServiceOf(std::string marketId, std::string division, MarketsPlayMovementsListType listType,
                                      std::optional<std::string> lastId = std::nullopt)
        : MarketsPlayKindMovementsService(Paths, std::move(marketId), std::move(division), listType, std::move(lastId)) {}
};

enum class MarketsPlayKindPageOwner { team, player };

template <const MarketsPlayKindListPaths& Paths, MarketsPlayKindPageOwner Owner>
class MarketsPlayKindPageMovementsServiceOf : public MarketsPlayKindPageMovementsService {
public:
    MarketsPlayKindPageMovementsServiceOf(std::string marketId, std::string division, std::int64_t ownerId,
                                          MarketsPlayMovementsListType listType,
                                          std::optional<std::string> lastId = std::nullopt)
        : MarketsPlayKindPageMovementsService(Paths, Owner == MarketsPlayKindPageOwner::team ? "team/" : "player/",
                                              std::move(marketId), std::move(division), ownerId, listType,
                                              std::move(lastId)) {}
};

} // namespace drovo
