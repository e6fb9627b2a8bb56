/*
 * Turns the season's data, a league and the edits kept in State into the JSON documents, picture
 * names and short texts the routes answer with. State is only read here, through JSON pointers
 * such as "/teams/<id>/logoMeta"; a saved line-up or design replaces the derived one whole.
 * Results start in calculatedCompetition, which fills played, points, goals and a cup's winner on
 * a copy; the competition functions further down only format what they are given, so that copy has
 * to be made first for them to show results. Picture names carry a hash of their description, so a
 * changed design gets a new address.
 */
#include "SampleBackend/Replies.hpp"

#include <cstdio>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>

#include "SampleBackend/CalculationExtras.hpp"
#include "SampleBackend/Markets.hpp"
#include "SampleBackend/State.hpp"
#include "SampleBackend/StaticData.hpp"

namespace drovo::sample {

namespace replies_detail {

// No separator at the ends, and an empty list gives an empty text: {3, 7} with ';' gives "3;7".
std::string joined(const std::vector<int>& values, char separator) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out += separator;
        out += std::to_string(values[i]);
    }
    return out;
}

// Two decimals, halves away from zero: 6.666 becomes 6.67.
double rounded(double value) { return std::round(value * 100) / 100; }

// Saved lists may hold ids as numbers or as text. An entry that can't be read is dropped and the
// later ones move up: ["101", 102, "x"] gives {101, 102}. Anything but a list gives no ids.
std::vector<int> idsOf(const nlohmann::json& list) {
    std::vector<int> out;
    if (!list.is_array()) return out;
    for (const auto& v : list) {
        try {
            if (v.is_string()) out.push_back(std::stoi(v.get<std::string>()));
            else if (v.is_number_integer()) out.push_back(v.get<int>());
        } catch (...) {}
    }
    return out;
}

// The club's match on that matchday itself, with the day brought into the season's range first, so
// 0 reads as day 1. Null when the club does not play that day, which callers must handle.
const Match* nextMatchOf(const Season& season, int clubId, int day) {
    for (const auto* m : season.matchesOf(std::clamp(day, 1, Season::days)))
        if (m->home == clubId || m->away == clubId) return m;
    return nullptr;
}

// A player's place in his club's probable line-up (1 to 11 the usual 4-3-3,
// above 11 the others) and his chance of playing on the day.
std::pair<int, int> probablePlace(const Season& season, const Player& p, int day) {
    // The counts add up to the eleven starting places, and their order fixes the numbering:
    // goalkeeper 1, defenders 2 to 5, midfielders 6 to 8, forwards 9 to 11.
    constexpr std::pair<const char*, int> shape[] = {{"P", 1}, {"D", 4}, {"C", 3}, {"A", 3}};
    // The club's squad comes role by role, each role's first players the ones who start.
    int first = 0, reserves = 0, index = 0;
    // `first` adds up the starting places of the roles already passed and `reserves` their players
    // beyond those places. Each pass walks the whole player list, so one call can scan it four
    // times.
    for (const auto& [role, count] : shape) {
        int place = 0, squad = 0;
        for (const auto& other : season.players()) {
            if (other.clubId != p.clubId || other.classicRole != role) continue;
            ++squad;
            // The rank within the role is the number of clubmates with a lower id, so it does not
            // depend on the order of the player list.
            if (other.id < p.id) ++place;
        }
        if (p.classicRole == role) {
            // The third midfielder has place 2 and gets 5 + 2 + 1 = 8. The fifth, in a club with
            // three goalkeepers and eight defenders, has place 4 and 2 + 4 reserves before him: 12
            // + 6 + 4 - 3 = 19. A role outside the four leaves the index at 0.
            index = place < count ? first + place + 1 : 12 + reserves + place - count;
            break;
        }
        first += count;
        reserves += std::max(0, squad - count);
    }
    return {index, playingChance(p, day)};
}

} // namespace replies_detail

// Share, in percent, of up to ten matchdays before `day` in which the player had minutes. Days
// from the current one on are not looked at, even when `day` lies further ahead.
int playingChance(const Player& p, int day) {
    int considered = 0, played = 0;
    // A day without a grade still counts as considered, so absences lower the chance.
    for (int d = std::min(day, Season::currentDay) - 1; d >= 1 && considered < 10; --d, ++considered)
        if (const Grade* g = p.gradeOf(d); g && g->minutes > 0) ++played;
    // The added half and one keep the result between 5 and 95 and avoid a division by zero: 8 of
    // 10 gives 8.5 / 11, so 77, and no earlier day at all gives 50.
    return static_cast<int>(std::lround((played + 0.5) / (considered + 1) * 100));
}

