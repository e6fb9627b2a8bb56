#pragma once
// Query of the line-up view endpoint: the competition as decimal text
// ("id_comp"), the team ("id_squadra") and the league matchday
// ("giornata_lega", left out when none).
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct SetLineupGetRequest {
    std::string competitionIdentifier;
    std::int64_t teamId = 0;
    std::optional<std::int64_t> day;

    static constexpr auto fields() {
        using namespace fnd::json;
        using R = SetLineupGetRequest;
        return std::tuple{required("id_comp", &R::competitionIdentifier), required("id_squadra", &R::teamId),
                          optional("giornata_lega", &R::day)};
    }
    bool operator==(const SetLineupGetRequest&) const = default;
};

} // namespace drovo
