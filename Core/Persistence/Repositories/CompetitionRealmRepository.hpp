#pragma once
// Competitions read from the object database; no state of its own.
#include "Core/Persistence/Repositories/CompetitionRepository.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT CompetitionRealmRepository final : public CompetitionRepository {
public:
    std::optional<Competition> competition(std::int64_t id) const override;
    std::vector<Competition> competitions(CompetitionStatus status) const override;
    std::vector<Competition> competitions(std::int64_t leagueId) const override;
};

} // namespace drovo