// Milliseconds are cut off, not rounded. The formatted text must fit in 31 characters plus the
// terminator; strftime leaves the buffer's content unspecified when it does not.
std::string utcDate(std::int64_t epochMilliseconds, const char* format) {
    std::time_t seconds = static_cast<std::time_t>(epochMilliseconds / 1000);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, format, &parts);
    return text;
}

// The text has no zone mark though the time is UTC: 0 gives "1970-01-01T00:00:00".
std::string isoDate(std::int64_t epochMilliseconds) { return utcDate(epochMilliseconds, "%Y-%m-%dT%H:%M:%S"); }

std::string teamLogoName(const FantasyTeam& team) { return "logo-" + std::to_string(team.id) + ".png"; }
std::string teamShirtName(const FantasyTeam& team) { return "maglia-" + std::to_string(team.id) + ".png"; }

// The user's saved line-up for the day if there is one, else the season's. calculatedCompetition
// scores through this, so saving a line-up for a calculated day changes that day's points.
Lineup lineupFor(const Season& season, const State& state, const League& league, int teamId, int day) {
    using namespace replies_detail;
    auto saved = state.get(nlohmann::json::json_pointer("/lineups/" + std::to_string(league.id) + "/" + std::to_string(teamId) +
                                                        "/" + std::to_string(day)));
    // A saved object is taken as it is: an absent list becomes empty and is not filled from the
    // season's line-up, and the ids are not compared with the roster.
    if (saved.is_object()) {
        Lineup lineup;
        lineup.teamId = teamId;
        lineup.day = day;
        lineup.module = saved.value("modulo", std::string());
        lineup.starters = idsOf(saved.value("titolari", nlohmann::json::array()));
        lineup.bench = idsOf(saved.value("panchinari", nlohmann::json::array()));
        return lineup;
    }
    return season.lineupOf(league, teamId, day);
}

namespace replies_detail {

// `list` is the top-level key in State, so "/calculated/12/3" holds the round numbers of
// competition 3 in league 12. The comparison is between JSON values: 2 is found in [1, 2] but not
// in ["2"].
bool roundListed(const State& state, const char* list, const League& league, const Competition& competition, int round) {
    const auto rounds = state.get(nlohmann::json::json_pointer("/" + std::string(list) + "/" + std::to_string(league.id) + "/" +
                                                               std::to_string(competition.id)),
                                  nlohmann::json::array());
    return rounds.is_array() && std::find(rounds.begin(), rounds.end(), nlohmann::json(round)) != rounds.end();
}

} // namespace replies_detail

// Rounds count from 1 within the competition and are not matchdays: with roundDays {5, 6, 7},
// round 2 is matchday 6. A number outside the competition is simply not calculated.
bool roundCalculated(const State& state, const League& league, const Competition& competition, int round) {
    using namespace replies_detail;
    if (round < 1 || round > static_cast<int>(competition.roundDays.size())) return false;
    // Asked first because a cancellation has to win over both a played matchday and an entry in
    // the calculated list.
    if (roundListed(state, "cancelled", league, competition, round)) return false;
    return Season::stateOf(competition.roundDays[static_cast<std::size_t>(round - 1)]) == DayState::played ||
           roundListed(state, "calculated", league, competition, round);
}

