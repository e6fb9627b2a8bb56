/*
 * Turns the stored calendar of the current competition into table sections for one team and reacts
 * to the rows that are tapped. The constructor builds the sections once, so the list or an error
 * is settled before anyone subscribes. Taps enter through a relay and, depending on the
 * competition's type, lead to a match detail or to the battle royale day. The relays, streams and
 * subscription live in one shared state object, whose lifetime also tells the tap handler whether
 * the view model still exists.
 */
#include "Core/Scenes/Calendar/Team/TeamCalendarViewModel.hpp"

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Model/Competition/CompetitionType.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_Squadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Calendar/CalendarViewModel.hpp"
#include "Core/Scenes/Calendar/Model/CalendarCellType.hpp"
#include "Core/Scenes/Calendar/Model/CalendarSectionViewModel.hpp"
#include "Core/Scenes/Calendar/Model/CalendarTeamCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/MatchDetail.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/BehaviorSubject.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

namespace {

// Makes the section for a day on which the team has no match. The flag belongs to the caller and
// spans the whole list, so only the first such day gets a row. With matches on days 1 to 3 of 5,
// day 4 carries the eliminated row and day 5 is a section without items.
CalendarSection teamCalendarEliminatedSection(bool& eliminatedShown) {
    CalendarSectionViewModel model;
    model.leagueDay = 0;
    model.seriesDay = -1;
    model.isEmpty = true;
    CalendarSection section{model, {}};
    if (!eliminatedShown) {
        section.items.push_back(CalendarCellType::eliminated());
        eliminatedShown = true;
    }
    return section;
}

} // namespace

struct TeamCalendarViewModel::State {
    // Keeps its last value, so an error set during construction still reaches a page that
    // subscribes later. It stays empty when the sections could be built.
    rx::BehaviorRelay<std::optional<CompetitionError>> competitionError{std::optional<CompetitionError>()};
    rx::PublishRelay<CalendarCellType> selectedItem;
    rx::Observable<std::vector<CalendarSection>> data;
    rx::Observable<std::string> competitionName;
    rx::DisposeBag disposeBag;
};

// The state must exist before the body runs, because buildSections writes its error into it. A
// null team is looked up as id 0 and ends in the not-participant error unless an entry has that
// id.
TeamCalendarViewModel::TeamCalendarViewModel(const std::shared_ptr<RLM_Fantasquadre>& team) : state_(std::make_shared<State>()) {
    state_->data = rx::Observable<std::vector<CalendarSection>>::just(buildSections(team ? team->id() : 0));
    // The name is looked up again for each identifier that arrives; without a store or a matching
    // competition it becomes an empty string.
    state_->competitionName = LeagueInfo::shared().competitionIdentifierSubject().asObservable().map([](const std::int64_t& id) {
        auto realm = RealmManager::shared().realm();
        auto competition = realm ? realm->object<RLM_Competizioni>(odb::PropertyValue(id)) : nullptr;
        return competition ? competition->nome() : std::string();
    });
    // The subscription sits in the state's own dispose bag, so a strong capture would make the
    // state keep itself alive. The raw self pointer is used only after the lock succeeds, as the
    // state is owned by the view model alone.
    std::weak_ptr<State> weak = state_;
    auto* self = this;
    state_->disposeBag.insert(state_->selectedItem.asObservable().subscribe([weak, self](const CalendarCellType& row) {
        if (!weak.lock()) return;
        auto& info = LeagueInfo::shared();
        // The type is read at the moment of the tap. Outside a battle royale, a row without a team
        // view model does nothing.
        if (info.competitionType() != CompetitionType::battleRoyale) {
            if (const auto& match = row.teamViewModel) self->openMatch(*match);
            return;
        }
        // In a battle royale only the single-team rows made by buildSections lead anywhere;
        // eliminated and not-available rows are ignored.
        if (row.kind != CalendarCellType::Kind::singleTeam) return;
        auto detail = RLM_CompetizioniDettaglio::find(info.competitionIdentifier());
        auto from = self->referenceController.lock();
        if (!detail || !from) return;
        openCalendarBattleRoyaleDay(*from, row, *detail,
                                    rx::Observable<std::shared_ptr<RLM_CompetizioniDettaglio>>::just(detail));
    }));
}

