/*
 * Turns routes into transitions between screens. The main route pushes the line-ups screen, whose
 * view model receives this coordinator's router and can trigger further routes; player and news
 * open detail screens. A route that cannot be served yields Transition::none(), so the current
 * screen stays.
 */
#include "Core/Scenes/ProbableLineups/ProbableLineupsCoordinator.hpp"

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/Players/Players.hpp"
#include "Core/Scenes/ProbableLineups/News/ProbableLineupsNewsController.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsController.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsViewModel.hpp"

namespace drovo {

ProbableLineupsCoordinator::ProbableLineupsCoordinator(const std::shared_ptr<ui::ViewController>& root,
                                                       std::optional<ProbableLineupsRoute> initialRoute)
    : ui::OpenersStackCoordinator<ProbableLineupsRoute>(root, std::move(initialRoute)) {}

ui::Transition ProbableLineupsCoordinator::prepareTransition(ProbableLineupsRoute route) {
    using K = ProbableLineupsRoute::Kind;
    switch (route.kind) {
    case K::player: {
        auto realm = RealmManager::shared().realm();
        if (!realm) return ui::Transition::none();
        auto stored = realm->object<RLM_Calciatori>(route.playerId);
        // The detail screen is given a frozen copy, not the live database object. An unknown
        // playerId leaves it null, and nothing is pushed.
        auto frozen = stored ? stored->frozenCopy() : nullptr;
        if (!frozen) return ui::Transition::none();
        return ui::Transition::push(makePlayerDetailScreen(*frozen));
    }
    case K::team: return ui::Transition::none();
    case K::news:
        // News is built from the model carried by the route, so a route without one opens nothing.
        if (!route.model) return ui::Transition::none();
        return ui::Transition::present(
            std::make_shared<ProbableLineupsNewsController>(ProbableLineupsNewsViewModel(*route.model)));
    case K::main: break;
    }
    return ui::Transition::push(ProbableLineupsController::make(ProbableLineupsViewModel::make(strongRouter())));
}

void openProbableLineups(const std::shared_ptr<ui::ViewController>& navigation) {
    if (!navigation) return;
    // The temporary pointer ends with this statement; afterwards the coordinator lives only as
    // long as something set up by the transition holds it.
    std::make_shared<ProbableLineupsCoordinator>(navigation)->trigger(ProbableLineupsRoute::main());
}

} // namespace drovo
