#pragma once
// The user's leagues as the match detail reads them.
#include <vector>

#include "Core/Model/League/ProfileLeague.hpp"

namespace drovo {

class ProfileLeagueRepository {
public:
    virtual ~ProfileLeagueRepository() = default;
    // The current user's leagues in list order, hidden ones only when asked.
    virtual std::vector<ProfileLeague> leagues(bool includeHidden) const = 0;
};

} // namespace drovo
