/*
 * Turns the shared services and the kind's policy into view models, controllers and the
 * transitions that show them. The methods are const and keep nothing between calls: list and
 * picker models receive the policy's item stream, while the roster rules and the detail page read
 * the current item once, when they are built. A transition method whose required input is missing
 * answers with the empty transition, so a coordinator can return its result without checking
 * first.
 */
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindFlow.hpp"

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCoordinator.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailController.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/MyRoster/MarketsPlayMyRoster.hpp"
#include "Core/Scenes/Markets/Play/MyRoster/MarketsPlayMyRosterController.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/Rules/MarketsPlayRosterRules.hpp"
#include "Core/Scenes/Markets/Play/Roster/Rules/MarketsPlayRosterRulesController.hpp"
#include "Core/Scenes/Markets/Play/Roster/Rules/MarketsPlayRosterRulesViewModel.hpp"
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabBarController.hpp"
#include "Core/View/Components/Popups/GenericStyleablePopupController.hpp"
#include "Platform/UI/TabBarController.hpp"

namespace drovo {

bool MarketsPlayKindFlow::isVelandra() const { return leagueType() == LeagueType::velandra; }

// Falls back to classic when the flow was built without a league repository, which also makes
// isVelandra() false.
LeagueType MarketsPlayKindFlow::leagueType() const {
    return services.leagueRepository ? services.leagueRepository->leagueType() : LeagueType::classic;
}

// Two gaps lead to the policy's type: a policy with no currentItem function, and a function that
// returns null. For example, a held item of another type than policy.type wins, but a null one
// yields policy.type.
MarketsType MarketsPlayKindFlow::itemType() const {
    auto item = policy.currentItem ? policy.currentItem() : nullptr;
    return item ? item->type : policy.type;
}

std::shared_ptr<ui::ViewController> MarketsPlayKindFlow::main(std::shared_ptr<ui::TabBarController> tabs) const {
    // On a phone the tab bar itself is pushed; otherwise the container takes ownership of it.
    if (marketsPlayIsPhone()) return tabs;
    return std::make_shared<MarketsPlayTabletContainerController>(std::move(tabs));
}

ui::Transition MarketsPlayKindFlow::popup(const std::shared_ptr<PopupViewModel>& model) const {
    if (!model) return ui::Transition::none();
    return ui::Transition::present(std::make_shared<GenericStyleablePopupController>(model));
}

ui::Transition MarketsPlayKindFlow::rosterRules(const std::optional<MarketsPlayRosterInfo>& info,
                                                const std::optional<MarketsPlayRosterOptions>& options) const {
    if (!info) return ui::Transition::none();
    // The item's own options take precedence over the route's, even when the route carries some.
    // With itemRosterOptions set, shown always has a value, so the check below can only stop a
    // kind that relies on the route.
    std::optional<MarketsPlayRosterOptions> shown = policy.itemRosterOptions ? policy.itemRosterOptions() : options;
    if (!shown) return ui::Transition::none();
    MarketsPlayRosterRulesUseCases useCases{
        std::make_shared<MarketsPlayRosterRulesGetSectionsUseCase>(services.leagueRepository)};
    auto model = std::make_shared<MarketsPlayRosterRulesViewModel>(useCases, *info, *shown, itemType());
    return ui::Transition::present(std::make_shared<MarketsPlayRosterRulesController>(model));
}

// Only the roster info is required. Unlike in rosterRules, absent under options don't stop the
// screen: they are handed to the model as they are.
ui::Transition MarketsPlayKindFlow::myRoster(const std::optional<MarketsPlayRosterInfo>& info,
                                             const std::optional<MarketsPlayRosterUnderOptions>& underOptions) const {
    if (!info) return ui::Transition::none();
    auto under = policy.itemRosterOptions ? policy.itemRosterOptions().underOptions : underOptions;
    auto model = std::make_shared<MarketsPlayMyRosterViewModel>(policy.type, *info, services.playersRepository, isVelandra(),
                                                                std::move(under));
    return adaptiveNavigationTransition(std::make_shared<MarketsPlayMyRosterController>(model));
}

ui::Transition MarketsPlayKindFlow::rules() const {
    // Calling an empty std::function throws bad_function_call, so a kind without a rules screen
    // has to be caught here.
    if (!policy.makeRules) return ui::Transition::none();
    return adaptiveNavigationTransition(policy.makeRules());
}

std::shared_ptr<MarketsPlayReleasePlayersViewModel> MarketsPlayKindFlow::makeReleasePicker(
    std::shared_ptr<MarketsPlayReleasePlayersRouter> router,
    std::shared_ptr<const MarketsPlayReleasePlayersRepository> repository) const {
    // The first two repositories are shared with the flow, while the release repository comes from
    // the caller, since the request differs by kind.
    MarketsPlayReleasePlayersUseCases useCases{services.playersRepository, services.rosterRepository, std::move(repository)};
    return std::make_shared<MarketsPlayReleasePlayersViewModel>(policy.items, services.leagueRepository, services.userRepository,
                                                                std::move(router), std::move(useCases),
                                                                std::make_shared<MarketsPlayRefreshFantaTeamsUseCase>());
}

// The item stream is passed rather than a snapshot, but the league type is read once here, so a
// list keeps the league it was built with.
std::shared_ptr<MarketsPlayMovementsListViewModel> MarketsPlayKindFlow::makeMovementsList(
    std::shared_ptr<MarketsPlayMovementsListNetworkRepository> repository, std::shared_ptr<MarketsPlayMovementsRouter> router,
    MarketsPlayMovementsListType listType) const {
    MarketsPlayMovementsListUseCases useCases{services.leagueRepository, services.userRepository, services.playersRepository,
                                              std::move(router)};
    return std::make_shared<MarketsPlayMovementsListViewModel>(policy.items, std::move(repository), std::move(useCases),
                                                               leagueType(), listType);
}

std::shared_ptr<ui::ViewController> MarketsPlayKindFlow::makeMovementsTab(
    const std::function<std::shared_ptr<MarketsPlayMovementsListNetworkRepository>(MarketsPlayMovementsListType)>& repository,
    const std::shared_ptr<MarketsPlayMovementsRouter>& router) const {
    using T = MarketsPlayMovementsListType;
    // Capturing by reference is fine because the lambda runs only within this call. The repository
    // factory is called once per list with that list's type, so the two lists can load from
    // different endpoints.
    const auto list = [&](T type) {
        return std::make_shared<MarketsPlayMovementsListController>(makeMovementsList(repository(type), router, type));
    };
    // Braced initialisers are evaluated left to right, so the factory is asked for movements first
    // and released players second, and the container receives the controllers in that same order.
    return std::make_shared<MarketsPlayMovementsContainerController>(
        std::vector<std::shared_ptr<ui::ViewController>>{list(T::movements), list(T::releasedPlayers)});
}

// The response is the page the list has already loaded, handed to the model along with the
// repository. Callers check that the route has a page and a subject before dereferencing them, so
// nothing is checked again here.
ui::Transition MarketsPlayKindFlow::movementDetail(const MarketsPlayMovementsResponse& response,
                                                   MarketsPlayMovementDetailType subject,
                                                   std::shared_ptr<MarketsPlayMovementDetailNetworkRepository> repository) const {
    auto model = std::make_shared<MarketsPlayMovementDetailViewModel>(
        response, std::move(subject), std::move(repository),
        MarketsPlayMovementDetailUseCases{services.leagueRepository, services.userRepository, services.playersRepository},
        itemType());
    return adaptiveNavigationTransition(std::make_shared<MarketsPlayMovementDetailController>(model));
}

} // namespace drovo
