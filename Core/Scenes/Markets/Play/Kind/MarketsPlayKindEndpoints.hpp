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
#include <vector>

#include "Core/Network/MarketsService.hpp"
#include "Core/Network/NetworkError.hpp"
#include "Core/Scenes/Markets/List/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterServices.hpp"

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

// The endpoints a buying kind has beside its item, roster and movement lists,
// under the kind's prefix ("v1/standard/"): its free agents (GET
// "action/freeagency/", a bare array of player identifiers) and a change of
// players (the kind's word, "action/purchase/" or "action/free/": a list of
// players with a value each, sent with the given method and answered with the
// kind's record). Division and market are one percent-encoded path segment
// each. A kind names its services as thin subclasses with its prefix and
// word. Included by .cpp files only.
class MarketsPlayKindFreeAgentsService
    : public MarketsService<MarketsPlayKindFreeAgentsService, std::vector<MarketsPlayerIdentifier>> {
public:
    MarketsPlayKindFreeAgentsService(const char* prefix, std::string division, std::string marketId)
        : prefix(prefix), division(std::move(division)), marketId(std::move(marketId)) {}
    std::string path() const { return marketsPlayKindPath(prefix, "action/freeagency/", division, marketId); }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }

    const char* prefix;
    std::string division;
    std::string marketId;
};

// `Element` is one player of the body, `Response` the kind's answer.
template <class Element, class Response>
class MarketsPlayKindChangeService : public MarketsService<MarketsPlayKindChangeService<Element, Response>, Response> {
public:
    using Body = std::vector<Element>;
    MarketsPlayKindChangeService(const char* prefix, const char* word, std::string division, std::string marketId,
                                 std::optional<Body> request, http::HTTPMethod method)
        : prefix(prefix), word(word), division(std::move(division)), marketId(std::move(marketId)),
          body(std::move(request)), httpMethod(method) {}
    std::string path() const { return marketsPlayKindPath(prefix, word, division, marketId); }
    http::HTTPMethod method() const { return httpMethod; }
    std::optional<Body> request() const { return body; }
    using MarketsService<MarketsPlayKindChangeService, Response>::request;

    const char* prefix;
    const char* word;
    std::string division;
    std::string marketId;
    std::optional<Body> body;
    http::HTTPMethod httpMethod;
};

// The withdrawal of one movement under the kind's prefix and word (DELETE
// unless its creator says, no body): division "/" market "/" the movement,
// each one percent-encoded path segment; `true` is the server's yes.
class MarketsPlayKindCancelService : public MarketsService<MarketsPlayKindCancelService, bool> {
public:
    MarketsPlayKindCancelService(const char* prefix, const char* word, std::string division, std::string marketId,
                                 std::string movementId, http::HTTPMethod method = http::HTTPMethod::delete_)
        : prefix(prefix), word(word), division(std::move(division)), marketId(std::move(marketId)),
          movementId(std::move(movementId)), httpMethod(method) {}
    std::string path() const {
        return marketsPlayKindPath(prefix, word, division, marketId) + "/" + marketsPathSegment(movementId);
    }
    http::HTTPMethod method() const { return httpMethod; }

    const char* prefix;
    const char* word;
    std::string division;
    std::string marketId;
    std::string movementId;
    http::HTTPMethod httpMethod;
};

// The bid markets' endpoints of one shape on the markets API: the kind's
// prefix ("v1/smartauction/", "v1/sealedbid/") and the endpoint's words, then
// division "/" market, each one percent-encoded path segment (a record's
// identifier one more), so plain identifiers keep the documented paths and
// "." or ".." fail unsent. A kind names its services as thin subclasses
// stating their path. Included by .cpp files only.
inline constexpr char marketsPlaySmartAuctionPrefix[] = "v1/smartauction/";
inline constexpr char marketsPlaySealedBidPrefix[] = "v1/sealedbid/";

// A GET with the division and market only.
template <class Derived, class Response, const char* Prefix>
class MarketsPlayBidMarketEndpoint : public MarketsService<Derived, Response> {
public:
    MarketsPlayBidMarketEndpoint(std::string division, std::string marketId)
        : division(std::move(division)), marketId(std::move(marketId)) {}
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::string division;
    std::string marketId;

protected:
    std::string marketPath(const std::string& words) const { return marketsPlayKindPath(Prefix, words, division, marketId); }
};

// One record of the market (an auction, a round, an envelope): GET unless its creator says.
template <class Derived, class Response, const char* Prefix>
class MarketsPlayBidRecordEndpoint : public MarketsPlayBidMarketEndpoint<Derived, Response, Prefix> {
public:
    MarketsPlayBidRecordEndpoint(std::string division, std::string marketId, std::string recordId,
                                 http::HTTPMethod method = http::HTTPMethod::get)
        : MarketsPlayBidMarketEndpoint<Derived, Response, Prefix>(std::move(division), std::move(marketId)),
          recordId(std::move(recordId)), httpMethod(method) {}
    http::HTTPMethod method() const { return httpMethod; }
    std::string recordId;
    http::HTTPMethod httpMethod;

protected:
    std::string recordPath(const std::string& words) const {
        return this->marketPath(words) + "/" + marketsPathSegment(recordId);
    }
};

// A body-carrying request: the method and body are its creator's.
template <class Derived, class Body, class Response, const char* Prefix>
class MarketsPlayBidBodyEndpoint : public MarketsPlayBidMarketEndpoint<Derived, Response, Prefix> {
public:
    MarketsPlayBidBodyEndpoint(http::HTTPMethod method, std::string division, std::string marketId, std::optional<Body> body)
        : MarketsPlayBidMarketEndpoint<Derived, Response, Prefix>(std::move(division), std::move(marketId)),
          httpMethod(method), body(std::move(body)) {}
    http::HTTPMethod method() const { return httpMethod; }
    std::optional<Body> request() const { return body; }
    using MarketsService<Derived, Response>::request;
    http::HTTPMethod httpMethod;
    std::optional<Body> body;
};

} // namespace drovo
