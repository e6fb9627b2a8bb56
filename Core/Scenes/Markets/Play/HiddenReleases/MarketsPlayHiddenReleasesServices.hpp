#pragma once
// The hidden-releases endpoints beside the item and the roster: the release
// (POST of [{"id","cost"}]), the withdrawal of a pending release (DELETE,
// no body), the pending ("open") and executed ("closed") lists, and one
// team's or player's executed releases. Identifiers are single path segments
// and the cursor a query value, all percent-encoded; the first page sends an
// empty "lastId=". Changes never use a stored reply (MarketsService).
// Included by .cpp files only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Network/MarketsService.hpp"
#include "Core/Network/NetworkError.hpp"
#include "Core/Scenes/Markets/List/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesRecords.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailEndpoint.hpp"

namespace drovo {

inline std::string marketsHiddenReleasesPath(const std::string& word, const std::string& division,
                                             const std::string& marketId) {
    return "v1/hiddenrelease/" + word + marketsPathSegment(division) + "/" + marketsPathSegment(marketId);
}

class MarketsPlayHiddenReleasesReleasePlayersService
    : public MarketsService<MarketsPlayHiddenReleasesReleasePlayersService,
                            std::vector<MarketsPlayHiddenReleasesReleasePlayerResponseItem>> {
public:
    using Body = std::vector<MarketsPlayQuotationReleasePlayerRequestItem>;
    MarketsPlayHiddenReleasesReleasePlayersService(http::HTTPMethod method, std::optional<Body> request,
                                                   std::string division, std::string marketId)
        : httpMethod(method), body(std::move(request)), division(std::move(division)), marketId(std::move(marketId)) {}
    std::string path() const { return marketsHiddenReleasesPath("action/release/", division, marketId); }
    http::HTTPMethod method() const { return httpMethod; }
    std::optional<Body> request() const { return body; }
    using MarketsService::request;

    http::HTTPMethod httpMethod;
    std::optional<Body> body;
    std::string division;
    std::string marketId;
};

class MarketsPlayHiddenReleasesDeleteMovementService
    : public MarketsService<MarketsPlayHiddenReleasesDeleteMovementService, bool> {
public:
    MarketsPlayHiddenReleasesDeleteMovementService(std::string division, std::string marketId, std::string movementId,
                                                   http::HTTPMethod method = http::HTTPMethod::delete_)
        : division(std::move(division)), marketId(std::move(marketId)), movementId(std::move(movementId)),
          httpMethod(method) {}
    std::string path() const {
        return marketsHiddenReleasesPath("action/release/", division, marketId) + "/" + marketsPathSegment(movementId);
    }
    http::HTTPMethod method() const { return httpMethod; }

    std::string division;
    std::string marketId;
    std::string movementId;
    http::HTTPMethod httpMethod;
};

// The pending ("releasedPlayers") or executed ("movements") releases, page by page.
class MarketsPlayHiddenReleasesMovementsService
    : public MarketsService<MarketsPlayHiddenReleasesMovementsService, MarketsPlayHiddenReleasesMovementsResponse> {
public:
    MarketsPlayHiddenReleasesMovementsService(std::string marketId, std::string division,
                                              MarketsPlayMovementsListType listType,
                                              std::optional<std::string> lastId = std::nullopt)
        : marketId(std::move(marketId)), division(std::move(division)), listType(listType), lastId(std::move(lastId)) {}
    std::string path() const {
        const char* word = listType == MarketsPlayMovementsListType::releasedPlayers ? "releases/open/" : "releases/closed/";
        return marketsHiddenReleasesPath(word, division, marketId) + marketsCursorQuery(lastId);
    }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }

    std::string marketId;
    std::string division;
    MarketsPlayMovementsListType listType;
    std::optional<std::string> lastId;
};

// One team's or one player's executed releases ("closed/team/" or
// "closed/player/"). Only the executed list has them: built for the pending
// list the path is empty, and the request fails unsent.
template <class Derived>
class MarketsPlayHiddenReleasesDetailEndpoint : public MarketsPlayMovementDetailEndpoint<Derived> {
public:
    using MarketsPlayMovementDetailEndpoint<Derived>::MarketsPlayMovementDetailEndpoint;
    std::string path() const {
        if (this->listType != MarketsPlayMovementsListType::movements) return {};
        return marketsHiddenReleasesPath(std::string("releases/closed/") + Derived::ownerWord, this->division,
                                         this->marketId) +
               "/" + std::to_string(this->ownerId) + marketsCursorQuery(this->cursor);
    }
    std::optional<fnd::Error> buildError() const {
        if (path().empty()) return NetworkError::invalidURL(this->self().url());
        return MarketsService<Derived, MarketsPlayMovementsPageDTO>::buildError();
    }
};

class MarketsPlayHiddenReleasesTeamMovementsService
    : public MarketsPlayHiddenReleasesDetailEndpoint<MarketsPlayHiddenReleasesTeamMovementsService> {
public:
    static constexpr const char* ownerWord = "team/";
    using MarketsPlayHiddenReleasesDetailEndpoint::MarketsPlayHiddenReleasesDetailEndpoint;
};

class MarketsPlayHiddenReleasesPlayerMovementsService
    : public MarketsPlayHiddenReleasesDetailEndpoint<MarketsPlayHiddenReleasesPlayerMovementsService> {
public:
    static constexpr const char* ownerWord = "player/";
    using MarketsPlayHiddenReleasesDetailEndpoint::MarketsPlayHiddenReleasesDetailEndpoint;
};

} // namespace drovo
