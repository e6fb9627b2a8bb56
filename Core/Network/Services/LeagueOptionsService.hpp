#pragma once
// The options of a league ("v1_lega/opzioni"), sent with the league's stored
// options version in "state".
#include <cstdint>
#include <memory>
#include <string>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Persistence/JsonRecordReader.hpp" // stored classes as payloads
#include "Core/Persistence/RLM_DrovoOpzioni.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT LeagueOptionsService
    : public DrovoService<LeagueOptionsService, ResponseWrapper<std::shared_ptr<RLM_DrovoOpzioni>>> {
public:
    std::string path() const { return "v1_lega/opzioni"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::string currentLeagueToken() const { return leagueToken; }
    // The stored options version of the league (the current league's below 1).
    double state() const;

    std::int64_t currentLeagueIdentifier = 0;
    std::string leagueToken;
};

} // namespace drovo
