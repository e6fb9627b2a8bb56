/*
 * Turns the flow's routes into screens. The factories fill in the fields their kind of route
 * needs; prepareTransition reads them back and either returns a push, present, dismiss or pop, or
 * has a sheet or popup shown directly and returns none. The screens it makes get a view model with
 * the strong router, through which that view model can trigger the next route on this coordinator.
 */
#include "Core/Scenes/Calculation/CalculationCoordinator.hpp"

#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Scenes/Calculation/Bonus/CalculationAddBonusController.hpp"
#include "Core/Scenes/Calculation/Bonus/CalculationAddBonusViewModel.hpp"
#include "Core/Scenes/Calculation/Bonus/CalculationBonusController.hpp"
#include "Core/Scenes/Calculation/Bonus/CalculationBonusViewModel.hpp"
#include "Core/Scenes/Calculation/CalculationController.hpp"
#include "Core/Scenes/Calculation/CalculationResources.hpp"
#include "Core/Scenes/Calculation/CalculationViewModel.hpp"
#include "Core/Scenes/Calculation/DefaultGrade/CalculationDefaultGradeController.hpp"
#include "Core/Scenes/Calculation/DefaultGrade/CalculationDefaultGradeViewModel.hpp"
#include "Core/Scenes/Calculation/Detail/CalculationDetailController.hpp"
#include "Core/Scenes/Calculation/Detail/CalculationDetailViewModel.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupCoordinator.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

const CalculationRoute CalculationRoute::main{};

CalculationRoute CalculationRoute::competitionsList(std::function<void(std::int64_t)> observer,
                                                    const std::shared_ptr<ui::View>& anchor) {
    CalculationRoute route;
    route.kind = Kind::competitionsList;
    route.competitionIdObserver = std::move(observer);
    route.view = anchor;
    return route;
}

CalculationRoute CalculationRoute::detail(std::shared_ptr<CalculationDetailDataModel> model) {
    CalculationRoute route;
    route.kind = Kind::detail;
    route.model = std::move(model);
    return route;
}

CalculationRoute CalculationRoute::bonusRoute(std::shared_ptr<CalculationDetailDataModel> model) {
    CalculationRoute route;
    route.kind = Kind::bonus;
    route.model = std::move(model);
    return route;
}

// Takes the relay and not just its list, so the popup can write the changed entry back to the
// screen that opened it.
CalculationRoute CalculationRoute::addBonus(BonusMalus model, rx::BehaviorRelay<std::vector<BonusMalus>> bonuses) {
    CalculationRoute route;
    route.kind = Kind::addBonus;
    route.bonus = std::move(model);
    route.bonuses = std::move(bonuses);
    return route;
}

CalculationRoute CalculationRoute::defaultGrade(std::shared_ptr<CalculationDetailDataModel> model) {
    CalculationRoute route;
    route.kind = Kind::defaultGrade;
    route.model = std::move(model);
    return route;
}

CalculationRoute CalculationRoute::cancelCalculation(ConfirmPopupConfiguration configuration, std::function<void()> completion) {
    CalculationRoute route;
    route.kind = Kind::cancelCalculation;
    route.configuration = std::move(configuration);
    route.completion = std::move(completion);
    return route;
}

CalculationRoute CalculationRoute::dismiss() {
    CalculationRoute route;
    route.kind = Kind::dismiss;
    return route;
}

CalculationRoute CalculationRoute::pop() {
    CalculationRoute route;
    route.kind = Kind::pop;
    return route;
}

CalculationCoordinator::CalculationCoordinator(std::shared_ptr<ui::ViewController> root,
                                               std::optional<CalculationRoute> initialRoute)
    : ui::OpenersStackCoordinator<CalculationRoute>(root, std::move(initialRoute)) {
    // The view models read the flow's texts when they are made.
    registerCalculationResources();
}

