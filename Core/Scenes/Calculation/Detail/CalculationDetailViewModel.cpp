/*
 * Runs the league day's calculation and cancellation and turns the shared day into what the screen
 * shows. A button tap starts a calculation or, after a confirmation, a cancellation; success
 * updates the shared model, whose relay then drives the warning, the button and the ticker. A
 * cancellation is followed by a five-second wait that ends the same way. When a reply is lost, the
 * day is read from the server to learn whether the write took effect, and the next write goes
 * through that check first. Bonus and default-grade lists live in the shared model too, so
 * removing a row edits them there.
 */
#include "Core/Scenes/Calculation/Detail/CalculationDetailViewModel.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include <cmath>
#include <functional>
#include <utility>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/CurrentLeagueRefresh.hpp"
#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Network/Services/League/CompetitionDetailService.hpp"
#include "Core/Network/Services/League/LeagueProfileService.hpp"
#include "Core/Network/UnsettledTap.hpp"
#include "Core/Scenes/Calculation/CalculationRoute.hpp"
#include "Core/Scenes/Calculation/CalculationServices.hpp"
#include "Core/Scenes/Calculation/Detail/CalculationDetailSectionType.hpp"
#include "Core/Scenes/Shared/Competitions/CompetitionError.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

namespace {

// The middle of the text keys: bonus gives calculation_detail.bonus_section.title.
const char* calculationDetailSectionKey(CalculationDetailSectionType type) {
    return type == CalculationDetailSectionType::bonus ? "bonus" : "defaultGrade";
}

CalculationDetailWarningState calculationDetailState(const CalculusDay& day) {
    // Checked before the wait, so a day with both flags set counts as calculated.
    if (day.isCalculated) return CalculationDetailWarningState::calculated;
    if (day.shouldWaitToRecalc) return CalculationDetailWarningState::waiting;
    return CalculationDetailWarningState::hiddden;
}

void calculationDetailToastFailure(const fnd::Error& error) {
    ToastPresenter::shared()->show(competitionRequestErrorText(error), ToastStyle::legacyError);
}

// The league's profile again, then the stored details of its changed
// competitions and the league context.
void calculationDetailRefreshLeagueProfile() {
    LeagueProfileService().request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                                   [](fnd::Result<LeagueProfileService::ResponseModel> result) {
                                       // A failure is passed on as it is. A success without data
                                       // becomes a null league, so the refresh receives a result
                                       // either way.
                                       fnd::Result<std::shared_ptr<RLM_Lega>> profile =
                                           result.isFailure() ? fnd::Result<std::shared_ptr<RLM_Lega>>(result.error())
                                                              : fnd::Result<std::shared_ptr<RLM_Lega>>(
                                                                    result.value().data ? result.value().data->league : nullptr);
                                       refreshChangedCompetitions(profile, nullptr, true, LeagueInfo::shared(), {});
                                   });
}

// The competition's details are requested first and the profile follows once that request ends.
// Its result is not looked at, so a failure there does not stop the profile refresh.
void calculationDetailRefreshAfterSuccess(std::int64_t competitionId) {
    CompetitionDetailService(competitionId, "")
        .request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                 [](const fnd::Result<CompetitionDetailService::ResponseModel>&) { calculationDetailRefreshLeagueProfile(); });
}

} // namespace

std::optional<std::string> calculationDetailWarningText(CalculationDetailWarningState state) {
    switch (state) {
    case CalculationDetailWarningState::hiddden: return std::nullopt;
    case CalculationDetailWarningState::calculated: return localizedString("calculation_warning.calculated");
    case CalculationDetailWarningState::waiting: return localizedString("calculation_warning.waiting");
    }
    // Reached for a value outside the enum, which then shows no text.
    return std::nullopt;
}

std::string calculationDetailSectionTitle(CalculationDetailSectionType type) {
    return localizedString(std::string("calculation_detail.") + calculationDetailSectionKey(type) + "_section.title");
}

std::string calculationDetailSectionSubtitle(CalculationDetailSectionType type) {
    return localizedString(std::string("calculation_detail.") + calculationDetailSectionKey(type) + "_section.subtitle");
}

