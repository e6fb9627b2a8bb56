/*
 * Reads the league's stored stamps on each call and yields their `profilo`, or 0 without stamps.
 */
#include "Core/Network/Services/LeagueProfileService.hpp"

#include "Core/Persistence/RLM_DrovoUpdateCheck.hpp"

namespace drovo {

double LeagueProfileService::state() const {
    auto stamps = RLM_DrovoUpdateCheck::forLeague(currentLeagueIdentifier);
    return stamps ? NetworkPipeline::sendableState(stamps->profilo()) : 0;
}

} // namespace drovo