// A route that lacks the model or bonus its screen needs yields no transition, so the flow stays
// where it is and no view model is built on a null model.
ui::Transition CalculationCoordinator::prepareTransition(CalculationRoute route) {
    using Kind = CalculationRoute::Kind;
    switch (route.kind) {
    case Kind::main:
        return ui::Transition::push(
            std::make_shared<CalculationController>(std::make_shared<CalculationViewModel>(strongRouter())));
    case Kind::detail:
        if (!route.model) return ui::Transition::none();
        return ui::Transition::push(std::make_shared<CalculationDetailController>(
            std::make_shared<CalculationDetailViewModel>(route.model, strongRouter())));
    case Kind::bonus:
        if (!route.model) return ui::Transition::none();
        return ui::Transition::push(std::make_shared<CalculationBonusController>(
            std::make_shared<CalculationBonusViewModel>(route.model, strongRouter())));
    case Kind::addBonus: {
        if (!route.bonus || !route.bonuses) return ui::Transition::none();
        auto popup = std::make_shared<CalculationAddBonusController>(
            std::make_shared<CalculationAddBonusViewModel>(*route.bonus, *route.bonuses, strongRouter()));
        // Keeps the screen below in place and visible behind the popup, where a plain full-screen
        // presentation may take it away.
        popup->modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
        popup->modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
        return ui::Transition::present(popup);
    }
    case Kind::defaultGrade:
        if (!route.model) return ui::Transition::none();
        return ui::Transition::push(std::make_shared<CalculationDefaultGradeController>(
            std::make_shared<CalculationDefaultGradeViewModel>(route.model, strongRouter())));
    // The method presents the sheet itself, so there is no transition left for the coordinator to
    // carry out.
    case Kind::competitionsList: presentCompetitions(route); return ui::Transition::none();
    case Kind::cancelCalculation:
        // The popup runs under a coordinator of its own on the same root and takes its texts and
        // its completion from the route, hence no transition here either.
        std::make_shared<GenericConfirmPopupCoordinator>(rootViewController())
            ->trigger(GenericConfirmPopupRoute::main(route.configuration, route.completion));
        return ui::Transition::none();
    case Kind::dismiss: return ui::Transition::dismiss();
    case Kind::pop: return ui::Transition::pop();
    }
    // Reached only by a kind outside the enumerators, since each case above returns.
    return ui::Transition::none();
}

// Adds one action per competition and then the cancel action, which calls no observer. With no
// competitions the sheet holds only the cancel action.
void CalculationCoordinator::presentCompetitions(const CalculationRoute& route) {
    auto sheet =
        std::make_shared<ui::AlertController>(std::string("Competizioni"), std::nullopt, ui::AlertController::Style::actionSheet);
    // Copied because an action runs after this method has returned, when the route it received by
    // reference may be gone.
    auto observer = route.competitionIdObserver;
    for (const auto& competition : RLM_Competizioni::ordered(0)) {
        if (!competition) continue;
        // Only the number goes into the action, so the competition's record is not held while the
        // sheet is open.
        const auto identifier = competition->id();
        sheet->addAction(competition->nome(), ui::AlertAction::Style::defaultStyle, [observer, identifier](ui::AlertAction&) {
            if (observer) observer(identifier);
        });
    }
    auto& popover = sheet->popoverPresentationController();
    // Matters where an action sheet appears as a popover, as on iPad, which has to point at a
    // view.
    popover.sourceView = route.view;
    popover.sourceRect = ui::Rect{0, 1, 1, 1};
    sheet->addAction("Annulla", ui::AlertAction::Style::cancel);
    rootViewController()->present(sheet, true);
}

void showCalculation(ui::ViewController& controller) {
    // The day list is pushed onto the stack the controller is already in, not presented over it.
    auto navigation = controller.navigationController();
    if (!navigation) return;
    std::make_shared<CalculationCoordinator>(navigation)->trigger(CalculationRoute::main);
}

} // namespace drovo
