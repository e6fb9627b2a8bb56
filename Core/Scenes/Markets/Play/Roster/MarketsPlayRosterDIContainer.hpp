#pragma once
// The administrator's roster market ("Gestione rose"), opened on the stack of
// the screen that asked for it. The container builds every screen and holds
// what they share: the league and user repositories, the stored players and
// the current division (the user's team's, "A" without one), which the teams
// and movements lists follow and every other screen reads when it is built.
// The screens hold the coordinator's router, so the module lives until its
// last screen is popped.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRouteCases.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/Coordinator.hpp"
#include "Platform/UI/OpenersStackCoordinator.hpp"

namespace drovo {

class DefaultMarketsLeagueRepository;
class DefaultMarketsUserRepository;
class MarketsPlayRosterMovementsListViewModel;
class MarketsPlayRosterReleasablePlayersViewModel;
class MarketsPlayRosterTeamsListGetMarketStateUseCase;
class MarketsPlayTabBar;
class RealmMarketsPlayRepository;
struct MarketsPlayRosterTeamsListUseCases;

// The destinations of the roster market's screens: a team's operations, the
// purchase and release carts over the lists' very selections, a team's or
// player's movements, the roster-import page, a popup and the home (main).
using MarketsPlayRosterPurchaseSelection = std::unordered_set<MarketsPlayGenericFreeAgent>;
using MarketsPlayRosterReleaseSelection = std::unordered_set<MarketsPlayReleasablePlayer>;

struct MarketsPlayRosterRoute : MarketsPlayMovementRouteCases<MarketsPlayRosterRoute, std::optional<MarketsPlayMovementsResponse>,
                                                              MarketsPlayMovementsListType>,
                                TaggedCases<MarketsPlayRosterRoute> {
    enum class Kind { operations, cart, release, teamDetail, playerDetail, importWebView, popup, main };
    Kind kind = Kind::main;
    std::int64_t teamId = 0;
    std::optional<rx::BehaviorRelay<MarketsPlayRosterPurchaseSelection>> purchaseSelection;
    std::optional<rx::BehaviorRelay<MarketsPlayRosterReleaseSelection>> releaseSelection;
    std::optional<fnd::URL> url;
    std::shared_ptr<PopupViewModel> popupModel;

    static MarketsPlayRosterRoute main() { return {}; }
    static MarketsPlayRosterRoute operations(std::int64_t teamId) {
        return with<Kind::operations, &MarketsPlayRosterRoute::teamId>(teamId);
    }
    static MarketsPlayRosterRoute cart(rx::BehaviorRelay<MarketsPlayRosterPurchaseSelection> selection, std::int64_t teamId) {
        auto r = with<Kind::cart, &MarketsPlayRosterRoute::purchaseSelection>(std::move(selection));
        r.teamId = teamId;
        return r;
    }
    static MarketsPlayRosterRoute release(rx::BehaviorRelay<MarketsPlayRosterReleaseSelection> selection, std::int64_t teamId) {
        auto r = with<Kind::release, &MarketsPlayRosterRoute::releaseSelection>(std::move(selection));
        r.teamId = teamId;
        return r;
    }
    static MarketsPlayRosterRoute importWebView(fnd::URL url) {
        return with<Kind::importWebView, &MarketsPlayRosterRoute::url>(std::move(url));
    }
    static MarketsPlayRosterRoute popup(std::shared_ptr<PopupViewModel> model) {
        return with<Kind::popup, &MarketsPlayRosterRoute::popupModel>(std::move(model));
    }

    // Which member each kind's value goes in.
    using Cases = TaggedCaseList<TaggedCase<Kind::operations, &MarketsPlayRosterRoute::teamId>,
                                 TaggedCase<Kind::cart, &MarketsPlayRosterRoute::purchaseSelection>,
                                 TaggedCase<Kind::release, &MarketsPlayRosterRoute::releaseSelection>,
                                 TaggedCase<Kind::importWebView, &MarketsPlayRosterRoute::url>,
                                 TaggedCase<Kind::popup, &MarketsPlayRosterRoute::popupModel>>;
};

class CORE_EXPORT MarketsPlayRosterDIContainer {
public:
    using Router = ui::StrongRouter<MarketsPlayRosterRoute>;
    MarketsPlayRosterDIContainer();
    virtual ~MarketsPlayRosterDIContainer();

    virtual std::shared_ptr<MarketsPlayRosterTeamsListGetMarketStateUseCase> makeMarketStateUseCase() const;
    virtual MarketsPlayRosterTeamsListUseCases makeTeamsListUseCases(Router router) const;
    // One of the two logs (purchases, releases) of the current division, on the module's routes.
    virtual std::shared_ptr<MarketsPlayRosterMovementsListViewModel> makeMovementsList(
        Router router, MarketsPlayMovementsListType listType) const;
    virtual std::shared_ptr<ui::ViewController> makeMovementsContainerController(Router router) const;
    // The route's team's or player's movements in the current division, from the page the list loaded.
    virtual std::shared_ptr<MarketsPlayMovementDetailViewModel> makeMovementDetailViewModel(
        const MarketsPlayMovementsResponse& response, const MarketsPlayMovementDetailType& subject,
        MarketsPlayMovementsListType listType) const;
    virtual std::shared_ptr<ui::ViewController> makeMainController(Router router) const;
    virtual std::shared_ptr<ui::ViewController> makePurchaseCartController(
        rx::BehaviorRelay<MarketsPlayRosterPurchaseSelection> selection, std::int64_t teamId) const;
    virtual std::shared_ptr<MarketsPlayRosterReleasablePlayersViewModel> makeReleasablePlayersViewModel(std::int64_t teamId,
                                                                                                        Router router) const;
    virtual std::shared_ptr<ui::ViewController> makeOperationsController(std::int64_t teamId, Router router) const;
    // Not one of the numbered operations: the coordinator's release cart.
    virtual std::shared_ptr<ui::ViewController> makeReleaseCartController(
        rx::BehaviorRelay<MarketsPlayRosterReleaseSelection> selection, std::int64_t teamId) const;

    const std::shared_ptr<DefaultMarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<DefaultMarketsUserRepository> userRepository;
    const rx::BehaviorRelay<std::string> selectedDivision;
    const std::shared_ptr<RealmMarketsPlayRepository> playersRepository;
};

// On its opener's stack, which it holds weakly (its screens hold it).
class CORE_EXPORT MarketsPlayRosterCoordinator : public ui::OpenersStackCoordinator<MarketsPlayRosterRoute> {
public:
    MarketsPlayRosterCoordinator(std::shared_ptr<ui::ViewController> root,
                                 std::shared_ptr<MarketsPlayRosterDIContainer> container);
    ui::Transition prepareTransition(MarketsPlayRosterRoute route) override;

    const std::shared_ptr<MarketsPlayRosterDIContainer> diContainer;
};

// The roster market's two-tab screen ("Gestione rose"): the teams and the
// movements, or one team's purchase and release lists. Its market-play tab
// bar stands 16 points taller than its natural height, read once.

} // namespace drovo
