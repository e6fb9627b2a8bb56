#pragma once
// The current league: its profile, its participants and joining another, as
// the shell and other features open them.
#include <memory>
#include <string>

#include "CoreExport.hpp"

namespace ui {
class NavigationController;
class ViewController;
} // namespace ui

namespace drovo {

// Where the user comes from when joining a league starts.
enum class JoinLeagueOrigin { login, sideMenu, register_ };

// The current league's profile.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeLeagueProfileScreen();
// The current league's participants.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeParticipantsScreen();
// Joining another league.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeJoinLeagueScreen();

// Starts joining a league on the root (a navigation controller): replaces
// the stack after login or registration, pushed from the side menu.
CORE_EXPORT void startJoinLeague(const std::shared_ptr<ui::ViewController>& root, JoinLeagueOrigin origin);

// Entering a league with the invitation's code, outside any flow.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeEnterLeagueScreen(const std::string& invitationCode);

} // namespace drovo
