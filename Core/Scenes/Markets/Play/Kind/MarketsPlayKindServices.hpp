#pragma once
// The endpoints a buying kind has beside its item, roster and movement lists,
// under the kind's prefix ("v1/standard/"): its free agents (GET
// "action/freeagency/", a bare array of player identifiers) and a change of
// players (the kind's word, "action/purchase/" or "action/free/": a list of
// players with a value each, sent with the given method and answered with the
// kind's record). Division and market are one percent-encoded path segment
// each. A kind names its services as thin subclasses with its prefix and
// word. Included by .cpp files only.
#include <optional>
#include <string>
#include <vector>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/List/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterServices.hpp"

namespace drovo {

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

} // namespace drovo
