/*
 * Loads a league's teams and keeps them apart from other leagues' teams by carrying the league
 * identifier through version lookup, decoding, storing and fallback. The reply is decoded in two
 * passes because the teams need that identifier, which the JSON envelope decoder is not given.
 */
#include "Core/Network/Services/League/LeagueTeamsService.hpp"

#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_DrovoUpdateCheck.hpp"
#include "Platform/Foundation/JsonError.hpp"

namespace drovo {

LeagueTeamsService LeagueTeamsService::forLeague(const RLM_Drovo* league) {
    // Identifier and token are taken from the same entry, so the request and the filing of its
    // teams name one league.
    if (league) return LeagueTeamsService(league->id(), league->token());
    auto login = RLM_Login::current();
    return LeagueTeamsService(login ? login->id_lega() : 0, "");
}

double LeagueTeamsService::state() const {
    auto stamps = RLM_DrovoUpdateCheck::forLeague(leagueId);
    return stamps ? NetworkPipeline::sendableState(stamps->rose()) : 0;
}

fnd::Result<LeagueTeamsService::ResponseModel> LeagueTeamsService::decodeResponse(std::string_view text) const {
    return decodeTeamList(text, makeDecoder(), leagueId);
}

// Static, with the league as a parameter, so that TeamRemoveSecondCoachService can decode its own
// answer the same way.
fnd::Result<LeagueTeamsService::ResponseModel> LeagueTeamsService::decodeTeamList(std::string_view text,
                                                                                  const fnd::json::ReaderOptions& options,
                                                                                  std::int64_t leagueId) {
    // The envelope first, its payload kept as JSON; then the teams, with the league.
    auto envelope = fnd::json::decode<ResponseWrapper<fnd::Value>>(text, options);
    if (envelope.isFailure()) return envelope.error();
    auto& raw = envelope.value();
    ResponseModel out;
    out.state = raw.state;
    out.success = raw.success;
    out.token = std::move(raw.token);
    out.update = raw.update;
    out.errorMessages = std::move(raw.errorMessages);
    // An absent payload leaves `out.data` empty, which realmObjects() turns into an empty list; a
    // payload that fails to decode fails the whole reply.
    if (raw.data) {
        auto teams = RLM_Fantasquadre::decodeList(*raw.data, leagueId);
        if (teams.isFailure()) return teams.error();
        out.data = std::move(teams).value();
    }
    return out;
}

std::vector<std::shared_ptr<odb::Object>> LeagueTeamsService::realmObjects(const ResponseModel& response) const {
    if (!response.data) return {};
    return {response.data->begin(), response.data->end()};
}

void LeagueTeamsService::storeResponse(const ResponseModel& response) const {
    RLM_DrovoUpdateCheck::storeWithData(leagueId, RLM_DrovoUpdateCheck::Data::rosters, response.state, realmObjects(response));
}

std::optional<LeagueTeamsService::ResponseModel> LeagueTeamsService::fallbackResponse() const {
    // The team query needs a real league, so an identifier below 1 is resolved here: with 0 and a
    // login in league 12, the teams of 12 are read; without a login, those of 0.
    std::int64_t league = leagueId;
    if (league < 1) {
        auto login = RLM_Login::current();
        league = login ? login->id_lega() : 0;
    }
    std::vector<std::shared_ptr<RLM_Fantasquadre>> teams;
    // Copies are handed out, so the reply does not hold the stored objects themselves.
    for (const auto& team : RLM_Fantasquadre::allInLeague(league)) teams.push_back(team->detachedCopy());
    return ResponseModel::notChanged(std::move(teams));
}

} // namespace drovo
