/*
 * Follows the current competition's stored detail and turns it into calendar sections, an
 * empty-state flag and a position to scroll to. The shared competition stream is the root: the
 * sections combine it with a trigger from the user's team, the empty state maps it, and a tap
 * reads its latest value. The constructor wires all this once, and the accessors hand out the
 * relays and streams kept in the state object. A tap opens a screen only if referenceController
 * points to a living controller by then.
 */
#include "Core/Scenes/Calendar/CalendarViewModel.hpp"

#include <algorithm>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/LeagueInfo/LeagueSessionInfo.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Manager/StreamErrorHandlers.hpp"
#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Persistence/CompetitionDetailOnceStored.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Calendar/CalendarBattleRoyaleController.hpp"
#include "Core/Scenes/Calendar/CalendarBattleRoyaleViewModel.hpp"
#include "Core/Scenes/Calendar/Model/CalendarSections.hpp"
#include "Platform/ObjectStore/RxChanges.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/BehaviorSubject.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

namespace {

using CalendarViewModelDetail = std::shared_ptr<RLM_CompetizioniDettaglio>;
using CalendarViewModelEmpty = std::pair<bool, std::optional<std::string>>;

constexpr const char* calendarViewModelLogFile = "Core/Scenes/Calendar/CalendarViewModel";

// An identifier of 0 or below counts as no league. The streams use this as a filter, so without a
// league they stay silent instead of reporting an empty calendar.
bool calendarViewModelLeagueSelected() { return LeagueInfo::shared().leagueIdentifier() > 0; }

// The stored detail with that key, followed live; null once when there is none.
rx::Observable<CalendarViewModelDetail> calendarViewModelLiveDetail(std::int64_t identifier) {
    auto realm = RealmManager::shared().realm();
    // Without a store the detail counts as absent, so the empty state shows instead of the stream
    // ending in an error.
    if (!realm) return rx::Observable<CalendarViewModelDetail>::just(nullptr);
    auto detail = realm->object<RLM_CompetizioniDettaglio>(odb::PropertyValue(identifier));
    if (!detail) {
        // None stored yet (its download failed or is still coming): the empty
        // state, then the calendar once the detail is stored.
        return nullUntilCompetitionDetailStored(*realm, identifier, calendarViewModelLiveDetail);
    }
    // The live record ends when it is deleted: that is its failure, logged;
    // the last calendar stays until the identifier changes.
    return odb::RxChanges::from(detail)
        .doOn(
            nullptr, [](const fnd::Error& error) { StreamErrorHandlers::logError(calendarViewModelLogFile)(error); },
            [identifier] {
                // Deletion arrives as completion, not as an error, so it has its own log entry. It
                // ends only this inner stream: flatMapLatest in the constructor starts a new one
                // at the next identifier.
                Logger::log("The stored competition " + std::to_string(identifier) + " is no longer valid",
                            calendarViewModelLogFile, calendarViewModelLogFile);
            })
        .catchErrorJustComplete();
}

// An event per value of the user's stored team (followed live), or once when none.
rx::Observable<rx::Void> calendarViewModelTeam(const LeagueSessionInfo& info) {
    auto realm = RealmManager::shared().realm();
    // Gives no event at all, unlike the missing team below: combineLatest then keeps the last team
    // event it had, or goes on waiting if there was none yet.
    if (!realm || realm->isInWriteTransaction()) return rx::Observable<rx::Void>::empty();
    auto team = RLM_Fantasquadre::find(info.teamId, realm);
    // A missing team still has to give one event, because combineLatest needs one from each side
    // before the first sections come out.
    if (!team) return rx::Observable<rx::Void>::just(rx::Void{});
    return odb::RxChanges::from(team).mapToVoid();
}

} // namespace

