/*
 * Links the league profile request to storage: state() reads the version that storeResponse()
 * handed over with an earlier reply, and fallbackResponse() rebuilds a reply from the stored
 * league.
 */
#include "Core/Network/Services/League/LeagueProfileService.hpp"

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_DrovoUpdateCheck.hpp"

namespace drovo {

double LeagueProfileService::state() const {
    auto stamps = RLM_DrovoUpdateCheck::forLeague(currentLeagueIdentifier);
    return stamps ? NetworkPipeline::sendableState(stamps->profilo()) : 0;
}

std::shared_ptr<odb::Object> LeagueProfileService::realmObject(const ResponseModel& response) const {
    if (!response.data) return nullptr;
    return response.data->league;
}

void LeagueProfileService::storeResponse(const ResponseModel& response) const {
    RLM_DrovoUpdateCheck::storeWithData(currentLeagueIdentifier, RLM_DrovoUpdateCheck::Data::profile, response.state,
                                        {realmObject(response)});
}

std::optional<LeagueProfileService::ResponseModel> LeagueProfileService::fallbackResponse() const {
    // The envelope gets a profile in every case; its league stays null when the realm cannot be
    // had or holds no such league, so readers must test the pointer.
    LeagueProfileResponse profile;
    if (auto realm = RealmManager::shared().realm()) {
        // Identifier 0 takes the current league, while 7 is looked up as the key 7.
        auto stored = currentLeagueIdentifier < 1 ? RLM_Lega::current(realm)
                                                  : realm->object<RLM_Lega>(odb::PropertyValue(currentLeagueIdentifier));
        if (stored) profile.league = stored->detachedCopy();
    }
    return ResponseModel::notChanged(std::move(profile));
}

} // namespace drovo
