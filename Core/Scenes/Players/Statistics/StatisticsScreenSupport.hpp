#pragma once
// What the league statistics screens share: the stored context they start
// from, the team picker's items and the error toast of a failed request.
#include <memory>
#include <string>
#include <vector>

#include "Core/View/Components/Forms/DropdownItem.hpp"

namespace fnd {
class Error;
}
namespace ui {
class View;
}

namespace drovo {

class RLM_Competizioni;
class RLM_Fantasquadre;

// The name of the current league's entry, "" without one.
CORE_EXPORT std::string statisticsLeagueName();
// The stored login's team, none without it.
CORE_EXPORT std::shared_ptr<RLM_Fantasquadre> statisticsUserTeam();
// The current league's option that hides rosters (false without options).
CORE_EXPORT bool statisticsHiddenRosters();
// The stored teams of a competition's entries, by name (none without a database).
CORE_EXPORT std::vector<std::shared_ptr<RLM_Fantasquadre>> statisticsCompetitionTeams(const RLM_Competizioni& competition);
// Title: the name; identifier: the id as decimal text.
CORE_EXPORT std::vector<DropdownItemPtr> statisticsTeamItems(const std::vector<std::shared_ptr<RLM_Fantasquadre>>& teams);
// The stored team a picked item names, none when it names none.
CORE_EXPORT std::shared_ptr<RLM_Fantasquadre> statisticsPickedTeam(const DropdownItemPtr& item);
// The error toast of a failed request: the description of a URL-loading
// error, else the domain (where the server's message travels).
CORE_EXPORT void statisticsShowError(const fnd::Error& error);
// The error toast of the hidden-rosters warning.
CORE_EXPORT void statisticsShowHiddenRostersWarning();
// The screens' parts are placed for a bar that ends at `placedTop`: moves them
// all to where the bar ends now (the root's safe-area top), the ones that
// stretch to the bottom shortened by as much; answers the new top.
CORE_EXPORT double statisticsKeepUnderTheBar(ui::View& root, double placedTop);

} // namespace drovo
