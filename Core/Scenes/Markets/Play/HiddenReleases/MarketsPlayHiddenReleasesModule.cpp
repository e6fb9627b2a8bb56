/*
 * Wires the hidden-releases play module: it builds the view models, the shared kind flow and the
 * rules rows, and joins the screens into the hub, picker and movements tabs. The container's relay
 * feeds them; some parts keep it to read later, while others take the item it holds when they are
 * built. The picker, the closed movements list and the movement detail come from flow(), whereas
 * the hub and the open movements are built directly. makeTabs chooses the movements screen from
 * the market's state and the user's division.
 */
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRouters.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRules.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesHub.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesHubController.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesOpenMovements.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesOpenMovementsController.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesServices.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersController.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesCellType.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesRows.hpp"
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabBarController.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

std::shared_ptr<MarketsPlayHiddenReleasesHubViewModel> MarketsPlayHiddenReleasesDIContainer::makeHubViewModel(
    Router router) const {
    MarketsPlayHubSectionsContext context{leagueRepository, userRepository, sponsorUseCase, {}};
    // The use cases are filled by position, so the order here must follow the struct's members:
    // league first, then players.
    return std::make_shared<MarketsPlayHiddenReleasesHubViewModel>(
        relay, repository, rosterRepository, std::move(context),
        MarketsPlayHiddenReleasesHubUseCases{leagueRepository, playersRepository}, std::move(router));
}

// Builds a new flow at each call, so makeTabs and movementDetail each work with their own.
MarketsPlayKindFlow MarketsPlayHiddenReleasesDIContainer::flow() const {
    auto policy = marketsPlayKindPolicy(relay, MarketsType::hiddenReleases);
    policy.makeRules =
        marketsPlayKindRules<MarketsPlayHiddenReleasesRulesGetSectionsUseCase, MarketsPlayHiddenReleasesRulesRepository>(relay);
    // Reads the relay at each call; capturing the options themselves would fix them at the moment
    // the flow is built.
    policy.itemRosterOptions = [relay = relay] { return relay.value().rosterOptions; };
    return {{leagueRepository, userRepository, playersRepository, rosterRepository}, std::move(policy)};
}

std::shared_ptr<MarketsPlayHiddenReleasesOpenMovementsViewModel> MarketsPlayHiddenReleasesDIContainer::makeOpenMovementsViewModel(
    Router router) const {
    // The service gets the id and division held now, while the view model below gets the relay's
    // observable and can follow later items.
    const auto item = relay.value();
    auto service = std::make_shared<MarketsPlayHiddenReleasesMovementsService>(item.id, item.division,
                                                                               MarketsPlayMovementsListType::releasedPlayers);
    auto repository = std::make_shared<MarketsPlayHiddenReleasesMovementsNetworkRepository>(std::move(service));
    // The league repository is copied, not moved, because the next statement still reads the
    // league type through it; the router is not needed again.
    MarketsPlayHiddenReleasesOpenMovementsUseCases useCases{leagueRepository, playersRepository, std::move(router)};
    return std::make_shared<MarketsPlayHiddenReleasesOpenMovementsViewModel>(
        relay.asObservable(), std::move(repository), std::move(useCases), leagueRepository->leagueType() == LeagueType::velandra);
}

// The template arguments choose the team and player services and the repository; the item is read
// when the detail is opened, not when the tabs are made.
ui::Transition MarketsPlayHiddenReleasesDIContainer::movementDetail(const MarketsPlayHiddenReleasesRoute& route) const {
    return flow()
        .movementDetailOf<MarketsPlayHiddenReleasesTeamMovementsService, MarketsPlayHiddenReleasesPlayerMovementsService,
                          MarketsPlayHiddenReleasesMovementDetailNetworkRepository>(route, relay.value());
}

// Adds three rows to the shared dates section: the release limit, then the recovery for released
// players and for unavailable ones.
std::vector<MarketsPlayRulesSection> MarketsPlayHiddenReleasesRulesGetSectionsUseCase::sections(
    const MarketsPlayHiddenReleasesItem& item) const {
    // A fixed limit of 3 shows "3" and a fixed limit without a count shows "-", both with the
    // description; a free limit shows the localized free text and no description.
    const auto& limit = item.numberOfReleases;
    const char* maxReleases = "markets_play.rules.max_releases_number.title";
    return datesSection(item, {},
                        {limit.isFixed ? marketsPlayBidRulesRow(maxReleases, limit.count ? std::to_string(*limit.count) : "-",
                                                                "markets_play.rules.max_releases_number.description")
                                       : marketsPlayBidRulesRow(maxReleases, localizedString("markets_play.rules.free.value")),
                         marketsPlayBidRulesRow("markets_wizard.market_release_recovery_description",
                                                recoveryValueShortText(item.releasedPlayersRecoveryValue)),
                         marketsPlayBidRulesRow("markets_wizard.market_unavailable_release_recovery_description",
                                                recoveryValueShortText(item.unavailablePlayersRecoveryValue),
                                                "markets_wizard.market_unavailable_release_recovery_sub_description")});
}

std::shared_ptr<ui::TabBarController> MarketsPlayHiddenReleasesDIContainer::makeTabs(Router router) const {
    const auto kind = flow();
    // The router is copied at each use, since the picker and the movements screen still need it
    // after the hub.
    auto hub = std::make_shared<MarketsPlayHiddenReleasesHubController>(makeHubViewModel(router));
    auto picker = std::make_shared<MarketsPlayReleasePlayersController>(
        kind.makeReleasePicker(std::make_shared<MarketsPlayKindReleaseRouter<MarketsPlayHiddenReleasesRoute>>(router),
                               std::make_shared<MarketsPlayHiddenReleasesReleasePlayersRepository>()));

    // Chosen once: a market that closes while the module is open keeps its tab.
    const auto item = relay.value();
    // Held as the base type because the two branches make different controllers for the same tab.
    std::shared_ptr<ui::ViewController> movements;
    const char* movementsTitle = "Svincolati";
    // Both conditions must hold: a running market of another division gets the closed list, as
    // does a market of the user's division that is not running.
    if (item.state() == MarketsPlayGenericState::running && !userRepository->isOtherDivision(item)) {
        movements = std::make_shared<MarketsPlayHiddenReleasesOpenMovementsController>(makeOpenMovementsViewModel(router));
        movementsTitle = "In svincolo";
    } else {
        // Executed releases are shown as ordinary closed operations.
        auto service = std::make_shared<MarketsPlayHiddenReleasesMovementsService>(item.id, item.division,
                                                                                   MarketsPlayMovementsListType::movements);
        // The list type is given twice, to the service above and to the list here; keep the two
        // equal so that the list matches the records requested.
        movements = std::make_shared<MarketsPlayMovementsListController>(kind.makeMovementsList(
            std::make_shared<MarketsPlayHiddenReleasesMovementsNetworkRepository>(std::move(service)),
            std::make_shared<
                MarketsPlayKindMovementsRouter<MarketsPlayHiddenReleasesRoute, MarketsPlayKindMovementsPopups::routed>>(router),
            MarketsPlayMovementsListType::movements));
    }
    // The third entry takes the controller and title set by the branch above, so there are three
    // tabs in either case.
    return MarketsPlayTabBarBuilder::build({{hub, "Hub", "markets_play_hub_tabbar_icon", 0},
                                            {picker, "Svincola", "markets_play_release_tabbar_icon", 1},
                                            {movements, movementsTitle, "markets_play_movements_tabbar_icon", 1}},
                                           sponsorUseCase, SectionSponsor::Section::hiddenReleasesMarket);
}

} // namespace drovo