// The steps depend on each other: the state of each round is gathered, the free seat's early
// matches are split into rests, the matches left are scored, and only then is a cup's winner read
// from the points.
Competition calculatedCompetition(const Season& season, const State& state, const League& league,
                                  const Competition& competition) {
    Competition out = competition;
    std::vector<bool> calculated;
    std::vector<CalculationExtras> extras;
    for (std::size_t i = 0; i < out.roundDays.size(); ++i) {
        // Both lists are indexed by round minus one, in step with roundDays; the scoring below
        // relies on it.
        calculated.push_back(roundCalculated(state, league, competition, static_cast<int>(i + 1)));
        extras.push_back(CalculationExtras::ofRound(state, league, competition, static_cast<int>(i + 1)));
    }
    // The free seat had no team before its team was made: in those rounds it
    // rested, and so did the team it would have met, each in a rest of its own.
    const int seat = league.open ? league.userTeamId : 0;
    if (const auto seatFrom = seat ? seatFirstRound(state, league, competition, seat) : std::nullopt) {
        std::vector<FantasyMatch> matches;
        for (const auto& m : out.matches) {
            const auto at = std::find(out.roundDays.begin(), out.roundDays.end(), m.day);
            // With a first round of 4, the seat's match in round 3 is split and the one in round 4
            // stays. Matches between other teams are kept whatever their round.
            if ((m.teamA != seat && m.teamB != seat) || at - out.roundDays.begin() + 1 >= *seatFrom) {
                matches.push_back(m);
                continue;
            }
            // One match becomes two: match 17 between seat 5 and team 8 turns into rest 17 for the
            // seat and rest 17 + otherRestOffset for team 8. The offset gives the second rest an
            // id of its own.
            auto rest = m;
            rest.teamA = seat, rest.teamB = restingSide;
            matches.push_back(rest);
            // The opponent is read from `m`, since `rest` already has its sides overwritten; its
            // side B stays the resting placeholder.
            rest.id = m.id + otherRestOffset, rest.teamA = m.teamA == seat ? m.teamB : m.teamA;
            matches.push_back(rest);
        }
        out.matches = std::move(matches);
    }
    for (auto& m : out.matches) {
        const auto at = std::find(out.roundDays.begin(), out.roundDays.end(), m.day);
        const auto round = static_cast<std::size_t>(at - out.roundDays.begin());
        // Set before the points, which depend on it. The test against end() has to come first: for
        // a day outside the competition `round` is past the end of `calculated`, and of `extras`
        // below. Rests never count as played, so they keep 0 points and goals.
        m.played = at != out.roundDays.end() && calculated[round] && !isRest(m);
        m.pointsA = m.played ? extras[round].pointsOf(season, lineupFor(season, state, league, m.teamA, m.day)) : 0;
        m.pointsB = m.played ? extras[round].pointsOf(season, lineupFor(season, state, league, m.teamB, m.day)) : 0;
        // Goals follow from the points just worked out; an unplayed match is reset to 0, whatever
        // the season's data held.
        m.goalsA = m.played ? Season::goalsOf(m.pointsA) : 0;
        m.goalsB = m.played ? Season::goalsOf(m.pointsB) : 0;
    }
    if (out.type == 2) {
        // The cup's final is its last round's only match; the home side takes a level score.
        out.winner = 0;
        // calculated has one entry for each round, so the test for empty roundDays also protects
        // back().
        if (!out.roundDays.empty() && calculated.back()) {
            int finals = 0;
            for (const auto& m : out.matches)
                if (m.day == out.roundDays.back()) ++finals, out.winner = m.pointsA >= m.pointsB ? m.teamA : m.teamB;
            // With no match or several on the last day there is no single final, and the 0 put
            // here is shown as an empty winner by competitionWinnerText.
            if (finals != 1) out.winner = 0;
        }
    }
    return out;
}

// A league without competitions is taken as one just made, with its rules and market still to do.
// Its confirmation step is ticked from three teams on; a league with competitions has all steps
// ticked.
nlohmann::json setupChecklist(const League& league) {
    const bool made = league.competitions.empty();
    return {{"info_principali", true},
            {"tre_confermati", !made || league.teams.size() >= 3},
            {"regolamento", !made},
            {"mercato_creato", !made}};
}

namespace {
// Colours are held without the leading sign: "1e3a8a" becomes "#1E3A8A". The cast matters because
// toupper is undefined for negative char values.
std::string metaColour(const std::string& hex) {
    std::string out = "#";
    for (char c : hex) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}
} // namespace

// teamSponsoredShirtName later reads "sponsor_id" from this same description to choose the
// picture, so name, id and version have to change together.
nlohmann::json teamShirtMeta(const FantasyTeam& team, bool sponsored) {
    // The team's two colours on a plain template, no patches; the league
    // sponsor on it, at the sponsor's version, when the team chose it.
    return {{"forma", "01"},
            {"motivo", "00"},
            {"simbolo", "00"},
            {"sponsor", sponsored ? demoSponsorResource : ""},
            {"sponsor_id", sponsored ? demoSponsorId : 0},
            {"colori", {metaColour(team.shirtColour), metaColour(team.shirtSecondColour), "#FFFFFF"}},
            {"badge", nlohmann::json::array()},
            // The sponsor artwork's version the shirt carries, under the key the application reads.
            {"ver", sponsored ? 1 : 0}};
}

// The badge takes the shirt's two colours in reverse order, the second one first.
nlohmann::json teamLogoMeta(const FantasyTeam& team) {
    return {{"forma", "01"},
            {"motivo", "01"},
            {"simbolo", "01"},
            {"sponsor", ""},
            {"sponsor_id", -1},
            {"colori", {metaColour(team.shirtSecondColour), metaColour(team.shirtColour), "#FFFFFF"}},
            {"badge", nlohmann::json::array()},
            {"ver", 0}};
}

