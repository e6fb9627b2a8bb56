/*
 * Carries the header texts of a team's purchases page as a plain value; two are equal only when
 * all three strings match.
 */
#pragma once
#include <string>

#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

struct MarketsPlayTokenTeamMovementsListHeaderViewModel {
    std::string logoURL;
    std::string teamName;
    std::string managerName;
    bool operator==(const MarketsPlayTokenTeamMovementsListHeaderViewModel&) const = default;
};

} // namespace drovo
