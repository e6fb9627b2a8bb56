#pragma once
// Which stored classes are emptied wholesale, and by whom. Each caller names
// exactly the classes it clears and empties them with RealmManager::deleteAll,
// one write each, in the order given here.
#include <string>
#include <vector>

#include "CoreExport.hpp"

namespace drovo {

// The league reset (new season, league change, logout): the league's teams,
// list entry, options and their groups, profile, data versions, competitions,
// calendars, stored responses, battle royale, won-match views and timers.
CORE_EXPORT const std::vector<std::string>& leagueResetClassNames();
// The reset's deep option clears these as well, after the others: opponent
// alerts, match-detail favourites and followed smart auctions. A class whose
// feature is not part of the build is not in the schema and clears nothing.
CORE_EXPORT const std::vector<std::string>& leagueResetDeepClassNames();
// The logout: the login and the stored user.
CORE_EXPORT const std::vector<std::string>& logoutClassNames();

} // namespace drovo