// The saved description is not merged with the default: a key it lacks stays absent.
nlohmann::json teamLogoDescription(const State& state, const FantasyTeam& team) {
    const auto saved = state.get(nlohmann::json::json_pointer("/teams/" + std::to_string(team.id) + "/logoMeta"));
    return saved.is_object() ? saved : teamLogoMeta(team);
}

// Every league without a saved logo gets this same default; it does not vary with the league.
nlohmann::json leagueLogoDescription(const State& state, int leagueId) {
    const auto saved = state.get(nlohmann::json::json_pointer("/leagues/" + std::to_string(leagueId) + "/logoMeta"));
    if (saved.is_object()) return saved;
    // The league's blue and white, with a gold symbol.
    return {{"forma", "02"},
            {"motivo", "01"},
            {"simbolo", "01"},
            {"sponsor", ""},
            {"sponsor_id", -1},
            {"colori", {"#1E3A8A", "#FFFFFF", "#FAD13C"}},
            {"badge", nlohmann::json::array()},
            {"ver", 0}};
}

// Appends a version worked out from the description, so a picture cached under the old address is
// not shown for a new design.
std::string designVersioned(const std::string& name, const nlohmann::json& what) {
    // FNV-1a of the description: the same design keeps its address.
    std::uint32_t hash = 2166136261u;
    // dump() writes object keys in sorted order, so two descriptions with equal content hash alike
    // however they were built. The product wraps at 32 bits, as the hash requires.
    for (unsigned char c : what.dump()) hash = (hash ^ c) * 16777619u;
    // Eight hex digits, padded with zeros, and the terminator.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", hash);
    return name + "?v=" + hex;
}

// A saved description decides alone, sponsor included; the rule below applies only until the first
// save.
nlohmann::json teamShirtDescription(const Season& season, const State& state, const League& league, const FantasyTeam& team) {
    const auto saved = state.get(nlohmann::json::json_pointer("/teams/" + std::to_string(team.id) + "/shirtMeta"));
    if (saved.is_object()) return saved;
    // The demo user wears the league sponsor in the season's leagues he is
    // in from the start; a team he makes (a league created, an open league's
    // seat taken) starts without it, as a new team does.
    const bool sponsored = team.id == league.userTeamId && !league.open && season.league(league.id) != nullptr;
    return teamShirtMeta(team, sponsored);
}

// An empty result means the plain shirt; callers test for it instead of looking at the description
// themselves.
std::string teamSponsoredShirtName(const FantasyTeam& team, const nlohmann::json& shirtMeta) {
    // The one sponsor the back-end has; a description naming another wears none.
    const auto sponsor = shirtMeta.is_object() ? shirtMeta.value("sponsor_id", nlohmann::json()) : nlohmann::json();
    // The type is tested before the value is read, because a saved description may hold text or
    // nothing there and get() would throw on it.
    if (!sponsor.is_number_integer() || sponsor.get<std::int64_t>() != demoSponsorId) return "";
    return "maglia-" + std::to_string(team.id) + "-" + demoSponsorResource + ".png";
}

// Gives the one picture to show, where teamJson sends the plain and the sponsored address
// separately. Both are versioned with the same description, so the addresses agree with those in
// teamJson.
std::string teamWornShirtName(const Season& season, const State& state, const League& league, const FantasyTeam& team) {
    const auto description = teamShirtDescription(season, state, league, team);
    const auto sponsored = teamSponsoredShirtName(team, description);
    return designVersioned(sponsored.empty() ? teamShirtName(team) : sponsored, description);
}

// A saved name wins as soon as it is text, even an empty one; a value of another type is ignored
// and the season's name is used.
std::string teamShownName(const State& state, const FantasyTeam& team) {
    const auto edits = state.get(nlohmann::json::json_pointer("/teams/" + std::to_string(team.id)), nlohmann::json::object());
    const auto name = edits.find("name");
    return name != edits.end() && name->is_string() ? name->get<std::string>() : team.name;
}

// True only for the user's seat in an open league while neither the season nor State has a name
// for it. Saving a non-empty name is therefore what turns the seat into a team.
bool seatAwaitingTeam(const State& state, const League& league, const FantasyTeam& team) {
    if (!league.open || team.id != league.userTeamId || !team.name.empty()) return false;
    const auto name = state.get(nlohmann::json::json_pointer("/teams/" + std::to_string(team.id) + "/name"));
    return !name.is_string() || name.get<std::string>().empty();
}

