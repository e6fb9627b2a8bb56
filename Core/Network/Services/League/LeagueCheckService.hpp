#pragma once
// The server's versions of one league's data ("v1_lega/update"), compared
// with the stored ones to decide what to reload; the reply is not stored.
#include <memory>
#include <string>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Persistence/JsonRecordReader.hpp" // stored classes as payloads
#include "Core/Persistence/Schemas/Leagues/RLM_DrovoUpdateCheck.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT LeagueCheckService
    : public DrovoService<LeagueCheckService, ResponseWrapper<std::shared_ptr<RLM_DrovoUpdateCheck>>> {
public:
    std::string path() const { return "v1_lega/update"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::string currentLeagueToken() const { return token; }
    // Compared, never kept: a stored copy would only go stale.
    bool shouldCacheDataResponse() const { return false; }

    // The league's own token ("": the stored login's).
    std::string token;
};

} // namespace drovo
