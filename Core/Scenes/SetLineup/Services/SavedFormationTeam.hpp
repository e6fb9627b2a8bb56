#pragma once
// One competition a saved line-up was written to: its identifier (a JSON
// number, read as a real) and whether the save succeeded there. Written
// "success" first.
#include <tuple>

#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct SavedFormationTeam {
    double competitionIdentifier = 0;
    bool success = false;

    static constexpr auto fields() {
        using namespace fnd::json;
        using T = SavedFormationTeam;
        return std::tuple{required("success", &T::success), required("id_comp", &T::competitionIdentifier)};
    }
    bool operator==(const SavedFormationTeam&) const = default;
};

} // namespace drovo
