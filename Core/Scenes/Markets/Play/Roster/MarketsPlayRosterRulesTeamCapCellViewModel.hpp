/*
 * Carries the team cap row's finished text and nothing else.
 */
#pragma once
#include <string>

#include "Platform/UI/Color.hpp"

namespace drovo {

struct MarketsPlayRosterRulesTeamCapCellViewModel {
    std::string description;
};

} // namespace drovo
