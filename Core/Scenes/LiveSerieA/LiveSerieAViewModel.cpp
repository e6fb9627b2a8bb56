/*
 * Turns the responses of a live data source into streams of players and matches, and joins them
 * with the user's fantasy match into the sections of the list. The streams are set up once in the
 * constructor and live in a shared State, which the accessors hand out. A tap goes the other way:
 * it enters through the selected relay, is filtered by status, picks up the latest fantasy match
 * and leaves as a detail controller on the next relay. When no fantasy stream is given,
 * storedFantasyMatch looks the match up in the database during construction.
 */
#include "Core/Scenes/LiveSerieA/LiveSerieAViewModel.hpp"

#include <algorithm>
#include <set>

#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Model/Competition/Competition.hpp"
#include "Core/Model/League/League.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Scenes/LiveSerieA/Detail/LiveSerieADetailController.hpp"
#include "Core/Scenes/LiveSerieA/Detail/LiveSerieADetailViewModel.hpp"
#include "Core/Scenes/LiveSerieA/LiveSerieACellViewModel.hpp"
#include "Core/Scenes/Shared/Live/FormationService.hpp"
#include "Core/Scenes/Shared/Live/LiveDataSource.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

std::string titleKey(LiveSerieASectionModel section) {
    switch (section) {
    case LiveSerieASectionModel::playing: return "";
    case LiveSerieASectionModel::ended: return "matches_ended";
    case LiveSerieASectionModel::toBePlayed: return "matches_to_be_played";
    case LiveSerieASectionModel::suspended: return "matches_suspended";
    case LiveSerieASectionModel::postponed: return "matches_postponed";
    }
    return "";
}

namespace {

// Decides which section a match belongs to. No status is named under two sections, so a match is
// listed at most once; a status named under none would leave its match out of the list.
bool liveSerieAViewModelHolds(LiveSerieASectionModel section, LiveSerieAStatus status) {
    using S = LiveSerieAStatus;
    switch (section) {
    case LiveSerieASectionModel::playing: return status == S::firstTime || status == S::halfTime || status == S::secondTime;
    case LiveSerieASectionModel::ended: return status == S::endedGame;
    case LiveSerieASectionModel::toBePlayed: return status == S::notStarted;
    case LiveSerieASectionModel::suspended: return status == S::suspended;
    case LiveSerieASectionModel::postponed: return status == S::postponed;
    }
    return false;
}

} // namespace

// Held by a shared pointer so that the tap subscription can refer to it weakly. The dispose bag is
// the last member and so is destroyed first, ending the subscription before the relays and streams
// go.
struct LiveSerieAViewModel::State {
    std::shared_ptr<LiveDataSource> source;
    rx::Observable<std::vector<LiveSerieAPlayer>> players;
    rx::Observable<std::vector<LiveSerieAModel>> matches;
    rx::Observable<LiveSerieAFantasyMatch> fantasy;
    rx::Observable<std::vector<LiveSerieASection>> sections;
    rx::Observable<bool> noData;
    rx::PublishRelay<LiveSerieAModel> selected;
    rx::PublishRelay<std::shared_ptr<LiveSerieADetailController>> next;
    rx::DisposeBag disposeBag;
};

