#pragma once
// The demo season the sample back-end plays: Serie A clubs, invented players
// with the roles and values of both game modes, 38 matchdays of results and
// grades, and two leagues of eight fantasy teams each with their rosters,
// line-ups, competitions and results. Everything comes from one seed, so two
// runs (and every reply of one run) tell the same story.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace drovo::sample {

struct Club {
    int id = 0;
    std::string name, code, stadium, manager;
    // Shirt and logo colours, "rrggbb".
    std::string colour, secondColour;
};

// One player's afternoon: the vote and the events that make the fantasy vote.
struct Grade {
    int day = 0;
    double vote = 0;
    int goals = 0, assists = 0, yellow = 0, red = 0, ownGoals = 0, conceded = 0, penaltiesSaved = 0;
    // Minutes on the pitch; 0 for a player left out.
    int minutes = 0;
    // (minute, live event code) in the order they happen: 1 yellow card,
    // 2 red card, 3 goal, 4 goal conceded, 14 substituted, 22 assist.
    std::vector<std::pair<int, int>> events;
    // What the events add to the vote and take from it, as the league's
    // bonus and malus options score them (goal 3, assist 1, penalty saved 3;
    // booking 0.5, sending-off 1, own goal 2, goal conceded 1): the fantasy
    // vote is the vote plus the bonus less the malus.
    double bonus() const;
    double malus() const;
    double fantasyVote() const;
};

struct Player {
    int id = 0;
    std::string name, shortName;
    int clubId = 0;
    // "P", "D", "C" or "A".
    std::string classicRole;
    // One or more Velandra codes joined by ";" ("Dc;B").
    std::string velandraRoles;
    int quotation = 0, quotationVelandra = 0, initialQuotation = 0, initialQuotationVelandra = 0;
    int shirtNumber = 0;
    std::string birthDate, nationality, foot;
    int height = 0, weight = 0;
    std::vector<Grade> grades;

    const Grade* gradeOf(int day) const;
    double averageVote() const;
    double averageFantasyVote() const;
    int played() const;
    // Whole years from the birth date to the moment (epoch milliseconds, UTC);
    // 0 when the birth date does not read.
    int ageAt(std::int64_t epochMilliseconds) const;
};

enum class DayState { played, current, future };

struct Match {
    int id = 0;
    int day = 0;
    int home = 0, away = 0;
    int homeGoals = 0, awayGoals = 0;
    // Epoch milliseconds of the kick-off.
    std::int64_t kickOff = 0;
};

struct Coach {
    int id = 0;
    std::string name;
    bool main = true;
};

struct FantasyTeam {
    int id = 0;
    int userId = 0;
    std::string name, owner;
    std::vector<Coach> coaches;
    int credits = 0;
    // Shirt: pattern and colours.
    std::string shirtColour, shirtSecondColour;
    std::vector<int> roster;
    std::vector<int> costs;
    // The league's division the team plays in ("A", "B").
    std::string division = "A";
};

// A fantasy match of a league competition on one matchday.
struct FantasyMatch {
    int id = 0;
    int competitionId = 0;
    int round = 0;
    int day = 0;
    int teamA = 0, teamB = 0;
    double pointsA = 0, pointsB = 0;
    int goalsA = 0, goalsB = 0;
    bool played = false;
};

struct LineupPlayer {
    int playerId = 0;
    bool starter = true;
};

struct Lineup {
    int teamId = 0;
    int day = 0;
    std::string module;
    std::vector<int> starters;
    std::vector<int> bench;
};

// Who scored for a line-up on a played day: each starter who did not play
// gives his place to the first bench player of his role who did.
struct Fielded {
    // (starter out, bench player in), in the order of the starters.
    std::vector<std::pair<int, int>> substitutions;
    double points = 0;
};

struct Competition {
    int id = 0;
    std::string name;
    // 1 championship (round robin), 2 cup (knock-out rounds), 3 battle royale
    // (every team meets every other on each matchday).
    int type = 1;
    int firstDay = 1, lastDay = 38;
    std::vector<int> teams;
    // Round number → the league matchday it is played on.
    std::vector<int> roundDays;
    std::vector<FantasyMatch> matches;
    // The team that won it, 0 while it is under way.
    int winner = 0;
};

