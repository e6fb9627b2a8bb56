#pragma once
// The options of a league ("v1_lega/opzioni"), sent with the league's stored
// options version in "state". New options are stored with their version in
// one transaction; "nothing changed" is answered from the stored options.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Persistence/JsonRecordReader.hpp" // stored classes as payloads
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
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
    bool shouldCacheDataResponse() const { return false; }
    // The options of a new reply, when there are any.
    std::shared_ptr<odb::Object> realmObject(const ResponseModel& response) const;
    // The options and `opzioni` = the envelope's state, together.
    void storeResponse(const ResponseModel& response) const;
    // Always: the stored options of the league (none when not stored), as an
    // envelope that says nothing changed.
    std::optional<ResponseModel> fallbackResponse() const;

    std::int64_t currentLeagueIdentifier = 0;
    std::string leagueToken;
};

} // namespace drovo
