#pragma once
// An advertising block of a simulation or projections reply: its image and link.
#include <string>
#include <tuple>

#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct VelandraSimulatorAdv {
    std::string img;
    std::string url;

    static auto fields() {
        using namespace fnd::json;
        return std::tuple{required("img", &VelandraSimulatorAdv::img), required("url", &VelandraSimulatorAdv::url)};
    }
    bool operator==(const VelandraSimulatorAdv&) const = default;
};

} // namespace drovo
