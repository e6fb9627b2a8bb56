/*
 * Loads the day's teams with their modules, overlays the edited amounts and hands the result back
 * to the detail model on assign. Edits live in a working list copied from the assigned bonuses, so
 * the detail model is untouched until then. A row's tap opens the popup with that working list's
 * relay; when the popup publishes a new list, the rows are rebuilt from it. The teams come from a
 * request that runs once, at construction, and until it answers there are no rows and taps are
 * ignored.
 */
#include "Core/Scenes/Calculation/Bonus/CalculationBonusViewModel.hpp"

#include <algorithm>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Calculation/Bonus/CalculationBonusCell.hpp"
#include "Core/Scenes/Calculation/Bonus/CalculationBonusCellViewModel.hpp"
#include "Core/Scenes/Calculation/CalculationRoute.hpp"
#include "Core/Scenes/Calculation/CalculationServices.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/ReplaySubject.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

using CalculationBonusRows = std::vector<CalculationBonusCellViewModel>;
using CalculationBonusEmpty = std::pair<bool, std::optional<std::string>>;

struct CalculationBonusViewModel::State {
    // The parameter has already been moved from when bonusMalus is set, so this->model is needed,
    // and model must stay declared before bonusMalus.
    State(std::shared_ptr<CalculationDetailDataModel> model, ui::StrongRouter<CalculationRoute> router)
        : model(std::move(model)), router(std::move(router)), bonusMalus(this->model->assignedBonuses().value()) {}
    std::shared_ptr<CalculationDetailDataModel> model;
    ui::StrongRouter<CalculationRoute> router;
    std::string title;
    rx::PublishRelay<rx::Void> assign, cancel;
    rx::PublishRelay<std::int64_t> edit;
    // Starts as not empty, so no warning appears while the request is still running.
    rx::BehaviorRelay<CalculationBonusEmpty> empty{{false, std::nullopt}};
    rx::BehaviorRelay<std::vector<BonusMalus>> bonusMalus;
    // The modules of the day, once answered (empty after a failure).
    rx::BehaviorRelay<std::optional<std::vector<BonusMalus>>> modules{std::nullopt};
    rx::DisposeBag disposeBag;
};

// The modules decide which teams appear and in what order; the edits supply only amounts. With
// teams 1 and 2 and one edit giving team 2 a malus of 1.5, the rows are team 1 with 0 and 0 and
// team 2 with 0 and 1.5. An edit for a team that is not among the modules yields no row.
std::vector<BonusMalus> CalculationBonusViewModel::merge(const std::vector<BonusMalus>& modules,
                                                         const std::vector<BonusMalus>& edited) {
    std::vector<BonusMalus> out;
    for (auto row : modules) {
        auto found = std::find_if(edited.begin(), edited.end(),
                                  [&](const BonusMalus& entry) { return entry.teamIdentifier == row.teamIdentifier; });
        row.bonus = found != edited.end() ? found->bonus : 0;
        row.malus = found != edited.end() ? found->malus : 0;
        out.push_back(std::move(row));
    }
    return out;
}

