#pragma once
// The payload of the line-up save endpoints: one entry per competition the
// line-up was written to ("ids", required).
#include <tuple>
#include <vector>

#include "Core/Scenes/SetLineup/Services/SavedFormationTeam.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct SaveFormationResponse {
    std::vector<SavedFormationTeam> savedFormationTeams;

    static constexpr auto fields() { return std::tuple{fnd::json::required("ids", &SaveFormationResponse::savedFormationTeams)}; }
    bool operator==(const SaveFormationResponse&) const = default;
};

} // namespace drovo
