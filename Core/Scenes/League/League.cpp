#include "Core/Scenes/League/League.hpp"

#include "Core/Persistence/RLM_Lega.hpp"
#include "Core/Scenes/League/EnterLeagueController.hpp"
#include "Core/Scenes/League/JoinLeagueController.hpp"
#include "Core/Scenes/League/JoinLeagueViewModel.hpp"
#include "Core/Scenes/League/LeagueProfileController.hpp"
#include "Core/Scenes/League/LeagueProfileViewModel.hpp"
#include "Core/Scenes/League/ParticipantsController.hpp"

namespace drovo {

std::shared_ptr<ui::ViewController> makeLeagueProfileScreen() {
    return std::make_shared<LeagueProfileController>(std::make_shared<LeagueProfileViewModel>(RLM_Lega::current()));
}

std::shared_ptr<ui::ViewController> makeParticipantsScreen() { return std::make_shared<ParticipantsController>(); }

std::shared_ptr<ui::ViewController> makeJoinLeagueScreen() {
    return std::make_shared<JoinLeagueController>(std::make_shared<JoinLeagueViewModel>());
}

std::shared_ptr<ui::ViewController> makeEnterLeagueScreen(const std::string& invitationCode) {
    return std::make_shared<EnterLeagueController>(std::nullopt, invitationCode);
}

} // namespace drovo
