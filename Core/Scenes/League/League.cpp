/*
 * Builds the league screens behind plain ui::ViewController pointers, so callers need not know the
 * concrete controllers or their view models.
 */
#include "Core/Scenes/League/League.hpp"

#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Scenes/League/Enter/EnterLeagueController.hpp"
#include "Core/Scenes/League/Join/JoinLeagueController.hpp"
#include "Core/Scenes/League/Join/JoinLeagueViewModel.hpp"
#include "Core/Scenes/League/Profile/LeagueProfileController.hpp"
#include "Core/Scenes/League/Profile/LeagueProfileViewModel.hpp"
#include "Core/Scenes/League/Profile/ParticipantsController.hpp"

namespace drovo {

std::shared_ptr<ui::ViewController> makeLeagueProfileScreen() {
    // The current league is read at the call and handed to the view model; build the screen only
    // once the wanted league is current.
    return std::make_shared<LeagueProfileController>(std::make_shared<LeagueProfileViewModel>(RLM_Lega::current()));
}

std::shared_ptr<ui::ViewController> makeParticipantsScreen() { return std::make_shared<ParticipantsController>(); }

std::shared_ptr<ui::ViewController> makeJoinLeagueScreen() {
    return std::make_shared<JoinLeagueController>(std::make_shared<JoinLeagueViewModel>());
}

std::shared_ptr<ui::ViewController> makeEnterLeagueScreen(const std::string& invitationCode) {
    // Only the code is passed on; the first argument stays empty here.
    return std::make_shared<EnterLeagueController>(std::nullopt, invitationCode);
}

} // namespace drovo
