#pragma once
// The fantasy teams of a league ("v1_lega/squadre"). The league travels with
// the service value: its stored rosters version goes in "state" and every
// decoded team is filed under it, so team lists of different leagues loading
// at once never mix. A new list is stored with its version in one
// transaction; "nothing changed" is answered from the stored teams.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Persistence/JsonRecordReader.hpp" // stored classes as payloads
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "CoreExport.hpp"

namespace drovo {

class RLM_Drovo;

class CORE_EXPORT LeagueTeamsService
    : public DrovoService<LeagueTeamsService, ResponseWrapper<std::vector<std::shared_ptr<RLM_Fantasquadre>>>> {
public:
    LeagueTeamsService() = default;
    LeagueTeamsService(std::int64_t leagueId, std::string leagueToken)
        : leagueId(leagueId), leagueToken(std::move(leagueToken)) {}
    // For a league entry: its identifier and token. Without one: the stored
    // login's league (0 without a login) and the stored league token.
    static LeagueTeamsService forLeague(const RLM_Drovo* league);

    std::string path() const { return "v1_lega/squadre"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::string currentLeagueToken() const { return leagueToken; }
    // The stored rosters version of the league (the current league's below 1).
    double state() const;
    // The envelope, its team list decoded for this service's league.
    fnd::Result<ResponseModel> decodeResponse(std::string_view text) const;
    // A team-list envelope with every team filed under `leagueId`.
    static fnd::Result<ResponseModel> decodeTeamList(std::string_view text, const fnd::json::ReaderOptions& options,
                                                     std::int64_t leagueId);
    bool shouldCacheDataResponse() const { return false; }
    // The teams of a new reply (none when the list is absent).
    std::vector<std::shared_ptr<odb::Object>> realmObjects(const ResponseModel& response) const;
    // The teams and `rose` = the envelope's state, together.
    void storeResponse(const ResponseModel& response) const;
    // Always: the league's stored teams (the current league's below 1), as an
    // envelope that says nothing changed.
    std::optional<ResponseModel> fallbackResponse() const;

    // Below 1: no league of its own (the current one for the stored version).
    std::int64_t leagueId = 0;
    std::string leagueToken;
};

} // namespace drovo
