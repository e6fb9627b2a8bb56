#pragma once
// A kind's movement lists on the markets back-end, page by page: the kind's
// prefix ("v1/standard/"), the list's words for its type, the division and the
// market, each one path segment, then the cursor ("lastId=", empty on the first
// page); one team's or player's page adds the owner's word before the division
// and its identifier after the market. A kind whose list has no such pages
// names none for it: the path is then empty and the request fails unsent.
// A kind names its services as aliases over its paths. Included by .cpp
// files only.
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Network/MarketsService.hpp"
#include "Core/Network/NetworkError.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardOptions.hpp"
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
        : paths(paths),
          marketId(std::move(marketId)),
          division(std::move(division)),
          listType(listType),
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
          paths(paths),
          ownerWord(ownerWord) {}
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
                                          MarketsPlayMovementsListType listType, std::optional<std::string> lastId = std::nullopt)
        : MarketsPlayKindPageMovementsService(Paths, Owner == MarketsPlayKindPageOwner::team ? "team/" : "player/",
                                              std::move(marketId), std::move(division), ownerId, listType, std::move(lastId)) {}
};

// A kind's endpoints of one shape, named by values: the kind's prefix
// ("v1/standard/") and the endpoint's words ("action/freeagency/"), then
// division "/" market, each one percent-encoded path segment (a record's
// identifier one more), so plain identifiers keep the documented paths and
// "." or ".." fail unsent. A kind names each endpoint as an alias of one of
// them; changes never use a stored reply (MarketsService). They are final:
// the requests call the endpoint's own `path()`, so a subclass's would be
// ignored. A kind that needs a class of its own (one it declares ahead) derives
// from `MarketsPlayKindRecordSendOf` naming itself, whose members it then may hide.

// A GET of the market; a kind's item request has no words of its own.
template <MarketsCreateKeyText Prefix, MarketsCreateKeyText Words, class Response>
class MarketsPlayKindRecordGet final : public MarketsService<MarketsPlayKindRecordGet<Prefix, Words, Response>, Response> {
public:
    MarketsPlayKindRecordGet(std::string division, std::string marketId)
        : division(std::move(division)), marketId(std::move(marketId)) {}
    std::string path() const { return marketsPlayKindPath(Prefix.text, Words.text, division, marketId); }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }

    std::string division;
    std::string marketId;
};

// The item request of a kind: GET the kind's prefix ("v1/standard/action/"), the division, "/" and the market.
template <MarketsCreateKeyText Prefix, class Record>
using MarketsPlayKindItemService = MarketsPlayKindRecordGet<Prefix, "", Record>;

// One record of the market (an auction, a round, an envelope, a movement),
// its identifier after the market (a number as its digits), then `Tail`:
// `Method` unless its creator says.
template <MarketsCreateKeyText Prefix, MarketsCreateKeyText Words, class Response,
          http::HTTPMethod Method = http::HTTPMethod::get, MarketsCreateKeyText Tail = "">
class MarketsPlayKindRecord final
    : public MarketsService<MarketsPlayKindRecord<Prefix, Words, Response, Method, Tail>, Response> {
public:
    MarketsPlayKindRecord(std::string division, std::string marketId, std::string recordId, http::HTTPMethod method = Method)
        : division(std::move(division)), marketId(std::move(marketId)), recordId(std::move(recordId)), httpMethod(method) {}
    MarketsPlayKindRecord(std::string division, std::string marketId, std::int64_t recordId)
        : MarketsPlayKindRecord(std::move(division), std::move(marketId), std::to_string(recordId)) {}
    std::string path() const {
        return marketsPlayKindPath(Prefix.text, Words.text, division, marketId) + "/" + marketsPathSegment(recordId) + Tail.text;
    }
    http::HTTPMethod method() const { return httpMethod; }

    std::string division;
    std::string marketId;
    std::string recordId;
    http::HTTPMethod httpMethod;
};

// A body sent with its creator's method (`Method` unless said), answered
// with `Response`; `Tail` ends the path (some bid paths end with "/"). The
// kinds' callers give the method, division, market and body in one of three
// orders, each a constructor. `Self` is the endpoint the requests call.
template <class Self, MarketsCreateKeyText Prefix, MarketsCreateKeyText Words, class BodyType, class Response,
          MarketsCreateKeyText Tail = "", http::HTTPMethod Method = http::HTTPMethod::post>
class MarketsPlayKindRecordSendOf : public MarketsService<Self, Response> {
public:
    using Body = BodyType;
    MarketsPlayKindRecordSendOf(http::HTTPMethod method, std::string division, std::string marketId, std::optional<Body> body)
        : division(std::move(division)), marketId(std::move(marketId)), body(std::move(body)), httpMethod(method) {}
    MarketsPlayKindRecordSendOf(std::string division, std::string marketId, std::optional<Body> body,
                                http::HTTPMethod method = Method)
        : MarketsPlayKindRecordSendOf(method, std::move(division), std::move(marketId), std::move(body)) {}
    MarketsPlayKindRecordSendOf(http::HTTPMethod method, std::optional<Body> body, std::string division, std::string marketId)
        : MarketsPlayKindRecordSendOf(method, std::move(division), std::move(marketId), std::move(body)) {}
    std::string path() const { return marketsPlayKindPath(Prefix.text, Words.text, division, marketId) + Tail.text; }
    http::HTTPMethod method() const { return httpMethod; }
    std::optional<Body> request() const { return body; }
    using MarketsService<Self, Response>::request;

    std::string division;
    std::string marketId;
    std::optional<Body> body;
    http::HTTPMethod httpMethod;
};

template <MarketsCreateKeyText Prefix, MarketsCreateKeyText Words, class BodyType, class Response, MarketsCreateKeyText Tail = "",
          http::HTTPMethod Method = http::HTTPMethod::post>
class MarketsPlayKindRecordSend final
    : public MarketsPlayKindRecordSendOf<MarketsPlayKindRecordSend<Prefix, Words, BodyType, Response, Tail, Method>, Prefix,
                                         Words, BodyType, Response, Tail, Method> {
public:
    using MarketsPlayKindRecordSendOf<MarketsPlayKindRecordSend, Prefix, Words, BodyType, Response, Tail,
                                      Method>::MarketsPlayKindRecordSendOf;
};

} // namespace drovo