struct League {
    int id = 0;
    std::string name, alias;
    bool velandra = false;
    std::string token;
    int userTeamId = 0;
    int credits = 500;
    // A public league the demo user is not in until joining it (by its invite
    // code, its passphrase or from the public showcase): its first team is the
    // seat the user takes, no one's team (no name, coach or player) until the
    // user creates it there.
    bool open = false;
    std::vector<FantasyTeam> teams;
    std::vector<Competition> competitions;

    const FantasyTeam* team(int id) const;
    const Competition* competition(int id) const;
};

struct Standing {
    int teamId = 0;
    int played = 0, won = 0, drawn = 0, lost = 0, goalsFor = 0, goalsAgainst = 0, points = 0;
    double fantasyPoints = 0;
};

class Season {
public:
    static constexpr int seasonId = 2024;
    static constexpr int days = 38;
    static constexpr int currentDay = 20;
    static constexpr int demoUserId = 3;
    // The plain member's seat (the second demo account): the main coach of
    // Sporting Lunedì in Lega Demo, not an administrator of it.
    static constexpr int memberLeagueId = 7;
    static constexpr int memberTeamId = 75;
    static constexpr int memberUserId = 175;
    // The players are numbered from here, club by club, each squad goalkeepers
    // first, then defenders, midfielders and forwards. The application's
    // start-up check takes its statistics as complete while player 2610 has
    // votes: numbered from 2607 he is the first club's first defender, who
    // plays nearly every match.
    static constexpr int firstPlayerId = 2607;
    // From a matchday's first kick-off to the end of its live window: the later
    // matches start a quarter of an hour after, and each runs 45 + 15 + 45 minutes.
    static constexpr int liveMinutes = 135;

    // `anchor` (epoch milliseconds) is the current matchday's first kick-off;
    // the other matchdays fall a week apart around it.
    explicit Season(std::uint32_t seed = 2024, std::int64_t anchor = 0);

    const std::vector<Club>& clubs() const { return clubs_; }
    const std::vector<Player>& players() const { return players_; }
    const std::vector<Match>& matches() const { return matches_; }
    const std::vector<League>& leagues() const { return leagues_; }

    const Club* club(int id) const;
    const Player* player(int id) const;
    const League* league(int id) const;
    const League* leagueByToken(const std::string& token) const;
    std::vector<const Match*> matchesOf(int day) const;
    static DayState stateOf(int day);
    // Epoch milliseconds of the matchday's first kick-off.
    std::int64_t dayStart(int day) const;
    // The earliest kick-off of the matchday's matches (its start when it has none):
    // from then on its line-ups are set.
    std::int64_t firstKickOff(int day) const;

    // The line-up the team saved for the day (every team of the demo saves one
    // for each played and the current matchday).
    Lineup lineupOf(const League& league, int teamId, int day) const;
    // The team's fantasy points on a played day with that line-up.
    double pointsOf(const Lineup& lineup) const;
    // The same with the substitutions that made them. A player of one of the
    // `defaultGradeClubs` (a postponed match's, by the calculation) plays with
    // the default grade, 6.
    Fielded fielded(const Lineup& lineup, const std::set<int>& defaultGradeClubs = {}) const;
    // A player's age on the current matchday (the demo's today).
    int ageOf(const Player& player) const;
    // Epoch milliseconds when the matchday's last match is over.
    std::int64_t dayEnd(int day) const;
    // Adds a battle royale to each league, from three matchdays before the
    // current one to three after it (the "battle-royale" scenario).
    void addBattleRoyale();
    // Puts the Serie A match off: its clubs' players have no grade that day
    // (the "postponed-match" scenario).
    void postpone(const Match& match);
    // The goals of a fantasy score: the first at 66 points, one more every 6.
    static int goalsOf(double points);
    // The competition's table after the played matchdays.
    std::vector<Standing> standings(const Competition& competition) const;

private:
    void makeClubs();
    void makePlayers(std::uint32_t seed);
    void makeCalendar(std::uint32_t seed);
    void makeLeagues(std::uint32_t seed);
    void playCompetitions();

    std::int64_t anchor_ = 0;
    std::vector<Club> clubs_;
    std::vector<Player> players_;
    std::vector<Match> matches_;
    std::vector<League> leagues_;
    std::map<int, std::size_t> playerIndex_;
};

} // namespace drovo::sample
