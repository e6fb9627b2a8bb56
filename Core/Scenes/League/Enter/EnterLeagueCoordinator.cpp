/*
 * Turns each enter-league route into a navigation step on the root it was given.
 */
#include "Core/Scenes/League/Enter/EnterLeagueCoordinator.hpp"

#include "Core/Scenes/League/Enter/EnterLeagueController.hpp"
#include "Core/Scenes/Teams/Teams.hpp"

namespace drovo {

EnterLeagueCoordinator::EnterLeagueCoordinator(std::shared_ptr<ui::ViewController> root,
                                               std::optional<EnterLeagueRoute> initialRoute)
    : ui::OpenersStackCoordinator<EnterLeagueRoute>(root, std::move(initialRoute)) {}

ui::Transition EnterLeagueCoordinator::prepareTransition(EnterLeagueRoute route) {
    switch (route.kind) {
    case EnterLeagueRoute::Kind::main:
        // The screen gets this flow's own router, so routes its pages trigger come back to this
        // method.
        return ui::Transition::push(std::make_shared<EnterLeagueController>(strongRouter(), route.inviteCode));
    case EnterLeagueRoute::Kind::createTeam: {
        // Team creation is started directly on the root controller, so no transition is left to
        // perform and none is returned.
        startCreateTeam(rootViewController(), false);
        return ui::Transition::none();
    }
    }
    return ui::Transition::none();
}

} // namespace drovo
