/*
 * Builds the dependency container of one market's kind and sends a route to that kind's screens.
 * MarketsPlayDIContainer holds the services shared by the kinds and combines them with
 * repositories made anew at each call; four of the kinds differ only in types and repositories and
 * go through one template. MarketsPlayCoordinator finds the row of the route's kind and lets its
 * handOver function build the transition, passing the item, the root view controller and the
 * container. The adaptive transition stands apart from both and depends only on the idiom and the
 * controller it is given.
 */
#include "Core/Scenes/Markets/Play/MarketsPlayCoordinator.hpp"

#include "Core/Scenes/Markets/MarketsKinds.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesDIContainer.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesServices.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationServices.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidDIContainer.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRepositories.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidServices.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionModule.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardServices.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesServices.hpp"
#include "Core/View/Components/Navigation/ModalNavigationController.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/ViewController.hpp"

namespace drovo {

namespace {

// A kind's container over the shared services, the kind's repository, the
// stored players (the kind's repository itself where it is one) and the
// roster repository of this market: its division and identifier, not the
// league's current division.
template <class Container, class RosterService, class Repository, class Item>
std::shared_ptr<Container> marketsPlayKindContainer(const MarketsPlayDIContainer& shared, const Item& item,
                                                    std::shared_ptr<Repository> repository,
                                                    std::shared_ptr<MarketsPlayRepository> players) {
    // RosterService is the kind's own service type, which callers name explicitly along with
    // Container, while Repository and Item are deduced from the arguments. The service is fixed to
    // one market at construction, so a roster repository can't be reused for another market.
    auto roster = std::make_shared<MarketsPlayRosterRepository>(std::make_shared<const RosterService>(item.division, item.id));
    // The argument order is a contract: each Container used with this template needs a constructor
    // taking league, user, kind repository, players, roster, sponsor and item in this order. A
    // kind with other needs is built directly, as the smart auction and token ones are.
    return std::make_shared<Container>(shared.leagueRepository, shared.userRepository, std::move(repository), std::move(players),
                                       std::move(roster), shared.sponsorUseCase, item);
}

} // namespace

// The pointers are moved into const members, so they can't be replaced later, and the containers
// made from this one work on the same service instances.
MarketsPlayDIContainer::MarketsPlayDIContainer(std::shared_ptr<MarketsLeagueRepository> league,
                                               std::shared_ptr<MarketsUserRepository> user,
                                               std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsor)
    : leagueRepository(std::move(league)), userRepository(std::move(user)), sponsorUseCase(std::move(sponsor)) {}

// Built without marketsPlayKindContainer: the only repository made here is the one for the stored
// players.
std::shared_ptr<MarketsPlaySmartAuctionDIContainer> MarketsPlayDIContainer::makeSmartAuctionDIContainer(
    const MarketsPlaySmartAuctionItem& item) const {
    // The container makes its own market and roster repositories for this market.
    return std::make_shared<MarketsPlaySmartAuctionDIContainer>(
        leagueRepository, userRepository, std::make_shared<RealmMarketsPlayRepository>(), sponsorUseCase, item);
}

// The token container takes the fewest parts: the league and user repositories, its own network
// repository and the item. It gets no sponsor use case, stored players or roster from here.
std::shared_ptr<MarketsPlayTokenDIContainer> MarketsPlayDIContainer::makeTokenDIContainer(
    const MarketsPlayTokenItem& item) const {
    return std::make_shared<MarketsPlayTokenDIContainer>(leagueRepository, userRepository,
                                                         std::make_shared<NetworkMarketsPlayTokenRepository>(), item);
}

std::shared_ptr<MarketsPlayQuotationDIContainer> MarketsPlayDIContainer::makeQuotationDIContainer(
    const MarketsPlayQuotationItem& item) const {
    // One object fills two roles, the kind's repository and the stored players. Passing the same
    // pointer twice makes both roles see the same state; two separate objects would not. This
    // needs the class to be convertible to MarketsPlayRepository.
    auto repository = std::make_shared<DefaultMarketsPlayQuotationRepository>();
    return marketsPlayKindContainer<MarketsPlayQuotationDIContainer, MarketsPlayQuotationRosterService>(*this, item, repository,
                                                                                                        repository);
}

std::shared_ptr<MarketsPlayStandardDIContainer> MarketsPlayDIContainer::makeStandardDIContainer(
    const MarketsPlayStandardItem& item) const {
    // As for quotation, a single repository serves both as the kind's own and as the players'
    // source, so the pointer is kept in a variable and passed twice.
    auto repository = std::make_shared<DefaultMarketsPlayStandardRepository>();
    return marketsPlayKindContainer<MarketsPlayStandardDIContainer, MarketsPlayStandardRosterInfoService>(*this, item, repository,
                                                                                                          repository);
}

std::shared_ptr<MarketsPlaySealedBidDIContainer> MarketsPlayDIContainer::makeSealedBidDIContainer(
    const MarketsPlaySealedBidItem& item) const {
    // Here the two roles are separate objects: the network repository for the sealed bids and a
    // Realm one for the players.
    return marketsPlayKindContainer<MarketsPlaySealedBidDIContainer, MarketsPlaySealedBidRosterService>(
        *this, item, std::make_shared<NetworkMarketsPlaySealedBidRepository>(), std::make_shared<RealmMarketsPlayRepository>());
}

std::shared_ptr<MarketsPlayTradesDIContainer> MarketsPlayDIContainer::makeTradesDIContainer(
    const MarketsPlayTradesItem& item) const {
    // Same split as for sealed bids, with the trades' own repository and roster service.
    return marketsPlayKindContainer<MarketsPlayTradesDIContainer, MarketsPlayTradesRosterService>(
        *this, item, std::make_shared<DefaultMarketsPlayTradesRepository>(), std::make_shared<RealmMarketsPlayRepository>());
}

std::shared_ptr<MarketsPlayHiddenReleasesDIContainer> MarketsPlayDIContainer::makeHiddenReleasesDIContainer(
    const MarketsPlayHiddenReleasesItem& item) const {
    // The kind's repository and the players' one are separate here too, and both are new at each
    // call, so two containers for the same market share only the services held by this object.
    return marketsPlayKindContainer<MarketsPlayHiddenReleasesDIContainer, MarketsPlayHiddenReleasesRosterService>(
        *this, item, std::make_shared<DefaultMarketsPlayHiddenReleasesRepository>(),
        std::make_shared<RealmMarketsPlayRepository>());
}

// The coordinator holds the container strongly, so the shared services live at least as long as it
// does.
MarketsPlayCoordinator::MarketsPlayCoordinator(std::shared_ptr<ui::ViewController> rootViewController,
                                               std::shared_ptr<MarketsPlayDIContainer> container)
    : ui::OpenersStackCoordinator<MarketsPlayRoute>(rootViewController), diContainer(std::move(container)) {}

// The route's kind and item must belong together: the row is picked by `kind` alone, and handOver
// receives the item as the base type MarketsPlayItem.
ui::Transition MarketsPlayCoordinator::prepareTransition(MarketsPlayRoute route) {
    const auto handOver = marketsKind(route.kind).play.handOver;
    // A kind without a handOver function, or a route without an item, gives an empty transition
    // and leaves the current screen in place. A default-made MarketsPlayRoute is such a case: its
    // kind is standard but its item is null, so the dereference below must not be reached.
    if (!handOver || !route.item) return ui::Transition::none();
    // The item goes by reference and this route's hold on it ends with the call, so code that
    // needs it later has to keep its own copy or pointer.
    return handOver(*route.item, rootViewController(), *diContainer);
}

ui::Transition adaptiveNavigationTransition(std::shared_ptr<ui::ViewController> controller) {
    if (marketsPlayIsPhone()) return ui::Transition::push(std::move(controller));
    // A sheet of its own has no back button: a close leads back to the market, unless the screen brings one.
    auto& item = controller->navigationItem();
    // A left button set by the screen beforehand is kept, and closing the sheet is then up to that
    // button. Screens must therefore set theirs before coming here, or they will find the slot
    // taken by the close button.
    if (!item.leftBarButtonItem()) {
        // Weak because the handler is stored in a button that belongs to this same screen; a
        // strong pointer could keep the two alive together.
        std::weak_ptr<ui::ViewController> weak = controller;
        auto close = std::make_shared<ui::BarButtonItem>(std::optional<std::string>("Chiudi"), ui::BarButtonItem::Style::plain,
                                                         [weak](ui::BarButtonItem&) {
                                                             if (auto screen = weak.lock()) screen->dismiss(true);
                                                         });
        close->accessibilityIdentifier = "MarketsPlayModal.closeButton";
        item.setLeftBarButtonItem(close);
    }
    // The controller is given away only after its navigation item is set up, as `item` is a
    // reference reached through it.
    return ui::Transition::present(std::make_shared<ModalNavigationController>(std::move(controller)));
}

} // namespace drovo