CalculationDetailCellType CalculationDetailCellType::bonus(CalculationBonusCellViewModel viewModel) {
    return with<Kind::bonus, &CalculationDetailCellType::bonusViewModel>(std::move(viewModel));
}

CalculationDetailCellType CalculationDetailCellType::defaultGrade(CalculationDefaultGradeCellViewModel viewModel) {
    return with<Kind::defaultGrade, &CalculationDetailCellType::defaultGradeViewModel>(std::move(viewModel));
}

// The prefix keeps the two kinds apart when ids coincide: team 7 gives bonus_7 and club 7 gives
// default_grade_7. The id leaves out the content, so a changed bonus of the same team keeps its
// identity. The optional that matches kind must be filled.
std::string CalculationDetailCellType::identity() const {
    if (kind == Kind::bonus) return "bonus_" + std::to_string(bonusViewModel->teamId);
    return "default_grade_" + std::to_string(defaultGradeViewModel->firstTeamId);
}

struct CalculationDetailViewModel::State {
    State(std::shared_ptr<CalculationDetailDataModel> model, ui::StrongRouter<CalculationRoute> router)
        : model(std::move(model)), router(std::move(router)) {}
    std::shared_ptr<CalculationDetailDataModel> model;
    ui::StrongRouter<CalculationRoute> router;
    std::string title;
    bool hasPostponedMatches = false;
    // A calculate or cancel request is running: taps wait for it.
    bool requestRunning = false;
    // A calculation or cancellation whose reply never came, until the day as
    // the server lists it says which it was (one for both: they undo each
    // other); a tap waiting for that holds the overlay.
    UnsettledTap dayWrite{[](bool waiting) {
        if (waiting) ActivityIndicatorView::shared()->show();
        else ActivityIndicatorView::shared()->hide();
    }};
    // One slot for the reads of the day: a new read disposes the one before it, so an older answer
    // cannot arrive after a newer one.
    rx::Disposable settleRead;
    // The write going now was tapped while one whose reply never came was
    // unsettled: the read that found that one not done may have come before
    // the server carried it out, so a refusal says the day changed after all.
    bool sentBehindLostReply = false;

