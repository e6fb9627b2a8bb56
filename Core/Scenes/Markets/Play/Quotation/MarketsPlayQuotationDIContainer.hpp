#pragma once
// The quotation market's module: its rules (the per-team purchases row first
// for an administrator of a market with fixed purchases), its cart kind, and
// its coordinator's own routes (the rules and the per-team purchases).
// Included by .cpp files only.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCartContainer.hpp"
#include "Core/Scenes/Markets/Play/Kind/Hub/MarketsPlayKindCartHubController.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchase.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchaseCartController.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchaseController.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRepositories.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRoute.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationServices.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesCellType.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesViewModel.hpp"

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

// The quotation market in the cart kinds' container.
class MarketsPlayQuotationHubController;

struct CORE_EXPORT MarketsPlayQuotationCartKind {
    using HubController = MarketsPlayQuotationHubController;
    using Item = MarketsPlayQuotationItem;
    using Repository = MarketsPlayQuotationRepository;
    using Route = MarketsPlayQuotationRoute;
    using Selection = MarketsPlayQuotationSelection;
    static constexpr const char* hubTypeName = "MarketsPlayQuotationHubController";
    static constexpr const char* hubCollection = "MarketsPlayQuotationHub.collectionView";
    using PurchaseViewModel = MarketsPlayQuotationPurchaseViewModel;
    using PurchaseController = MarketsPlayQuotationPurchaseController;
    using CartViewModel = MarketsPlayQuotationPurchaseCartViewModel;
    using CartController = MarketsPlayQuotationPurchaseCartController;
    using CartRepository = DefaultMarketsPlayQuotationPurchaseCartRepository;
    static constexpr const MarketsPlayKindListPaths& lists = marketsQuotationLists;
    using MovementsRepository = MarketsPlayQuotationMovementsNetworkRepository;
    static constexpr MarketsType type = MarketsType::playerQuotation;
    static constexpr SectionSponsor::Section section = SectionSponsor::Section::quotationMarket;
    static constexpr std::array sortings{MarketsPlayFreeAgentsSortingCriteria::quotation,
                                         MarketsPlayFreeAgentsSortingCriteria::averageFantasyMark,
                                         MarketsPlayFreeAgentsSortingCriteria::gamesPlayed};
    // The roster screens read the item's options.
    static void policy(MarketsPlayKindPolicy& policy, const rx::BehaviorRelay<Item>& relay);
};
extern template class MarketsPlayKindCartContainer<MarketsPlayQuotationCartKind>;
class CORE_EXPORT MarketsPlayQuotationHubController : public MarketsPlayKindCartHubController<MarketsPlayQuotationCartKind> {
public:
    using MarketsPlayKindCartHubController::MarketsPlayKindCartHubController;
};

class CORE_EXPORT MarketsPlayQuotationDIContainer : public MarketsPlayKindCartContainer<MarketsPlayQuotationCartKind> {
public:
    using Weak = ui::WeakRouter<MarketsPlayQuotationRoute>;
    using MarketsPlayKindCartContainer::MarketsPlayKindCartContainer;

    std::shared_ptr<ui::ViewController> makeRulesController(Weak router) const;
    std::shared_ptr<ui::ViewController> makeAvailablePurchasesController(Weak router) const;

protected:
    // The release picker.
    std::shared_ptr<ui::ViewController> makeReleaseTab(Router router) const override;
};

class CORE_EXPORT MarketsPlayQuotationCoordinator
    : public MarketsPlayKindCartCoordinator<MarketsPlayQuotationRoute, MarketsPlayQuotationDIContainer> {
public:
    using MarketsPlayKindCartCoordinator::MarketsPlayKindCartCoordinator;

protected:
    std::optional<ui::Transition> ownTransition(const MarketsPlayQuotationRoute& route) override;
};

} // namespace drovo
