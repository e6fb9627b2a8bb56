#pragma once
// The day-by-day results of a battle-royale competition
// ("v2_LegaCompetizioni/VNP"), asked for conditionally: the stored results'
// `state` goes in "state".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Network/Services/League/CompetitionBattleRoyaleRequest.hpp"
#include "Core/Persistence/JsonRecordReader.hpp" // stored classes as payloads
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_BattleRoyale_Giornata.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT CompetitionBattleRoyaleService
    : public DrovoService<CompetitionBattleRoyaleService,
                          ResponseWrapper<std::vector<std::shared_ptr<RLM_Competizioni_BattleRoyale_Giornata>>>> {
public:
    CompetitionBattleRoyaleService() = default;
    // The competition's identifier also as the query's "id".
    CompetitionBattleRoyaleService(std::int64_t competitionId, std::string leagueToken)
        : competitionId(competitionId),
          leagueToken(std::move(leagueToken)),
          query(CompetitionBattleRoyaleRequest{competitionId}) {}

    std::string path() const { return "v2_LegaCompetizioni/VNP"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::string currentLeagueToken() const { return leagueToken; }
    std::optional<CompetitionBattleRoyaleRequest> queryRequest() const { return query; }
    // `state` of the stored results of this competition; 0 when none are stored.
    double state() const;
    // A new record of this competition with the reply's `state` and its days
    // in order; it replaces the stored one whole. None without a payload.
    std::shared_ptr<odb::Object> realmObject(const ResponseModel& response) const;

    std::int64_t competitionId = 0;
    std::string leagueToken;
    std::optional<CompetitionBattleRoyaleRequest> query;
};

} // namespace drovo
