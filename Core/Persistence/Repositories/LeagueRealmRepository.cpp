/*
 * Finds a stored league profile from the login, from a competition or from the league's own
 * identifier, and converts it with league(). Any missing link on the way gives none.
 */
#include "Core/Persistence/Repositories/LeagueRealmRepository.hpp"

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"

namespace drovo {

std::optional<League> LeagueRealmRepository::currentLeague() const {
    auto profile = RLM_Lega::current();
    if (!profile) return std::nullopt;
    return profile->league();
}

std::optional<League> LeagueRealmRepository::league(std::int64_t forCompetitionId) const {
    auto realm = RealmManager::shared().realm();
    if (!realm) return std::nullopt;
    auto competition = realm->object<RLM_Competizioni>(forCompetitionId);
    if (!competition) return std::nullopt;
    // The competition supplies the key of the profile: a competition with id_lega 5 leads to
    // profile 5. Both reads use the same handle.
    auto profile = realm->object<RLM_Lega>(competition->id_lega());
    if (!profile) return std::nullopt;
    return profile->league();
}

std::optional<League> LeagueRealmRepository::storedLeague(std::int64_t leagueId) const {
    auto realm = RealmManager::shared().realm();
    if (!realm) return std::nullopt;
    auto profile = realm->object<RLM_Lega>(leagueId);
    if (!profile) return std::nullopt;
    return profile->league();
}

} // namespace drovo
