/*
 * Asks by GET for one team's roster in a division, the answer being decoded as a
 * MarketsPlayRosterMarketInfoDTO.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketRepositories.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Platform/Foundation/JsonCoder.hpp"

namespace drovo {

class MarketsPlayRosterInfoService : public MarketsService<MarketsPlayRosterInfoService, MarketsPlayRosterMarketInfoDTO> {
public:
    MarketsPlayRosterInfoService(std::string division, std::int64_t teamId) : division(std::move(division)), teamId(teamId) {}
    // Team 7 gives a path ending in the division and "/7". Only the division goes through
    // marketsPathSegment, as a number's decimal text holds no character that could split the path.
    std::string path() const { return "v1/admin/action/roster/" + marketsPathSegment(division) + "/" + std::to_string(teamId); }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::string division;
    std::int64_t teamId = 0;
};

} // namespace drovo