CalculationBonusViewModel::CalculationBonusViewModel(std::shared_ptr<CalculationDetailDataModel> model,
                                                     ui::StrongRouter<CalculationRoute> router)
    : state_(std::make_shared<State>(std::move(model), std::move(router))) {
    auto& s = *state_;
    s.title =
        localizedString("calculation_detail.title", {s.model->calculationDay ? s.model->calculationDay->leagueDayIndex : 0});
    // The callback needs only this relay, so it captures a copy and not the state, whose bag holds
    // the subscription.
    auto modules = s.modules;
    CalculusModulesService(CalculusModulesRequest{s.model->competitionId, s.model->competitionDay})
        .requestObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main())
        .map([](const CalculusModulesService::ResponseModel& response) {
            std::vector<BonusMalus> list;
            // An answer without data becomes an empty list, just as a failure does below. Either
            // one sets modules to a value, which brings up the warning, whereas nullopt still
            // means waiting.
            if (response.data)
                for (const auto& entry : *response.data) list.push_back({entry.teamIdentifier, entry.module, 0, 0});
            return list;
        })
        .take(1)
        .catchError([](const fnd::Error&) { return rx::Observable<std::vector<BonusMalus>>::just({}); })
        .subscribe([modules](const std::vector<BonusMalus>& list) { modules.accept(list); })
        .disposed(s.disposeBag);
    auto empty = s.empty;
    s.modules.asObservable()
        .unwrap()
        .subscribe([empty](const std::vector<BonusMalus>& list) {
            if (list.empty()) empty.accept({true, localizedString("calculation_bonus.no_teams.warning")});
            else empty.accept({false, std::nullopt});
        })
        .disposed(s.disposeBag);

    // The three subscriptions below sit in the state's own bag and hold it weakly, as a strong
    // capture would make a cycle.
    std::weak_ptr<State> weak = state_;
    s.edit.asObservable()
        .subscribe([weak](const std::int64_t& team) {
            auto state = weak.lock();
            if (!state || !state->modules.value()) return;
            // Merged afresh on each tap, so the popup opens with the amounts of the latest edits
            // and not those from when the screen opened.
            const auto rows = merge(*state->modules.value(), state->bonusMalus.value());
            auto found =
                std::find_if(rows.begin(), rows.end(), [team](const BonusMalus& row) { return row.teamIdentifier == team; });
            if (found == rows.end()) return;
            state->router.trigger(CalculationRoute::addBonus(*found, state->bonusMalus));
        })
        .disposed(s.disposeBag);
    s.cancel.asObservable()
        .subscribe([weak](const rx::Void&) {
            // Clears the whole working list, including amounts that were assigned before the
            // screen opened, so the rows fall back to 0. The detail model changes only if assign
            // follows.
            if (auto state = weak.lock()) state->bonusMalus.accept({});
        })
        .disposed(s.disposeBag);
    s.assign.asObservable()
        .subscribe([weak](const rx::Void&) {
            auto state = weak.lock();
            if (!state) return;
            auto list = state->bonusMalus.value();
            // A team set back to 0 still has an entry in the working list; only real extras are
            // passed on.
            std::erase_if(list, [](const BonusMalus& entry) { return entry.bonus == 0 && entry.malus == 0; });
            // The model is held locally, so the list can still be delivered after the pop has been
            // triggered.
            auto model = state->model;
            state->router.trigger(CalculationRoute::pop());
            model->assignedBonuses().accept(list);
        })
        .disposed(s.disposeBag);
}

CalculationBonusViewModel::~CalculationBonusViewModel() = default;

rx::PublishRelay<rx::Void> CalculationBonusViewModel::assignButtonTapped() const { return state_->assign; }
rx::PublishRelay<rx::Void> CalculationBonusViewModel::cancelbuttonTapped() const { return state_->cancel; }
rx::PublishRelay<std::int64_t> CalculationBonusViewModel::editBonusTapped() const { return state_->edit; }
rx::BehaviorRelay<CalculationBonusEmpty> CalculationBonusViewModel::emptyViewVisible() const { return state_->empty; }
std::string CalculationBonusViewModel::title() const { return state_->title; }
rx::BehaviorRelay<std::vector<BonusMalus>> CalculationBonusViewModel::bonusMalus() const { return state_->bonusMalus; }

// Emits nothing until the modules have arrived, then again after each change to the edits. The
// false makes rows that are tapped whole, and their taps arrive at the edit relay with the team's
// identifier.
rx::Observable<CalculationBonusRows> CalculationBonusViewModel::dataSource() const {
    auto edit = state_->edit;
    return rx::combineLatest(state_->modules.asObservable().unwrap(), state_->bonusMalus.asObservable())
        .map([edit](const std::tuple<std::vector<BonusMalus>, std::vector<BonusMalus>>& values) {
            CalculationBonusRows rows;
            for (const auto& entry : merge(std::get<0>(values), std::get<1>(values))) rows.emplace_back(entry, edit, false);
            return rows;
        });
}

} // namespace drovo
