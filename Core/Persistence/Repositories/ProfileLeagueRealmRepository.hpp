#pragma once
// The user's leagues read from the stored user profile. No state of its own.
#include "Core/Persistence/Repositories/ProfileLeagueRepository.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT ProfileLeagueRealmRepository : public ProfileLeagueRepository {
public:
    // The logo address is the configured league-logo base followed by the logo's name.
    std::vector<ProfileLeague> leagues(bool includeHidden) const override;
};

} // namespace drovo
