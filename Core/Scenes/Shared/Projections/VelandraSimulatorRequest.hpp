#pragma once
// The body of a Velandra simulation: the home team first, then the away team
// when there is one.
#include <tuple>
#include <vector>

#include "Core/Scenes/Shared/Projections/VelandraSimulatorTeam.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct VelandraSimulatorRequest {
    std::vector<VelandraSimulatorTeam> teams;

    static auto fields() { return std::tuple{fnd::json::required("teams", &VelandraSimulatorRequest::teams)}; }
    bool operator==(const VelandraSimulatorRequest&) const = default;
};

} // namespace drovo
