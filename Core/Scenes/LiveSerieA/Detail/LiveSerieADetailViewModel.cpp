/*
 * Builds the state of one live match detail and keeps it current from two streams handed in by the
 * caller. The constructor reads the clubs and the fantasy logos from the database once, then
 * subscribes to the match list and the player list. A new match list moves the score, time, colour
 * and status relays, while a new player list recomputes which fantasy players are in the feed. The
 * counters are derived from those sets together with the latest player list. Everything lives in
 * one shared State, and the accessors at the end hand out its fields.
 */
#include "Core/Scenes/LiveSerieA/Detail/LiveSerieADetailViewModel.hpp"

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Squadre.hpp"
#include "Core/Scenes/LiveSerieA/Detail/LiveSerieAPlayersAssociationViewModel.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

namespace {

// Size of the intersection of the two sets, found by looking up each id of the first in the
// second. An empty set on either side gives 0, and swapping the arguments does not change the
// result.
std::int64_t liveSerieADetailCommon(const std::set<std::int64_t>& a, const std::set<std::int64_t>& b) {
    std::int64_t count = 0;
    for (auto id : a) count += b.count(id) ? 1 : 0;
    return count;
}

// An absent database and an unknown team both come back as an empty string, which make turns into
// a missing logo URL.
std::string liveSerieADetailLogo(std::int64_t teamId, const std::optional<odb::Database>& realm) {
    if (!realm) return "";
    auto team = RLM_Fantasquadre::find(teamId, realm);
    return team ? team->logoURL() : "";
}

} // namespace

// The two logos belong to the fantasy teams, although their names match the "homeTeam" prefix that
// the counters use for the home club. In the counters the prefix is the club and "HomePlayers" or
// "AwayPlayers" is the fantasy team. With fantasy home ids {1, 2, 3} and home club ids {2, 3, 9},
// a is 2 and homeTeamHomePlayersText is "2".
LiveSerieAPlayersAssociationViewModel LiveSerieAPlayersAssociationViewModel::make(
    const std::string& homeTeamLogo, const std::string& awayTeamLogo, const std::set<std::int64_t>& homeClubPlayerIds,
    const std::set<std::int64_t>& awayClubPlayerIds, const std::set<std::int64_t>& fantaHomePlayerIds,
    const std::set<std::int64_t>& fantaAwayPlayerIds) {
    LiveSerieAPlayersAssociationViewModel out;
    // An empty string stands for "no logo", so it is sorted out before any URL parsing.
    out.homeTeamLogoURL = homeTeamLogo.empty() ? std::nullopt : fnd::URL::fromString(homeTeamLogo);
    out.awayTeamLogoURL = awayTeamLogo.empty() ? std::nullopt : fnd::URL::fromString(awayTeamLogo);
    const auto a = liveSerieADetailCommon(fantaHomePlayerIds, homeClubPlayerIds);
    const auto b = liveSerieADetailCommon(fantaAwayPlayerIds, homeClubPlayerIds);
    const auto c = liveSerieADetailCommon(fantaHomePlayerIds, awayClubPlayerIds);
    const auto d = liveSerieADetailCommon(fantaAwayPlayerIds, awayClubPlayerIds);
    // A club's whole container goes only when both of its counts are zero. With a = 2 and b = 0
    // the container stays and just the away team's counter inside it is hidden. The texts are
    // filled in either way, so a hidden counter holds "0".
    out.isHomeContainerHidden = a == 0 && b == 0;
    out.isHomeTeamHomePlayersContainerHidden = a == 0;
    out.homeTeamHomePlayersText = std::to_string(a);
    out.isHomeTeamAwayPlayersContainerHidden = b == 0;
    out.homeTeamAwayPlayersText = std::to_string(b);
    out.isAwayContainerHidden = c == 0 && d == 0;
    out.isAwayTeamHomePlayersContainerHidden = c == 0;
    out.awayTeamHomePlayersText = std::to_string(c);
    out.isAwayTeamAwayPlayersContainerHidden = d == 0;
    out.awayTeamAwayPlayersText = std::to_string(d);
    return out;
}

// Held by shared_ptr so that the stream callbacks can refer to it weakly and notice when it is
// gone.
struct LiveSerieADetailViewModel::State {
    // The relays start from the match that was passed in, so a reader gets a score and a time
    // before the first live list arrives.
    explicit State(const LiveSerieAModel& match)
        : serieAMatch(match),
          score(match.scoreText()),
          timeText(match.timeText()),
          timeColor(match.timeColor()),
          matchStatus(match.status),
          fantaTeamsPlayers(LiveSerieAFantaTeamsPlayers{}) {}

