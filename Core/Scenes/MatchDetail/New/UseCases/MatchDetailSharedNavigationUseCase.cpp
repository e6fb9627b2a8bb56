/*
 * Maps an action to a route in a static function without side effects and then triggers that
 * route, if there is one, on the held router. The mapping can therefore be used without a router.
 * The model may be null: it is passed on as it is, except where a case reads from it.
 */
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailSharedNavigationUseCase.hpp"

#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"

namespace drovo {

std::optional<MatchDetailRoute> MatchDetailSharedNavigationUseCase::route(
    const MatchDetailSharedActions& action, const std::shared_ptr<MatchDetailStaticModel>& staticModel,
    const rx::PublishRelay<MatchDetailSharedActions>& actionsRelay) {
    using K = MatchDetailSharedActions::Kind;
    switch (action.kind) {
    case K::share: return MatchDetailRoute::share(action.data, action.isField);
    case K::goToSimulator: return MatchDetailRoute::simulator(staticModel, action.response);
    case K::tapPlayer: return MatchDetailRoute::playerDetail(action.playerId);
    case K::showMatchSelector: return MatchDetailRoute::matchSelection(staticModel, actionsRelay);
    case K::back: return MatchDetailRoute::of(MatchDetailRoute::Kind::back);
    // A null model gives the legend for a match that is not live.
    case K::showLegend: return MatchDetailRoute::legend(staticModel && staticModel->isLive);
    case K::goToLive: {
        // Going live needs the match's identifier, so without a model there is no route.
        if (!staticModel) return std::nullopt;
        MatchDetailMatchIdentifier identifier{staticModel->match.primaryIdentifier, std::nullopt};
        // Only a battle royale opened for one team keeps that team.
        if (staticModel->battleRoyaleState.kind == MatchDetailBattleRoyalState::Kind::battleRoyaleContainer)
            identifier.battleRoyaleTeamId = staticModel->battleRoyaleState.teamId;
        return MatchDetailRoute::main(std::move(identifier), true);
    }
    case K::goToPenaltiesDetail: return MatchDetailRoute::penaltiesDetail(staticModel);
    case K::changeMatch:
    case K::shareTapped:
    case K::setCompactMode:
    case K::simulatorTapped:
    case K::showToast:
    case K::showPopup:
    case K::simulate:
    case K::goToLiveTapped:
    case K::opponentNotificationTapped:
    case K::retry: return std::nullopt;
    }
    // The switch names its kinds without a default, so a compiler can warn when a new kind is not
    // handled; this return covers a value outside the enumeration.
    return std::nullopt;
}

void MatchDetailSharedNavigationUseCase::execute(const MatchDetailSharedActions& action,
                                                 const std::shared_ptr<MatchDetailStaticModel>& staticModel,
                                                 const rx::PublishRelay<MatchDetailSharedActions>& actionsRelay) {
    if (auto next = route(action, staticModel, actionsRelay)) router_.trigger(std::move(*next));
}

} // namespace drovo
