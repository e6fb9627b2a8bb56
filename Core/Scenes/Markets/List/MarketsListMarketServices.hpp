/*
 * One base class holds the market's kind, division and identifier and derives the request's path
 * and method from them and from its template arguments. A macro stamps out five services on that
 * base, each a template over the item whose DTO is the response. Deletion is a plain class, since
 * its answer does not depend on the kind.
 */
#pragma once
// The administrator's requests on one market: get (GET), close and cancel
// (DELETE), restart and pause (PUT), each answered with the market's record
// in its kind's form (`Item::DTO`), and delete (DELETE), answered with a flag.
// Included by .cpp files only.
#include <string>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/List/MarketsServiceEndpoints.hpp"

namespace drovo {

// Derived is the concrete service itself, handed on to MarketsService. Endpoint and Method are
// fixed at compile time, so an instance carries just the three values that identify the market.
template <class Derived, class Response, MarketsServiceEndpoints Endpoint, http::HTTPMethod Method>
class MarketsListMarketEndpoint : public MarketsService<Derived, Response> {
public:
    // Division and id are both strings, so swapping them compiles and yields a wrong path.
    MarketsListMarketEndpoint(MarketsType type, std::string division, std::string id)
        : type(type), division(std::move(division)), id(std::move(id)) {}

    // Services sharing a method, such as close and cancel with DELETE, differ by the endpoint in
    // this path.
    std::string path() const { return marketsServicePath(type, division, id, Endpoint); }
    http::HTTPMethod method() const { return Method; }

    MarketsType type;
    std::string division;
    std::string id;
};

// The base is written out again in the using line because it depends on Item, and its inherited
// constructor is the only way to give a service its values. The type passed there shapes the path
// while Item decides the decoding, so callers must keep the two in agreement. The macro ends
// without a semicolon; each use supplies it.
#define DROVO_MARKETS_LIST_MARKET_SERVICE(Name, Endpoint, Method)                                                   \
    template <class Item>                                                                                           \
    class Name : public MarketsListMarketEndpoint<Name<Item>, typename Item::DTO, MarketsServiceEndpoints::Endpoint, \
                                                  http::HTTPMethod::Method> {                                       \
    public:                                                                                                         \
        using MarketsListMarketEndpoint<Name<Item>, typename Item::DTO, MarketsServiceEndpoints::Endpoint,          \
                                        http::HTTPMethod::Method>::MarketsListMarketEndpoint;                       \
    }
DROVO_MARKETS_LIST_MARKET_SERVICE(MarketsListGetMarketService, get, get);
DROVO_MARKETS_LIST_MARKET_SERVICE(MarketsListCloseMarketService, close, delete_);
DROVO_MARKETS_LIST_MARKET_SERVICE(MarketsListRestartMarketService, restart, put);
DROVO_MARKETS_LIST_MARKET_SERVICE(MarketsListPauseMarketService, pause, put);
DROVO_MARKETS_LIST_MARKET_SERVICE(MarketsListCancelMarketService, cancel, delete_);
#undef DROVO_MARKETS_LIST_MARKET_SERVICE

// The base does not depend on a template parameter here, so its short name is enough to inherit
// the constructor.
class MarketsListDeleteMarketService
    : public MarketsListMarketEndpoint<MarketsListDeleteMarketService, bool, MarketsServiceEndpoints::delete_,
                                       http::HTTPMethod::delete_> {
public:
    using MarketsListMarketEndpoint::MarketsListMarketEndpoint;
};

} // namespace drovo
