#pragma once
// One simulated team: its identifier, the module before ("modulo", digits
// only) and after the simulation ("moduloS", empty in a request) and its
// line-up in order, the eleven on the field first, then the bench.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Scenes/Shared/Projections/VelandraSimulatorPlayer.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct VelandraSimulatorTeam {
    std::int64_t id = 0;
    std::string initialModule;
    std::string finalModule;
    std::vector<VelandraSimulatorPlayer> players;

    static constexpr auto fields() {
        using namespace fnd::json;
        using T = VelandraSimulatorTeam;
        return std::tuple{required("id", &T::id), required("modulo", &T::initialModule), required("moduloS", &T::finalModule),
                          required("players", &T::players)};
    }
    bool operator==(const VelandraSimulatorTeam&) const = default;
};

} // namespace drovo
