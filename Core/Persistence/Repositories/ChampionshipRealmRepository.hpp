#pragma once
// Championships and clubs read from the object database; no state of their own.
#include "Core/Persistence/Repositories/ChampionshipRepository.hpp"
#include "CoreExport.hpp"

namespace drovo {

class RLM_Squadre;

class CORE_EXPORT ChampionshipRealmRepository final : public ChampionshipRepository {
public:
    std::vector<Championship> getChampionships() const override;
    std::optional<Championship> championship(std::int64_t id) const override;
};

class CORE_EXPORT ChampionshipTeamRepositoryRealmRepository final : public ChampionshipTeamRepository {
public:
    std::vector<ChampionshipTeam> getTeams() const override;
    std::optional<ChampionshipTeam> team(std::int64_t id) const override;
};

// The club value of a stored club.
CORE_EXPORT ChampionshipTeam makeChampionshipTeam(const RLM_Squadre& realmObject);

} // namespace drovo
