/*
 * Carries one step of the flow as a plain value: a kind and the fields that kind uses. The static
 * functions set both together, and the coordinator switches on the kind and reads the matching
 * fields. Fields that belong to other kinds keep their empty defaults.
 */
#pragma once
// The routes of the calculation flow, each with what its screen needs.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Core/Scenes/Calculation/Model/CalculationModels.hpp"
#include "Core/View/Components/Popups/ConfirmPopupConfiguration.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"

namespace ui {
class View;
}

namespace drovo {

struct CORE_EXPORT CalculationRoute {
    enum class Kind { competitionsList, detail, bonus, addBonus, defaultGrade, cancelCalculation, main, dismiss, pop };
    // The default makes a route with no fields set a valid main route, which
    // CalculationRoute::main relies on.
    Kind kind = Kind::main;

    std::function<void(std::int64_t)> competitionIdObserver;           // competitionsList
    // Weak, so that a route that is kept around does not hold the anchor's screen alive.
    std::weak_ptr<ui::View> view;                                      // competitionsList: the sheet's anchor
    std::shared_ptr<CalculationDetailDataModel> model;                 // detail, bonus, defaultGrade
    std::optional<BonusMalus> bonus;                                   // addBonus
    // Optional so that the other kinds need no relay; the coordinator checks for it before use.
    std::optional<rx::BehaviorRelay<std::vector<BonusMalus>>> bonuses; // addBonus
    ConfirmPopupConfiguration configuration;                           // cancelCalculation
    std::function<void()> completion;                                  // cancelCalculation

    // The list of league days (also the side menu's entry).
    static const CalculationRoute main;

    static CalculationRoute competitionsList(std::function<void(std::int64_t)> observer, const std::shared_ptr<ui::View>& view);
    static CalculationRoute detail(std::shared_ptr<CalculationDetailDataModel> model);
    static CalculationRoute bonusRoute(std::shared_ptr<CalculationDetailDataModel> model);
    static CalculationRoute addBonus(BonusMalus model, rx::BehaviorRelay<std::vector<BonusMalus>> bonuses);
    static CalculationRoute defaultGrade(std::shared_ptr<CalculationDetailDataModel> model);
    static CalculationRoute cancelCalculation(ConfirmPopupConfiguration configuration, std::function<void()> completion);
    static CalculationRoute dismiss();
    static CalculationRoute pop();
};

} // namespace drovo