LiveSerieAViewModel::LiveSerieAViewModel(std::shared_ptr<LiveDataSource> liveDatasource,
                                         std::optional<rx::Observable<LiveSerieAFantasyMatch>> fantaMatchData)
    : state_(std::make_shared<State>()) {
    auto& s = *state_;
    s.source = liveDatasource ? std::move(liveDatasource) : LiveNetworkDataSource::makeForCurrentMatchday();
    auto envelopes = s.source->liveRelay().asObservable();
    // A source that already has a response passes it on at once, so the list doesn't wait for the
    // next poll.
    if (auto current = s.source->currentResponse()) envelopes = envelopes.startWith(*current);
    // An envelope without data counts as an empty list. share(1) lets the subscribers use one
    // upstream subscription and gives a late one the latest value.
    s.players =
        envelopes.map([](const LiveEnvelope& e) { return e.data ? e.data->players : std::vector<LiveSerieAPlayer>{}; }).share(1);
    s.matches =
        envelopes.map([](const LiveEnvelope& e) { return e.data ? e.data->serieAMatches : std::vector<LiveSerieAModel>{}; })
            .share(1);
    // The stored match is shared so that the sections and the tap chain use the same model and the
    // same line-up request.
    s.fantasy = fantaMatchData ? *fantaMatchData : storedFantasyMatch().share(1);
    // Nothing is emitted until players, matches and fantasy match have each given a value. Players
    // and matches come from the same envelope but arrive separately, so one poll can build the
    // sections twice, the first time with one of the lists still from the poll before.
    s.sections = rx::combineLatest([](const std::vector<LiveSerieAPlayer>& players, const std::vector<LiveSerieAModel>& matches,
                                      const LiveSerieAFantasyMatch& fantasy) { return sections(players, matches, fantasy); },
                                   s.players, s.matches, s.fantasy);
    // The first list is skipped, so a list that starts empty is not reported as missing data.
    // After that a value passes when it differs from the one before it.
    s.noData =
        s.sections.skip(1).map([](const std::vector<LiveSerieASection>& list) { return list.empty(); }).distinctUntilChanged();

    // The tap opens the detail with the fantasy match of the moment; the
    // chain refers to the state without keeping it alive.
    std::weak_ptr<State> weak = state_;
    s.disposeBag.insert(
        s.selected.asObservable()
            .filter([](const LiveSerieAModel& match) {
                // Suspended and ended matches pass along with those being played. A tap made
                // before the fantasy stream has given a value is dropped by withLatestFrom.
                return match.status != LiveSerieAStatus::notStarted && match.status != LiveSerieAStatus::postponed;
            })
            .withLatestFrom(s.fantasy, [](const LiveSerieAModel& match,
                                          const LiveSerieAFantasyMatch& fantasy) { return std::make_pair(match, fantasy); })
            .subscribe([weak](const std::pair<LiveSerieAModel, LiveSerieAFantasyMatch>& tap) {
                auto state = weak.lock();
                if (!state) return;
                // The detail gets the shared streams, not the lists of the moment, so it can
                // follow later polls while showing the tapped match.
                auto model = std::make_shared<LiveSerieADetailViewModel>(tap.first, tap.second, state->matches, state->players);
                state->next.accept(std::make_shared<LiveSerieADetailController>(model));
            }));
}

LiveSerieAViewModel::~LiveSerieAViewModel() = default;

rx::PublishRelay<LiveSerieAModel> LiveSerieAViewModel::selectedMatch() const { return state_->selected; }
rx::Observable<std::vector<LiveSerieAModel>> LiveSerieAViewModel::liveMatches() const { return state_->matches; }
rx::Observable<std::vector<LiveSerieAPlayer>> LiveSerieAViewModel::livePlayers() const { return state_->players; }
rx::Observable<std::vector<LiveSerieASection>> LiveSerieAViewModel::serieAMatchesSections() const { return state_->sections; }
rx::Observable<LiveSerieAFantasyMatch> LiveSerieAViewModel::fantaMatchDataObservable() const { return state_->fantasy; }
rx::Observable<bool> LiveSerieAViewModel::noDataAvailable() const { return state_->noData; }
rx::PublishRelay<std::shared_ptr<LiveSerieADetailController>> LiveSerieAViewModel::nextController() const { return state_->next; }
std::shared_ptr<LiveDataSource> LiveSerieAViewModel::liveDatasource() const { return state_->source; }

