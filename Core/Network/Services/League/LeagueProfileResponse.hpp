#pragma once
// The league profile reply's payload: the league under "lega".
#include <memory>
#include <tuple>

#include "Core/Persistence/JsonRecordReader.hpp" // stored classes as payloads
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct LeagueProfileResponse {
    std::shared_ptr<RLM_Lega> league;

    static constexpr auto fields() { return std::tuple{fnd::json::required("lega", &LeagueProfileResponse::league)}; }
};

} // namespace drovo
