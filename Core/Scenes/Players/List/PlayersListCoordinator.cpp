/*
 * Turns a route into a transition: a stored player's card or a new list is pushed, and a popup is
 * presented. Each list gets its own use cases, filter view model and view model, wired to this
 * coordinator's router so that they can send further routes back here. A route whose data cannot
 * be found gives an empty transition.
 */
#include "Core/Scenes/Players/List/PlayersListCoordinator.hpp"

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/Players/List/PlayersListController.hpp"
#include "Core/Scenes/Players/List/PlayersListDIContainer.hpp"
#include "Core/Scenes/Players/List/PlayersListViewModel.hpp"
#include "Core/Scenes/Players/PlayerDetailController.hpp"
#include "Core/Scenes/Players/PlayerDetailViewModel.hpp"
#include "Core/View/Components/Popups/GenericStyleablePopupController.hpp"

namespace drovo {

PlayersListCoordinator::PlayersListCoordinator(std::shared_ptr<ui::ViewController> rootViewController,
                                               std::shared_ptr<PlayersListDIContainer> container)
    : ui::OpenersStackCoordinator<PlayersListRoute>(rootViewController), diContainer(std::move(container)) {}

ui::Transition PlayersListCoordinator::prepareTransition(PlayersListRoute route) {
    using K = PlayersListRoute::Kind;
    switch (route.kind) {
    case K::playerDetail: {
        auto realm = RealmManager::shared().realm();
        if (!realm) return ui::Transition::none();
        auto stored = realm->object<RLM_Calciatori>(route.playerId);
        // An unknown id leaves the copy null, so the dereference below is reached only with a
        // player in hand.
        auto frozen = stored ? stored->frozenCopy() : nullptr;
        if (!frozen) return ui::Transition::none();
        return ui::Transition::push(std::make_shared<PlayerDetailController>(std::make_shared<PlayerDetailViewModel>(*frozen)));
    }
    case K::popup:
        if (!route.popupViewModel) return ui::Transition::none();
        return ui::Transition::present(std::make_shared<GenericStyleablePopupController>(route.popupViewModel));
    case K::all:
    case K::released: {
        // Both lists are built the same way; the type alone tells them apart, and it must reach
        // the filter bar and the view model alike.
        const auto type = route.kind == K::all ? PlayersListType::all : PlayersListType::released;
        auto useCases = diContainer->makePlayersListUseCases(strongRouter());
        auto filterViewModel = diContainer->makeFilterViewModel(type);
        auto viewModel =
            std::make_shared<PlayersListViewModel>(type, std::move(useCases), std::move(filterViewModel), strongRouter());
        return ui::Transition::push(std::make_shared<PlayersListController>(std::move(viewModel)));
    }
    }
    // Reached only by a kind outside the enum, since every case above returns.
    return ui::Transition::none();
}

} // namespace drovo
