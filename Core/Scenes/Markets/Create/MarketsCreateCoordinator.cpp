/*
 * Turns each market-creation route into a transition on the opener's stack. A route is made by one
 * of the factories, or by `from` when a cell asks for a picker, and `prepareTransition` then reads
 * only the fields that belong to its kind. Screens are built here or by the container, from data
 * looked up in the league repository at that moment. Without a repository the pickers still open,
 * with empty lists; a popup or modify route without its payload gives no transition.
 */
#include "Core/Scenes/Markets/Create/MarketsCreateCoordinator.hpp"

#include "Core/Scenes/Markets/Create/Cells/Quotation/MarketsCreateWizardQuotation.hpp"
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardLiveAuction.hpp"
#include "Core/Scenes/Markets/Create/Popups/MarketsCreateWizardPopups.hpp"
#include "Core/Scenes/Markets/Create/Popups/MarketsCreateWizardSelectionPopupController.hpp"
#include "Core/Scenes/Markets/Create/Popups/MarketsCreateWizardSliderPopupController.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRounds.hpp"
#include "Core/Scenes/Markets/Create/Token/MarketsCreateWizardTokenExclusions.hpp"
#include "Core/Scenes/Markets/Create/Wizard/MarketsCreateWizardController.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCoordinator.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Popover.hpp"

