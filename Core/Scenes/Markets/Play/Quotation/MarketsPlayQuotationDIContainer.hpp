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

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindFlow.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayKindDIContainer.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRepositories.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchaseController.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRoute.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesViewModelGeneric.hpp"

namespace drovo {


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

} // namespace drovo