    // Stays as it was at construction: updateMatch writes to the relays and not to this copy. Read
    // the relays for current values.
    LiveSerieAModel serieAMatch;
    std::shared_ptr<MatchDetailStaticModel> fantaMatchData;
    std::optional<fnd::URL> homeLogo;
    std::optional<fnd::URL> awayLogo;
    std::string homeName;
    std::string awayName;
    std::string title;
    std::string fantaHomeLogo;
    std::string fantaAwayLogo;
    rx::BehaviorRelay<std::string> score;
    rx::BehaviorRelay<std::string> timeText;
    rx::BehaviorRelay<ui::Color> timeColor;
    rx::BehaviorRelay<LiveSerieAStatus> matchStatus;
    rx::BehaviorRelay<LiveSerieAFantaTeamsPlayers> fantaTeamsPlayers;
    rx::Observable<std::vector<LiveSerieAPlayer>> players;
    rx::Driver<LiveSerieAPlayersAssociationViewModel> association;
    rx::DisposeBag disposeBag;

    // Finds the match by its home club's id alone and stops at the first hit. If the list is empty
    // or does not hold the match, the relays keep their last values instead of being cleared.
    void updateMatch(const std::vector<LiveSerieAModel>& matches) {
        for (const auto& match : matches) {
            if (match.homeTeamId != serieAMatch.homeTeamId) continue;
            score.accept(match.scoreText());
            timeText.accept(match.timeText());
            timeColor.accept(match.timeColor());
            matchStatus.accept(match.status);
            return;
        }
    }

    // Both sets are rebuilt from nothing on each call, so a player who leaves the feed also leaves
    // the sets. With feed ids {1, 2, 5}, a first team of {2, 7} and a second team of {5}, the
    // result is home {2} and away {5}. Without a first team's detail nothing is published and the
    // relay keeps its previous value.
    void updateFantaTeamsPlayers(const std::vector<LiveSerieAPlayer>& list) {
        if (!fantaMatchData || !fantaMatchData->firstTeamDetail) return;
        std::set<std::int64_t> live;
        for (const auto& player : list) live.insert(player.id);
        LiveSerieAFantaTeamsPlayers sets;
        for (const auto& player : fantaMatchData->firstTeamDetail->players)
            if (live.count(player.id)) sets.home.insert(player.id);
        // In a one-team match the away set stays empty even if a second team's detail is present.
        // The constructor applies the same condition to the away logo.
        if (!fantaMatchData->isOneTeamMatch && fantaMatchData->secondTeamDetail)
            for (const auto& player : fantaMatchData->secondTeamDetail->players)
                if (live.count(player.id)) sets.away.insert(player.id);
        fantaTeamsPlayers.accept(sets);
    }
};