// Shared so that the tap subscription can hold it weakly. The bag is the last member and is
// therefore destroyed first, which ends the subscriptions before the relays they use go away.
struct CalendarViewModel::State {
    rx::PublishRelay<CalendarCellType> selectedItem;
    rx::PublishRelay<rx::Void> viewAppeared;
    rx::BehaviorRelay<CalendarViewModelEmpty> emptyViewVisible{CalendarViewModelEmpty{false, std::nullopt}};
    CalendarCompetitionStream competition = CalendarCompetitionStream::empty();
    rx::Observable<std::vector<CalendarSection>> data = rx::Observable<std::vector<CalendarSection>>::empty();
    rx::Driver<ui::IndexPath> scrollToIndexPath;
    rx::DisposeBag disposeBag;
};

CalendarViewModel::CalendarViewModel() : state_(std::make_shared<State>()) {
    auto& info = LeagueInfo::shared();
    // The league filter stands before distinctUntilChanged, so an identifier that comes while no
    // league is selected is not remembered and can pass later. flatMapLatest drops the former
    // competition's record, and share(1) lets the sections, the empty state and the taps read one
    // subscription with its latest value replayed.
    state_->competition =
        info.competitionIdentifierSubject()
            .asObservable()
            .filter([](const std::int64_t&) { return calendarViewModelLeagueSelected(); })
            .distinctUntilChanged()
            .flatMapLatest([](const std::int64_t& identifier) { return calendarViewModelLiveDetail(identifier); })
            .catchAndReturn(nullptr)
            .share(1);

    // Only a trigger without a value: it makes the sections be built again when the team changes.
    // The switch to the main scheduler comes before the store is read.
    auto team = info.sessionInfo()
                    .observeOn(rx::MainScheduler::instance())
                    .flatMapLatest([](const LeagueSessionInfo& session) { return calendarViewModelTeam(session); })
                    .catchAndReturn(rx::Void{})
                    .filter([](const rx::Void&) { return calendarViewModelLeagueSelected(); });

    // A null detail gives an empty list, not silence, so the days of the former competition are
    // replaced.
    state_->data = rx::combineLatest(state_->competition, team)
                       .map([](const std::tuple<CalendarViewModelDetail, rx::Void>& values) {
                           const auto& detail = std::get<0>(values);
                           return detail ? makeCalendarSections(*detail) : std::vector<CalendarSection>{};
                       })
                       .share(1);

    state_->disposeBag.insert(
        state_->competition.filter([](const CalendarViewModelDetail&) { return calendarViewModelLeagueSelected(); })
            .map([](const CalendarViewModelDetail& detail) {
                // Only a null detail shows the message; a stored detail hides the view even when
                // its calendar has no days.
                if (!detail) return CalendarViewModelEmpty{true, localizedString("dashboard.info_noCompetitionsAvailable")};
                return CalendarViewModelEmpty{false, std::string()};
            })
            .bind(state_->emptyViewVisible));

    // Once per competition: the first time the screen has appeared with its data.
    state_->scrollToIndexPath =
        rx::combineLatest(state_->viewAppeared.asObservable(), state_->data)
            .withLatestFrom(info.competitionIdentifierSubject().asObservable(),
                            [](const std::tuple<rx::Void, std::vector<CalendarSection>>& values, const std::int64_t& identifier) {
                                // The sections carry no competition identifier of their own here,
                                // so the current one is paired with them as the key for
                                // distinctUntilChanged.
                                return std::make_pair(identifier, std::get<1>(values));
                            })
            // A competition with no days yet (its detail still to come) uses up nothing.
            .filter([](const std::pair<std::int64_t, std::vector<CalendarSection>>& pair) { return !pair.second.empty(); })
            .distinctUntilChanged([](const std::pair<std::int64_t, std::vector<CalendarSection>>& pair) { return pair.first; })
            .compactMap([](const std::pair<std::int64_t, std::vector<CalendarSection>>& pair) -> std::optional<ui::IndexPath> {
                // By now the competition has used up its turn: if none of its days is today, no
                // scroll follows later either, until another competition has come in between.
                const auto today = TimerManager::shared().currentDay();
                const auto& sections = pair.second;
                auto found = std::find_if(sections.begin(), sections.end(),
                                          [today](const CalendarSection& s) { return s.model.seriesDay == today; });
                if (found == sections.end()) return std::nullopt;
                // With sections for days 5, 6 and 7 and a current day of 6, this is section 1, row
                // 0.
                return ui::IndexPath{static_cast<int>(found - sections.begin()), 0};
            })
            .asDriver(ui::IndexPath{0, 0});

    // A strong capture would make a cycle of state, bag and subscription. The raw self is used
    // only after the weak pointer has shown that the state, which belongs to the model, still
    // lives.
    std::weak_ptr<State> weak = state_;
    auto* self = this;
    auto competition = state_->competition;
    state_->disposeBag.insert(
        state_->selectedItem.asObservable()
            .withLatestFrom(
                state_->competition,
                [](const CalendarCellType& row, const CalendarViewModelDetail& detail) { return std::make_pair(row, detail); })
            .subscribe([weak, self, competition](const std::pair<CalendarCellType, CalendarViewModelDetail>& tap) {
                if (!weak.lock()) return;
                auto from = self->referenceController.lock();
                if (!from) return;
                const auto& [row, detail] = tap;
                // A null or invalidated detail, or a type that is not recognised, counts as an
                // ordinary competition and leads to the match detail.
                const bool battleRoyale =
                    detail && !detail->isInvalidated() &&
                    competitionTypeFromRaw(detail->tipo()).value_or(CompetitionType::none) == CompetitionType::battleRoyale;
                if (!battleRoyale) {
                    openCalendarMatchDetail(*from, row);
                    return;
                }
                // In a battle royale only single-team rows open a day; a tap on a row of another
                // kind does nothing.
                if (row.kind == CalendarCellType::Kind::singleTeam) openCalendarBattleRoyaleDay(*from, row, *detail, competition);
            }));
}

