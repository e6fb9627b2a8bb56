#pragma once
// Query of the endpoint listing a competition's league matchdays not yet calculated.
#include <cstdint>
#include <tuple>

#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct SetLineupUncalculatedDaysRequest {
    std::int64_t competitionId = 0;

    static constexpr auto fields() {
        return std::tuple{fnd::json::required("id_comp", &SetLineupUncalculatedDaysRequest::competitionId)};
    }
    bool operator==(const SetLineupUncalculatedDaysRequest&) const = default;
};

} // namespace drovo
