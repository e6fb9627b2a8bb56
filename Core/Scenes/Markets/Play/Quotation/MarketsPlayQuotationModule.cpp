/*
 * Builds the screens that the quotation market adds to the shared play flow: its rules, the
 * look-up of available purchases and the release tab. The coordinator chooses a screen from the
 * route and asks the container for it; the container reads the current item from its relay and
 * wires repositories, use cases, view model and controller together. Control also comes back the
 * other way: a tap on the purchases row of the rules triggers the availablePurchases route through
 * a weak router, and ownTransition handles that route.
 */
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRouters.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationDIContainer.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCoordinator.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationAvailablePurchases.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRulesAvailablePurchasesController.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRulesAvailablePurchasesPopupController.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationServices.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersController.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesCellType.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesController.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesRows.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesViewModel.hpp"
#include "Core/View/Components/Navigation/ModalNavigationController.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

// Serves both the released and the unavailable players' rules. The two percentage kinds are mapped
// to the shared enum and formatted by the shared helper; a fixed value of 5 goes into the
// localized description as "5". Everything that is neither fixedValue nor purchasePercentage is
// read as quotationPercentage, so a new kind needs its own branch here.
std::string marketsQuotationRecoveryText(const MarketsQuotationReleasedPlayersRecoveryValue& value) {
    using K = MarketsQuotationReleasedPlayersRecoveryValue::Kind;
    using Shared = MarketsReleasedPlayersRecoveryValue::Kind;
    // A percentage reads as every kind's rules read it.
    if (value.kind != K::fixedValue)
        return recoveryValueShortText(
            {value.kind == K::purchasePercentage ? Shared::purchasePercentage : Shared::quotationPercentage, value.value});
    return localizedString("markets_wizard.release_recovery.value_description", {std::to_string(value.value)});
}

// The order of the push_back calls is the order of the rows on screen. Values become text here, so
// rows already built do not follow a later change of the item.
std::vector<MarketsPlayRulesSection> MarketsPlayQuotationRulesGetSectionsUseCase::sections(
    const MarketsPlayQuotationItem& item) const {
    std::vector<MarketsPlayRulesCellType> rows;
    // This extra row comes first and needs both an admin user and a fixed purchases rule. A null
    // userRepository counts as not being an admin.
    if (userRepository && userRepository->isAdmin() && item.purchasesType.isFixed) rows.push_back(MarketsPlayRulesCellType{});
    rows.push_back(startDateRow(item));
    rows.push_back(endDateRow(item));
    rows.push_back(marketsPlayBidRulesRow("markets.quotation_pause_during_match_day.title",
                                          marketsPlayBidRulesYesNo(item.pauseDuringMatchDay)));
    std::string purchases = localizedString("markets_play.rules.free.value");
    // A fixed count of 25 reads "25". A fixed rule may lack its count, and the "-" keeps the empty
    // optional from being dereferenced.
    if (item.purchasesType.isFixed) purchases = item.purchasesType.count ? std::to_string(*item.purchasesType.count) : "-";
    rows.push_back(marketsPlayBidRulesRow("markets_play.rules.number_of_purchases.title", purchases));
    rows.push_back(marketsPlayBidRulesRow("markets_wizard.market_release_recovery_description",
                                          marketsQuotationRecoveryText(item.releasedPlayersRecoveryValue)));
    rows.push_back(marketsPlayBidRulesRow("markets_wizard.market_unavailable_release_recovery_description",
                                          marketsQuotationRecoveryText(item.unavailablePlayersRecoveryValue),
                                          "markets_wizard.market_unavailable_release_recovery_sub_description"));
    rows.push_back(marketsPlayBidRulesRow("markets_wizard.market_enable_repurchase_released_description",
                                          marketsPlayBidRulesYesNo(item.allowRepurchaseAfterRelease)));
    return {MarketsPlayRulesSection{MarketsPlayRulesSectionType::noHeader(), std::move(rows)}};
}

MarketsPlayQuotationRulesViewModel::MarketsPlayQuotationRulesViewModel(
    const MarketsPlayQuotationItem& item, std::shared_ptr<MarketsPlayRulesGetHeaderUseCase> headerUseCase,
    std::shared_ptr<MarketsPlayQuotationRulesGetSectionsUseCase> sectionUseCase, ui::WeakRouter<MarketsPlayQuotationRoute> router)
    : MarketsPlayRulesViewModel(item, std::move(headerUseCase), std::move(sectionUseCase)) {
    // Only the quotationPurchases row passes the filter, so selecting another row triggers no
    // route here. The lambda owns a copy of the weak router, which does not keep the router's
    // target alive, and is mutable so that trigger can be called on that copy. The dispose bag
    // ties the subscription to the view model's lifetime.
    selectedCell()
        .asObservable()
        .filter(
            [](const MarketsPlayRulesCellType& row) { return row.kind == MarketsPlayRulesCellType::Kind::quotationPurchases; })
        .subscribe([router](const MarketsPlayRulesCellType&) mutable {
            router.trigger(MarketsPlayQuotationRoute::availablePurchases());
        })
        .disposed(disposeBag_);
}