    // The write at once, or after the settle of one whose reply never came.
    static void write(const std::shared_ptr<State>& state, std::function<void()> send) {
        // Read before the tap is handed over, because by the time the send runs the earlier write
        // may have been settled and the answer would be false.
        const bool behindLostReply = state->dayWrite.isUnsettled();
        std::weak_ptr<State> weak = state;
        state->dayWrite.tap([weak, behindLostReply, send = std::move(send)] {
            if (auto self = weak.lock()) self->sentBehindLostReply = behindLostReply;
            send();
        });
    }
    // A write refused by the server: told; when it went behind a lost reply,
    // the day is read again and the detail and the list follow what it holds.
    static void refused(const std::shared_ptr<State>& state, const fnd::Error& error) {
        calculationDetailToastFailure(error);
        // The exchange clears the mark while testing it, so it serves one failure. Without a state
        // the toast is all that happens. An error of the URL domain means the server did not
        // answer, so it is no refusal and starts no read.
        if (!state || !std::exchange(state->sentBehindLostReply, false) || error.domain() == fnd::Error::urlErrorDomain ||
            !state->model->calculationDay)
            return;
        auto model = state->model;
        // What the screen believed when the refusal came; the server's answer is compared with it.
        const bool shownCalculated = model->calculationDay->isCalculated;
        state->settleRead.dispose();
        state->settleRead =
            CalculationDetailViewModel::isCalculatedOnServer(model->competitionId, model->calculationDay->leagueDayIndex)
                .take(1)
                .subscribe([model, shownCalculated](const fnd::Result<bool>& result) {
                    // A failed read or an answer equal to the shown state changes nothing. If the
                    // day was shown as not calculated and the server says true, the earlier write
                    // did go through and is applied now.
                    if (result.isFailure() || result.value() == shownCalculated) return;
                    if (result.value()) calculated(model);
                    else cancelled(model);
                });
    }
    // The day is shared with the list: it changes even when the detail has gone.
    static void calculated(const std::shared_ptr<CalculationDetailDataModel>& model) {
        calculationDetailRefreshAfterSuccess(model->competitionId);
        model->update(true, false);
    }
    static void cancelled(const std::shared_ptr<CalculationDetailDataModel>& model) {
        calculationDetailRefreshAfterSuccess(model->competitionId);
        // The day becomes not calculated and waiting, which starts the ticker through the warning
        // state.
        model->update(false, true);
    }
    // After a failed calculation (`calculating`) or cancellation: true when the
    // server may hold it; the day's state on the server then settles it.
    bool unsettled(const fnd::Error& error, bool calculating) {
        if (!model->calculationDay) return false;
        const auto competition = model->competitionId;
        const auto leagueDay = model->calculationDay->leagueDayIndex;
        // The shared model itself, held strongly for the handler that applies the result, while
        // the state is held weakly: dayWrite is part of the state, and a strong pointer kept there
        // would be a cycle.
        auto day = model;
        std::weak_ptr<State> weak = self;
        UnsettledWrite::Read read = [weak, competition, leagueDay,
                                     calculating](std::function<void(UnsettledWrite::Found)> found) {
            auto state = weak.lock();
            if (!state) return;
            state->settleRead.dispose();
            state->settleRead =
                CalculationDetailViewModel::isCalculatedOnServer(competition, leagueDay)
                    .take(1)
                    .subscribe([found, calculating](const fnd::Result<bool>& result) {
                        // No answer is kept apart from not done, since a failed read proves
                        // nothing about the write.
                        if (result.isFailure()) return found(UnsettledWrite::Found::noAnswer);
                        // Compared with the wanted outcome: for a cancellation calculating is
                        // false, so an answer of false means done and true means not done.
                        found(result.value() == calculating ? UnsettledWrite::Found::done : UnsettledWrite::Found::notDone);
                    });
        };
        return dayWrite.failed(
            error, std::move(read),
            [day, calculating] {
                if (calculating) calculated(day);
                else cancelled(day);
            },
            [error] { calculationDetailToastFailure(error); });
    }
    // Lets a member function hand out weak pointers to its own state. It is set right after
    // construction and must stay weak, or the state would own itself.
    std::weak_ptr<State> self;
    rx::PublishRelay<rx::Void> buttonTapped;
    rx::PublishRelay<std::int64_t> cancelBonusTapped, cancelDefaultGradeTapped;
    rx::PublishRelay<CalculationDetailSectionType> sectionTapped;
    rx::Observable<double> ticks;
    rx::DisposeBag disposeBag;
};

// Counts from 0.05 to 5 in steps of 0.05, a hundred values, and then completes. Each subscription
// starts its own count.
rx::Observable<double> CalculationDetailViewModel::recalculationTicker() {
    return rx::Observable<double>::create([](const rx::Observer<double>& observer) {
        return rx::Observable<std::int64_t>::timer(rx::Duration(0), rx::Duration(0.05), rx::MainScheduler::instance())
            .scan(0.0, [](double total, const std::int64_t&) { return std::round((total + 0.05) * 100) / 100; })
            .subscribe([observer](const double& total) {
                if (total <= 5) observer.onNext(total);
                else observer.onCompleted();
            });
    });
}

