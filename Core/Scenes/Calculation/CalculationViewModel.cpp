/*
 * Turns the chosen competition into the sections of league days on screen, and taps into routes.
 * An identifier enters a subject, is looked up in the local store, and each competition that comes
 * out starts a request whose reply lands in the data relay; the sections and the empty view derive
 * from that relay. The constructor wires all of this once, and the accessors only hand out the
 * resulting relays and streams. Failures travel beside the data, so days already received survive
 * a failed request.
 */
#include "Core/Scenes/Calculation/CalculationViewModel.hpp"

#include <algorithm>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Scenes/Calculation/CalculationCellViewModel.hpp"
#include "Core/Scenes/Calculation/CalculationRoute.hpp"
#include "Core/Scenes/Calculation/CalculationServices.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/ObjectStore/RxChanges.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/BehaviorSubject.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

using CalculationDays = std::vector<std::shared_ptr<CalculusDay>>;

// Everything the streams share. It sits behind a shared pointer so that the tap handlers can hold
// it weakly, and its dispose bag ends the subscriptions when it goes.
struct CalculationViewModel::State {
    explicit State(ui::StrongRouter<CalculationRoute> router, std::int64_t competitionId)
        : router(std::move(router)), currentCompetitionId(competitionId) {}
    ui::StrongRouter<CalculationRoute> router;
    rx::BehaviorSubject<std::int64_t> currentCompetitionId;
    rx::PublishRelay<std::shared_ptr<ui::View>> competitionsTabTapped;
    rx::PublishRelay<std::int64_t> dayTapped;
    rx::PublishRelay<rx::Void> retryTapped;
    rx::BehaviorRelay<bool> loadFailed{false};
    rx::BehaviorRelay<CalculationEmptyState> emptyViewVisible{{false, std::nullopt}};
    // None until the first answer (or failure).
    rx::BehaviorRelay<std::optional<CalculationDays>> data{std::nullopt};
    // These two streams are assigned in the constructor, the sections built on the data relay
    // above.
    rx::Observable<std::shared_ptr<RLM_Competizioni>> competition;
    rx::Observable<std::vector<CalculationSection>> sections;
    // Counted once at construction; at 0 a tap on the competitions tab does nothing.
    std::size_t competitionCount = 0;
    rx::DisposeBag disposeBag;
};

// The icon name follows the state: "calculation_icon_disable" for a calculated day,
// "calculation_icon_enable" for an open one. competitionDay carries the league day index, the same
// number the dayTapped handler searches by.
CalculationCellViewModel CalculationViewModel::makeRow(const CalculusDay& day) {
    CalculationCellViewModel row;
    row.day = std::to_string(day.leagueDayIndex) + localizedString("calculation_main.day_label");
    row.calendarDay = localizedString("calculation_main.serieA_day_label", {day.seriesDayIndex});
    row.iconName = std::string("calculation_icon_") + (day.isCalculated ? "disable" : "enable");
    row.competitionDay = day.leagueDayIndex;
    row.dayTextColor = day.isCalculated ? ui::Color(25 / 255.0, 28 / 255.0, 36 / 255.0) : assetColor("azul");
    return row;
}

// With days 1 and 2 calculated and 3 and 4 open, the result is an open section 4, 3 and then a
// calculated section 2, 1. No days give no sections at all, which the constructor reads as a
// competition that has not started.
std::vector<CalculationSection> CalculationViewModel::makeSections(const CalculationDays& days) {
    CalculationDays open, calculated;
    // Null entries are dropped here because the sorting and makeRow dereference every day.
    for (const auto& day : days)
        if (day) (day->isCalculated ? calculated : open).push_back(day);
    const auto latestFirst = [](const std::shared_ptr<CalculusDay>& a, const std::shared_ptr<CalculusDay>& b) {
        return a->leagueDayIndex > b->leagueDayIndex;
    };
    // Stable, so days with the same index keep the order they were received in.
    std::stable_sort(open.begin(), open.end(), latestFirst);
    std::stable_sort(calculated.begin(), calculated.end(), latestFirst);
    std::vector<CalculationSection> out;
    const auto add = [&](const std::string& key, const CalculationDays& list) {
        // A group without days gets no section, so no title stands above an empty list.
        if (list.empty()) return;
        CalculationSection section{localizedString(key), {}};
        for (const auto& day : list) section.items.push_back(makeRow(*day));
        out.push_back(std::move(section));
    };
    add("calculation_main.not_calculated_days", open);
    add("calculation_main.calculated_days", calculated);
    return out;
}

