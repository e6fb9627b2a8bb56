/*
 * Builds the request for the current login's league, decodes the reply with the team list's own
 * decoder, and turns the decoded teams into objects for the store.
 */
#include "Core/Network/Services/TeamAddSecondCoachService.hpp"

#include "Core/Network/Services/LeagueTeamsService.hpp"
#include "Core/Persistence/RLM_Login.hpp"

namespace drovo {

TeamAddSecondCoachService TeamAddSecondCoachService::forCurrentLeague() {
    auto login = RLM_Login::current();
    // Without a login the league is 0, which also reaches the decoder.
    return TeamAddSecondCoachService(login ? login->id_lega() : 0);
}

fnd::Result<TeamAddSecondCoachService::ResponseModel> TeamAddSecondCoachService::decodeResponse(
    std::string_view text) const {
    return LeagueTeamsService::decodeTeamList(text, makeDecoder(), leagueId);
}

std::vector<std::shared_ptr<odb::Object>> TeamAddSecondCoachService::realmObjects(const ResponseModel& response) const {
    if (!response.data) return {};
    return {response.data->begin(), response.data->end()};
}

} // namespace drovo
