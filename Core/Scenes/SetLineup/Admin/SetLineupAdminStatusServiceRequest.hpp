#pragma once
// Query of the administrator's line-up status list: competition and league
// matchday, both always sent.
#include <cstdint>
#include <tuple>

#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct SetLineupAdminStatusServiceRequest {
    std::int64_t competitionId = 0;
    std::int64_t day = 0;

    static constexpr auto fields() {
        using namespace fnd::json;
        using R = SetLineupAdminStatusServiceRequest;
        return std::tuple{required("id_comp", &R::competitionId), required("giornata", &R::day)};
    }
    bool operator==(const SetLineupAdminStatusServiceRequest&) const = default;
};

} // namespace drovo
