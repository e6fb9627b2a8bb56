/*
 * Reads the answer to the removal with the team-list decoder of LeagueTeamsService, so both
 * requests file their teams alike. The league is read from the login when the service value is
 * made, and a login change before the reply does not alter it.
 */
#include "Core/Network/Services/League/TeamRemoveSecondCoachService.hpp"

#include "Core/Network/Services/League/LeagueTeamsService.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"

namespace drovo {

TeamRemoveSecondCoachService TeamRemoveSecondCoachService::forCurrentLeague() {
    auto login = RLM_Login::current();
    return TeamRemoveSecondCoachService(login ? login->id_lega() : 0);
}

fnd::Result<TeamRemoveSecondCoachService::ResponseModel> TeamRemoveSecondCoachService::decodeResponse(
    std::string_view text) const {
    return LeagueTeamsService::decodeTeamList(text, makeDecoder(), leagueId);
}

std::vector<std::shared_ptr<odb::Object>> TeamRemoveSecondCoachService::realmObjects(const ResponseModel& response) const {
    if (!response.data) return {};
    return {response.data->begin(), response.data->end()};
}

} // namespace drovo