CalculationDetailViewModel::CalculationDetailViewModel(std::shared_ptr<CalculationDetailDataModel> model,
                                                       ui::StrongRouter<CalculationRoute> router)
    : state_(std::make_shared<State>(std::move(model), std::move(router))) {
    auto& s = *state_;
    // Set before any handler can run, as settling a lost reply depends on it.
    s.self = state_;
    const auto day = s.model->calculationDay;
    s.title = localizedString("calculation_detail.title", {day ? day->leagueDayIndex : 0});
    // Read once here, so whether the default-grade header can be tapped stays fixed for the life
    // of this view model.
    s.hasPostponedMatches = day && day->resentMatchs && !day->resentMatchs->empty();
    // One ticker for the ring and the end of the wait, so the ring shows its
    // last step before the wait ends.
    s.ticks =
        warningViewState()
            .flatMapLatest([](const CalculationDetailWarningState& state) {
                // A new state replaces the running ticker, so leaving the wait stops the count,
                // and a day published again while waiting starts it afresh. Outside the wait a
                // single 0 resets the ring. The shared replay gives the latest tick to a ring that
                // subscribes later than the handler below.
                return state == CalculationDetailWarningState::waiting ? recalculationTicker() : rx::Observable<double>::just(0);
            })
            .share(1);

    std::weak_ptr<State> weak = state_;
    auto* self = this;
    // The wait ends on the first tick of 5, whether or not the screen shows.
    s.ticks
        .subscribe([weak](const double& tick) {
            // Also passes over the 0 sent outside the wait.
            if (tick < 5) return;
            // After the ticker's own delivery, so the new state replaces it cleanly.
            dispatch::Queue::main()->async([weak] {
                if (auto state = weak.lock()) state->model->update(false, false);
            });
        })
        .disposed(s.disposeBag);
    s.buttonTapped.asObservable()
        .subscribe([weak, self](const rx::Void&) {
            auto state = weak.lock();
            if (!state || !state->model->calculationDay) return;
            // Holds a reference into the day, so it is used within this handler and not kept for
            // later.
            const auto& current = *state->model->calculationDay;
            FirebaseAnalyticsManager::shared().logEvent(current.isCalculated ? "event_cancel_calculation_tap"
                                                                             : "event_calculate_tap");
            // Placed after the event is logged, so a tap during a running request is counted but
            // starts nothing.
            if (state->requestRunning) return;
            if (current.isCalculated) self->confirmCancel();
            else if (!current.shouldWaitToRecalc) self->calculate();
        })
        .disposed(s.disposeBag);
    s.sectionTapped.asObservable()
        .subscribe([weak](const CalculationDetailSectionType& type) {
            auto state = weak.lock();
            if (!state) return;
            if (type == CalculationDetailSectionType::defaultGrade) {
                FirebaseAnalyticsManager::shared().logEvent("event_add_6_tap");
                // The next screen receives the same model, so what is assigned there appears in
                // this screen's sections.
                state->router.trigger(CalculationRoute::defaultGrade(state->model));
            } else {
                FirebaseAnalyticsManager::shared().logEvent("event_add_bonus_malus_tap");
                state->router.trigger(CalculationRoute::bonusRoute(state->model));
            }
        })
        .disposed(s.disposeBag);
    auto bonuses = s.model->assignedBonuses();
    s.cancelBonusTapped.asObservable()
        .subscribe([bonuses](const std::int64_t& team) {
            auto list = bonuses.value();
            // Removes each entry of the team, not just the first. The changed copy is then
            // published, which rebuilds the sections.
            std::erase_if(list, [team](const BonusMalus& entry) { return entry.teamIdentifier == team; });
            bonuses.accept(list);
        })
        .disposed(s.disposeBag);
    auto matches = s.model->selectedDefaultGradeMatches();
    s.cancelDefaultGradeTapped.asObservable()
        .subscribe([matches](const std::int64_t& club) {
            auto list = matches.value();
            // The first club stands for the match, as in the row that sent the id.
            std::erase_if(list, [club](const CalculusDayResentMatch& match) { return match.firstTeamIdentifier == club; });
            matches.accept(list);
        })
        .disposed(s.disposeBag);
}

CalculationDetailViewModel::~CalculationDetailViewModel() = default;

rx::PublishRelay<rx::Void> CalculationDetailViewModel::buttonTapped() const { return state_->buttonTapped; }
rx::PublishRelay<std::int64_t> CalculationDetailViewModel::cancelBonusTapped() const { return state_->cancelBonusTapped; }
rx::PublishRelay<std::int64_t> CalculationDetailViewModel::cancelDefaultGradeTapped() const {
    return state_->cancelDefaultGradeTapped;
}
rx::PublishRelay<CalculationDetailSectionType> CalculationDetailViewModel::sectionTapped() const { return state_->sectionTapped; }
std::string CalculationDetailViewModel::title() const { return state_->title; }

