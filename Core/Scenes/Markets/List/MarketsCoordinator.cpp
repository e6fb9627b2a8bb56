/*
 * Builds the objects of the markets feature and turns its routes into screen changes. One
 * container holds the league and user repositories and the sponsor use case, and hands the same
 * instances to the list and to the play flow. The coordinator styles the root's navigation bar
 * when it is made, then answers each route with a transition of its own or passes it to a child
 * coordinator on the same root. openMarkets is the short way in: it makes a coordinator and
 * triggers the list.
 */
#include "Core/Scenes/Markets/List/MarketsCoordinator.hpp"

#include <limits>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateCoordinator.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListContainerController.hpp"
#include "Core/Scenes/Markets/List/MarketsListRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListViewModel.hpp"
#include "Core/Scenes/Markets/Markets.hpp"
#include "Core/Scenes/Markets/MarketsKitResources.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Core/View/Components/Popups/GenericStyleablePopupController.hpp"
#include "Platform/UI/NavigationBar.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

// ---- container

MarketsDIContainer::MarketsDIContainer(std::shared_ptr<MarketsLeagueRepository> league,
                                       std::shared_ptr<MarketsUserRepository> user,
                                       std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsor)
    : leagueRepository(std::move(league)),
      userRepository(std::move(user)),
      sponsorUseCase(sponsor ? std::move(sponsor) : std::make_shared<SectionSponsorGetSponsorItemUseCase>()) {}

std::shared_ptr<MarketsListRepository> MarketsDIContainer::makeMarketsListRepository(MarketsListType type) const {
    // The repository starts on "A" (its service too) until the list's view model sets the division.
    return std::make_shared<DefaultNetworkMarketsListRepository>(
        std::make_shared<MarketsListService>(type, leagueRepository->userDivision()));
}

// Each call makes a new list repository, starting on the current markets, while the league and
// user repositories are shared. The cell actions and the play use case get the same router, so
// both lead back to the coordinator that asked for the list.
std::shared_ptr<MarketsListViewModel> MarketsDIContainer::makeMarketsListViewModel(ui::StrongRouter<MarketsRoute> router) const {
    auto repository = makeMarketsListRepository(MarketsListType::current);
    auto actions =
        std::make_shared<MarketsListCellActionUseCase>(std::make_shared<NetworkMarketsListCellActionRepository>(), router);
    auto play = std::make_shared<MarketsListPlayUseCase>(
        MarketsListPlayUseCase{std::make_shared<NetworkMarketsListPlayRepository>(), router});
    return std::make_shared<MarketsListViewModel>(repository, leagueRepository, userRepository, actions, play);
}

// The container's model and the list's model are given the same router and league repository, so
// both work on the same league state.
std::shared_ptr<ui::ViewController> MarketsDIContainer::makeMarketsListContainerController(
    ui::StrongRouter<MarketsRoute> router) const {
    auto containerModel = std::make_shared<MarketsListContainerViewModel>(router, leagueRepository);
    auto list = std::make_shared<MarketsListController>(makeMarketsListViewModel(router), sponsorUseCase);
    return std::make_shared<MarketsListContainerController>(containerModel, list);
}

std::shared_ptr<MarketsPlayCoordinator> MarketsDIContainer::makeMarketsPlayCoordinator(
    std::shared_ptr<ui::ViewController> rootViewController) const {
    auto container = std::make_shared<MarketsPlayDIContainer>(leagueRepository, userRepository, sponsorUseCase);
    return std::make_shared<MarketsPlayCoordinator>(std::move(rootViewController), container);
}

// ---- coordinator

namespace {

// The root stack's bar (none without a stack), the top screen's back title emptied: `edge` its look at the
// scroll edge, `standard` elsewhere.
std::shared_ptr<ui::NavigationBar> marketsCoordinatorStyleBar(const std::shared_ptr<ui::ViewController>& root,
                                                              const ui::BarAppearance& standard, const ui::BarAppearance& edge) {
    // A root that is not a navigation controller gives a null pointer here; the callers then leave
    // out their own bar settings too.
    auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(root);
    if (!navigation) return nullptr;
    // A back button takes its title from the screen below it, so this has to be set on the present
    // top screen before the list is pushed over it.
    if (auto top = navigation->topViewController()) top->navigationItem().backButtonTitle = "";
    auto bar = navigation->navigationBar();
    bar->standardAppearance = standard;
    // The compact looks are set as well, so that a low bar, as on a phone held sideways, doesn't
    // fall back to another style.
    bar->compactAppearance = standard;
    bar->scrollEdgeAppearance = edge;
    bar->compactScrollEdgeAppearance = edge;
    return bar;
}

} // namespace

MarketsCoordinator::MarketsCoordinator(std::shared_ptr<ui::ViewController> root, std::optional<MarketsRoute> initialRoute)
    : ui::OpenersStackCoordinator<MarketsRoute>(root, std::move(initialRoute)),
      diContainer(std::make_shared<MarketsDIContainer>(std::make_shared<DefaultMarketsLeagueRepository>(),
                                                       std::make_shared<DefaultMarketsUserRepository>())) {
    // The feature's colours, pictures and layouts, wherever it is opened from.
    registerMarketsKitResources();
    // Comes after the resources are registered, because both styles look up their pictures by
    // name. Without a key window the phone's style is chosen.
    if (MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::phone) applyMarketsNavigationBar();
    else applyTransparentNavigationBar();
}

