#pragma once
// Removes the second coach of the user's team in the current league
// ("v1_legaSquadra/eliminaAllenatoreInSeconda", DELETE; the league travels
// in the headers). The answer is the league's teams, stored when new, so the
// screens observing the team see its coach list change. It changes data on the
// server: no stored "state" is sent and the reply is never kept by URL.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Persistence/JsonRecordReader.hpp" // stored classes as payloads
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT TeamRemoveSecondCoachService
    : public DrovoService<TeamRemoveSecondCoachService, ResponseWrapper<std::vector<std::shared_ptr<RLM_Fantasquadre>>>> {
public:
    TeamRemoveSecondCoachService() = default;
    explicit TeamRemoveSecondCoachService(std::int64_t leagueId) : leagueId(leagueId) {}
    // For the stored login's league (0 without a login), the one the headers name.
    static TeamRemoveSecondCoachService forCurrentLeague();

    std::string path() const { return "v1_legaSquadra/eliminaAllenatoreInSeconda"; }
    http::HTTPMethod method() const { return http::HTTPMethod::delete_; }
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }
    // The envelope, its teams filed under this service's league.
    fnd::Result<ResponseModel> decodeResponse(std::string_view text) const;
    // The teams of a new reply (none when the list is absent).
    std::vector<std::shared_ptr<odb::Object>> realmObjects(const ResponseModel& response) const;

    // The league the answered teams belong to (0 or less: none).
    std::int64_t leagueId = 0;
};

} // namespace drovo
