/*
 * Requests a league's teams with its stored version and decodes them for that same league. The
 * identifier set when the service value is made serves both steps, so it must not change between
 * sending and decoding.
 */
#include "Core/Network/Services/LeagueTeamsService.hpp"

#include "Core/Persistence/RLM_Drovo.hpp"
#include "Core/Persistence/RLM_DrovoUpdateCheck.hpp"
#include "Core/Persistence/RLM_Login.hpp"
#include "Platform/Foundation/JsonError.hpp"

namespace drovo {

LeagueTeamsService LeagueTeamsService::forLeague(const RLM_Drovo* league) {
    if (league) return LeagueTeamsService(league->id(), league->token());
    auto login = RLM_Login::current();
    return LeagueTeamsService(login ? login->id_lega() : 0, "");
}

double LeagueTeamsService::state() const {
    auto stamps = RLM_DrovoUpdateCheck::forLeague(leagueId);
    return stamps ? NetworkPipeline::sendableState(stamps->rose()) : 0;
}

fnd::Result<LeagueTeamsService::ResponseModel> LeagueTeamsService::decodeResponse(std::string_view text) const {
    // The envelope first, its payload kept as JSON; then the teams, with the league.
    auto envelope = fnd::json::decode<ResponseWrapper<fnd::Value>>(text, makeDecoder());
    if (envelope.isFailure()) return envelope.error();
    auto& raw = envelope.value();
    // The envelope fields are copied one by one because the raw and final envelopes differ in
    // payload type; a field added to the wrapper must be added here too.
    ResponseModel out;
    out.state = raw.state;
    out.success = raw.success;
    out.token = std::move(raw.token);
    out.update = raw.update;
    out.errorMessages = std::move(raw.errorMessages);
    if (raw.data) {
        auto teams = RLM_Fantasquadre::decodeList(*raw.data, leagueId);
        // One failed team list rejects the reply, envelope included.
        if (teams.isFailure()) return teams.error();
        out.data = std::move(teams).value();
    }
    return out;
}

} // namespace drovo
