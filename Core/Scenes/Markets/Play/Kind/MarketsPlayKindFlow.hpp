#pragma once
// The flow every playing market kind runs: the services its screens share,
// the kind's policy (its type, its items, its rules screen and where its
// roster screens read their options), and the screens
// and transitions that are the same in every kind: the roster rules, the
// user's roster, a popup, the rules, the release picker, the movements lists
// and a team's or player's page, the tab bar inside the tablet container.
// A kind's container builds one; its coordinator asks it first.
#include <functional>
#include <memory>
#include <optional>

#include "Core/Model/League/LeagueType.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace ui {
class TabBarController;
}

namespace drovo {

class MarketsPlayReleasePlayersRepository;
class MarketsPlayReleasePlayersRouter;
class MarketsPlayReleasePlayersViewModel;

// The services every kind's screens read.
struct MarketsPlayKindServices {
    std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    std::shared_ptr<MarketsUserRepository> userRepository;
    std::shared_ptr<MarketsPlayRepository> playersRepository;
    std::shared_ptr<MarketsPlayRosterRepository> rosterRepository;
};

// What a kind tells the flow about itself.
struct MarketsPlayKindPolicy {
    MarketsType type = MarketsType::standard;
    // The kind's relay: its items as the base type, and the one it holds now.
    rx::Observable<std::shared_ptr<const MarketsPlayItem>> items;
    std::function<std::shared_ptr<const MarketsPlayItem>()> currentItem;
    // The rules screen of the item held now.
    std::function<std::shared_ptr<ui::ViewController>()> makeRules;
    // Set where the roster screens read the item's own options; otherwise
    // they take the route's, and roster rules without options show nothing.
    std::function<MarketsPlayRosterOptions()> itemRosterOptions;
};

// Made as `{services, policy}`.
class CORE_EXPORT MarketsPlayKindFlow {
public:
    bool isVelandra() const;
    LeagueType leagueType() const;
    // The type of the item held now (the kind's own without one).
    MarketsType itemType() const;

    // The kind's tab bar as it is pushed: inside the tablet container on a tablet.
    std::shared_ptr<ui::ViewController> main(std::shared_ptr<ui::TabBarController> tabs) const;
    // None where the route lacks what the screen needs.
    ui::Transition popup(const std::shared_ptr<PopupViewModel>& model) const;
    ui::Transition rosterRules(const std::optional<MarketsPlayRosterInfo>& info,
                               const std::optional<MarketsPlayRosterOptions>& options) const;
    ui::Transition myRoster(const std::optional<MarketsPlayRosterInfo>& info,
                            const std::optional<MarketsPlayRosterUnderOptions>& underOptions) const;
    ui::Transition rules() const;

    // The release picker over the kind's release request.
    std::shared_ptr<MarketsPlayReleasePlayersViewModel> makeReleasePicker(
        std::shared_ptr<MarketsPlayReleasePlayersRouter> router,
        std::shared_ptr<const MarketsPlayReleasePlayersRepository> repository) const;
    std::shared_ptr<MarketsPlayMovementsListViewModel> makeMovementsList(
        std::shared_ptr<MarketsPlayMovementsListNetworkRepository> repository, std::shared_ptr<MarketsPlayMovementsRouter> router,
        MarketsPlayMovementsListType listType) const;
    // The purchases list, then the released players, in the movements tab.
    std::shared_ptr<ui::ViewController> makeMovementsTab(
        const std::function<std::shared_ptr<MarketsPlayMovementsListNetworkRepository>(MarketsPlayMovementsListType)>& repository,
        const std::shared_ptr<MarketsPlayMovementsRouter>& router) const;
    // The movements tab of a kind whose lists are `Repository` over its
    // `Service(market, division, type)` for the item's market.
    template <class Repository, class Service, class Item>
    std::shared_ptr<ui::ViewController> makeMovementsTabOf(const Item& item,
                                                           const std::shared_ptr<MarketsPlayMovementsRouter>& router) const {
        return makeMovementsTab(
            [id = item.id, division = item.division](
                MarketsPlayMovementsListType type) -> std::shared_ptr<MarketsPlayMovementsListNetworkRepository> {
                return std::make_shared<Repository>(std::make_shared<Service>(id, division, type));
            },
            router);
    }
    // A team's or a player's page of a list, from the page the list loaded.
    ui::Transition movementDetail(const MarketsPlayMovementsResponse& response, MarketsPlayMovementDetailType subject,
                                  std::shared_ptr<MarketsPlayMovementDetailNetworkRepository> repository) const;
    // The page of the route's team or player, for a kind whose routes carry the
    // list's answer, the team or the player and the list's type: its services
    // ask the item's market and division.
    template <class TeamService, class PlayerService, class Repository, class Route, class Item>
    ui::Transition movementDetailOf(const Route& route, const Item& item) const {
        if (!route.movements || !(route.team || route.player)) return ui::Transition::none();
        if (route.team)
            return movementDetail(*route.movements, *route.team,
                                  std::make_shared<Repository>(
                                      std::make_shared<TeamService>(item.id, item.division, route.team->id, route.listType)));
        return movementDetail(*route.movements, *route.player,
                              std::make_shared<Repository>(
                                  std::make_shared<PlayerService>(item.id, item.division, route.player->id, route.listType)));
    }

    const MarketsPlayKindServices services;
    const MarketsPlayKindPolicy policy;
};

} // namespace drovo
