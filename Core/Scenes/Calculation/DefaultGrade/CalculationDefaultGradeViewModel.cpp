/*
 * Keeps a private set of ticked matches, each known by its first club's id, and turns it into rows
 * and finally into the day's choice. The set starts from the choice already stored in the shared
 * model. Row taps toggle it, cancel empties it, and each change rebuilds the rows. The shared
 * model is written on assign, so leaving the screen another way keeps the earlier choice.
 */
#include "Core/Scenes/Calculation/DefaultGrade/CalculationDefaultGradeViewModel.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Calculation/CalculationRoute.hpp"
#include "Core/Scenes/Calculation/DefaultGrade/CalculationDefaultGradeCell.hpp"
#include "Core/Scenes/Calculation/DefaultGrade/CalculationDefaultGradeCellViewModel.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

using CalculationDefaultGradeRows = std::vector<CalculationDefaultGradeCellViewModel>;
using CalculationMatchSet = std::set<std::int64_t>;

// Works on a copy. The erase reports 0 when the id was absent, and then it is added: with {3, 5},
// a tap on 5 gives {3} and a tap on 7 gives {3, 5, 7}.
std::set<std::int64_t> calculationToggledSelection(std::set<std::int64_t> selection, std::int64_t identifier) {
    if (!selection.erase(identifier)) selection.insert(identifier);
    return selection;
}

// Owns the relays and the bag of subscriptions between them. Handlers stored in that bag must not
// hold the state strongly, or it would keep itself alive.
struct CalculationDefaultGradeViewModel::State {
    State(std::shared_ptr<CalculationDetailDataModel> model, ui::StrongRouter<CalculationRoute> router)
        : model(std::move(model)), router(std::move(router)) {}
    std::shared_ptr<CalculationDetailDataModel> model;
    ui::StrongRouter<CalculationRoute> router;
    std::string title;
    rx::PublishRelay<rx::Void> assign, cancel;
    rx::PublishRelay<std::int64_t> selected;
    rx::BehaviorRelay<CalculationMatchSet> selectedMatches{{}};
    rx::DisposeBag disposeBag;
};

CalculationDefaultGradeViewModel::CalculationDefaultGradeViewModel(std::shared_ptr<CalculationDetailDataModel> model,
                                                                   ui::StrongRouter<CalculationRoute> router)
    : state_(std::make_shared<State>(std::move(model), std::move(router))) {
    auto& s = *state_;
    s.title =
        localizedString("calculation_detail.title", {s.model->calculationDay ? s.model->calculationDay->leagueDayIndex : 0});
    CalculationMatchSet chosen;
    for (const auto& match : s.model->selectedDefaultGradeMatches().value()) chosen.insert(match.firstTeamIdentifier);
    s.selectedMatches.accept(chosen);

    // The handlers capture the relay instead of the state, which avoids such a cycle.
    auto selection = s.selectedMatches;
    s.selected.asObservable()
        .subscribe([selection](const std::int64_t& identifier) {
            selection.accept(calculationToggledSelection(selection.value(), identifier));
        })
        .disposed(s.disposeBag);
    s.cancel.asObservable().subscribe([selection](const rx::Void&) { selection.accept({}); }).disposed(s.disposeBag);
    std::weak_ptr<State> weak = state_;
    s.assign.asObservable()
        .subscribe([weak](const rx::Void&) {
            auto state = weak.lock();
            if (!state) return;
            const auto ticked = state->selectedMatches.value();
            std::vector<CalculusDayResentMatch> chosenMatches;
            // Walks the day's own list, so the result follows its order and not that of the taps:
            // matches 11, 12, 13 with 13 and 11 ticked give 11, 13. A day without a list gives an
            // empty choice.
            if (state->model->calculationDay && state->model->calculationDay->resentMatchs)
                for (const auto& match : *state->model->calculationDay->resentMatchs)
                    if (ticked.count(match.firstTeamIdentifier)) chosenMatches.push_back(match);
            // The model is held here before the pop, since leaving the screen may release the view
            // model.
            auto target = state->model;
            state->router.trigger(CalculationRoute::pop());
            target->selectedDefaultGradeMatches().accept(chosenMatches);
        })
        .disposed(s.disposeBag);
}

CalculationDefaultGradeViewModel::~CalculationDefaultGradeViewModel() = default;

rx::PublishRelay<rx::Void> CalculationDefaultGradeViewModel::assignButtonTapped() const { return state_->assign; }
rx::PublishRelay<rx::Void> CalculationDefaultGradeViewModel::cancelbuttonTapped() const { return state_->cancel; }
rx::PublishRelay<std::int64_t> CalculationDefaultGradeViewModel::matchSelected() const { return state_->selected; }
std::string CalculationDefaultGradeViewModel::title() const { return state_->title; }
rx::BehaviorRelay<CalculationMatchSet> CalculationDefaultGradeViewModel::selectedMatches() const {
    return state_->selectedMatches;
}

rx::Observable<CalculationDefaultGradeRows> CalculationDefaultGradeViewModel::dataSource() const {
    auto relay = state_->selected;
    // A missing day or a day without a match list is skipped, so the last rows stay as they are.
    auto matches = state_->model->calculationDayRelay().asObservable().compactMap(
        [](const std::shared_ptr<CalculusDay>& day) { return day ? day->resentMatchs : std::nullopt; });
    // Emits once both sides have a value, then again whenever the day or the ticks change.
    return rx::combineLatest(matches, state_->selectedMatches.asObservable())
        .map([relay](const std::tuple<std::vector<CalculusDayResentMatch>, CalculationMatchSet>& values) {
            CalculationDefaultGradeRows rows;
            for (const auto& match : std::get<0>(values))
                rows.emplace_back(match, std::get<1>(values).count(match.firstTeamIdentifier) > 0, relay, false);
            return rows;
        });
}

} // namespace drovo