TeamCalendarViewModel::~TeamCalendarViewModel() = default;

// Lists one section per league day, in order, after checking that the competition is stored and
// that the team takes part. Either check failing sets an error and returns an empty list, so an
// empty list without an error means the day count was zero or less.
std::vector<CalendarSection> TeamCalendarViewModel::buildSections(std::int64_t teamId) {
    auto realm = RealmManager::shared().realm();
    const auto competitionId = LeagueInfo::shared().competitionIdentifier();
    auto competition = realm ? realm->object<RLM_Competizioni>(odb::PropertyValue(competitionId)) : nullptr;
    auto detail = realm ? RLM_CompetizioniDettaglio::find(competitionId, *realm) : nullptr;
    if (!competition || !detail) {
        state_->competitionError.accept(CompetitionError::noCompetition);
        return {};
    }
    bool participates = false;
    for (const auto& entry : competition->squadre())
        if (entry && entry->id() == teamId) participates = true;
    if (!participates) {
        state_->competitionError.accept(CompetitionError::notParticipant);
        return {};
    }
    // A raw type that isn't recognised becomes none, so its days take the ordinary match row
    // below.
    const auto type = competitionTypeFromRaw(detail->tipo()).value_or(CompetitionType::none);
    const auto dayCount = detail->numero_giornate();
    auto calendar = detail->calendario();
    const auto days = calendar ? calendar->calendario_incontri() : std::vector<std::shared_ptr<RLM_Calendario_Incontri>>{};
    std::vector<CalendarSection> sections;
    bool eliminatedShown = false;
    // A negative day count lists nothing.
    for (std::int64_t index = 0; index < dayCount; ++index) {
        // A day counts as stored only if the calendar exists, the index is within the list and the
        // entry isn't null. With 38 days and 10 stored entries, indexes 10 to 37 fall through to
        // the not-available row.
        if (calendar && index < static_cast<std::int64_t>(days.size()) && days[static_cast<std::size_t>(index)]) {
            const auto& day = days[static_cast<std::size_t>(index)];
            auto match = day->match(teamId);
            if (!match) {
                sections.push_back(teamCalendarEliminatedSection(eliminatedShown));
                continue;
            }
            CalendarSection section{CalendarSectionViewModel(*day), {}};
            if (type == CompetitionType::battleRoyale)
                section.items.push_back(
                    CalendarCellType::singleTeam(CalendarTeamCellViewModel(*match, false, realm, false, teamId)));
            else section.items.push_back(CalendarCellType::make(*match, type, false, realm));
            sections.push_back(std::move(section));
            continue;
        }
        // The index starts at 0 and league days at 1, so index 10 is shown as day 11.
        sections.push_back({CalendarSectionViewModel::notAvailable(index + 1), {CalendarCellType::notAvailable()}});
    }
    return sections;
}

// Takes only the id from the row and fetches the match again, so a match that is no longer in the
// store opens nothing.
void TeamCalendarViewModel::openMatch(const CalendarTeamCellViewModel& row) {
    auto realm = RealmManager::shared().realm();
    if (!realm) return;
    auto stored = realm->object<RLM_Calendario_Incontri_Incontri>(odb::PropertyValue(row.id));
    auto match = stored ? stored->frozenCopy() : nullptr;
    if (!match) return;
    // A side that rests has no match to show.
    if (match->riposo_a() || match->riposo_b()) return;
    // The page is held weakly; once it is gone there is nothing to present from.
    auto from = referenceController.lock();
    if (!from) return;
    showMatchDetail(*from, *match, std::nullopt, false);
}

rx::PublishRelay<CalendarCellType> TeamCalendarViewModel::selectedItem() const { return state_->selectedItem; }
rx::Observable<std::vector<CalendarSection>> TeamCalendarViewModel::data() const { return state_->data; }
rx::Observable<std::string> TeamCalendarViewModel::competitionName() const { return state_->competitionName; }
rx::BehaviorRelay<std::optional<CompetitionError>> TeamCalendarViewModel::competitionError() const {
    return state_->competitionError;
}

} // namespace drovo
