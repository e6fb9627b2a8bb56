#pragma once
// The bid markets' endpoints of one shape on the markets API: the kind's
// prefix ("v1/smartauction/", "v1/sealedbid/") and the endpoint's words, then
// division "/" market, each one percent-encoded path segment (a record's
// identifier one more), so plain identifiers keep the documented paths and
// "." or ".." fail unsent. A kind names its services as thin subclasses
// stating their path. Included by .cpp files only.
#include <optional>
#include <string>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/List/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"

namespace drovo {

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
