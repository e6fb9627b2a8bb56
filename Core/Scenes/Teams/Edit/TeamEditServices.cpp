/*
 * Ties the second coach's invitation to one league, decodes the reply's teams under that league's
 * id and hands them on for storage.
 */
#include "Core/Scenes/Teams/Edit/TeamEditServices.hpp"

#include "Core/Network/Services/League/LeagueTeamsService.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"

namespace drovo {

TeamAddSecondCoachService TeamAddSecondCoachService::forCurrentLeague(TeamAddSecondCoachRequest body) {
    auto login = RLM_Login::current();
    // The id is copied here, so a change of login while the request runs does not refile the
    // reply.
    return TeamAddSecondCoachService(std::move(body), login ? login->id_lega() : 0);
}

fnd::Result<TeamAddSecondCoachService::ResponseModel> TeamAddSecondCoachService::decodeResponse(std::string_view text) const {
    return LeagueTeamsService::decodeTeamList(text, makeDecoder(), leagueId);
}

std::vector<std::shared_ptr<odb::Object>> TeamAddSecondCoachService::realmObjects(const ResponseModel& response) const {
    if (!response.data) return {};
    return {response.data->begin(), response.data->end()};
}

} // namespace drovo