// Follows the shared day, so a change made by the list or by a late reply shows here too. Without
// a day the warning is hidden.
rx::Observable<CalculationDetailWarningState> CalculationDetailViewModel::warningViewState() const {
    return state_->model->calculationDayRelay().asObservable().map([](const std::shared_ptr<CalculusDay>& day) {
        return day ? calculationDetailState(*day) : CalculationDetailWarningState::hiddden;
    });
}

rx::Observable<CalculationDetailButtonModel> CalculationDetailViewModel::buttonModel() const {
    return state_->model->calculationDayRelay().asObservable().map([](const std::shared_ptr<CalculusDay>& day) {
        const ui::Color red(245 / 255.0, 83 / 255.0, 83 / 255.0);
        // Tested first, as in the warning state, so button and warning agree. A waiting day keeps
        // the cancel title but is dimmed and disabled; no day at all gets the calculate button.
        if (day && day->isCalculated)
            return CalculationDetailButtonModel{localizedString("calculation_detail.button_title.cancel"), red, 1, true};
        if (day && day->shouldWaitToRecalc)
            return CalculationDetailButtonModel{localizedString("calculation_detail.button_title.cancel"), red, 0.5, false};
        return CalculationDetailButtonModel{localizedString("calculation_detail.button_title.calculate"), assetColor("azul"), 1,
                                            true};
    });
}

rx::Observable<double> CalculationDetailViewModel::ringPercentage() const {
    // The share still to run: tick 0.05 gives 99, 2.5 gives 50 and 5 gives 0. The 0 sent outside
    // the wait gives 100, a full ring.
    return state_->ticks.map([](const double& tick) { return (5 - tick) / 5 * 100; });
}

rx::Observable<std::vector<CalculationDetailSection>> CalculationDetailViewModel::sections() const {
    auto headerRelay = state_->sectionTapped;
    auto bonusRelay = state_->cancelBonusTapped;
    auto gradeRelay = state_->cancelDefaultGradeTapped;
    const bool postponed = state_->hasPostponedMatches;
    // Any change in either list builds both sections anew. Both are returned even when empty,
    // because their headers are the way to add entries.
    return rx::combineLatest(state_->model->assignedBonuses().asObservable(),
                             state_->model->selectedDefaultGradeMatches().asObservable())
        .map([=](const std::tuple<std::vector<BonusMalus>, std::vector<CalculusDayResentMatch>>& values) {
            using Type = CalculationDetailSectionType;
            CalculationDetailSection bonus{{Type::bonus, calculationDetailSectionTitle(Type::bonus),
                                            calculationDetailSectionSubtitle(Type::bonus), true, 1.0, headerRelay},
                                           {}};
            for (const auto& entry : std::get<0>(values))
                bonus.items.push_back(CalculationDetailCellType::bonus(CalculationBonusCellViewModel(entry, bonusRelay, true)));
            // Without postponed matches the header is drawn at half strength and its tap is
            // dropped.
            CalculationDetailSection grades{
                {Type::defaultGrade, calculationDetailSectionTitle(Type::defaultGrade),
                 calculationDetailSectionSubtitle(Type::defaultGrade), postponed, postponed ? 1.0 : 0.5, headerRelay},
                {}};
            // Built in the removal form, so the tick is passed as false and the row's relay
            // removes the match.
            for (const auto& match : std::get<1>(values))
                grades.items.push_back(CalculationDetailCellType::defaultGrade(
                    CalculationDefaultGradeCellViewModel(match, false, gradeRelay, true)));
            return std::vector<CalculationDetailSection>{bonus, grades};
        });
}