CalendarViewModel::~CalendarViewModel() = default;

rx::PublishRelay<CalendarCellType> CalendarViewModel::selectedItem() const { return state_->selectedItem; }
rx::PublishRelay<rx::Void> CalendarViewModel::viewAppeared() const { return state_->viewAppeared; }
rx::Observable<std::vector<CalendarSection>> CalendarViewModel::data() const { return state_->data; }
rx::Driver<ui::IndexPath> CalendarViewModel::scrollToIndexPath() const { return state_->scrollToIndexPath; }
rx::BehaviorRelay<std::pair<bool, std::optional<std::string>>> CalendarViewModel::emptyViewVisible() const {
    return state_->emptyViewVisible;
}
CalendarCompetitionStream CalendarViewModel::competition() const { return state_->competition; }

void openCalendarBattleRoyaleDay(ui::ViewController& from, const CalendarCellType& row,
                                 const RLM_CompetizioniDettaglio& competition,
                                 const CalendarCompetitionStream& competitionStream) {
    const auto& team = row.teamViewModel;
    if (!team) return;
    auto calendar = competition.calendario();
    if (!calendar) return;
    const auto days = calendar->calendario_incontri();
    // Match days count from 1 and the list from 0: day 3 reads index 2, and day 0 gives -1, which
    // the range check turns away.
    const auto position = team->matchDay - 1;
    if (position < 0 || position >= static_cast<std::int64_t>(days.size())) return;
    auto day = days[static_cast<std::size_t>(position)];
    if (!day) return;
    auto navigation = from.navigationController();
    if (!navigation) return;
    auto viewModel = std::make_shared<CalendarBattleRoyaleViewModel>(day, team->homeTeamId, competitionStream);
    auto screen = std::make_shared<CalendarBattleRoyaleController>(viewModel);
    // The screen is built from the model and the model needs the screen, so this link back comes
    // last, but before the push.
    viewModel->referenceController = screen;
    navigation->pushViewController(screen, true);
}

} // namespace drovo
