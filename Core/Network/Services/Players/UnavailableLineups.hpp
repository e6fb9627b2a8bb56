#pragma once
// One club of the unavailable-players file: the club's keys are required, its
// four player lists (in doubt, suspended, unavailable, warned) are empty when
// absent or null.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/Services/Players/Unavailable.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct UnavailableLineups {
    std::int64_t teamId = 0;
    std::string teamName;
    std::string teamLogo;
    std::string teamLogoDark;
    std::vector<Unavailable> doubts;
    std::vector<Unavailable> disqualifieds;
    std::vector<Unavailable> unavailables;
    std::vector<Unavailable> cautioneds;

    static constexpr auto fields() {
        using namespace fnd::json;
        using U = UnavailableLineups;
        return std::tuple{required("teamId", &U::teamId),
                          required("teamName", &U::teamName),
                          required("teamLogo", &U::teamLogo),
                          required("teamLogoDark", &U::teamLogoDark),
                          defaulted("doubts", &U::doubts),
                          defaulted("disqualifieds", &U::disqualifieds),
                          defaulted("unavailables", &U::unavailables),
                          defaulted("cautioneds", &U::cautioneds)};
    }
    bool operator==(const UnavailableLineups&) const = default;
};

} // namespace drovo