// Starts from the competition of the league context; later choices go only into this screen's own
// subject.
CalculationViewModel::CalculationViewModel(ui::StrongRouter<CalculationRoute> router)
    : state_(std::make_shared<State>(std::move(router), LeagueInfo::shared().competitionIdentifier())) {
    auto& s = *state_;
    // The stored competition of the latest identifier, followed while stored.
    s.competition = s.currentCompetitionId.asObservable()
                        .flatMapLatest([](const std::int64_t& identifier) {
                            // An identifier without a stored competition yields an empty inner
                            // stream: no request starts for it, and the outer stream still waits
                            // for the next identifier.
                            auto realm = RealmManager::shared().realm();
                            auto stored = realm ? realm->object<RLM_Competizioni>(odb::PropertyValue(identifier)) : nullptr;
                            if (!stored) return rx::Observable<std::shared_ptr<RLM_Competizioni>>::empty();
                            return odb::RxChanges::from(stored);
                        })
                        .share(1);
    // The request stream captures these handles instead of the state, so it does not keep alive
    // the object that owns its subscription. A copy of a relay feeds the same source as the
    // original.
    auto data = s.data;
    auto failed = s.loadFailed;
    auto retry = s.retryTapped;
    auto emptyView = s.emptyViewVisible;
    // Each competition's days, asked again at every retry; a failure is told
    // as one (with its retry), never as a competition without days.
    s.competition
        .flatMapLatest([retry](const std::shared_ptr<RLM_Competizioni>& competition) {
            const auto identifier = competition->id();
            // startWith makes the first request without a tap. A retry replaces a request still
            // under way, and a new competition event replaces the whole inner stream, so a late
            // reply for an earlier choice is not shown.
            return retry.asObservable().startWith(rx::Void{}).flatMapLatest([identifier](const rx::Void&) {
                // The error is caught on the single request and becomes an empty optional. Caught
                // further out, it would end the stream and later retries would have nothing to
                // restart.
                return CalculusDaysService(CalculusDaysRequest{identifier})
                    .requestObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main())
                    .map([](const CalculusDaysService::ResponseModel& response) {
                        // A reply without data counts as a success with no days, unlike a failure,
                        // which arrives as no list at all.
                        CalculationDays days;
                        if (response.data)
                            for (const auto& record : *response.data) days.push_back(record.makeDay());
                        return std::optional<CalculationDays>(std::move(days));
                    })
                    .catchError(
                        [](const fnd::Error&) { return rx::Observable<std::optional<CalculationDays>>::just(std::nullopt); });
            });
        })
        .subscribe([data, failed, emptyView](const std::optional<CalculationDays>& days) {
            // The data relay is left alone on a failure, so days() still returns the last list
            // received.
            if (!days) {
                failed.accept(true);
                emptyView.accept({true, localizedString("calculation_main.load_failed")});
                return;
            }
            // Cleared before the days go out, so an observer woken by them no longer reads a
            // failure. The empty view needs no reset here, as the sections subscription below sets
            // it for each list.
            failed.accept(false);
            data.accept(*days);
        })
        .disposed(s.disposeBag);
    // unwrap drops the initial empty value, so the "not started" warning cannot appear before a
    // reply has come.
    s.sections = s.data.asObservable().unwrap().map([](const CalculationDays& days) { return makeSections(days); });
    auto empty = s.emptyViewVisible;
    s.sections
        .subscribe([empty](const std::vector<CalculationSection>& sections) {
            if (sections.empty()) empty.accept({true, localizedString("calculation_main.competition_not_started.warning")});
            else empty.accept({false, std::nullopt});
        })
        .disposed(s.disposeBag);
    s.competitionCount = RLM_Competizioni::ordered(0).size();
    // Without competitions their own warning is shown. Otherwise the view is hidden only while no
    // days are known; if a list has already arrived, the sections subscription has set the view
    // and its choice stands.
    if (s.competitionCount == 0) empty.accept({true, localizedString("calculation_main.no_competitions.warning")});
    else if (!s.data.value()) empty.accept({false, std::nullopt});

    // The subscriptions live in the state's own dispose bag, so a strong capture would form a
    // cycle and keep both alive.
    std::weak_ptr<State> weak = state_;
    s.competitionsTabTapped.asObservable()
        .subscribe([weak](const std::shared_ptr<ui::View>& anchor) {
            auto state = weak.lock();
            if (!state || state->competitionCount == 0) return;
            // The list's callback holds just the subject; the identifier it sends restarts the
            // lookup and the request above.
            auto subject = state->currentCompetitionId;
            state->router.trigger(
                CalculationRoute::competitionsList([subject](std::int64_t identifier) { subject.onNext(identifier); }, anchor));
        })
        .disposed(s.disposeBag);
    // The number is a league day index, not a row position: 7 opens the day whose leagueDayIndex
    // is 7, wherever it is listed. A tap before the first reply, or for an index not in the list,
    // is ignored.
    s.dayTapped.asObservable()
        .subscribe([weak](const std::int64_t& index) {
            auto state = weak.lock();
            if (!state) return;
            const auto days = state->data.value();
            if (!days) return;
            auto found = std::find_if(days->begin(), days->end(), [index](const std::shared_ptr<CalculusDay>& day) {
                return day && day->leagueDayIndex == index;
            });
            if (found == days->end()) return;
            // The subject can hold a failure instead of an identifier, and then no detail is
            // opened.
            const auto competitionId = state->currentCompetitionId.value();
            if (competitionId.isFailure()) return;
            state->router.trigger(
                CalculationRoute::detail(std::make_shared<CalculationDetailDataModel>(competitionId.value(), *found)));
        })
        .disposed(s.disposeBag);
}

