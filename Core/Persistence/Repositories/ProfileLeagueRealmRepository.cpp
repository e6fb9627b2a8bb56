/*
 * Turns the current user's stored league entries into `ProfileLeague` values, one for one and in
 * the order the query gives them.
 */
#include "Core/Persistence/Repositories/ProfileLeagueRealmRepository.hpp"

#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"

namespace drovo {

std::vector<ProfileLeague> ProfileLeagueRealmRepository::leagues(bool includeHidden) const {
    const auto base = ConfigurationValues::shared().string(ConfigurationKey::leagueLogoBaseUrl);
    std::vector<ProfileLeague> out;
    for (const auto& entry : RLM_Utenti::currentUserLeagues(includeHidden)) {
        // Plain concatenation: no separator is added between base and logo name, so the configured
        // base must already end with one.
        out.push_back(ProfileLeague{entry->id(), entry->nome(), base + entry->logo(), entry->visibile(), entry->leagueKind()});
    }
    return out;
}

} // namespace drovo
