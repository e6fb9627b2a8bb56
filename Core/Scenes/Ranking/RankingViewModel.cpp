/*
 * Turns a stream of competition identifiers into the standings screen's outputs: day limits,
 * sections, available settings and the empty message. Each identifier leads to a stored detail,
 * then to its competition, and that shared stream feeds all four. A new competition or day range
 * rebuilds the sections from the database, while a change of compact mode or sort only reorders
 * the list already built. The constructor wires everything into a shared state object, and the
 * static methods hold the decisions that need no state.
 */
#include "Core/Scenes/Ranking/RankingViewModel.hpp"

#include <cmath>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Persistence/CompetitionDetailOnceStored.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Scenes/Ranking/RankingSorting.hpp"
#include "Core/Scenes/Ranking/RankingStandings.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/ObjectStore/RxChanges.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

namespace {

using RankingViewModelDetail = std::shared_ptr<RLM_CompetizioniDettaglio>;
using RankingViewModelCompetition = std::shared_ptr<RLM_Competizioni>;
using RankingViewModelRange = std::pair<std::int64_t, std::int64_t>;

constexpr const char* rankingViewModelLogFile = "Core/ViewModel/Ranking/RankingViewModel";

bool rankingViewModelLeagueSelected() { return LeagueInfo::shared().leagueIdentifier() > 0; }

// The stored detail with that key, followed live; one empty value when there
// is none or the observation fails (logged). A deletion ends the stream, so
// the last standings stay.
rx::Observable<RankingViewModelDetail> rankingViewModelDetail(std::int64_t identifier) {
    // Emits one null instead of nothing, so that switching to no competition still reaches the
    // outputs and replaces the previous standings.
    if (identifier <= 0) return rx::Observable<RankingViewModelDetail>::just(nullptr);
    auto realm = RealmManager::shared().realm();
    if (!realm) return rx::Observable<RankingViewModelDetail>::just(nullptr);
    auto detail = realm->object<RLM_CompetizioniDettaglio>(odb::PropertyValue(identifier));
    if (!detail) {
        // None stored yet (its download failed or is still coming): no
        // standings, then the detail's once it is stored.
        return nullUntilCompetitionDetailStored(*realm, identifier, rankingViewModelDetail);
    }
    // An error from the inner stream would end the whole chain built on flatMapLatest, so it is
    // swapped for a single null and later identifiers still work.
    return odb::RxChanges::from(detail).catchError([](const fnd::Error& error) {
        Logger::log(error.localizedDescription(), rankingViewModelLogFile, rankingViewModelLogFile);
        return rx::Observable<RankingViewModelDetail>::just(nullptr);
    });
}

// Looks the competition up again at each emission of its detail. A deleted detail must not be
// read, hence the check before its identifier is used.
RankingViewModelCompetition rankingViewModelCompetition(const RankingViewModelDetail& detail) {
    if (!detail || detail->isInvalidated()) return nullptr;
    auto realm = RealmManager::shared().realm();
    if (!realm) return nullptr;
    return realm->object<RLM_Competizioni>(odb::PropertyValue(detail->id()));
}

// Without a competition it passes 0, which stands for the login's competition; without a
// calculated day it returns 0.
std::int64_t rankingViewModelLastDay(const RLM_Competizioni* competition) {
    return rankingLastCalculatedLeagueDay(competition ? competition->id() : 0).value_or(0);
}

// Half away from zero.
std::int64_t rankingViewModelRound(double value) { return static_cast<std::int64_t>(std::llround(value)); }

} // namespace

// Holds the inputs as relays and the outputs as streams. The streams are only placeholders until
// the constructor assigns them.
struct RankingViewModel::State {
    // A starting range only; the first limits to arrive overwrite it.
    rx::BehaviorRelay<RankingDayRange> dayRange{RankingDayRange{1.0, 38.0}};
    // Read from the user defaults once per model; a missing value means the full layout.
    rx::BehaviorRelay<bool> compactModeEnabled{
        fnd::UserDefaults::standard().boolValue(RankingViewModel::compactModeKey).value_or(false)};
    rx::BehaviorRelay<RankingSortModel> sortingRelay{RankingSortModel{}};
    rx::BehaviorRelay<RankingEmptyState> emptyViewVisible{RankingEmptyState{false, std::nullopt}};
    rx::Observable<RankingDayRangeLimits> dayRangeLimits = rx::Observable<RankingDayRangeLimits>::empty();
    rx::Driver<std::vector<RankingSection>> rankingModel;
    rx::Driver<RankingViewSettings> rankingViewSettingsAvailable;
    // Declared last and so destroyed first, before the relays its subscriptions write to.
    rx::DisposeBag disposeBag;
};

