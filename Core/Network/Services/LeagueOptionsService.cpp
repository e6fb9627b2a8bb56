/*
 * Reads the league's stored stamps on each call and yields their `opzioni`, or 0 without stamps.
 */
#include "Core/Network/Services/LeagueOptionsService.hpp"

#include "Core/Persistence/RLM_DrovoUpdateCheck.hpp"

namespace drovo {

double LeagueOptionsService::state() const {
    auto stamps = RLM_DrovoUpdateCheck::forLeague(currentLeagueIdentifier);
    return stamps ? NetworkPipeline::sendableState(stamps->opzioni()) : 0;
}

} // namespace drovo