// The first round, counted from 1, that the team on the free seat plays in this competition. No
// value means the team is not that seat and its calendar needs no change.
std::optional<int> seatFirstRound(const State& state, const League& league, const Competition& competition, int teamId) {
    const auto* team = league.team(teamId);
    if (!league.open || teamId != league.userTeamId || !team) return std::nullopt;
    // One past the last round: in a competition of 10 rounds 11 is returned, and
    // calculatedCompetition then turns all the seat's matches into rests.
    const int none = static_cast<int>(competition.roundDays.size()) + 1;
    if (seatAwaitingTeam(state, league, *team)) return none;
    const auto kept = state.get(
        nlohmann::json::json_pointer("/teams/" + std::to_string(teamId) + "/firstRounds/" + std::to_string(competition.id)));
    if (kept.is_number_integer()) return kept.get<int>();
    // A team made before its first rounds were kept: the rounds of the matchdays played by then.
    int first = 1;
    // The bound is tested before the index is used. With roundDays {1, 2, 3, 4} and matchdays 1
    // and 2 played the answer is 3; with all four played it is 5, the same as no round.
    while (first < none && Season::stateOf(competition.roundDays[static_cast<std::size_t>(first - 1)]) == DayState::played)
        ++first;
    return first;
}

// The first round still open to a team made at this moment, for each competition. The keys are
// competition ids as text, the form seatFirstRound reads under "firstRounds"; the values depend on
// what is calculated at the time of the call.
nlohmann::json seatFirstRounds(const State& state, const League& league) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& c : league.competitions) {
        int first = 1;
        // The last calculated round counts, not the first gap: with rounds 1, 2 and 4 calculated
        // the team starts in round 5.
        for (int round = 1; round <= static_cast<int>(c.roundDays.size()); ++round)
            if (roundCalculated(state, league, c, round)) first = round + 1;
        out[std::to_string(c.id)] = first;
    }
    return out;
}

// Combines the season's team with its saved edits and current holdings. The shirt and logo
// descriptions are fetched once and used for both the editor fields and the picture addresses,
// which keeps the two in agreement.
nlohmann::json teamJson(const Season& season, const State& state, const League& league, const FantasyTeam& team) {
    using namespace replies_detail;
    const auto edits = state.get(nlohmann::json::json_pointer("/teams/" + std::to_string(team.id)), nlohmann::json::object());
    const auto shirtMeta = teamShirtDescription(season, state, league, team);
    const auto logoMeta = teamLogoDescription(state, team);
    const auto sponsoredShirt = teamSponsoredShirtName(team, shirtMeta);
    // No shirt is worn by a team not made yet.
    const bool awaiting = seatAwaitingTeam(state, league, team);
    nlohmann::json coaches = nlohmann::json::array();
    for (const auto& c : team.coaches) coaches.push_back({{"id", c.id}, {"t", c.main ? 0 : 1}, {"nl", true}, {"n", c.name}});
    // Saved coaches replace the season's list whole, and the branch for a seat just taken is then
    // not tried.
    if (edits.contains("coaches")) coaches = edits["coaches"];
    // A free seat the user has taken but not made a team of yet: the user is
    // its coach, the team still to be completed (the legal note not accepted).
    else if (league.open && team.id == league.userTeamId && coaches.empty() &&
             state.get(nlohmann::json::json_pointer("/joined/" + std::to_string(league.id)), false) == true)
        coaches.push_back({{"id", Season::demoUserId}, {"t", 0}, {"nl", false}, {"n", ""}});
    const auto holdings = holdingsOf(state, league, team);
    // The roster by classic role, and whether it fills the league's
    // requirement (three goalkeepers, eight defenders and midfielders, six forwards).
    nlohmann::json roles{{"p", 0}, {"d", 0}, {"c", 0}, {"a", 0}};
    // An id the season does not know is skipped, so the counts can add up to less than the roster
    // sent in "cal".
    for (int id : holdings.roster)
        if (const Player* p = season.player(id)) {
            std::string role = p->classicRole;
            for (auto& ch : role) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            if (roles.contains(role)) roles[role] = roles[role].get<int>() + 1;
        }
    // The counts must match exactly: 3, 8, 8 and 7 is not complete either.
    const bool complete = roles["p"] == 3 && roles["d"] == 8 && roles["c"] == 8 && roles["a"] == 6;
    // A free seat is its first coach's once someone created the team there.
    int userId = team.userId;
    std::string owner = team.owner;
    // Only a team without a user of its own looks here. A coach without "t" counts as an assistant
    // and one with id 0 is passed over; the first main coach left gives both the id and the
    // owner's name. Saved entries may be of another type, hence the object test.
    if (userId == 0)
        for (const auto& coach : coaches)
            if (coach.is_object() && coach.value("t", 1) == 0 && coach.value("id", 0) != 0) {
                userId = coach.value("id", 0);
                owner = coach.value("n", std::string());
                break;
            }
    // The upload count is hashed together with the logo's description, so a new photo changes the
    // address even when the description stays the same. "m" is the plain shirt also for a
    // sponsored team, whose other picture goes in "ms".
    return {{"id", team.id},
            {"idu", userId},
            {"n", teamShownName(state, team)},
            {"nu", owner},
            // The pictures are drawn from the descriptions (a logo from a
            // photo once one is sent), their addresses changing with them.
            {"l", designVersioned(teamLogoName(team), nlohmann::json::array({logoMeta, edits.value("logoUploads", 0)}))},
            {"m", awaiting ? std::string() : designVersioned(teamShirtName(team), shirtMeta)},
            // The sponsored shirt follows the description: saved without the
            // sponsor, the team wears the plain one again.
            {"ms", awaiting || sponsoredShirt.empty() ? std::string() : designVersioned(sponsoredShirt, shirtMeta)},
            // The descriptions the shirt and logo editors start from: the
            // last saved, else the team's own colours.
            {"mm", shirtMeta},
            {"lm", logoMeta},
            {"cal", joined(holdings.roster, ';')},
            {"cs", joined(holdings.costs, ';')},
            {"c", complete},
            {"r", roles},
            {"st", "ok"},
            {"cr", holdings.credits},
            {"d", team.division},
            {"all", coaches}};
}