LiveSerieADetailViewModel::LiveSerieADetailViewModel(const LiveSerieAModel& serieAMatch,
                                                     std::shared_ptr<MatchDetailStaticModel> fantaMatchData,
                                                     const rx::Observable<std::vector<LiveSerieAModel>>& liveMatches,
                                                     const rx::Observable<std::vector<LiveSerieAPlayer>>& livePlayers)
    : state_(std::make_shared<State>(serieAMatch)) {
    auto& s = *state_;
    s.fantaMatchData = std::move(fantaMatchData);
    s.players = livePlayers;
    // A database that does not open, or a club that is not stored, leaves that club's logo, name
    // and abbreviation empty. The title is still put together, so with neither club found it is
    // just " - ".
    auto realm = RealmManager::shared().realm();
    std::string homeAbbreviation, awayAbbreviation;
    if (realm) {
        if (auto home = realm->object<RLM_Squadre>(serieAMatch.homeTeamId)) {
            s.homeLogo = fnd::URL::fromString(home->darkImg());
            s.homeName = home->s();
            homeAbbreviation = home->sigla();
        }
        if (auto away = realm->object<RLM_Squadre>(serieAMatch.awayTeamId)) {
            s.awayLogo = fnd::URL::fromString(away->darkImg());
            s.awayName = away->s();
            awayAbbreviation = away->sigla();
        }
    }
    s.title = homeAbbreviation + " - " + awayAbbreviation;
    if (const auto& fantasy = s.fantaMatchData) {
        const auto& ids = fantasy->teamIdentifiers;
        // The first identifier is the home fantasy team and the second the away one. The size is
        // checked before each access, so a shorter list leaves the logo strings empty.
        if (!ids.empty()) s.fantaHomeLogo = liveSerieADetailLogo(ids[0], realm);
        if (ids.size() > 1 && !fantasy->isOneTeamMatch) s.fantaAwayLogo = liveSerieADetailLogo(ids[1], realm);
    }

    // State owns the dispose bag that holds these subscriptions. A strong capture would make State
    // keep itself alive through its own bag, hence the weak pointer and the lock in each callback.
    std::weak_ptr<State> weak = state_;
    s.disposeBag.insert(liveMatches.subscribe([weak](const std::vector<LiveSerieAModel>& matches) {
        if (auto state = weak.lock()) state->updateMatch(matches);
    }));
    s.disposeBag.insert(livePlayers.subscribe([weak](const std::vector<LiveSerieAPlayer>& players) {
        if (auto state = weak.lock()) state->updateFantaTeamsPlayers(players);
    }));
    // Copied so that the closure below owns its values: serieAMatch is a reference that may not
    // outlive the constructor, and capturing State would tie the stream to its owner.
    const auto match = serieAMatch;
    const auto homeLogo = s.fantaHomeLogo;
    const auto awayLogo = s.fantaAwayLogo;
    // Each change of the fantasy sets is paired with the player list to split the feed by club,
    // and make then counts the overlaps. Until such a pair exists, startWith gives the header a
    // model with everything hidden.
    s.association = s.fantaTeamsPlayers.asObservable()
                        .withLatestFrom(livePlayers,
                                        [match, homeLogo, awayLogo](const LiveSerieAFantaTeamsPlayers& sets,
                                                                    const std::vector<LiveSerieAPlayer>& players) {
                                            std::set<std::int64_t> home, away;
                                            for (const auto& player : players) {
                                                // A player whose teamId is neither club's is left
                                                // out of both sets, so players from other matches in
                                                // the feed do not raise the counters.
                                                if (player.teamId == match.homeTeamId) home.insert(player.id);
                                                if (player.teamId == match.awayTeamId) away.insert(player.id);
                                            }
                                            return LiveSerieAPlayersAssociationViewModel::make(homeLogo, awayLogo, home, away,
                                                                                               sets.home, sets.away);
                                        })
                        .startWith(LiveSerieAPlayersAssociationViewModel::empty())
                        .asDriver(LiveSerieAPlayersAssociationViewModel::empty());
}

LiveSerieADetailViewModel::~LiveSerieADetailViewModel() = default;

rx::Observable<std::optional<fnd::URL>> LiveSerieADetailViewModel::homeTeamLogo() const {
    // Logo and name are settled in the constructor, so a one-shot observable is enough: a
    // subscriber gets the stored value, and no later change follows.
    return rx::Observable<std::optional<fnd::URL>>::just(state_->homeLogo);
}
rx::Observable<std::string> LiveSerieADetailViewModel::homeTeamName() const {
    return rx::Observable<std::string>::just(state_->homeName);
}
rx::Observable<std::optional<fnd::URL>> LiveSerieADetailViewModel::awayTeamLogo() const {
    return rx::Observable<std::optional<fnd::URL>>::just(state_->awayLogo);
}
rx::Observable<std::string> LiveSerieADetailViewModel::awayTeamName() const {
    return rx::Observable<std::string>::just(state_->awayName);
}
rx::BehaviorRelay<std::string> LiveSerieADetailViewModel::score() const { return state_->score; }
rx::BehaviorRelay<std::string> LiveSerieADetailViewModel::timeText() const { return state_->timeText; }
rx::BehaviorRelay<ui::Color> LiveSerieADetailViewModel::timeColor() const { return state_->timeColor; }
std::string LiveSerieADetailViewModel::title() const { return state_->title; }
// The caller's own stream is passed on, not a filtered one, so it may also carry players of other
// clubs.
rx::Observable<std::vector<LiveSerieAPlayer>> LiveSerieADetailViewModel::livePlayers() const { return state_->players; }
rx::BehaviorRelay<LiveSerieAFantaTeamsPlayers> LiveSerieADetailViewModel::fantaTeamsPlayers() const {
    return state_->fantaTeamsPlayers;
}
rx::BehaviorRelay<LiveSerieAStatus> LiveSerieADetailViewModel::matchStatus() const { return state_->matchStatus; }
rx::Driver<LiveSerieAPlayersAssociationViewModel> LiveSerieADetailViewModel::playersAssociationViewModel() const {
    return state_->association;
}
// The reference points into State and must not be kept beyond the life of this view model.
const LiveSerieAModel& LiveSerieADetailViewModel::serieAMatch() const { return state_->serieAMatch; }
const std::shared_ptr<MatchDetailStaticModel>& LiveSerieADetailViewModel::fantaMatchData() const {
    return state_->fantaMatchData;
}

} // namespace drovo