std::vector<LiveSerieASection> LiveSerieAViewModel::sections(const std::vector<LiveSerieAPlayer>& players,
                                                             const std::vector<LiveSerieAModel>& matches,
                                                             const LiveSerieAFantasyMatch& fantasyMatch) {
    // No sections at all, instead of five empty ones: noDataAvailable tests whether this list is
    // empty.
    if (matches.empty()) return {};
    // Null when there is no fantasy match or it lacks that team. Both pointers point into the
    // fantasy match, which has to stay alive and unchanged while the rows are built.
    const MatchDetailTeam* first = fantasyMatch && fantasyMatch->firstTeamDetail ? &*fantasyMatch->firstTeamDetail : nullptr;
    const MatchDetailTeam* second = fantasyMatch && fantasyMatch->secondTeamDetail ? &*fantasyMatch->secondTeamDetail : nullptr;
    // One "now" for the whole list, so the order is a strict weak one.
    const fnd::Date now = fnd::Date::now();
    std::vector<LiveSerieASection> out;
    for (auto section : {LiveSerieASectionModel::playing, LiveSerieASectionModel::ended, LiveSerieASectionModel::toBePlayed,
                         LiveSerieASectionModel::suspended, LiveSerieASectionModel::postponed}) {
        struct Row {
            fnd::Date kickOff;
            LiveSerieACellViewModel cell;
        };
        std::vector<Row> rows;
        for (const auto& match : matches) {
            if (!liveSerieAViewModelHolds(section, match.status)) continue;
            // Sets, so a player listed twice in the feed counts once.
            std::set<std::int64_t> home, away;
            for (const auto& player : players) {
                if (player.teamId == match.homeTeamId) home.insert(player.id);
                if (player.teamId == match.awayTeamId) away.insert(player.id);
            }
            rows.push_back({toDate(match.formalStartingDate, "yyyy-MM-dd'T'HH:mm:ss").value_or(now),
                            LiveSerieACellViewModel(match, home, away, first, second)});
        }
        const bool latestFirst = section == LiveSerieASectionModel::ended || section == LiveSerieASectionModel::suspended ||
                                 section == LiveSerieASectionModel::postponed;
        // With kick-offs at 18:00 and 20:45, ended matches start with 20:45 and those to be played
        // with 18:00. Names ascend in both directions, and the stable sort leaves rows equal in
        // both kick-off and name in feed order.
        std::stable_sort(rows.begin(), rows.end(), [latestFirst](const Row& a, const Row& b) {
            if (a.kickOff != b.kickOff) return latestFirst ? a.kickOff > b.kickOff : a.kickOff < b.kickOff;
            return a.cell.homeTeamName < b.cell.homeTeamName;
        });
        LiveSerieASection built{section, {}};
        for (auto& row : rows) built.items.push_back(std::move(row.cell));
        // Added even without rows, so a list with at least one match has five sections in a fixed
        // order.
        out.push_back(std::move(built));
    }
    return out;
}

// Walks from the stored calendar to the round of the timer's matchday, then to the user's match,
// its competition and its league. A missing link anywhere ends the walk with none.
rx::Observable<LiveSerieAFantasyMatch> LiveSerieAViewModel::storedFantasyMatch() {
    // A stream with one null value, not an empty stream: the combination in the constructor waits
    // for a value from each input, so without this one the list would never appear for a user with
    // no match.
    auto none = rx::Observable<LiveSerieAFantasyMatch>::just(nullptr);
    auto realm = RealmManager::shared().realm();
    if (!realm) return none;
    auto detail = RLM_CompetizioniDettaglio::find(0, realm);
    auto calendar = detail ? detail->calendario() : nullptr;
    auto timer = RLM_Timer::latest(realm);
    if (!calendar || !timer) return none;
    std::shared_ptr<RLM_Calendario_Incontri> round;
    // Null entries are skipped, and the first round with the timer's matchday wins if several have
    // it.
    for (const auto& day : calendar->calendario_incontri())
        if (day && day->giornata_serie_a() == timer->giornata()) {
            round = day;
            break;
        }
    if (!round) return none;
    auto listed = round->match(LeagueInfo::shared().teamIdentifier());
    auto stored = listed ? realm->object<RLM_Calendario_Incontri_Incontri>(listed->pk()) : nullptr;
    if (!stored) return none;
    const Match match = Match::make(*stored, round.get());
    auto competitionDetail = RLM_CompetizioniDettaglio::find(match.competitionId, realm);
    if (!competitionDetail) return none;
    const Competition competition(*competitionDetail);
    auto storedLeague = realm->object<RLM_Lega>(competition.leagueId);
    if (!storedLeague) return none;
    auto model = std::make_shared<MatchDetailStaticModel>(
        MatchDetailStaticModel::make(match, competition, storedLeague->league(), true, std::nullopt));
    // A failed request becomes empty formations, because an error would otherwise pass through the
    // combined stream and end the sections.
    auto lineups = FormationService(FormationRequest{std::to_string(competition.id), match.leagueDay}, false)
                       .requestObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main())
                       .catchAndReturn(FormationService::emptyFormations())
                       .map([model](const FormationService::ResponseModel& envelope) -> LiveSerieAFantasyMatch {
                           // The same model is changed in place and sent again, so both values
                           // carry the same pointer. A comparison by pointer further down would
                           // lose the line-ups.
                           model->update(envelope.data);
                           return model;
                       });
    // The model goes out at once so that the list needn't wait for the line-ups, then a second
    // time when the request has answered.
    return rx::merge(rx::Observable<LiveSerieAFantasyMatch>::just(model), lineups);
}

} // namespace drovo