CalculationViewModel::~CalculationViewModel() = default;

// Returned by value, yet accepting on the copy reaches the constructor's subscriptions.
rx::PublishRelay<std::shared_ptr<ui::View>> CalculationViewModel::competitionsTabTapped() const {
    return state_->competitionsTabTapped;
}
rx::PublishRelay<std::int64_t> CalculationViewModel::dayTapped() const { return state_->dayTapped; }
rx::PublishRelay<rx::Void> CalculationViewModel::retryTapped() const { return state_->retryTapped; }
rx::BehaviorRelay<bool> CalculationViewModel::loadFailed() const { return state_->loadFailed; }
// Built on the same shared stream as the days request, so the name and the days follow one lookup.
rx::Observable<std::optional<std::string>> CalculationViewModel::competitionName() const {
    return state_->competition.map([](const std::shared_ptr<RLM_Competizioni>& competition) {
        return competition ? std::optional<std::string>(competition->nome()) : std::nullopt;
    });
}
rx::BehaviorRelay<CalculationEmptyState> CalculationViewModel::emptyViewVisible() const { return state_->emptyViewVisible; }
rx::Observable<std::vector<CalculationSection>> CalculationViewModel::sections() const { return state_->sections; }
// Empty both before the first reply and for a competition without days; loadFailed and the empty
// view tell the cases apart.
CalculationDays CalculationViewModel::days() const { return state_->data.value().value_or(CalculationDays{}); }
rx::BehaviorSubject<std::int64_t> CalculationViewModel::currentCompetitionId() const { return state_->currentCompetitionId; }

} // namespace drovo