RankingViewModel::RankingViewModel(const rx::Observable<std::int64_t>& competitionIdentifier)
    : state_(std::make_shared<State>()) {
    // Repeating an identifier does not restart the lookup, and a new one drops the stream of the
    // former. With no league selected nothing passes, not even a null. Sharing with one replayed
    // value lets the outputs below use a single observation and gives late subscribers the latest
    // competition.
    auto competition = competitionIdentifier.distinctUntilChanged()
                           .flatMapLatest([](const std::int64_t& identifier) { return rankingViewModelDetail(identifier); })
                           .filter([](const RankingViewModelDetail&) { return rankingViewModelLeagueSelected(); })
                           .share(1)
                           .map([](const RankingViewModelDetail& detail) { return rankingViewModelCompetition(detail); })
                           .share(1);

    state_->dayRangeLimits = competition
                                 .map([](const RankingViewModelCompetition& c) {
                                     // The upper limit is kept at 1 or more so that the range is
                                     // never inverted: no calculated day gives 1 to 1, a last day
                                     // of 12 gives 1 to 12.
                                     const auto last = rankingViewModelLastDay(c.get());
                                     return RankingDayRangeLimits{1, last > 0 ? last : 1};
                                 })
                                 .share(1);
    // New limits select the whole range.
    auto range = state_->dayRange;
    // The limits are not compared with the former ones, so a change in the stored detail also
    // resets a range the user has chosen. The lambda captures the relay rather than the state,
    // which owns the bag and would otherwise keep itself alive.
    state_->disposeBag.insert(state_->dayRangeLimits.subscribe([range](const RankingDayRangeLimits& limits) {
        range.accept(RankingDayRange{static_cast<double>(limits.first), static_cast<double>(limits.second)});
    }));

    // Values that are not finite are dropped because llround has no defined result for them.
    // Comparing after rounding means a move from 12.1 to 12.4 rebuilds nothing, while 12.4 to 12.5
    // changes the day from 12 to 13.
    auto normalizedRange = state_->dayRange.asObservable()
                               .filter([](const RankingDayRange& r) { return std::isfinite(r.first) && std::isfinite(r.second); })
                               .map([](const RankingDayRange& r) {
                                   return RankingViewModelRange{rankingViewModelRound(r.first), rankingViewModelRound(r.second)};
                               })
                               .distinctUntilChanged();

    // Saving is a side effect of this stream, which only the sections use: the setting is written
    // while they are being observed, the initial value included.
    auto compact = state_->compactModeEnabled.asObservable().doOnNext([](const bool& value) { storeCompactMode(value); });
    // The same relay goes into the section models and into the sorting step, so a sort set from a
    // header comes back as a reordered list.
    auto sort = state_->sortingRelay;
    state_->rankingModel = rx::combineLatest(competition, normalizedRange)
                               .filter([](const std::tuple<RankingViewModelCompetition, RankingViewModelRange>& values) {
                                   const auto& c = std::get<0>(values);
                                   // A null competition passes and yields the placeholder section;
                                   // an invalidated one is held back, so the last standings stay.
                                   return !c || !c->isInvalidated();
                               })
                               .map([sort](const std::tuple<RankingViewModelCompetition, RankingViewModelRange>& values) {
                                   const auto& [c, days] = values;
                                   return sections(c.get(), days.first, days.second, sort);
                               })
                               .flatMapLatest([compact, sort](const std::vector<RankingSection>& built) {
                                   // `built` is captured by value and each pass sorts a fresh
                                   // copy. Equal keys therefore fall back to the builders' order,
                                   // not to that of the previous sort.
                                   return rx::combineLatest(compact, sort.asObservable())
                                       .map([built](const std::tuple<bool, RankingSortModel>& values) {
                                           // The format is read from the league context at each
                                           // emission, not from the competition the rows came
                                           // from.
                                           return rankingSortedSections(built, std::get<0>(values), std::get<1>(values),
                                                                        LeagueInfo::shared().competitionType());
                                       });
                               })
                               .asDriver(std::vector<RankingSection>{});

    state_->rankingViewSettingsAvailable =
        competition.map([](const RankingViewModelCompetition& c) { return viewSettingsAvailability(c.get()); })
            .asDriver(RankingViewSettings{false, false});

    // The league is tested again for each value, replayed ones included, before the message
    // changes. No competition asks for the general message, while an unknown type becomes `none`
    // and hides the view.
    state_->disposeBag.insert(
        competition.filter([](const RankingViewModelCompetition&) { return rankingViewModelLeagueSelected(); })
            .map([](const RankingViewModelCompetition& c) {
                if (!c) return emptyState(std::nullopt);
                return emptyState(competitionTypeFromRaw(c->tipo()).value_or(CompetitionType::none));
            })
            .bind(state_->emptyViewVisible));
}

