#pragma once
// Query parameters of one competition's request: its identifier as "id".
#include <cstdint>
#include <tuple>

#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct CompetitionDetailRequest {
    std::int64_t id = 0;

    static constexpr auto fields() { return std::tuple{fnd::json::required("id", &CompetitionDetailRequest::id)}; }
    bool operator==(const CompetitionDetailRequest&) const = default;
};

} // namespace drovo
