#pragma once
// The season's records in the forms the application reads them, shared by
// the routes: fantasy teams, players, calendars, line-ups and live files.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "SampleBackend/Season.hpp"

namespace drovo::sample {

class State;

// "logo-70.png", "maglia-70.png": the names the image routes draw.
std::string teamLogoName(const FantasyTeam& team);
std::string teamShirtName(const FantasyTeam& team);
// The shirt description the team wears ("mm"): the one last saved, else its
// own colours, with the league sponsor for the demo user's seeded teams.
nlohmann::json teamShirtDescription(const Season& season, const State& state, const League& league, const FantasyTeam& team);
// The logo description the team wears ("lm"): the one last composed, else its own colours.
nlohmann::json teamLogoDescription(const State& state, const FantasyTeam& team);
// The league's logo description: the one last composed, else the league's blue and white.
nlohmann::json leagueLogoDescription(const State& state, int leagueId);
// A picture's name with the version of what it shows ("logo-70.png?v=1a2b3c4d"):
// a new design is a new address, so no picture kept from before stands for it.
std::string designVersioned(const std::string& name, const nlohmann::json& what);
// "maglia-70-acme.png" when the description wears the league sponsor, else "".
std::string teamSponsoredShirtName(const FantasyTeam& team, const nlohmann::json& shirtMeta);
// The shirt the team shows: the sponsored one when it has it, else the plain one.
std::string teamWornShirtName(const Season& season, const State& state, const League& league, const FantasyTeam& team);
// A league matchday's line-up: the one saved in the state, else the season's.
Lineup lineupFor(const Season& season, const State& state, const League& league, int teamId, int day);
// Whether a round (from 1) of the competition is calculated: the demo's
// history calculated every played matchday; since then the administrator
// calculates and cancels rounds (the state's "calculated" and "cancelled").
bool roundCalculated(const State& state, const League& league, const Competition& competition, int round);
// A match's side that is no team: the team on the other side rests that day.
constexpr int restingSide = -1;
// A rest of the team the free seat would have met takes the identifier of the
// seat's match plus this (match identifiers stay far below it).
constexpr int otherRestOffset = 1000000;
inline bool isRest(const FantasyMatch& m) { return m.teamA == restingSide || m.teamB == restingSide; }
// The competition as calculated: the matches of calculated rounds played and
// scored with the line-ups the teams fielded, the others not played; a cup
// has its winner once its final is calculated.
Competition calculatedCompetition(const Season& season, const State& state, const League& league, const Competition& competition);

nlohmann::json teamJson(const Season& season, const State& state, const League& league, const FantasyTeam& team);
// The team's name as its coach last set it (the season's name before any edit).
std::string teamShownName(const State& state, const FantasyTeam& team);
// A free seat nobody has made a team of yet (the open league's, taken or
// not): it has no results, no place in the table and no shirt until then.
bool seatAwaitingTeam(const State& state, const League& league, const FantasyTeam& team);
// The free seat's first round of the competition that counts for its team:
// the first after the rounds calculated when the team was made (none while
// it waits for its team); none for any other team, all of whose rounds count.
// Before it the seat had no matches: its opponents of those rounds rested.
std::optional<int> seatFirstRound(const State& state, const League& league, const Competition& competition, int teamId);
// What the team made for the free seat keeps: the first round of each
// competition that counts for it, the ones calculated by now being before it.
nlohmann::json seatFirstRounds(const State& state, const League& league);
nlohmann::json playerJson(const Season& season, const Player& player);
// A player's chance, in percent, of playing on the day: how often he played
// in his club's last ten played matchdays before it, kept off the certain ends.
int playingChance(const Player& player, int day);
// A roster player as the line-up screens read him, with his next match.
nlohmann::json formationPlayerJson(const Season& season, const Player& player, int day, bool velandra);
// A competition's format as the application codes it ("tipo": 1 a
// round robin, 7 a knock-out, 10 a battle royale) and its description.
int competitionFormat(const Competition& competition);
const char* competitionDescription(const Competition& competition);
// The competition's detail with its whole calendar (of the competition as calculated).
nlohmann::json competitionDetailJson(const Season& season, const League& league, const Competition& competition);
// A league's set-up checklist: a league of the season is set up; one the
// user created has its main information only, until its members, rules and
// market follow.
nlohmann::json setupChecklist(const League& league);
// The winner a competition's records name: the winning team's identifier,
// as text, from the calculated results (none while the final waits for its
// calculation); the application finds the team by it.
std::string competitionWinnerText(const League& league, const Competition& c);
// The competition's record in the league profile.
nlohmann::json competitionSummaryJson(const League& league, const Competition& competition);
// The live file of a Serie A matchday at `now` (epoch milliseconds).
nlohmann::json liveFile(const Season& season, int day, std::int64_t now);
// "YYYY-MM-DDTHH:MM:SS" in UTC.
// A moment (milliseconds since 1970) as UTC text in a strftime format.
std::string utcDate(std::int64_t epochMilliseconds, const char* format);
std::string isoDate(std::int64_t epochMilliseconds);

// The league record's "parola_ordine" (whether a passphrase lets users in)
// and "parola" (the passphrase the league saved, "" without one).
nlohmann::json leaguePassphrase(const State& state, const League& league);

// Text as one part of a link: every byte but letters, digits and "-._~" as %XX.
std::string linkPartEncoded(const std::string& text);

} // namespace drovo::sample
