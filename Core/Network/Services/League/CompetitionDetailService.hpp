#pragma once
// The detail of one competition ("v2_legaCompetizioni/completa"), asked for
// conditionally: the stored detail's `state` goes in "state".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Network/Services/League/CompetitionDetailRequest.hpp"
#include "Core/Persistence/JsonRecordReader.hpp" // stored classes as payloads
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT CompetitionDetailService
    : public DrovoService<CompetitionDetailService, ResponseWrapper<std::shared_ptr<RLM_CompetizioniDettaglio>>> {
public:
    CompetitionDetailService() = default;
    // The competition's identifier also as the query's "id".
    CompetitionDetailService(std::int64_t id, std::string leagueToken)
        : id(id), leagueToken(std::move(leagueToken)), query(CompetitionDetailRequest{id}) {}

    std::string path() const { return "v2_legaCompetizioni/completa"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::string currentLeagueToken() const { return leagueToken; }
    std::optional<CompetitionDetailRequest> queryRequest() const { return query; }
    // `state` of the stored detail with this id; 0 when none is stored.
    double state() const;
    // The reply's detail stamped with the reply's `state`, so the next request
    // sends back the stamp of the copy it holds; none without a payload.
    std::shared_ptr<odb::Object> realmObject(const ResponseModel& response) const;

    std::int64_t id = 0;
    std::string leagueToken;
    std::optional<CompetitionDetailRequest> query;
};

} // namespace drovo
