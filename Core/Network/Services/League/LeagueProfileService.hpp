#pragma once
// The profile of a league ("v1_lega/profilo"), asked for conditionally: the
// league's stored profile version goes in "state", so the server can answer
// that nothing changed. A new profile is stored with its version in one
// transaction; "nothing changed" is answered from the stored profile.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Network/Services/League/LeagueProfileResponse.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT LeagueProfileService : public DrovoService<LeagueProfileService, ResponseWrapper<LeagueProfileResponse>> {
public:
    std::string path() const { return "v1_lega/profilo"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::string currentLeagueToken() const { return leagueToken; }
    // `profilo` of the league's stored versions (the current league's below 1).
    double state() const;
    bool shouldCacheDataResponse() const { return false; }
    // The league of a new profile, when there is one.
    std::shared_ptr<odb::Object> realmObject(const ResponseModel& response) const;
    // The league and `profilo` = the envelope's state, together.
    void storeResponse(const ResponseModel& response) const;
    // Always: the stored profile of the league (none when not stored), as an
    // envelope that says nothing changed.
    std::optional<ResponseModel> fallbackResponse() const;

    std::int64_t currentLeagueIdentifier = 0;
    std::string leagueToken;
};

} // namespace drovo
