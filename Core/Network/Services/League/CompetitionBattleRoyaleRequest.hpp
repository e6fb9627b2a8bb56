#pragma once
// Query parameters of one competition's request: its identifier as "id".
#include <cstdint>
#include <tuple>

#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct CompetitionBattleRoyaleRequest {
    std::int64_t id = 0;

    static constexpr auto fields() { return std::tuple{fnd::json::required("id", &CompetitionBattleRoyaleRequest::id)}; }
    bool operator==(const CompetitionBattleRoyaleRequest&) const = default;
};

} // namespace drovo
