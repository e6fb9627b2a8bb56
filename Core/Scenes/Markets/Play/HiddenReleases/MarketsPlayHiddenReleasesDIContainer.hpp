#pragma once
// The hidden-releases module: its container (the shared services, the
// market's repositories and the item relay, building every screen) and its
// coordinator over the module's routes. The tab bar is "Hub", "Svincola"
// and, chosen once when it is built, "In svincolo" (a running market of the
// user's division) or "Svincolati". Included by .cpp files only.
#include <memory>

#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesItem.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCoordinator.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindFlow.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayKindDIContainer.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRouteCases.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesCellType.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"

namespace drovo {

class MarketsPlayHiddenReleasesHubViewModel;
class MarketsPlayHiddenReleasesOpenMovementsViewModel;

// The transitions the hidden-releases screens ask for: a team's or a
// player's executed releases, a popup, the roster rules and the user's
// roster with the team's roster, the tab bar (main), leaving, the rules.
struct MarketsPlayHiddenReleasesRoute
    : MarketsPlayRouteCases<MarketsPlayHiddenReleasesRoute>,
      MarketsPlayMovementRouteCases<MarketsPlayHiddenReleasesRoute, std::optional<MarketsPlayMovementsResponse>,
                                    MarketsPlayMovementsListType> {
    enum class Kind { teamDetail, playerDetail, popup, rosterRules, myRoster, main, pop, rules };
    Kind kind = Kind::main;
};

class MarketsPlayHiddenReleasesRulesRepository : public MarketsPlayItemRulesRepository<MarketsPlayHiddenReleasesItem> {};

class CORE_EXPORT MarketsPlayHiddenReleasesRulesGetSectionsUseCase
    : public MarketsPlayRulesGetSectionsGenericUseCase<MarketsPlayHiddenReleasesItem, MarketsPlayHiddenReleasesRulesRepository> {
public:
    using MarketsPlayRulesGetSectionsGenericUseCase::MarketsPlayRulesGetSectionsGenericUseCase;
    // One untitled section: the dates, the maximum releases (free, or the
    // count with its description) and the two recovery rules' short texts.
    std::vector<MarketsPlayRulesSection> sections(const MarketsPlayHiddenReleasesItem& item) const override;
};

class CORE_EXPORT MarketsPlayHiddenReleasesDIContainer
    : public MarketsPlayKindDIContainer<MarketsPlayHiddenReleasesItem, MarketsPlayHiddenReleasesRepository> {
public:
    using Router = ui::StrongRouter<MarketsPlayHiddenReleasesRoute>;
    using MarketsPlayKindDIContainer::MarketsPlayKindDIContainer;

    // The hub over the item relay, reloading it at every appearance but the first.
    std::shared_ptr<MarketsPlayHiddenReleasesHubViewModel> makeHubViewModel(Router router) const;
    // The shared screens of this market; the roster screens read the item's options.
    MarketsPlayKindFlow flow() const;
    // The pending releases of the current market.
    std::shared_ptr<MarketsPlayHiddenReleasesOpenMovementsViewModel> makeOpenMovementsViewModel(Router router) const;
    // One team's or one player's executed releases, opening on the page the list loaded.
    ui::Transition movementDetail(const MarketsPlayHiddenReleasesRoute& route) const;
    // The three tabs, the third chosen from the current item.
    std::shared_ptr<ui::TabBarController> makeTabs(Router router) const;
};

class CORE_EXPORT MarketsPlayHiddenReleasesCoordinator
    : public MarketsPlayKindDetailCoordinator<MarketsPlayHiddenReleasesRoute, MarketsPlayHiddenReleasesDIContainer> {
public:
    using MarketsPlayKindDetailCoordinator::MarketsPlayKindDetailCoordinator;
};

} // namespace drovo