// The club may be missing, in which case its name and code are empty. The three keys of each
// average and of the matches played carry the same figure, with no split between them. Height,
// weight and shirt number are sent as text.
nlohmann::json playerJson(const Season& season, const Player& p) {
    const Club* club = season.club(p.clubId);
    return {{"id", p.id},
            {"n", p.name},
            {"n_c", p.shortName},
            {"id_s", p.clubId},
            {"s", club ? club->name : ""},
            {"sigla", club ? club->code : ""},
            {"camp", "Serie A"},
            {"id_camp", 1},
            {"r_f", p.classicRole},
            {"r_ma", p.velandraRoles},
            {"ci_f", p.initialQuotation},
            {"ci_ma", p.initialQuotationVelandra},
            {"ca_f", p.quotation},
            {"ca_ma", p.quotationVelandra},
            {"ced", 0},
            {"g_c", 0},
            {"img", std::to_string(p.id)},
            {"d_n", p.birthDate + "T00:00:00"},
            {"naz", p.nationality},
            {"alt", std::to_string(p.height)},
            {"peso", std::to_string(p.weight)},
            {"magl", std::to_string(p.shirtNumber)},
            {"pie", p.foot},
            {"mv", p.averageVote()},
            {"mvA", p.averageVote()},
            {"mvI", p.averageVote()},
            {"mfv", p.averageFantasyVote()},
            {"mfvA", p.averageFantasyVote()},
            {"mfvI", p.averageFantasyVote()},
            {"e", season.ageOf(p)},
            {"v", "1"},
            {"xev_f", p.quotation * 10},
            {"xev_ma", p.quotationVelandra * 10},
            {"pgv", p.played()},
            {"pgvA", p.played()},
            {"pgvI", p.played()}};
}

// Without a match on the day both club codes are empty and "t_caf" is 1, the same value as for an
// away match, so the codes have to be read first. "cmp" weighs form against price: an average of
// 7.25 and a quotation of 20 give 92.5.
nlohmann::json formationPlayerJson(const Season& season, const Player& p, int day, bool velandra) {
    using namespace replies_detail;
    const Club* club = season.club(p.clubId);
    const Match* next = nextMatchOf(season, p.clubId, day);
    const Club* home = next ? season.club(next->home) : nullptr;
    const Club* away = next ? season.club(next->away) : nullptr;
    const auto [index, chance] = probablePlace(season, p, day);
    return {{"id", p.id},
            {"n", p.name},
            {"r", velandra ? p.velandraRoles : p.classicRole},
            {"i", index},
            {"it", chance},
            {"s", club ? club->name : ""},
            {"id_s", p.clubId},
            {"st", 1},
            {"mv", p.averageVote()},
            {"mfv", p.averageFantasyVote()},
            {"t_a", home ? home->code : ""},
            {"t_b", away ? away->code : ""},
            {"t_caf", next && next->home == p.clubId ? 0 : 1},
            {"img", std::to_string(p.id)},
            {"cmp", rounded(p.averageFantasyVote() * 10 + p.quotation)},
            {"v", "1"}};
}

