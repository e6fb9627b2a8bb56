#pragma once
// The quotation market's module: its rules (the per-team purchases row first
// for an administrator of a market with fixed purchases), its container (the
// shared services, the market's repositories and the item relay, building
// every screen) and its coordinator over the module's routes: the cart, the
// movement pages, the rules with the per-team purchases here, the rest
// through the kind flow. Included by .cpp files only.
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCoordinator.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindFlow.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayKindDIContainer.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchase.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRepositories.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRoute.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"

namespace drovo {

// The short description and " n%" of a percentage rule, the localised fixed value's format otherwise.
CORE_EXPORT std::string marketsQuotationRecoveryText(const MarketsQuotationReleasedPlayersRecoveryValue& value);

class MarketsPlayQuotationRulesRepository : public MarketsPlayItemRulesRepository<MarketsPlayQuotationItem> {};

class CORE_EXPORT MarketsPlayQuotationRulesGetSectionsUseCase
    : public MarketsPlayRulesGetSectionsGenericUseCase<MarketsPlayQuotationItem, MarketsPlayQuotationRulesRepository> {
public:
    MarketsPlayQuotationRulesGetSectionsUseCase(std::shared_ptr<MarketsPlayQuotationRulesRepository> repository,
                                                std::shared_ptr<MarketsUserRepository> userRepository = nullptr)
        : MarketsPlayRulesGetSectionsGenericUseCase(std::move(repository)), userRepository(std::move(userRepository)) {}
    // One untitled section: the per-team purchases row (administrator, fixed
    // purchases), the dates, the matchday pause, the purchases, the two
    // recovery rules and the repurchase of released players.
    std::vector<MarketsPlayRulesSection> sections(const MarketsPlayQuotationItem& item) const override;
    const std::shared_ptr<MarketsUserRepository> userRepository;
};

// The rules of the item as it was when opened; the per-team purchases row
// opens the look-up through the weak router.
class CORE_EXPORT MarketsPlayQuotationRulesViewModel : public MarketsPlayRulesViewModel<MarketsPlayQuotationItem> {
public:
    MarketsPlayQuotationRulesViewModel(const MarketsPlayQuotationItem& item,
                                       std::shared_ptr<MarketsPlayRulesGetHeaderUseCase> headerUseCase,
                                       std::shared_ptr<MarketsPlayQuotationRulesGetSectionsUseCase> sectionUseCase,
                                       ui::WeakRouter<MarketsPlayQuotationRoute> router);

private:
    rx::DisposeBag disposeBag_;
};

class CORE_EXPORT MarketsPlayQuotationDIContainer
    : public MarketsPlayKindDIContainer<MarketsPlayQuotationItem, MarketsPlayQuotationRepository> {
public:
    using Router = ui::StrongRouter<MarketsPlayQuotationRoute>;
    using Weak = ui::WeakRouter<MarketsPlayQuotationRoute>;
    using MarketsPlayKindDIContainer::MarketsPlayKindDIContainer;
    virtual ~MarketsPlayQuotationDIContainer() = default;

    // The shared screens of this market; the roster screens read the item's options.
    MarketsPlayKindFlow flow() const;
    std::shared_ptr<ui::ViewController> makeHubController(Router router) const;
    std::shared_ptr<MarketsPlayQuotationPurchaseViewModel> makePurchaseViewModel(Router router) const;
    // The cart over the purchase tab's selection; the purchase request is a new one.
    virtual std::shared_ptr<ui::ViewController> makePurchaseCartController(
        rx::BehaviorRelay<MarketsPlayQuotationSelection> cart) const;
    // A team's or a player's page of a list.
    ui::Transition movementDetail(const MarketsPlayQuotationRoute& route) const;
    std::shared_ptr<ui::ViewController> makeRulesController(Weak router) const;
    std::shared_ptr<ui::ViewController> makeAvailablePurchasesController(Weak router) const;
    // The four tabs: hub, purchase, release picker, movements.
    std::shared_ptr<ui::TabBarController> makeTabs(Router router) const;
};

class CORE_EXPORT MarketsPlayQuotationCoordinator
    : public MarketsPlayKindCartCoordinator<MarketsPlayQuotationRoute, MarketsPlayQuotationDIContainer> {
public:
    using MarketsPlayKindCartCoordinator::MarketsPlayKindCartCoordinator;

protected:
    std::optional<ui::Transition> ownTransition(const MarketsPlayQuotationRoute& route) override;
};

} // namespace drovo