template class MarketsPlayKindCartContainer<MarketsPlayQuotationCartKind>;

void MarketsPlayQuotationCartKind::policy(MarketsPlayKindPolicy& policy, const rx::BehaviorRelay<Item>& relay) {
    // The relay is captured and read at each call, so the policy follows the current item's roster
    // options; capturing the options themselves would freeze them at set-up time.
    policy.itemRosterOptions = [relay] { return relay.value().rosterOptions; };
}

// The view model receives the item as it is now, not the relay. A purchase or reload accepted
// afterwards shows in the rules only once the screen is made again.
std::shared_ptr<ui::ViewController> MarketsPlayQuotationDIContainer::makeRulesController(Weak router) const {
    auto model = std::make_shared<MarketsPlayQuotationRulesViewModel>(
        relay.value(), std::make_shared<MarketsPlayRulesGetHeaderUseCase>(),
        std::make_shared<MarketsPlayQuotationRulesGetSectionsUseCase>(std::make_shared<MarketsPlayQuotationRulesRepository>(),
                                                                      userRepository),
        std::move(router));
    return std::make_shared<MarketsPlayRulesController>(model);
}

// Division and market id come from one snapshot of the relay, so both belong to the same item. The
// weak router is moved into the view model, since the screen is owned by the navigation it would
// otherwise hold on to.
std::shared_ptr<ui::ViewController> MarketsPlayQuotationDIContainer::makeAvailablePurchasesController(Weak router) const {
    const auto item = relay.value();
    auto service = std::make_shared<MarketsPlayQuotationAvailablePurchasesService>(item.division, item.id, 0);
    auto repository = std::make_shared<MarketsPlayQuotationRulesAvailablePurchasesNetworkRepository>(std::move(service));
    MarketsPlayQuotationRulesAvailablePurchasesUseCases useCases{
        std::make_shared<MarketsPlayQuotationRulesAvailablePurchasesGetCellsUseCase>(leagueRepository),
        std::make_shared<MarketsPlayQuotationRulesAvailablePurchasesGetPurchasesUseCase>(std::move(repository))};
    auto model = std::make_shared<MarketsPlayQuotationRulesAvailablePurchasesViewModel>(useCases, std::move(router));
    return std::make_shared<MarketsPlayQuotationRulesAvailablePurchasesController>(model);
}

// Adapts the market's router to the one the shared release picker expects, so the picker itself
// needs to know nothing of this market's routes.
std::shared_ptr<ui::ViewController> MarketsPlayQuotationDIContainer::makeReleaseTab(Router router) const {
    return std::make_shared<MarketsPlayReleasePlayersController>(
        flow().makeReleasePicker(std::make_shared<MarketsPlayKindReleaseRouter<MarketsPlayQuotationRoute>>(std::move(router)),
                                 std::make_shared<MarketsPlayQuotationReleasePlayersRepository>()));
}

// Two results must be told apart: nullopt says the route is not one of those handled here, while
// Transition::none() says it was handled and nothing is to be shown. Returning none() from the
// default branch would swallow the remaining routes.
std::optional<ui::Transition> MarketsPlayQuotationCoordinator::ownTransition(const MarketsPlayQuotationRoute& route) {
    using K = MarketsPlayQuotationRoute::Kind;
    switch (route.kind) {
    case K::availablePurchasesPopup: {
        // The pop-up's view model takes the league repository by reference, so without one the
        // route ends here instead of dereferencing null.
        if (!diContainer->leagueRepository) return ui::Transition::none();
        auto model = MarketsPlayQuotationRulesAvailablePurchasesPopupViewModel::make(*diContainer->leagueRepository, route.teamId,
                                                                                     route.numberOfPurchases);
        return ui::Transition::present(std::make_shared<MarketsPlayQuotationRulesAvailablePurchasesPopupController>(model));
    }
    case K::rules: return adaptiveNavigationTransition(diContainer->makeRulesController(weakRouter()));
    case K::availablePurchases: {
        auto controller = diContainer->makeAvailablePurchasesController(weakRouter());
        if (marketsPlayIsPhone()) return ui::Transition::push(controller);
        // On a tablet the rules are the root of a modal stack: the look-up goes inside it, nowhere without one.
        auto root = rootViewController();
        // The cast gives null when nothing is presented or when what is presented is not a modal
        // navigation stack; in both cases the route shows nothing.
        auto modal = root ? std::dynamic_pointer_cast<ModalNavigationController>(root->presentedViewController()) : nullptr;
        // The push is done directly on the modal's own stack, so none() is returned afterwards: a
        // transition here would act a second time.
        if (modal) modal->pushViewController(controller, true);
        return ui::Transition::none();
    }
    default: return std::nullopt;
    }
}

} // namespace drovo