// Types 1 and 3 have formats of their own; any other type, the cup's 2 included, is sent as 7.
// competitionDescription falls back to the cup in the same way, so a new type needs a case in
// both.
int competitionFormat(const Competition& competition) { return competition.type == 1 ? 1 : competition.type == 3 ? 10 : 7; }

const char* competitionDescription(const Competition& competition) {
    return competition.type == 1 ? "Campionato a girone" : competition.type == 3 ? "Battle royale" : "Coppa a eliminazione";
}

// The winner's id as text, not the name. Empty while there is none, and also when the id belongs
// to no team of the league.
std::string competitionWinnerText(const League& league, const Competition& c) {
    return c.winner && league.team(c.winner) ? std::to_string(c.winner) : std::string();
}

nlohmann::json competitionSummaryJson(const League& league, const Competition& c) {
    nlohmann::json rows = nlohmann::json::array();
    // Standings rows come with the competition detail's calendar; the profile
    // carries the competition's frame only.
    return {{"id", c.id},
            {"id_lega", league.id},
            {"giornata_fine", c.lastDay},
            {"vincitore", competitionWinnerText(league, c)},
            {"tipo", competitionFormat(c)},
            {"eliminata", false},
            {"nome", c.name},
            {"giornata_inizio", c.firstDay},
            {"state", 1},
            {"squadre", rows}};
}

// Matches are placed under a round by comparing matchdays, so one whose day is not in roundDays
// does not appear.
nlohmann::json competitionDetailJson(const Season& season, const League& league, const Competition& c) {
    using namespace replies_detail;
    nlohmann::json days = nlohmann::json::array();
    for (std::size_t round = 0; round < c.roundDays.size(); ++round) {
        const int day = c.roundDays[round];
        nlohmann::json matches = nlohmann::json::array();
        bool calculated = false;
        for (const auto& m : c.matches) {
            if (m.day != day) continue;
            const bool played = m.played;
            // One played match marks the whole round as calculated. A round made only of rests
            // stays unmarked, because rests are never played.
            calculated = calculated || played;
            // Three points for a win and one for a draw. The played test comes first because an
            // unplayed match stands at 0-0 and would otherwise give both sides a point.
            const int pcaA = !played ? 0 : m.goalsA > m.goalsB ? 3 : m.goalsA == m.goalsB ? 1 : 0;
            const int pcaB = !played ? 0 : m.goalsB > m.goalsA ? 3 : m.goalsA == m.goalsB ? 1 : 0;
            matches.push_back({{"id", m.id},
                               {"idc", c.id},
                               {"ida", m.teamA},
                               {"idb", m.teamB},
                               // The side facing the resting placeholder rests.
                               {"ra", m.teamB == restingSide},
                               {"rb", m.teamA == restingSide},
                               {"res", played ? std::to_string(m.goalsA) + "-" + std::to_string(m.goalsB) : ""},
                               {"se", !played                ? ""
                                      : m.goalsA > m.goalsB  ? "1"
                                      : m.goalsA == m.goalsB ? "X"
                                                             : "2"},
                               {"gr", ""},
                               {"pa", rounded(m.pointsA)},
                               {"pb", rounded(m.pointsB)},
                               {"resr", ""},
                               {"pca", pcaA},
                               {"pcb", pcaB}});
        }
        // "gl" is the round within the competition and "ga" the matchday of the season: with
        // roundDays {5, 6}, the second entry of competition 4 has id "4_2", gl 2 and ga 6.
        days.push_back({{"id", std::to_string(c.id) + "_" + std::to_string(round + 1)},
                        {"gl", static_cast<int>(round + 1)},
                        {"ga", day},
                        {"cal", calculated},
                        {"inc", matches}});
    }
    (void)season;
    return {{"id", c.id},
            {"idl", league.id},
            {"n", c.name},
            {"el", false},
            {"t", competitionFormat(c)},
            {"g", 0},
            {"ngr", 0},
            {"gi", c.firstDay},
            {"gf", c.lastDay},
            {"v", competitionWinnerText(league, c)},
            {"oc", c.type == 2 ? "1,3,4" : "1,2,3,4,5,6"},
            {"opt", ""},
            {"vnp", nlohmann::json::array()},
            {"p", static_cast<int>(c.teams.size())},
            {"po", 0},
            {"fca", false},
            {"pt", 0},
            {"tp", 0},
            {"fc", 0},
            {"fcf", 0},
            {"fcd", false},
            {"ir", false},
            {"cale", {{"id", c.id}, {"cinc", days}}},
            {"ng", static_cast<int>(c.roundDays.size())},
            {"tc", 1},
            {"gh", false},
            {"mingh", 0},
            {"maxgh", 0}};
}