MarketsCoordinator::~MarketsCoordinator() {
    Logger::log("**** MarketsCoordinator deinit", "Core/Scenes/Markets/List/MarketsCoordinator");
}

// Makes two looks that differ only in the background picture: with it while the content is at its
// top, and the plain primary colour once it has scrolled.
void MarketsCoordinator::applyMarketsNavigationBar() {
    auto picture = ui::Image::named("markets_nav_bar_image");
    ui::ImagePtr resizable;
    // If the picture is not found, resizable stays null and the bar shows the primary colour in
    // both looks.
    if (picture) {
        const auto size = picture->size();
        // The insets leave only the top left point free to stretch. For a picture of 100 by 60
        // they are 59 at the bottom and 99 at the right, so the drawing keeps its size in the
        // bottom right corner and that single point fills the rest of a larger bar.
        resizable = picture->resizable({0, 0, size.height - 1, size.width - 1});
    }
    ui::BarAppearance appearance;
    appearance.background = ui::BarAppearance::Background::opaque;
    appearance.backgroundImage = resizable;
    appearance.backgroundColor = assetColor("primary");
    appearance.shadowColor = ui::Color::clear();
    appearance.largeTitleTextAttributes.font = ui::Font::system(28);
    appearance.largeTitleTextAttributes.foregroundColor = ui::Color::white();
    appearance.titleTextAttributes.font = ui::Font::system(14);
    appearance.titleTextAttributes.foregroundColor = ui::Color::white();
    // Pushes the title as far to the leading side as the bar allows. It has to be lowest(), since
    // min() is the smallest positive double and would hardly move it.
    appearance.titlePositionHorizontal = std::numeric_limits<double>::lowest();
    auto back = ui::Image::named("markets_nav_bar_back_icon");
    appearance.setBackIndicatorImage(back, back);
    // Copied after all the settings above, so both looks share them; a setting added to appearance
    // below this line would be missing from the plain one.
    ui::BarAppearance plain = appearance;
    plain.backgroundImage = nullptr;
    if (auto bar = marketsCoordinatorStyleBar(rootViewController(), plain, appearance)) {
        bar->isTranslucent = false;
        bar->prefersLargeTitles = true;
    }
}

// Hides the bar's content by colour and keeps the bar itself: the titles are clear and the back
// picture is replaced. One look serves both scroll states, so nothing appears on scrolling.
void MarketsCoordinator::applyTransparentNavigationBar() {
    ui::BarAppearance appearance;
    appearance.background = ui::BarAppearance::Background::transparent;
    appearance.largeTitleTextAttributes.foregroundColor = ui::Color::clear();
    appearance.titleTextAttributes.foregroundColor = ui::Color::clear();
    auto empty = ui::Image::named("markets_empty_image");
    appearance.setBackIndicatorImage(empty, empty);
    if (auto bar = marketsCoordinatorStyleBar(rootViewController(), appearance, appearance)) bar->isTranslucent = true;
}

// For the wizard and the play flow a child coordinator on the same root does the navigating, so
// this one returns no transition of its own. The other routes return the transition to be run.
ui::Transition MarketsCoordinator::prepareTransition(MarketsRoute route) {
    switch (route.kind) {
    case MarketsRoute::Kind::newMarket:
    case MarketsRoute::Kind::modifyMarket: {
        auto container = std::make_shared<MarketsCreateDIContainer>(diContainer->leagueRepository);
        auto create = std::make_shared<MarketsCreateCoordinator>(rootViewController(), container);
        // Only the division's code reaches the wizard.
        create->trigger(route.kind == MarketsRoute::Kind::newMarket
                            ? MarketsCreateRoute::newMarket(route.type, route.division.value)
                            : MarketsCreateRoute::modifyMarket(route.item, route.state));
        return ui::Transition::none();
    }
    case MarketsRoute::Kind::play: {
        auto play = diContainer->makeMarketsPlayCoordinator(rootViewController());
        play->trigger(route.playRoute);
        return ui::Transition::none();
    }
    case MarketsRoute::Kind::popup:
        // A popup route without a popup does nothing, so the controller is never made from a null
        // one.
        if (!route.popup) return ui::Transition::none();
        return ui::Transition::present(std::make_shared<GenericStyleablePopupController>(route.popup));
    // Each list route builds a fresh controller with its own models, so a list opened again starts
    // from its first page.
    case MarketsRoute::Kind::list: {
        return ui::Transition::push(diContainer->makeMarketsListContainerController(strongRouter()));
    }
    case MarketsRoute::Kind::goBack: return ui::Transition::pop();
    }
    // Reached only by a kind outside the enum, as every case above returns.
    return ui::Transition::none();
}

// The pointer made here ends with the statement, so afterwards the coordinator lives only as long
// as something else holds it, such as the strong router given to the list. The list is pushed, so
// the root should be a navigation controller.
void openMarkets(const std::shared_ptr<ui::ViewController>& root) {
    std::make_shared<MarketsCoordinator>(root)->trigger(MarketsRoute::list());
}

} // namespace drovo