void CalculationDetailViewModel::calculate() {
    auto& s = *state_;
    if (s.requestRunning) return;
    // Put together at the tap. If the write has to wait for an earlier one to be settled, it still
    // sends the lists as they were then.
    auto body = RequestCalculusRequest::make(s.model->competitionId, s.model->competitionDay,
                                             s.model->selectedDefaultGradeMatches().value(), s.model->assignedBonuses().value());
    std::weak_ptr<State> weak = state_;
    State::write(state_, [weak, body] {
        auto state = weak.lock();
        if (!state) return;
        // Raised when the request really starts and not at the tap, since the write may be held
        // back or not be sent.
        state->requestRunning = true;
        ActivityIndicatorView::shared()->show();
        RequestCalculusService(body).request(
            dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
            [weak, model = state->model](fnd::Result<RequestCalculusService::ResponseModel> result) {
                // Comes before the state is looked at, so the overlay shown for this request goes
                // away even when the screen is gone.
                ActivityIndicatorView::shared()->hide();
                auto state = weak.lock();
                if (state) state->requestRunning = false;
                if (result.isSuccess()) return State::calculated(model);
                // The order matters: the error is first offered as a lost reply, and it is
                // reported as a refusal if that is declined or the state is gone.
                if (!state || !state->unsettled(result.error(), true)) State::refused(state, result.error());
            });
    });
}

void CalculationDetailViewModel::confirmCancel() {
    auto& s = *state_;
    const auto day = s.model->calculationDay;
    // Without a day there is nothing to cancel and the popup is not opened.
    if (!day) return;
    ConfirmPopupConfiguration configuration;
    configuration.description = ui::AttributedString(localizedString("calculation_detail.cancel_warning", {day->leagueDayIndex}));
    configuration.defaultButton = ConfirmPopupConfiguration::DefaultButton::left;
    std::weak_ptr<State> weak = state_;
    auto* self = this;
    // The popup may outlive this screen, so its action first checks that the state still exists.
    s.router.trigger(CalculationRoute::cancelCalculation(configuration, [weak, self] {
        if (weak.lock()) self->sendCancelRequest();
    }));
}

void CalculationDetailViewModel::sendCancelRequest() {
    auto& s = *state_;
    // Checked again, as a request may have started or the day may have gone while the popup was
    // open.
    if (s.requestRunning || !s.model->calculationDay) return;
    std::weak_ptr<State> weak = state_;
    State::write(state_, [weak] {
        auto state = weak.lock();
        // And once more at sending, which may come later than the tap. Unlike a calculation, the
        // cancellation takes its league day from the model at this moment.
        if (!state || !state->model->calculationDay) return;
        state->requestRunning = true;
        ActivityIndicatorView::shared()->show();
        CalculusCancelService(CalculusCancelRequest{state->model->competitionId, state->model->calculationDay->leagueDayIndex})
            .request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                     [weak, model = state->model](fnd::Result<CalculusCancelService::ResponseModel> result) {
                         ActivityIndicatorView::shared()->hide();
                         auto state = weak.lock();
                         if (state) state->requestRunning = false;
                         if (result.isSuccess()) return State::cancelled(model);
                         // Here false tells the settling read that the wanted outcome is a day
                         // that is not calculated.
                         if (!state || !state->unsettled(result.error(), false)) State::refused(state, result.error());
                     });
    });
}

// Reads the competition's days and picks out one, so a write can be judged by what the server
// holds.
rx::Observable<fnd::Result<bool>> CalculationDetailViewModel::isCalculatedOnServer(std::int64_t competitionId,
                                                                                   std::int64_t leagueDay) {
    return CalculusDaysService(CalculusDaysRequest{competitionId})
        .requestResultObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main())
        .map([leagueDay](const fnd::Result<CalculusDaysService::ResponseModel>& result) -> fnd::Result<bool> {
            if (result.isFailure()) return result.error();
            // A reply without data counts as an empty list, in which the day is not found.
            const auto calculated =
                calculationDayIsCalculated(result.value().data.value_or(std::vector<CalculusDayRecord>{}), leagueDay);
            // A day missing from the list is an error and not false; otherwise a lost cancellation
            // would pass for done.
            if (!calculated) return fnd::Error("Errore Generico", 1001);
            return *calculated;
        });
}

// The first entry with the index decides. With day 1 calculated and day 2 not, asking for 2 gives
// false and asking for 3 gives no value, and callers must keep those two apart.
std::optional<bool> calculationDayIsCalculated(const std::vector<CalculusDayRecord>& days, std::int64_t leagueDay) {
    for (const auto& day : days)
        if (day.leagueDayIndex == leagueDay) return day.isCalculated;
    return std::nullopt;
}

} // namespace drovo
