/*
 * Builds a whole football season in memory from a seed and an anchor time, then answers questions
 * about it. The constructor runs its steps in a fixed order: clubs, squads, fixtures with results
 * and grades, drafted fantasy leagues, and last the league results worked out from those grades.
 * The steps that draw have a Dice of their own, so the number and order of draws within a step is
 * part of its result. A matchday's place relative to currentDay decides what it holds: goals and
 * grades exist up to and including that day, while averages and fantasy results count only the
 * days before it. Lookups hand out pointers into the season's own vectors, or null when nothing
 * matches.
 */
#include "SampleBackend/Season.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>
#include <random>

namespace drovo::sample {

namespace season_detail {

// A small generator of its own, so the season never depends on a library's
// distribution code: the same seed gives the same season everywhere.
class Dice {
public:
    // The multiplication wraps modulo 2^32 and spreads neighbouring seeds apart; the added 1 turns
    // seed 0 into state 1. From a state of 0 the shifts below could only give 0 again.
    explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
    // Each shift works on the result of the one before, so their order and counts are part of the
    // sequence: a change to either gives another season for the same seed.
    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // 0 ..< n
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
    // Takes one draw whatever the percentage, so changing a percentage does not move the later
    // draws by itself. With 75 the values 0 to 74 count as true and 75 to 99 as false.
    bool chance(int percent) { return below(100) < percent; }

private:
    std::uint32_t state_;
};

struct ClubSeed {
    const char* name;
    const char* code;
    const char* stadium;
    const char* colour;
    const char* second;
};

// Club ids follow this order from 1 to 20, and squads and fixtures follow the ids. The pairing in
// makeCalendar needs an even number of clubs, and 38 matchdays fit 20 of them: 19 rounds, played
// twice.
constexpr std::array<ClubSeed, 20> clubSeeds{{
    {"Ardena", "ARD", "Stadio dei Pini", "1e3a8a", "ffffff"},
    {"Borgoreale", "BOR", "Stadio Comunale", "b91c1c", "111111"},
    {"Castelvetro", "CAS", "Arena del Lago", "15803d", "ffffff"},
    {"Dorvassa", "DOR", "Stadio del Porto", "facc15", "1e3a8a"},
    {"Elmirano", "ELM", "Stadio Marconi", "7c3aed", "ffffff"},
    {"Fiorenzola", "FIO", "Stadio Belvedere", "0ea5e9", "ffffff"},
    {"Galvano", "GAL", "Stadio Sant'Elia", "111111", "ffffff"},
    {"Lucerna", "LUC", "Stadio dei Colli", "ea580c", "111111"},
    {"Montecorvo", "MON", "Stadio Olimpico Nord", "991b1b", "facc15"},
    {"Novara Alta", "NOV", "Stadio Piola Vecchio", "2563eb", "111111"},
    {"Orvella", "ORV", "Stadio del Mare", "0f766e", "ffffff"},
    {"Pietrasanta", "PIE", "Stadio della Rocca", "be185d", "ffffff"},
    {"Querciola", "QUE", "Stadio Verde", "4d7c0f", "facc15"},
    {"Ravenzano", "RAV", "Stadio dei Mulini", "1d4ed8", "facc15"},
    {"Sarvedo", "SAR", "Stadio San Rocco", "9f1239", "1e3a8a"},
    {"Talmona", "TAL", "Stadio delle Torri", "334155", "f97316"},
    {"Urbisaglia", "URB", "Stadio Romano", "a16207", "111111"},
    {"Valdivia", "VAL", "Stadio Valle", "6d28d9", "facc15"},
    {"Zerbano", "ZER", "Stadio dei Fiori", "059669", "111111"},
    {"Vetralla", "VET", "Stadio del Sole", "dc2626", "ffffff"},
}};

// The draws take the size of these name lists as their bound, so adding or removing a name changes
// who a given seed produces.
constexpr std::array<const char*, 24> firstNames{{"Marco",    "Luca",    "Andrea",  "Matteo",  "Davide",   "Simone",
                                                  "Federico", "Alessio", "Nicola",  "Tommaso", "Riccardo", "Pietro",
                                                  "Gabriele", "Lorenzo", "Samuele", "Emil",    "Jonas",    "Tiago",
                                                  "Mateus",   "Karim",   "Ivan",    "Sergej",  "Diego",    "Rafael"}};
constexpr std::array<const char*, 40> lastNames{
    {"Barresi", "Calvino", "Dellera",  "Ferrandi", "Gallo",    "Iacono", "Lombi", "Mancuso", "Nardella",  "Orsini",
     "Pavan",   "Quaglia", "Rizzardi", "Santoro",  "Tessari",  "Uberti", "Valli", "Zanetti", "Bellomo",   "Cortese",
     "Dragan",  "Eklund",  "Farias",   "Grosu",    "Holm",     "Ibarra", "Jurić", "Kovač",   "Lindqvist", "Moreno",
     "Nyberg",  "Okafor",  "Petrov",   "Ramos",    "Sandoval", "Torvik", "Ulloa", "Varga",   "Weller",    "Yilmaz"}};
// Repeated entries are weights: with an even draw over eight places, Italia comes up three times
// in eight.
constexpr std::array<const char*, 8> nations{
    {"Italia", "Italia", "Italia", "Brasile", "Spagna", "Serbia", "Svezia", "Argentina"}};

// The squad of each club: role counts of a real-looking 25.
constexpr std::array<std::pair<const char*, int>, 4> squadShape{{{"P", 3}, {"D", 8}, {"C", 8}, {"A", 6}}};
// Velandra codes by classic role, picked by the player's place in the squad.
const std::map<std::string, std::vector<std::string>> velandraCodes{
    {"P", {"Por"}},
    {"D", {"Dc", "Dc;B", "Dd", "Ds", "Dd;E", "Ds;E", "B", "Dc"}},
    {"C", {"M", "C", "C;T", "E", "M;C", "T", "E;W", "C"}},
    {"A", {"A", "Pc", "W;A", "T;A", "Pc", "W"}},
};

// Line-up slots of a played match, in 4-3-3 (a module the leagues' options
// allow): the first ones of each role start.
constexpr const char* startingModule = "433";
// The order gives the starters their positions in makeCalendar: index 0 is the goalkeeper, 1 to 4
// the defenders, 5 to 7 the midfielders and 8 to 10 the forwards. The scorer and assist draws
// count back from the end of that list.
constexpr std::array<std::pair<const char*, int>, 4> startingShape{{{"P", 1}, {"D", 4}, {"C", 3}, {"A", 3}}};

// The index becomes the last digit of the team id: entry 5 belongs to team 75, which is
// memberTeamId, so reordering the names would move the member's seat to another name.
constexpr std::array<const char*, 8> demoTeamNames{{"Demo FC", "Rivali", "Atletico Bar Sport", "Real Divano", "Dinamo Pizzeria",
                                                    "Sporting Lunedì", "Inter Nos", "Vecchie Glorie"}};
constexpr std::array<const char*, 8> friendsTeamNames{{"Demo United", "I Soliti Ignoti", "Olimpia Cortile", "Borussia Mensa",
                                                       "Stella Rossa Bar", "Lokomotiv Divano", "Union Panchina", "Torpedo Tram"}};
constexpr std::array<const char*, 8> openTeamNames{{"Aperta FC", "Spartak Piazza", "Dynamo Cortile", "Sporting Pausa Caffè",
                                                    "Real Sgabello", "Atletico Tram", "Virtus Divano", "Fortitudo Bar"}};
constexpr std::array<const char*, 8> owners{{"demo", "luca", "giulia", "marta", "paolo", "sara", "enrico", "anna"}};
// Taken by teams 0, 3 and 6 of a league as entry t / 3, so eight teams need three names.
constexpr std::array<const char*, 3> secondCoaches{{"chiara", "giorgio", "elena"}};

} // namespace season_detail

double Grade::bonus() const {
    if (minutes == 0) return 0;
    return 3.0 * goals + 1.0 * assists + 3.0 * penaltiesSaved;
}

double Grade::malus() const {
    if (minutes == 0) return 0;
    return 0.5 * yellow + 1.0 * red + 2.0 * ownGoals + 1.0 * conceded;
}

// A vote of 6.5 with one goal and one booking gives 6.5 + 3 - 0.5 = 9. A grade without minutes
// gives 0, which callers have to tell apart from a real score by looking at the minutes.
double Grade::fantasyVote() const {
    if (minutes == 0) return 0;
    return vote + bonus() - malus();
}

// Null means the player has no grade for that day, as for one who did not start. The pointer leads
// into grades, so it holds only until that vector changes.
const Grade* Player::gradeOf(int day) const {
    for (const auto& g : grades)
        if (g.day == day) return &g;
    return nullptr;
}

int Player::ageAt(std::int64_t epochMilliseconds) const {
    int year = 0, month = 0, day = 0;
    // All three numbers must be read, otherwise the age is 0. The widths match the "yyyy-mm-dd"
    // text that makePlayers writes.
    if (std::sscanf(birthDate.c_str(), "%4d-%2d-%2d", &year, &month, &day) != 3 || year <= 0) return 0;
    const std::time_t seconds = static_cast<std::time_t>(epochMilliseconds / 1000);
    std::tm now{};
    gmtime_r(&seconds, &now);
    const int nowMonth = now.tm_mon + 1;
    int years = now.tm_year + 1900 - year;
    // Takes a year off while this year's birthday is still to come: born 2000-05-14, a player is
    // 23 on 2024-05-13 and 24 the day after.
    if (month > nowMonth || (month == nowMonth && day > now.tm_mday)) --years;
    return std::max(0, years);
}

// Grades of the current matchday already exist but are left out here, as in both averages, so the
// three figures cover the same set of days.
int Player::played() const {
    return static_cast<int>(std::count_if(grades.begin(), grades.end(), [](const Grade& g) {
        return g.minutes > 0 && Season::stateOf(g.day) == DayState::played;
    }));
}

double Player::averageVote() const {
    double sum = 0;
    int n = 0;
    for (const auto& g : grades)
        if (g.minutes > 0 && Season::stateOf(g.day) == DayState::played) sum += g.vote, ++n;
    // Rounds to two decimals: votes of 6, 6 and 6.5 give 18.5 / 3, which becomes 6.17. Without a
    // counted grade the result is 0 and nothing is divided.
    return n ? std::round(sum / n * 100) / 100 : 0;
}

double Player::averageFantasyVote() const {
    double sum = 0;
    int n = 0;
    for (const auto& g : grades)
        if (g.minutes > 0 && Season::stateOf(g.day) == DayState::played) sum += g.fantasyVote(), ++n;
    return n ? std::round(sum / n * 100) / 100 : 0;
}

const FantasyTeam* League::team(int id) const {
    for (const auto& t : teams)
        if (t.id == id) return &t;
    return nullptr;
}

const Competition* League::competition(int id) const {
    for (const auto& c : competitions)
        if (c.id == id) return &c;
    return nullptr;
}

// Each step reads what the ones before it stored. Squads need the clubs, grades are written into
// the players, the draft sorts by their quotations, and the competitions need both the rosters and
// the grades. playCompetitions takes no seed because it draws nothing.
Season::Season(std::uint32_t seed, std::int64_t anchor) : anchor_(anchor) {
    makeClubs();
    makePlayers(seed);
    makeCalendar(seed);
    makeLeagues(seed);
    playCompetitions();
}

// Compares with the fixed currentDay and not with a clock, so day 19 is played, day 20 current and
// day 21 future for as long as the program runs.
DayState Season::stateOf(int day) {
    return day < currentDay ? DayState::played : day == currentDay ? DayState::current : DayState::future;
}

std::int64_t Season::dayStart(int day) const {
    // The cast comes first so that the whole product is worked out in 64 bits: a week is
    // 604,800,000 milliseconds, and four weeks would already overflow a 32-bit int. Day 19 falls
    // one week before the anchor, day 21 one week after.
    return anchor_ + static_cast<std::int64_t>(day - currentDay) * 7 * 24 * 3600 * 1000;
}

std::int64_t Season::firstKickOff(int day) const {
    // An optional marks "none found yet", because no number could: with an anchor of 0 the
    // kick-offs of earlier days are negative and 0 is a real time.
    std::optional<std::int64_t> first;
    for (const auto& m : matches_)
        if (m.day == day && (!first || m.kickOff < *first)) first = m.kickOff;
    return first.value_or(dayStart(day));
}

void Season::makeClubs() {
    using namespace season_detail;
    int id = 1;
    for (const auto& seed : clubSeeds) {
        Club club;
        club.id = id++;
        club.name = seed.name;
        club.code = seed.code;
        club.stadium = seed.stadium;
        club.colour = seed.colour;
        club.secondColour = seed.second;
        // The manager's name comes from the club id and not from a draw: club 1 takes first name 1
        // and last name 7. The modulo keeps the larger ids inside the lists.
        club.manager = std::string(firstNames[static_cast<std::size_t>(club.id) % firstNames.size()]) + " " +
                       lastNames[static_cast<std::size_t>(club.id * 7) % lastNames.size()];
        clubs_.push_back(club);
    }
}

// Fills players_ club by club and role by role, which makes the ids run without gaps and keeps
// each club's players next to each other. The name check below relies on that. One Dice serves all
// players, so an added draw in the loop changes everybody after it.
void Season::makePlayers(std::uint32_t seed) {
    using namespace season_detail;
    Dice dice(seed);
    int id = firstPlayerId;
    const std::time_t today = static_cast<std::time_t>(anchor_ / 1000);
    std::tm parts{};
    gmtime_r(&today, &parts);
    // Birth years are drawn from 34 to 21 years before this one, with months 01 to 09 and days 10
    // to 19. Each date therefore exists and has the two-digit parts that ageAt reads.
    const int anchorYear = parts.tm_year + 1900;
    for (const auto& club : clubs_) {
        int number = 1;
        for (const auto& [role, count] : squadShape) {
            const auto& codes = velandraCodes.at(role);
            for (int i = 0; i < count; ++i) {
                Player p;
                p.id = id++;
                p.clubId = club.id;
                p.classicRole = role;
                // The place in the role picks the code, without a draw. The modulo lets a role
                // have fewer codes than players: the three goalkeepers share one.
                p.velandraRoles = codes[static_cast<std::size_t>(i) % codes.size()];
                const char* last = lastNames[static_cast<std::size_t>(dice.below(lastNames.size()))];
                auto firstAt = static_cast<std::size_t>(dice.below(firstNames.size()));
                // Two players of a club never share a name (lists and line-ups name them
                // alone): a name taken goes on to the next first name, no further draw,
                // so every other player stays as drawn.
                auto takenInClub = [&](const std::string& name) {
                    // Walks back from the newest player and stops at the first one of another
                    // club, so only the current squad is compared. The test against 0 comes before
                    // the index is used, which covers the empty vector.
                    for (auto at = players_.size(); at-- > 0 && players_[at].clubId == club.id;)
                        if (players_[at].name == name) return true;
                    return false;
                };
                std::size_t step = 0;
                // The bound stops the search after one pass over the first names, so the loop ends
                // even if they were all taken.
                while (step + 1 < firstNames.size() &&
                       takenInClub(std::string(last) + " " + firstNames[(firstAt + step) % firstNames.size()]))
                    ++step;
                const char* first = firstNames[(firstAt + step) % firstNames.size()];
                p.name = std::string(last) + " " + first;
                p.shortName = last;
                // The first of each role plays most and costs most.
                int base = role == std::string("P") ? 12 : role == std::string("D") ? 10 : role == std::string("C") ? 14 : 20;
                // The price falls by 2 with each place in the role. The first of six forwards gets
                // 20 + 12 - 4 = 28 plus 0 to 5, the last 20 + 2 - 4 = 18 plus 0 to 5.
                p.initialQuotation = std::max(1, base + (count - i) * 2 - 4 + dice.below(6));
                // below(7) - 3 moves the price by -3 to +3, and the floor keeps a quotation from
                // dropping under 1.
                p.quotation = std::max(1, p.initialQuotation + dice.below(7) - 3);
                p.initialQuotationVelandra = p.initialQuotation + dice.below(4);
                p.quotationVelandra = std::max(1, p.initialQuotationVelandra + dice.below(7) - 3);
                p.shirtNumber = number++;
                // From 34 to 20 years before the demo's today (its current matchday), so the
                // youngest are under 21 on every screen that counts a player's years to now.
                p.birthDate = std::to_string(anchorYear - 34 + dice.below(14)) + "-0" + std::to_string(1 + dice.below(9)) + "-1" +
                              std::to_string(dice.below(10));
                p.nationality = nations[static_cast<std::size_t>(dice.below(nations.size()))];
                // The raw values the application reads ("destro", "sinistro").
                p.foot = dice.chance(75) ? "destro" : "sinistro";
                p.height = 170 + dice.below(25);
                p.weight = 65 + dice.below(22);
                // Stored before the push, when the size is still the index the player is about to
                // get. An index stays right when the vector grows and moves its players, which a
                // pointer would not.
                playerIndex_[p.id] = players_.size();
                players_.push_back(p);
            }
        }
    }
}

// Works in three passes over matches_. The first makes the fixtures and draws the goals, the
// second draws the grades that explain those goals and adds them to the players, and the third
// settles who plays at home. The passes cannot change places: the grades need the goals, and the
// third pass leaves club and goals together so that the grades still fit.
void Season::makeCalendar(std::uint32_t seed) {
    using namespace season_detail;
    // Mixing a constant into the seed gives the calendar its own sequence, so a changed number of
    // draws in makePlayers does not reach the results.
    Dice dice(seed ^ 0x5eed);
    // A circle-method double round robin over the 20 clubs.
    const int n = static_cast<int>(clubs_.size());
    std::vector<int> order(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) order[static_cast<std::size_t>(i)] = clubs_[static_cast<std::size_t>(i)].id;
    // Ids run on through the days, ten to a day, so (id - 5001) % 10 gives back a match's place in
    // its round. The last pass depends on this.
    constexpr int firstMatchId = 5001;
    int matchId = firstMatchId;
    for (int day = 1; day <= days; ++day) {
        const int round = (day - 1) % (n - 1);
        std::vector<int> spin = order;
        // The first club stays put while the others turn by one place per round, and place i meets
        // place n - 1 - i. In round 0 club 1 meets club 20 and club 2 meets club 19; in round 1
        // club 1 meets club 2 and club 3 meets club 20. Day 20 starts again at round 0.
        std::rotate(spin.begin() + 1, spin.begin() + 1 + round, spin.end());
        for (int i = 0; i < n / 2; ++i) {
            Match m;
            m.id = matchId++;
            m.day = day;
            int a = spin[static_cast<std::size_t>(i)], b = spin[static_cast<std::size_t>(n - 1 - i)];
            const bool swap = ((i + round) % 2 == 1) != (day > n - 1);
            m.home = swap ? b : a;
            m.away = swap ? a : b;
            // Odd places in the round start 15 minutes after the even ones, so a matchday has two
            // kick-off times.
            m.kickOff = dayStart(day) + static_cast<std::int64_t>(i % 2) * 15 * 60 * 1000;
            // Future matches keep 0-0 and take no draw. The current matchday does get goals, and
            // the pass below gives it grades too.
            if (stateOf(day) != DayState::future) {
                m.homeGoals = dice.below(4);
                m.awayGoals = dice.below(3);
            }
            matches_.push_back(m);
        }
    }
    // Grades of the played days and of the one under way: each club's first
    // players of each role start (one of them rests now and then), goals go to
    // its forwards and midfielders.
    for (const auto& m : matches_) {
        if (stateOf(m.day) == DayState::future) continue;
        // Each side's goals at the minutes its scorers scored them, and the grade of
        // each side's goalkeeper: he concedes the other side's goals at those minutes.
        std::array<std::vector<int>, 2> goalMinutes;
        std::array<std::optional<std::pair<Player*, std::size_t>>, 2> keepers;
        for (int side = 0; side < 2; ++side) {
            const int clubId = side == 0 ? m.home : m.away;
            const int scored = side == 0 ? m.homeGoals : m.awayGoals;
            const int conceded = side == 0 ? m.awayGoals : m.homeGoals;
            // Pointers into players_ are good here because the squads are complete: only the
            // grades inside each player still grow.
            std::vector<Player*> starters;
            for (const auto& [role, count] : startingShape) {
                std::vector<Player*> ofRole;
                for (auto& p : players_)
                    if (p.clubId == clubId && p.classicRole == role) ofRole.push_back(&p);
                // The range is three wider than the role, so often nobody rests. For eight
                // defenders the draw is 0 to 10: 0 to 3 rests one of the first four and brings in
                // the fifth, and 4 to 10 changes nothing.
                const int rest = dice.below(static_cast<int>(ofRole.size()) + 3);
                int taken = 0;
                for (int i = 0; i < static_cast<int>(ofRole.size()) && taken < count; ++i) {
                    // Skips the resting player only while enough others remain behind him to fill
                    // the role.
                    if (i == rest && static_cast<int>(ofRole.size()) - i > count - taken) continue;
                    starters.push_back(ofRole[static_cast<std::size_t>(i)]);
                    ++taken;
                }
            }
            // Only starters get a grade; for the rest of the squad gradeOf finds nothing on that
            // day. The grades are held here first because the goals further down still change
            // votes and events.
            std::vector<Grade> grades(starters.size());
            for (std::size_t i = 0; i < starters.size(); ++i) {
                auto& g = grades[i];
                g.day = m.day;
                g.minutes = dice.chance(80) ? 90 : 60 + dice.below(30);
                // Gives 5, 5.5, 6 or 6.5, and half a point more to each starter of the winning
                // side.
                g.vote = 5.0 + 0.5 * dice.below(4) + (scored > conceded ? 0.5 : 0);
                if (dice.chance(12)) g.yellow = 1, g.events.push_back({1 + dice.below(g.minutes), 1});
                // A sending-off replaces the vote drawn above with 4.5; a goal credited later
                // still adds its half point to that.
                if (dice.chance(2)) g.red = 1, g.vote = 4.5, g.events.push_back({46 + dice.below(44), 2});
                if (starters[i]->classicRole == "P") {
                    g.conceded = conceded;
                    // Drawn still, so that every later draw of the season stays what it was;
                    // the minutes are the other side's goals', set once both sides are drawn.
                    for (int goal = 0; goal < conceded; ++goal) g.events.push_back({1 + dice.below(90), 4});
                }
                if (g.minutes < 90) g.events.push_back({g.minutes, 14});
            }
            for (int goal = 0; goal < scored; ++goal) {
                // Forwards are the last two starters, midfielders the four before.
                std::size_t scorer = starters.size() - 1 - static_cast<std::size_t>(dice.below(dice.chance(70) ? 2 : 6));
                // Drawn within the scorer's own minutes, so a player who goes off after 70 minutes
                // scores no later than the 70th.
                const int minute = 1 + dice.below(grades[scorer].minutes);
                grades[scorer].goals += 1;
                // Each goal lifts the vote by half a point up to a ceiling of 8. The three points
                // of the goal itself are added by bonus.
                grades[scorer].vote = std::min(8.0, grades[scorer].vote + 0.5);
                grades[scorer].events.push_back({minute, 3});
                goalMinutes[static_cast<std::size_t>(side)].push_back(minute);
                if (dice.chance(60)) {
                    // With eleven starters this reaches indexes 3 to 8: two defenders, the three
                    // midfielders and the first forward.
                    auto& assist = grades[starters.size() - 3 - static_cast<std::size_t>(dice.below(6))];
                    assist.assists += 1;
                    assist.events.push_back({minute, 22});
                }
            }
            for (std::size_t i = 0; i < starters.size(); ++i) {
                // Pairs sort by minute and then by code, so in the same minute a booking comes
                // before a goal.
                std::stable_sort(grades[i].events.begin(), grades[i].events.end());
                // The size before the push is the index the goalkeeper's grade will have. Keeping
                // the index lets the loop below reach the stored grade after it was copied into
                // the player.
                if (starters[i]->classicRole == "P")
                    keepers[static_cast<std::size_t>(side)] = std::pair{starters[i], starters[i]->grades.size()};
                starters[i]->grades.push_back(grades[i]);
            }
        }
        // Runs after both sides are drawn, because a goalkeeper's events come from the other
        // side's goals: 1 - side turns 0 into 1 and 1 into 0. The drawn events of code 4 are
        // replaced by as many real ones, so their number still equals conceded.
        for (std::size_t side = 0; side < 2; ++side) {
            if (!keepers[side]) continue;
            auto& events = keepers[side]->first->grades[keepers[side]->second].events;
            std::erase_if(events, [](const auto& event) { return event.second == 4; });
            for (int minute : goalMinutes[1 - side]) events.push_back({minute, 4});
            std::stable_sort(events.begin(), events.end());
        }
    }
    // Home and away alternate by round (a club moves round by round along its
    // side of the circle), the second half the other way round, so each club
    // plays about half of its matches at home. Turned only now, with each
    // club keeping its goals, so the grades drawn above stay the season's.
    for (auto& m : matches_) {
        const int round = (m.day - 1) % (n - 1);
        std::vector<int> spin = order;
        std::rotate(spin.begin() + 1, spin.begin() + 1 + round, spin.end());
        // Gets the pair's place back from the id, so the same spin shows which club stood at place
        // i whichever way round the match was stored.
        const int i = (m.id - firstMatchId) % (n / 2);
        const int a = spin[static_cast<std::size_t>(i)];
        // True on day 1 (round 0, first half), false on day 2 and false again on day 20, where
        // round 0 returns in the second half. The return match is thus played at the other club's
        // ground.
        const bool aAtHome = (round % 2 == 1) == (m.day > n - 1);
        if ((m.home == a) != aAtHome) {
            std::swap(m.home, m.away);
            std::swap(m.homeGoals, m.awayGoals);
        }
    }
}

// Creates three leagues of eight teams from the same players, so a player can be in a team of each
// league. For each one it orders the players by price, makes the teams, drafts the rosters, works
// out the credits left and adds two competitions without matches, which playCompetitions fills.
void Season::makeLeagues(std::uint32_t seed) {
    using namespace season_detail;
    Dice dice(seed ^ 0x1ea9);
    struct LeagueSeed {
        int id;
        const char* name;
        const char* alias;
        bool velandra;
        const std::array<const char*, 8>* names;
    };
    const std::array<LeagueSeed, 3> seeds{{{7, "Lega Demo", "LD", false, &demoTeamNames},
                                           {9, "Lega Amici", "LA", true, &friendsTeamNames},
                                           {11, "Lega Aperta", "LAP", false, &openTeamNames}}};
    for (const auto& s : seeds) {
        League league;
        league.id = s.id;
        league.name = s.name;
        league.alias = s.alias;
        league.velandra = s.velandra;
        league.token = "token-" + std::to_string(s.id);
        // The user's team is the first of the league, t = 0 below: 70, 90 or 110.
        league.userTeamId = s.id * 10;
        league.open = s.id == 11;
        // Draft: every team takes in turn the best player left of the role it needs.
        std::map<std::string, std::vector<const Player*>> pool;
        for (const auto& p : players_) pool[p.classicRole].push_back(&p);
        for (auto& [role, list] : pool) {
            // The sort is stable, so players of equal price stay in id order and the draft comes
            // out the same on each run.
            std::stable_sort(list.begin(), list.end(),
                             [](const Player* a, const Player* b) { return a->quotation > b->quotation; });
            // Leagues draft differently: the friends' league starts further down the list, the open one further still.
            if (s.velandra) std::rotate(list.begin(), list.begin() + static_cast<long>(list.size() / 7), list.end());
            // The rotation moves the top third to the end of the list and drops nobody: of 60
            // goalkeepers, the 21st by price is the first to go.
            if (league.open) std::rotate(list.begin(), list.begin() + static_cast<long>(list.size() / 3), list.end());
        }
        for (int t = 0; t < 8; ++t) {
            FantasyTeam team;
            team.id = s.id * 10 + t;
            // Ids are built from league and place so that they do not collide: team 75 gets 100 +
            // 70 + 5 = 175, the value of memberUserId. Second coaches count from 300 for the same
            // reason.
            team.userId = t == 0 ? demoUserId : 100 + s.id * 10 + t;
            team.name = (*s.names)[static_cast<std::size_t>(t)];
            // The plain member's seat is coached under the member's name.
            team.owner = team.id == memberTeamId ? "membro" : owners[static_cast<std::size_t>(t)];
            // A coach is a user of the league: the owner, and for some teams a second one.
            auto userOf = [&](int index) { return index == 0 ? demoUserId : 100 + s.id * 10 + index; };
            team.coaches.push_back({userOf(t), team.owner, true});
            // The friends' league plays in two divisions of four.
            if (s.velandra && t >= 4) team.division = "B";
            // A second coach is a person of their own, never another team's coach (a coach runs one team).
            if (t % 3 == 0)
                team.coaches.push_back({300 + s.id * 10 + t / 3, secondCoaches[static_cast<std::size_t>(t / 3)], false});
            // Steps of three modulo 20 give the eight teams of a league eight different clubs'
            // colours.
            const Club& colours = clubs_[static_cast<std::size_t>((t * 3 + s.id) % clubs_.size())];
            team.shirtColour = colours.colour;
            team.shirtSecondColour = colours.secondColour;
            // The open league's first team is its free seat: no one's, unnamed
            // and without players until the user who takes it creates the team.
            if (league.open && t == 0) {
                team.userId = 0;
                team.name.clear();
                team.owner.clear();
                team.coaches.clear();
            }
            league.teams.push_back(team);
        }
        for (const auto& [role, count] : squadShape) {
            auto& list = pool[role];
            std::size_t next = 0;
            for (int round = 0; round < count; ++round)
                for (int t = 0; t < 8; ++t) {
                    // The turn order reverses each round: teams 0 to 7 pick in the first, 7 to 0
                    // in the second, so the last to choose then chooses twice in a row.
                    auto& team = league.teams[static_cast<std::size_t>(round % 2 ? 7 - t : t)];
                    // Skips the free seat before next moves on, so no player is used up and no
                    // cost is drawn for it.
                    if (league.open && team.id == league.userTeamId) continue;
                    // A role needs at most 64 of its players here, well under the 160 defenders or
                    // midfielders, so the modulo does not wrap and no player is drafted twice in a
                    // league.
                    const Player* p = list[next++ % list.size()];
                    team.roster.push_back(p->id);
                    // costs runs parallel to roster, entry for entry. An initial quotation of 28
                    // costs 56 - 5 to 56 + 4, that is 51 to 60.
                    team.costs.push_back(std::max(1, p->initialQuotation * 2 + dice.below(10) - 5));
                }
        }
        for (auto& team : league.teams) {
            int spent = 0;
            for (int c : team.costs) spent += c;
            // Charges a third of what was spent and stops at 0: with 500 credits and 900 spent,
            // 200 are left. The free seat has no costs and keeps the full sum.
            team.credits = std::max(0, league.credits - spent / 3);
        }
        // Each league takes two ids in a row, 101 and 102, 103 and 104, 105 and 106, so a
        // competition id is unique across leagues.
        const int firstCompetition = s.id == 7 ? 101 : s.id == 9 ? 103 : 105;
        const std::string competitionWord = s.id == 7 ? "Demo" : s.id == 9 ? "Amici" : "Aperta";
        league.competitions.push_back(
            {firstCompetition, (s.id == 11 ? "Campionato Aperto" : "Campionato " + competitionWord), 1, 1, days, {}, {}, {}});
        // With a round every six days the cup is played on days 4, 10 and 16. That is room for the
        // three rounds eight teams need, all before the current matchday.
        league.competitions.push_back({firstCompetition + 1, "Coppa " + competitionWord, 2, 4, 16, {}, {}, {}});
        for (auto& c : league.competitions)
            for (const auto& team : league.teams) c.teams.push_back(team.id);
        leagues_.push_back(league);
    }
}

// The line-up is worked out on each call from the roster and the grades and is not stored. An
// unknown team gives a line-up with the module but no players.
Lineup Season::lineupOf(const League& league, int teamId, int day) const {
    using namespace season_detail;
    Lineup lineup;
    lineup.teamId = teamId;
    lineup.day = day;
    lineup.module = startingModule;
    const FantasyTeam* team = league.team(teamId);
    if (!team) return lineup;
    // The players of each role, the ones who played best on the day before first.
    for (const auto& [role, count] : startingShape) {
        std::vector<const Player*> ofRole;
        for (int id : team->roster)
            if (const Player* p = player(id); p && p->classicRole == role) ofRole.push_back(p);
        // A missing grade counts as 0 minutes. On day 1 there is no day before, so all are equal
        // and the stable sort keeps the order of the draft.
        std::stable_sort(ofRole.begin(), ofRole.end(), [&](const Player* a, const Player* b) {
            const Grade* ga = a->gradeOf(day - 1);
            const Grade* gb = b->gradeOf(day - 1);
            return (ga ? ga->minutes : 0) > (gb ? gb->minutes : 0);
        });
        for (std::size_t i = 0; i < ofRole.size(); ++i)
            (static_cast<int>(i) < count ? lineup.starters : lineup.bench).push_back(ofRole[i]->id);
    }
    // The bench was filled role by role, so the cut works from the end: a full roster of 25 keeps
    // two goalkeepers, four defenders and one midfielder.
    if (lineup.bench.size() > 7) lineup.bench.resize(7);
    return lineup;
}

double Season::pointsOf(const Lineup& lineup) const { return fielded(lineup).points; }

// Goes through the starters in order and adds up their scores, looking on the bench for each one
// without a score. A starter nobody can replace adds nothing, and there is no limit on the number
// of changes.
Fielded Season::fielded(const Lineup& lineup, const std::set<int>& defaultGradeClubs) const {
    constexpr double defaultGrade = 6;
    Fielded out;
    // A copy, because a player who comes on is taken out of it: he can replace one starter only,
    // and the caller's line-up stays as it was.
    std::vector<int> bench = lineup.bench;
    // What a player scored that day, none when he did not play.
    auto scored = [&](const Player* p) -> std::optional<double> {
        if (!p) return std::nullopt;
        // Comes before the grade is looked up, so a player of these clubs gets 6 even when he has
        // a grade or did not play.
        if (defaultGradeClubs.contains(p->clubId)) return defaultGrade;
        const Grade* g = p->gradeOf(lineup.day);
        if (g && g->minutes > 0) return g->fantasyVote();
        return std::nullopt;
    };
    for (int id : lineup.starters) {
        const Player* p = player(id);
        if (const auto points = scored(p)) {
            out.points += *points;
            continue;
        }
        // The first bench player of the same role who played comes on.
        for (auto it = bench.begin(); it != bench.end(); ++it) {
            const Player* b = player(*it);
            const auto points = scored(b);
            if (b && p && b->classicRole == p->classicRole && points) {
                out.points += *points;
                // The bench id is read before the erase, which makes the iterator invalid; the
                // break then leaves the loop without using it again.
                out.substitutions.emplace_back(id, *it);
                bench.erase(it);
                break;
            }
        }
    }
    return out;
}

int Season::ageOf(const Player& p) const { return p.ageAt(anchor_); }

// The 135 minutes are 8,100,000 milliseconds after the matchday's start: 15 for the later kick-off
// and 120 for the match with its interval.
std::int64_t Season::dayEnd(int day) const { return dayStart(day) + static_cast<std::int64_t>(liveMinutes) * 60 * 1000; }

namespace season_detail {

// The division is cut to a whole number: 65.5 gives 0 goals, 66 and 71.5 give 1, 72 gives 2.
int goalsOf(double points) { return points < 66 ? 0 : 1 + static_cast<int>((points - 66) / 6); }

} // namespace season_detail

int Season::goalsOf(double points) { return season_detail::goalsOf(points); }

// Makes the fixtures of each competition and then scores the ones on played days. A championship
// can list all its matches at once, but a cup round needs the winners of the one before, so the
// cup already scores its matches while it is being drawn.
void Season::playCompetitions() {
    using namespace season_detail;
    // Counts on across competitions and leagues, so a fantasy match id is unique in the season.
    // The first championship takes 38 x 4 = 152 ids and its league's cup starts at 90153.
    int matchId = 90001;
    for (auto& league : leagues_) {
        for (auto& c : league.competitions) {
            if (c.type == 1) {
                // Round robin of eight: seven rounds there and back, repeated.
                const int n = static_cast<int>(c.teams.size());
                for (int day = c.firstDay; day <= c.lastDay; ++day) {
                    const int round = (day - 1) % (n - 1);
                    c.roundDays.push_back(day);
                    std::vector<int> spin = c.teams;
                    std::rotate(spin.begin() + 1, spin.begin() + 1 + round, spin.end());
                    for (int i = 0; i < n / 2; ++i) {
                        FantasyMatch m;
                        m.id = matchId++;
                        m.competitionId = c.id;
                        m.round = day - c.firstDay + 1;
                        m.day = day;
                        // Sides change over every seven matchdays: days 1 to 7 one way, 8 to 14
                        // the other, 15 to 21 as at first.
                        const bool back = ((day - 1) / (n - 1)) % 2 == 1;
                        m.teamA = back ? spin[static_cast<std::size_t>(n - 1 - i)] : spin[static_cast<std::size_t>(i)];
                        m.teamB = back ? spin[static_cast<std::size_t>(i)] : spin[static_cast<std::size_t>(n - 1 - i)];
                        c.matches.push_back(m);
                    }
                }
            } else {
                // Quarter-finals, semi-finals and the final, a round every six matchdays.
                std::vector<int> alive = c.teams;
                int round = 1;
                for (int day = c.firstDay; alive.size() > 1 && day <= c.lastDay; day += 6, ++round) {
                    c.roundDays.push_back(day);
                    std::vector<int> next;
                    // Neighbours in the list meet, and winners are collected in the same order, so
                    // the winner of the first match meets the winner of the second.
                    for (std::size_t i = 0; i + 1 < alive.size(); i += 2) {
                        FantasyMatch m;
                        m.id = matchId++;
                        m.competitionId = c.id;
                        m.round = round;
                        m.day = day;
                        m.teamA = alive[i];
                        m.teamB = alive[i + 1];
                        c.matches.push_back(m);
                    }
                    for (auto& m : c.matches) {
                        if (m.round != round) continue;
                        if (stateOf(day) == DayState::played) {
                            m.pointsA = pointsOf(lineupOf(league, m.teamA, day));
                            m.pointsB = pointsOf(lineupOf(league, m.teamB, day));
                            // The cup is decided on fantasy points and not on goals, and on equal
                            // points teamA goes through.
                            next.push_back(m.pointsA >= m.pointsB ? m.teamA : m.teamB);
                        } else {
                            next.clear();
                        }
                    }
                    // A round that is not played yet has no winners. Its fixtures stay in the
                    // list, and no later round is drawn.
                    if (next.empty()) break;
                    alive = next;
                }
                // One team is left only when the final was played; otherwise winner stays 0.
                if (alive.size() == 1) c.winner = alive.front();
            }
            for (auto& m : c.matches) {
                // Matches of the current and later matchdays keep played as false and their points
                // and goals at 0, which is how standings knows to pass over them.
                if (stateOf(m.day) != DayState::played) continue;
                m.played = true;
                m.pointsA = pointsOf(lineupOf(league, m.teamA, m.day));
                m.pointsB = pointsOf(lineupOf(league, m.teamB, m.day));
                m.goalsA = goalsOf(m.pointsA);
                m.goalsB = goalsOf(m.pointsB);
            }
        }
    }
}

std::vector<Standing> Season::standings(const Competition& competition) const {
    std::map<int, Standing> table;
    // Enters each team before the matches are counted, so one that has not played yet still has a
    // row of zeros.
    for (int id : competition.teams) table[id].teamId = id;
    for (const auto& m : competition.matches) {
        if (!m.played) continue;
        auto& a = table[m.teamA];
        auto& b = table[m.teamB];
        a.played++, b.played++;
        a.goalsFor += m.goalsA, a.goalsAgainst += m.goalsB;
        b.goalsFor += m.goalsB, b.goalsAgainst += m.goalsA;
        a.fantasyPoints += m.pointsA, b.fantasyPoints += m.pointsB;
        if (m.goalsA > m.goalsB) a.won++, a.points += 3, b.lost++;
        else if (m.goalsA < m.goalsB) b.won++, b.points += 3, a.lost++;
        else a.drawn++, b.drawn++, a.points++, b.points++;
    }
    std::vector<Standing> out;
    for (auto& [id, s] : table) out.push_back(s);
    // Equal league points are decided by the sum of fantasy points. If those are equal too, the
    // stable sort keeps the map's order, lowest team id first.
    std::stable_sort(out.begin(), out.end(), [](const Standing& x, const Standing& y) {
        if (x.points != y.points) return x.points > y.points;
        return x.fantasyPoints > y.fantasyPoints;
    });
    return out;
}

const Club* Season::club(int id) const {
    for (const auto& c : clubs_)
        if (c.id == id) return &c;
    return nullptr;
}

// Goes through the index and not over the whole list, as line-ups and scores look players up one
// id at a time. The pointer leads into players_.
const Player* Season::player(int id) const {
    auto it = playerIndex_.find(id);
    return it == playerIndex_.end() ? nullptr : &players_[it->second];
}

const League* Season::league(int id) const {
    for (const auto& l : leagues_)
        if (l.id == id) return &l;
    return nullptr;
}

const League* Season::leagueByToken(const std::string& token) const {
    // An empty token finds no league, even if one had an empty token itself.
    for (const auto& l : leagues_)
        if (!token.empty() && l.token == token) return &l;
    return nullptr;
}

std::vector<const Match*> Season::matchesOf(int day) const {
    std::vector<const Match*> out;
    for (const auto& m : matches_)
        if (m.day == day) out.push_back(&m);
    return out;
}

} // namespace drovo::sample