// The whole match is already in the players' grades; this shows the part of it that `now` has
// reached, so the same day asked later gives more events and goals.
nlohmann::json liveFile(const Season& season, int day, std::int64_t now) {
    // Made as arrays from the start, so a day without matches answers [] and not null.
    nlohmann::json players = nlohmann::json::array();
    nlohmann::json matches = nlohmann::json::array();
    for (const Match* m : season.matchesOf(day)) {
        // Match clock: 45 minutes, a 15-minute break, 45 more.
        const std::int64_t elapsed = (now - m->kickOff) / 60000;
        int minute = 0, status = 0;
        // The matchday's state goes before the clock: a played day is finished whatever `now`
        // says, and a day neither played nor current stays at status 0.
        if (Season::stateOf(day) == DayState::played) {
            minute = 90, status = 4;
        } else if (Season::stateOf(day) == DayState::current && elapsed >= 0) {
            // Elapsed 0 is minute 1 and 44 is minute 45; from 45 to 59 the clock stands at 45 for
            // the break; 60 is minute 46 and 104 minute 90; from 105 the match is over.
            if (elapsed < 45) minute = static_cast<int>(elapsed) + 1, status = 1;
            else if (elapsed < 60) minute = 45, status = 2;
            else if (elapsed < 105) minute = static_cast<int>(elapsed) - 14, status = 3;
            else minute = 90, status = 4;
        }
        const Club* home = season.club(m->home);
        const Club* away = season.club(m->away);
        int goals[2] = {0, 0};
        for (const auto& p : season.players()) {
            if (p.clubId != m->home && p.clubId != m->away) continue;
            const Grade* g = p.gradeOf(day);
            // Players without a grade for the day are left out, and a match not started lists
            // none, though the match itself is still sent.
            if (!g || status == 0) continue;
            nlohmann::json minutes = nlohmann::json::array(), events = nlohmann::json::array();
            for (const auto& [at, code] : g->events) {
                // At minute 50 an event of minute 30 is sent as -30 and one of minute 70 is held
                // back, its goal included. Minutes and codes are added in pairs, so the two lists
                // match by position.
                if (at > minute) continue;
                // The feed signs its minutes: negative in the first half.
                minutes.push_back(at <= 45 ? -at : at);
                events.push_back(code);
                // The score is counted from these events for the player's own club and never read
                // from the match.
                if (code == 3) goals[p.clubId == m->home ? 0 : 1]++;
            }
            // Until the match ends each player shows a provisional 6.0; the real vote appears with
            // status 4.
            players.push_back({{"id", p.id},
                               {"n", p.name},
                               {"r", p.classicRole},
                               {"id_s", p.clubId},
                               {"v", status == 4 ? g->vote : 6.0},
                               {"t", static_cast<double>(now / 1000)},
                               {"sto", status},
                               {"i", p.shirtNumber},
                               {"min", minutes},
                               {"bm", events}});
        }
        // Added after the player loop, which fills the goals. "s_t" is the start of the second
        // half, 45 minutes of play and 15 of break after kick-off: 18:00 gives 19:00.
        matches.push_back({{"id_a", m->home},
                           {"id_b", m->away},
                           {"n_a", home ? home->name : ""},
                           {"n_b", away ? away->name : ""},
                           {"g_a", goals[0]},
                           {"g_b", goals[1]},
                           {"m_a", "442"},
                           {"m_b", "442"},
                           {"t", static_cast<double>(now / 1000)},
                           {"sto", status},
                           {"p_t", isoDate(m->kickOff)},
                           {"s_t", isoDate(m->kickOff + 60 * 60000)},
                           {"d", isoDate(m->kickOff)}});
    }
    return {{"success", true}, {"update", true}, {"data", {{"pl", players}, {"inc", matches}}}};
}

// Enabled unless State says otherwise, but reported as on only with a non-empty text. The text is
// returned even while switched off.
nlohmann::json leaguePassphrase(const State& state, const League& league) {
    const auto key = std::to_string(league.id);
    const auto word = state.get(nlohmann::json::json_pointer("/passphrases/" + key), "");
    const auto enabled = state.get(nlohmann::json::json_pointer("/passphraseEnabled/" + key), true);
    const std::string text = word.is_string() ? word.get<std::string>() : std::string();
    return {{"parola_ordine", !text.empty() && enabled == true}, {"parola", text}};
}

// Works byte by byte, so a letter outside ASCII becomes several groups: in UTF-8 "è" gives
// "%C3%A8", and a space gives "%20".
std::string linkPartEncoded(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned on purpose: with a signed char the shift below could give a negative index into
    // `hex`.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

} // namespace drovo::sample
