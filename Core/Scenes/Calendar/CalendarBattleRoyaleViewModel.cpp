/*
 * Turns a stream of competition details into the table sections of one team's day, and opens a
 * match when its row is tapped. Each detail goes through the lookup of the current day and then
 * through `makeCalendarBattleRoyaleDay`; a missing or invalidated detail gives an empty list. Taps
 * arrive on the `selectedItem` relay and reach `openCalendarMatchDetail` together with the
 * reference controller. Stored objects can become invalid between two values, so day and detail
 * are checked again each time.
 */
#include "Core/Scenes/Calendar/CalendarBattleRoyaleViewModel.hpp"

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Scenes/Calendar/Model/CalendarSections.hpp"
#include "Core/Scenes/MatchDetail/MatchDetail.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/ViewController.hpp"

namespace drovo {

namespace {

// The day itself while it is stored; after a new download replaced it, the
// day of the same number in the competition's new calendar.
std::shared_ptr<RLM_Calendario_Incontri> calendarBattleRoyaleCurrentDay(const std::shared_ptr<RLM_Calendario_Incontri>& day,
                                                                        std::int64_t leagueDay,
                                                                        const RLM_CompetizioniDettaglio& competition) {
    if (day && !day->isInvalidated()) return day;
    auto calendar = competition.calendario();
    if (!calendar) return nullptr;
    // The first stored day with the number wins: for `leagueDay` 5 that is the first one whose
    // `giornata_lega` is 5. If there is none the result is null, and the screen gets no sections.
    for (const auto& stored : calendar->calendario_incontri())
        if (stored && stored->giornata_lega() == leagueDay) return stored;
    return nullptr;
}

} // namespace

std::vector<CalendarSection> makeCalendarBattleRoyaleDay(const RLM_Calendario_Incontri& day, std::int64_t teamId,
                                                         const RLM_CompetizioniDettaglio* competition) {
    if (!competition || competition->isInvalidated()) return {};
    auto realm = RealmManager::shared().realm();
    // A raw type that is not recognised becomes `none`, so the day is still shown.
    const auto type = competitionTypeFromRaw(competition->tipo()).value_or(CompetitionType::none);
    std::vector<std::shared_ptr<RLM_Calendario_Incontri_Incontri>> matches;
    // The team can be on either side of a match, so both ids are compared. Null entries are
    // skipped, which lets the code below dereference each match.
    for (const auto& match : day.incontri())
        if (match && (match->id_squadra_a() == teamId || match->id_squadra_b() == teamId)) matches.push_back(match);
    CalendarSection section{CalendarSectionViewModel(day), {}};
    // The group header is made from the first match in stored order. The sort below may put
    // another match in front, so swapping the two steps could change the header.
    if (!matches.empty())
        section.items.push_back(CalendarCellType::header(CalendarTeamHeaderCellViewModel(type, *matches.front())));
    sortCalendarDayMatches(matches, type);
    // The second argument marks the last row: with three matches it is true only for k = 2. The
    // section then holds five items, the header, three rows and the footer. With no matches it has
    // no items but is still returned, so the day's header remains.
    for (std::size_t k = 0; k < matches.size(); ++k)
        section.items.push_back(CalendarCellType::doubleTeam(
            CalendarTeamCellViewModel(*matches[k], k + 1 == matches.size(), realm, true, std::nullopt)));
    if (!matches.empty()) section.items.push_back(CalendarCellType::footer());
    return {std::move(section)};
}

void openCalendarMatchDetail(ui::ViewController& from, const CalendarCellType& row) {
    const auto& team = row.teamViewModel;
    if (!team) return;
    auto realm = RealmManager::shared().realm();
    if (!realm) return;
    // The row supplies only the match's id here, so the match is read from the store at the time
    // of the tap. If it has gone since the row was built, nothing opens.
    auto stored = realm->object<RLM_Calendario_Incontri_Incontri>(odb::PropertyValue(team->id));
    if (!stored) return;
    auto match = stored->frozenCopy();
    if (!match || match->riposo_a() || match->riposo_b()) return;
    showMatchDetail(from, *match, std::nullopt, false);
}

// Members are destroyed in reverse order, so the bag with the tap subscription goes before the
// relay it listens to.
struct CalendarBattleRoyaleViewModel::State {
    rx::PublishRelay<CalendarCellType> selectedItem;
    rx::Observable<std::vector<CalendarSection>> data = rx::Observable<std::vector<CalendarSection>>::empty();
    rx::DisposeBag disposeBag;
};

CalendarBattleRoyaleViewModel::CalendarBattleRoyaleViewModel(
    std::shared_ptr<RLM_Calendario_Incontri> day, std::int64_t teamId,
    rx::Observable<std::shared_ptr<RLM_CompetizioniDettaglio>> competition)
    : state_(std::make_shared<State>()) {
    // The number is read now, while the day is known to be valid, because the lookup needs it
    // exactly when the day no longer is. A missing or invalid day gives 0, and the lookup then
    // searches for a day numbered 0.
    const auto leagueDay = day && !day->isInvalidated() ? day->giornata_lega() : 0;
    // The closure captures the day and two numbers but not the view model, so a subscriber may
    // hold the stream longer than the model lives.
    state_->data = competition.map([day, leagueDay, teamId](const std::shared_ptr<RLM_CompetizioniDettaglio>& detail) {
        if (!detail || detail->isInvalidated()) return std::vector<CalendarSection>{};
        auto current = calendarBattleRoyaleCurrentDay(day, leagueDay, *detail);
        return current ? makeCalendarBattleRoyaleDay(*current, teamId, detail.get()) : std::vector<CalendarSection>{};
    });
    std::weak_ptr<State> weak = state_;
    auto* self = this;
    // `State` owns the bag that owns this closure, so a strong pointer to it here would be a cycle
    // that never ends. When the lock fails the view model is going away, and `self` is not read.
    state_->disposeBag.insert(state_->selectedItem.asObservable().subscribe([weak, self](const CalendarCellType& row) {
        if (!weak.lock()) return;
        if (auto from = self->referenceController.lock()) openCalendarMatchDetail(*from, row);
    }));
}

CalendarBattleRoyaleViewModel::~CalendarBattleRoyaleViewModel() = default;

rx::PublishRelay<CalendarCellType> CalendarBattleRoyaleViewModel::selectedItem() const { return state_->selectedItem; }
rx::Observable<std::vector<CalendarSection>> CalendarBattleRoyaleViewModel::data() const { return state_->data; }

} // namespace drovo
