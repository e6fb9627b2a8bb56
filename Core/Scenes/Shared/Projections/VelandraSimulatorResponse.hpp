#pragma once
// The payload of a Velandra simulation: the simulated teams in request order
// and an optional advertising block.
#include <optional>
#include <tuple>
#include <vector>

#include "Core/Scenes/Shared/Projections/VelandraSimulatorAdv.hpp"
#include "Core/Scenes/Shared/Projections/VelandraSimulatorTeam.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct VelandraSimulatorResponse {
    std::vector<VelandraSimulatorTeam> teams;
    std::optional<VelandraSimulatorAdv> adv;

    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("teams", &VelandraSimulatorResponse::teams), optional("adv", &VelandraSimulatorResponse::adv)};
    }
    bool operator==(const VelandraSimulatorResponse&) const = default;
};

} // namespace drovo
