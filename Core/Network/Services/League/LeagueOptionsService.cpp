/*
 * Sends the league's stored options version and turns the reply into stored data. The reply's own
 * state becomes the version read by the next state() call, and the stored options stand in when
 * the server reports no change.
 */
#include "Core/Network/Services/League/LeagueOptionsService.hpp"

#include "Core/Persistence/Schemas/Leagues/RLM_DrovoUpdateCheck.hpp"

namespace drovo {

double LeagueOptionsService::state() const {
    auto stamps = RLM_DrovoUpdateCheck::forLeague(currentLeagueIdentifier);
    return stamps ? NetworkPipeline::sendableState(stamps->opzioni()) : 0;
}

std::shared_ptr<odb::Object> LeagueOptionsService::realmObject(const ResponseModel& response) const {
    // Only the optional is tested, so a null pointer inside it is passed on as null.
    if (!response.data) return nullptr;
    return *response.data;
}

void LeagueOptionsService::storeResponse(const ResponseModel& response) const {
    RLM_DrovoUpdateCheck::storeWithData(currentLeagueIdentifier, RLM_DrovoUpdateCheck::Data::options, response.state,
                                        {realmObject(response)});
}

std::optional<LeagueOptionsService::ResponseModel> LeagueOptionsService::fallbackResponse() const {
    auto stored = currentLeagueIdentifier < 1 ? RLM_DrovoOpzioni::current() : RLM_DrovoOpzioni::find(currentLeagueIdentifier);
    // Stays empty when no options are found, so the envelope carries no data instead of a null
    // pointer.
    std::optional<std::shared_ptr<RLM_DrovoOpzioni>> data;
    if (stored) data = stored->detachedCopy();
    return ResponseModel::notChanged(std::move(data));
}

} // namespace drovo
