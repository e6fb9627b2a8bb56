/*
 * Builds the back-end requests for one market from a single class template. Response type,
 * endpoint and HTTP verb are template arguments, and the aliases below fix them for each
 * operation. The base class receives the finished type as its own argument, and path() combines
 * the stored market values with the endpoint.
 */
#pragma once
#include <string>
#include <utility>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/List/Cells/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/List/MarketsCoordinator.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

// The administrator's requests on one market: get (GET), close and cancel
// (DELETE), restart and pause (PUT), each answered with the market's record
// in its kind's form (`Item::DTO`), and delete (DELETE), answered with a flag.
// Included by .cpp files only.
template <class Response, MarketsServiceEndpoints Endpoint, http::HTTPMethod Method>
class MarketsListMarketEndpoint final : public MarketsService<MarketsListMarketEndpoint<Response, Endpoint, Method>, Response> {
public:
    // Division comes before id here, while the repositories take id first. Both are strings, so
    // swapped arguments still compile and yield a wrong path.
    MarketsListMarketEndpoint(MarketsType type, std::string division, std::string id)
        : type(type), division(std::move(division)), id(std::move(id)) {}

    std::string path() const { return marketsServicePath(type, division, id, Endpoint); }
    http::HTTPMethod method() const { return Method; }

    MarketsType type;
    std::string division;
    std::string id;
};

// Item must have a nested DTO type, which becomes the response. Deletion is answered with a bool,
// so it names the class template directly.
template <class Item, MarketsServiceEndpoints Endpoint, http::HTTPMethod Method>
using MarketsListItemEndpoint = MarketsListMarketEndpoint<typename Item::DTO, Endpoint, Method>;
template <class Item>
using MarketsListGetMarketService = MarketsListItemEndpoint<Item, MarketsServiceEndpoints::get, http::HTTPMethod::get>;
// Shares its verb with cancel; only the endpoint value tells the two requests apart.
template <class Item>
using MarketsListCloseMarketService = MarketsListItemEndpoint<Item, MarketsServiceEndpoints::close, http::HTTPMethod::delete_>;
template <class Item>
using MarketsListRestartMarketService = MarketsListItemEndpoint<Item, MarketsServiceEndpoints::restart, http::HTTPMethod::put>;
template <class Item>
using MarketsListPauseMarketService = MarketsListItemEndpoint<Item, MarketsServiceEndpoints::pause, http::HTTPMethod::put>;
template <class Item>
using MarketsListCancelMarketService = MarketsListItemEndpoint<Item, MarketsServiceEndpoints::cancel, http::HTTPMethod::delete_>;

} // namespace drovo
