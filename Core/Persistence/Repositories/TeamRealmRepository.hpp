#pragma once
// Teams read from the object database at each call, on the caller's thread,
// through a frozen copy; no state of its own.
#include "Core/Persistence/Repositories/TeamRepository.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT TeamRealmRepository final : public TeamRepository {
public:
    std::optional<Team> currentTeam() const override;
    std::optional<Team> team(std::int64_t id) const override;
};

} // namespace drovo