RankingViewModel::~RankingViewModel() = default;

// The relays are handed out as handles on the shared state, so a value accepted by the caller
// drives the pipelines above.
rx::BehaviorRelay<RankingDayRange> RankingViewModel::dayRange() const { return state_->dayRange; }
rx::BehaviorRelay<bool> RankingViewModel::compactModeEnabled() const { return state_->compactModeEnabled; }
rx::Observable<RankingDayRangeLimits> RankingViewModel::dayRangeLimits() const { return state_->dayRangeLimits; }
rx::Driver<std::vector<RankingSection>> RankingViewModel::rankingModel() const { return state_->rankingModel; }
rx::Driver<RankingViewSettings> RankingViewModel::rankingViewSettingsAvailable() const {
    return state_->rankingViewSettingsAvailable;
}
rx::BehaviorRelay<RankingEmptyState> RankingViewModel::emptyViewVisible() const { return state_->emptyViewVisible; }

// Writes the key that a new state reads, so the next model starts with the same mode.
void RankingViewModel::storeCompactMode(bool compact) { fnd::UserDefaults::standard().set(compactModeKey, fnd::Value(compact)); }

std::vector<RankingSection> RankingViewModel::sections(const RLM_Competizioni* competition, std::int64_t firstDay,
                                                       std::int64_t lastDay,
                                                       const rx::BehaviorRelay<RankingSortModel>& sortingRelay) {
    // One section without rows, rather than an empty list, still gives the table a header tied to
    // the sort relay.
    if (!competition) {
        RankingSectionViewModel placeholder;
        placeholder.setSortingRelay(sortingRelay);
        return {RankingSection{placeholder, {}}};
    }
    const auto last = rankingLastCalculatedLeagueDay(competition->id());
    // With day 12 the last calculated, 1 to 12 or beyond uses the stored rows, while 1 to 11 and 2
    // to 12 are computed. With no calculated day a range from 1 to any positive day counts as
    // whole.
    const bool wholeRange = firstDay <= 1 && (last ? lastDay >= *last : lastDay > 0);
    if (wholeRange) return storedStandingSections(*competition, sortingRelay);
    return computedStandingSections(*competition, firstDay, lastDay, sortingRelay);
}

// A missing competition offers neither setting, whereas a type that can't be read offers both,
// like the formats not listed in the switch.
RankingViewSettings RankingViewModel::viewSettingsAvailability(const RLM_Competizioni* competition) {
    if (!competition) return {false, false};
    auto type = competitionTypeFromRaw(competition->tipo());
    if (!type) return {true, true};
    switch (*type) {
    case CompetitionType::oneVersusAll:
    case CompetitionType::formulaOne: return {true, false};
    case CompetitionType::directClash:
    case CompetitionType::roundTripDirectClash:
    case CompetitionType::roundTripDirectClashWithDecisiveFinal: return {false, true};
    case CompetitionType::highlander: return {false, false};
    default: return {true, true};
    }
}

// No value means there is no competition at all, which differs from `none`: the first shows a
// message, the second hides the view. Direct clash and highlander formats each show their own
// text.
RankingEmptyState RankingViewModel::emptyState(std::optional<CompetitionType> competitionType) {
    if (!competitionType) return {true, localizedString("dashboard.info_noCompetitionsAvailable")};
    switch (*competitionType) {
    case CompetitionType::directClash:
    case CompetitionType::roundTripDirectClash:
    case CompetitionType::roundTripDirectClashWithDecisiveFinal:
        return {true, localizedString("direct_clash_competition_ranking_alert")};
    case CompetitionType::highlander: return {true, localizedString("direct_highlander_competition_ranking_alert")};
    default: return {false, std::nullopt};
    }
}

} // namespace drovo
