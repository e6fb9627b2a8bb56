#pragma once
// One player of a simulated Velandra team: in a request his rank (6 played,
// 56 marked as not played), whether he played and malus 0; in the reply
// whether he counts as played and whether a malus applies (not 0).
#include <cstdint>
#include <tuple>

#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct VelandraSimulatorPlayer {
    std::int64_t id = 0;
    std::int64_t rank = 0;
    bool played = false;
    double malus = 0;

    static auto fields() {
        using namespace fnd::json;
        using P = VelandraSimulatorPlayer;
        return std::tuple{required("id", &P::id), required("rank", &P::rank), required("played", &P::played),
                          required("malus", &P::malus)};
    }
    bool operator==(const VelandraSimulatorPlayer&) const = default;
};

} // namespace drovo
