#pragma once
// The league's teams: the list, the credits and the shirt editor, as the shell
// and other features open them.
#include <cstdint>
#include <memory>

#include "Core/Scenes/Teams/ShirtShopLink.hpp"
#include "Core/Scenes/Teams/TeamsResources.hpp"
#include "CoreExport.hpp"

namespace ui {
class NavigationController;
class ViewController;
} // namespace ui

namespace drovo {

class RLM_Fantasquadre;
class RLM_Fantasquadre_Meta;
class WarningControllerDelegate;

// The teams tab's root screen.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeTeamListScreen();
// The credits of the league's teams.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeCreditsScreen();
// The logo editor over a logo composition, saved as the league's logo.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeLeagueLogoEditorScreen(const RLM_Fantasquadre_Meta& composition);
// The shirt editor for the team (a copy apart from the database, or none).
CORE_EXPORT std::shared_ptr<ui::ViewController> makeEditTeamShirtScreen(std::shared_ptr<RLM_Fantasquadre> team);
// The notice that the team's sponsor shirt is still to be made, which opens the
// shirt editor; the delegate hears it close.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeSponsorWarningScreen(std::shared_ptr<RLM_Fantasquadre> team,
                                                                         std::weak_ptr<WarningControllerDelegate> delegate);

// The editor of the team's name and logo; none when the team cannot be edited.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeEditMyTeamScreen(std::shared_ptr<RLM_Fantasquadre> team);
// Starts the team's creation on the root (a navigation controller), pushed;
// completing an existing team when asked.
CORE_EXPORT void startCreateTeam(const std::shared_ptr<ui::ViewController>& root, bool completing);

// The standings' way in: pushes the detail of the stored team with that
// identifier on the screen's stack; nothing without the database, the team
// or a stack.
CORE_EXPORT bool showTeamDetail(ui::ViewController& from, std::int64_t teamId);

} // namespace drovo
