/*
 * Carries one team's header texts from the list's view model to its view, comparing equal when all
 * three strings are equal.
 */
#pragma once
#include <string>

#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenMovementsPurchaser.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"

namespace drovo {

struct MarketsPlayTokenTeamMovementsListHeaderViewModel {
    std::string logoURL;
    std::string teamName;
    std::string managerName;
    bool operator==(const MarketsPlayTokenTeamMovementsListHeaderViewModel&) const = default;
};

} // namespace drovo
