/*
 * Fetches one page of a whole division's purchases or releases. The list type picks the endpoint
 * and the cursor picks the page; both are just stored here until marketsRosterMovementsPath turns
 * them into the path.
 */
#pragma once
#include <optional>
#include <string>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketRepositories.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayKindRosterService.hpp"
#include "Platform/Foundation/JsonCoder.hpp"

namespace drovo {

class MarketsPlayRosterMovementsService
    : public MarketsService<MarketsPlayRosterMovementsService, MarketsPlayRosterMovementsResponse> {
public:
    MarketsPlayRosterMovementsService(std::string division, MarketsPlayMovementsListType listType,
                                      std::optional<std::string> lastId = std::nullopt)
        : division(std::move(division)), listType(listType), lastId(std::move(lastId)) {}
    // The empty owner word and the missing owner id drop both owner parts: a list of released
    // players gives "v1/admin/purchases/freeagency/", the division and the cursor query.
    std::string path() const { return marketsRosterMovementsPath(listType, "", division, std::nullopt, lastId); }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::string division;
    MarketsPlayMovementsListType listType;
    std::optional<std::string> lastId;
};

} // namespace drovo
