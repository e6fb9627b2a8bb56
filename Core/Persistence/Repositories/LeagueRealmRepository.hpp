#pragma once
// The stored leagues' profiles (RLM_Lega) as values; no state of its own.
#include "Core/Persistence/Repositories/LeagueRepository.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT LeagueRealmRepository final : public LeagueRepository {
public:
    std::optional<League> currentLeague() const override;
    std::optional<League> league(std::int64_t forCompetitionId) const override;
    std::optional<League> storedLeague(std::int64_t leagueId) const override;
};

} // namespace drovo