namespace drovo {

// ---- routes

MarketsCreateRoute MarketsCreateRoute::newMarket(MarketsType type, std::string division) {
    // `kind` is not named because its default is already `newMarket`; changing that default in the
    // struct would break this factory.
    return {.type = type, .division = std::move(division)};
}

MarketsCreateRoute MarketsCreateRoute::modifyMarket(std::shared_ptr<MarketsCreateItem> item, MarketsCreateWizardState state) {
    return {.kind = Kind::modifyMarket, .item = std::move(item), .state = state};
}

MarketsCreateRoute MarketsCreateRoute::selectionPopup(std::shared_ptr<MarketsCreateWizardSelectionPopupViewModel> model) {
    return {.kind = Kind::selectionPopup, .selectionPopupViewModel = std::move(model)};
}

MarketsCreateRoute MarketsCreateRoute::sliderPopup(std::shared_ptr<MarketsCreateWizardSliderPopupViewModel> model) {
    return {.kind = Kind::sliderPopup, .sliderPopupViewModel = std::move(model)};
}

MarketsCreateRoute MarketsCreateRoute::pop() { return {.kind = Kind::pop}; }

MarketsCreateRoute MarketsCreateRoute::from(MarketsCreateWizardRoute picker) {
    MarketsCreateRoute route;
    // Each picker kind needs a case here: without one the route would keep its default kind,
    // `newMarket`, and open a wizard instead of a picker.
    switch (picker.kind) {
    case MarketsCreateWizardRoute::Kind::teamsSelection: route.kind = Kind::teamsSelection; break;
    case MarketsCreateWizardRoute::Kind::playersSelection: route.kind = Kind::playersSelection; break;
    case MarketsCreateWizardRoute::Kind::participantsSelection: route.kind = Kind::participantsSelection; break;
    case MarketsCreateWizardRoute::Kind::managerSelection: route.kind = Kind::managerSelection; break;
    case MarketsCreateWizardRoute::Kind::rolesSelection: route.kind = Kind::rolesSelection; break;
    }
    // Moved only after the switch has read `picker.kind`. The whole request travels along, so its
    // relay, division and current choice reach `prepareTransition`.
    route.picker = std::move(picker);
    return route;
}

// ---- pickers of the container

MarketsCreateDIContainer::MarketsCreateDIContainer(std::shared_ptr<MarketsLeagueRepository> league)
    : leagueRepository(std::move(league)) {}

std::shared_ptr<MarketsCreateWizardPlayersSelectionsListController> MarketsCreateDIContainer::makePlayersSelection(
    const MarketsCreateTokenExcludedType& excludedType, MarketsCreateWizardActionRelay actionRelay) {
    std::vector<MarketsPlayer> added;
    std::vector<MarketsPlayer> all;
    // These defaults stand when there is no repository: no players at all and a classic league.
    LeagueType leagueType = LeagueType::classic;
    if (leagueRepository) {
        // Without `data` there is no custom list to resolve, so the picker opens with nobody
        // added. `data` must be tested before `customPlayers` is read.
        if (excludedType.data) added = leagueRepository->players(excludedType.data->customPlayers);
        leagueType = leagueRepository->leagueType();
        all = leagueRepository->players();
    }
    auto model = std::make_shared<MarketsCreateWizardPlayersSelectionsListViewModel>(
        std::move(added), leagueType, std::move(actionRelay), excludedType, std::move(all));
    return std::make_shared<MarketsCreateWizardPlayersSelectionsListController>(std::move(model));
}

std::shared_ptr<MarketsCreateWizardAuctionManagerListController> MarketsCreateDIContainer::makeAuctionManagerSelection(
    const MarketsCreateAuctionManagerType& manager, MarketsCreateWizardActionRelay actionRelay, const std::string& division) {
    std::optional<MarketsTeam> selected;
    std::vector<MarketsTeam> teams;
    if (leagueRepository) {
        // Looked up by identifier alone, while the teams on offer are limited to the division, so
        // the selected manager's team need not be among them. It stays empty when no team has that
        // identifier.
        if (manager.teamId) selected = leagueRepository->team(*manager.teamId);
        teams = leagueRepository->teams(division);
    }
    auto model = std::make_shared<MarketsCreateWizardAuctionManagerListViewModel>(std::move(actionRelay), std::move(selected),
                                                                                  std::move(teams));
    return std::make_shared<MarketsCreateWizardAuctionManagerListController>(std::move(model));
}

// ---- coordinator

MarketsCreateCoordinator::MarketsCreateCoordinator(std::shared_ptr<ui::ViewController> rootViewController,
                                                   std::shared_ptr<MarketsCreateDIContainer> container)
    : ui::OpenersStackCoordinator<MarketsCreateRoute>(rootViewController), diContainer(std::move(container)) {}

namespace {

// The wizard's way back shows the back icon alone, as the list's own does:
// the market's name keeps the bar's width (a phone's bar has no room for both).
void marketsCreateBackIconOnly(const std::shared_ptr<ui::ViewController>& root) {
    auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(root);
    if (!navigation) return;
    // Must run before the wizard is pushed: the way back takes its title from the screen
    // underneath, which is still the top one at this point.
    if (auto top = navigation->topViewController()) top->navigationItem().backButtonTitle = "";
}

} // namespace

ui::Transition MarketsCreateCoordinator::rolesSelection(const MarketsCreateWizardRoute& route) {
    // The source view is held weakly by the route, so this can pass null if the view is gone by
    // now; without a selector nothing is presented.
    auto selector = marketsRoleSelectorPopover(route.roleSelector, route.sourceView.lock());
    if (!selector) return ui::Transition::none();
    // The wizard keeps it a popover on a phone.
    auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(rootViewController());
    auto top = navigation ? navigation->topViewController() : nullptr;
    // The delegate has to be in place before the presentation starts, since it is asked then how
    // to adapt to a phone. With another screen on top, or a root that is no navigation controller,
    // the selector is presented without one.
    if (auto wizard = std::dynamic_pointer_cast<MarketsCreateWizardController>(top))
        ui::setPopoverDelegate(*selector, std::static_pointer_cast<ui::PopoverPresentationControllerDelegate>(wizard));
    return ui::Transition::present(selector);
}

ui::Transition MarketsCreateCoordinator::prepareTransition(MarketsCreateRoute route) {
    using Kind = MarketsCreateRoute::Kind;
    // Built only for the two wizard routes. `shared_from_this` requires that a shared pointer
    // already owns the coordinator; otherwise it throws.
    auto router = [this] { return MarketsCreateRouter(this->shared_from_this()); };
    // A reference to the container's pointer, which may be null, so the cases below that use it
    // test it first.
    const auto& league = diContainer->leagueRepository;
    switch (route.kind) {
    case Kind::newMarket:
        marketsCreateBackIconOnly(rootViewController());
        return ui::Transition::push(diContainer->makeNewMarketWizard(route.type, route.division, router()));
    case Kind::modifyMarket: {
        // Checked before the item is dereferenced for the container.
        if (!route.item) return ui::Transition::none();
        auto wizard = diContainer->makeModifyMarketWizard(*route.item, route.state, router());
        if (!wizard) return ui::Transition::none();
        // Done only once a wizard exists, so a modify route that comes to nothing leaves the
        // current screen's back title as it was.
        marketsCreateBackIconOnly(rootViewController());
        return ui::Transition::push(wizard);
    }
    case Kind::selectionPopup:
        if (!route.selectionPopupViewModel) return ui::Transition::none();
        return ui::Transition::present(
            std::make_shared<MarketsCreateWizardSelectionPopupController>(route.selectionPopupViewModel));
    case Kind::sliderPopup:
        if (!route.sliderPopupViewModel) return ui::Transition::none();
        return ui::Transition::present(std::make_shared<MarketsCreateWizardSliderPopupController>(route.sliderPopupViewModel));
    case Kind::rolesSelection: return rolesSelection(route.picker);
    case Kind::teamsSelection: {
        // Offers the teams of the whole league, with no division given, unlike the participants
        // picker further down.
        auto model = std::make_shared<MarketsCreateQuotationTeamsSelectionsListViewModel>(
            route.picker.customTeams, route.picker.defaultNumberOfPurchases, route.picker.actionRelay,
            league ? league->teams() : std::vector<MarketsTeam>{});
        return adaptiveNavigationTransition(std::make_shared<MarketsCreateQuotationTeamsSelectionsListController>(model));
    }
    case Kind::playersSelection:
        // Handed to `adaptiveNavigationTransition` like the teams picker; the participants and
        // manager lists are pushed directly instead.
        return adaptiveNavigationTransition(
            diContainer->makePlayersSelection(route.picker.excludedPlayers, route.picker.actionRelay));
    case Kind::participantsSelection: {
        std::vector<MarketsTeam> selected;
        std::vector<MarketsTeam> candidates;
        if (league) {
            // Identifiers the league does not know are dropped: with 3, 7 and 9 chosen and no team
            // 7, the list starts with 3 and 9 selected.
            for (auto id : route.picker.participants.participantIdentifiers())
                if (auto team = league->team(id)) selected.push_back(*team);
            // Only the division's teams are offered, while the selected ones above were found by
            // identifier, whatever their division.
            candidates = league->teams(route.picker.division);
        }
        auto model = std::make_shared<MarketsCreateWizardParticipantsListViewModel>(route.picker.actionRelay, selected,
                                                                                    std::move(candidates));
        return ui::Transition::push(std::make_shared<MarketsCreateWizardParticipantsListController>(model));
    }
    case Kind::managerSelection:
        // The container resolves the current manager and the division's teams, so the null check
        // on the repository is made there.
        return ui::Transition::push(
            diContainer->makeAuctionManagerSelection(route.picker.manager, route.picker.actionRelay, route.picker.division));
    case Kind::pop: return ui::Transition::pop();
    }
    // The cases above return for each declared kind; this covers a value outside the enumeration.
    return ui::Transition::none();
}

} // namespace drovo
