#pragma once
#include <optional>
#include <string>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindListPaths.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterServices.hpp"

namespace drovo {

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

} // namespace drovo
