// The league and its teams: the clock, the update stamps, the teams and their
// edits, options, profile, invites, joining and creating leagues.
#include "SampleBackend/SampleBackend.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

#include "SampleBackend/Places.hpp"
#include "SampleBackend/Replies.hpp"
#include "SampleBackend/StaticData.hpp"
#include "SampleBackend/TimedMarkets.hpp"
#include "SampleBackend/UserOrders.hpp"

namespace drovo::sample {

using nlohmann::json;

namespace league_routes_detail {

// The league's teams in the season's order, each built by teamJson from the season and the saved
// state together, so edits made since are taken from the state at the time of the call. It
// dereferences call.league and suits handlers that have a league.
json teamsJson(const Call& call) {
    json out = json::array();
    for (const auto& team : call.league->teams)
        out.push_back(teamJson(call.backend.season(), call.backend.state(), *call.league, team));
    return out;
}

// The league's id as text, which is how the state's document keys its per-league records. For
// league 11 the penalties of competition 4 are read at "/penalties/11/4", so readers and writers
// have to build the key the same way.
std::string leagueKey(const Call& call) { return std::to_string(call.league->id); }

// A team's coaches as they stand: the last change made to them, else the season's.
json currentCoaches(const Call& call, const FantasyTeam& team) {
    // A saved list stands in for the season's as a whole, the two are not merged. A handler that
    // changes one coach therefore has to start from this function's result and save the full list
    // back, or the other coaches would be lost.
    const auto edited = call.backend.state().get(json::json_pointer("/teams/" + std::to_string(team.id) + "/coaches"));
    if (edited.is_array()) return edited;
    // The season's coaches are put in the same form as the saved ones: "t" is 0 for a main coach
    // and 1 for another, which is what the coach handlers test before they rename, keep or drop an
    // entry.
    json coaches = json::array();
    for (const auto& c : team.coaches) coaches.push_back({{"id", c.id}, {"t", c.main ? 0 : 1}, {"nl", true}, {"n", c.name}});
    return coaches;
}

// The league logo the editor starts from, and the one drawn.
json leagueLogoMeta(const Call& call) { return leagueLogoDescription(call.backend.state(), call.league->id); }

// Builds the league's whole profile from the season, with the saved state laid over it:
// competitions with their tables, then the disabled marks, the passphrase, the administrators and
// the logo. Both v1_lega/profilo and the reply of v1_lega/parola come from here. The league must
// have at least one administrator, since the first one is named as its president.
json profileJson(const Call& call) {
    const auto& league = *call.league;
    json competitions = json::array();
    for (const auto& original : league.competitions) {
        // The table and the summary both come from this calculated copy and not from the season's
        // own competition, so the two agree within one reply.
        const auto c = calculatedCompetition(call, original);
        auto summary = competitionSummaryJson(league, c);
        // A stamp saved for this competition replaces the summary's own "state".
        // v1_lega/anagrafica writes it when a team is made of a free seat, and that is how the
        // application learns to ask for the calendar again. Without a saved number the summary's
        // value stays.
        const auto changed =
            call.backend.state().get(json::json_pointer("/competitionChanged/" + leagueKey(call) + "/" + std::to_string(c.id)));
        if (changed.is_number_integer()) summary["state"] = changed;
        // Each team's extra points ("b") and penalty points ("pen", the
        // penalties' sizes) from the competition's register.
        std::map<int, std::pair<std::int64_t, std::int64_t>> adjustments;
        // The register is a list with one entry per adjustment, so a team may appear several times
        // and its amounts add up. Entries of -2 and 3 in "malus" give a penalty of 5, because
        // sizes are summed and not signed values. An entry without a whole-number team id is
        // passed over, and so is an amount that is not a whole number.
        const auto entries = call.backend.state().get(
            json::json_pointer("/penalties/" + leagueKey(call) + "/" + std::to_string(c.id)), json::array());
        for (const auto& entry : entries) {
            if (!entry.is_object() || !entry.contains("id_squadra") || !entry["id_squadra"].is_number_integer()) continue;
            auto& [bonus, penalty] = adjustments[entry["id_squadra"].get<int>()];
            if (entry.contains("bonus") && entry["bonus"].is_number_integer()) bonus += entry["bonus"].get<std::int64_t>();
            if (entry.contains("malus") && entry["malus"].is_number_integer())
                penalty += std::abs(entry["malus"].get<std::int64_t>());
        }
        // The table after the played matchdays, best first; the free seat, while
        // nobody has made a team of it or its team has yet to play a counted
        // matchday, has played nothing and stands last, without a place.
        int position = 1;
        // The rows arrive ranked, and the partition below has to be the stable one: it moves the
        // waiting seats to the end and leaves the ranking of the others as it was. A plain
        // partition could shuffle the table.
        auto rows = call.backend.season().standings(c);
        // A seat waits in two cases: nobody has made a team of it yet, or its team has a first
        // round on record and has not played a counted match. A team with no first round on record
        // keeps its place even with nothing played.
        auto awaiting = [&](const Standing& row) {
            const auto* team = league.team(row.teamId);
            return team && (seatAwaitingTeam(call.backend.state(), league, *team) ||
                            (seatFirstRound(call.backend.state(), league, c, row.teamId) && row.played == 0));
        };
        std::stable_partition(rows.begin(), rows.end(), [&](const Standing& row) { return !awaiting(row); });
        for (auto row : rows) {
            const bool unmade = awaiting(row);
            // Everything but the team's id goes back to the defaults, so results the seat gathered
            // before do not show. The loop works on copies of the rows, which leaves the list
            // itself unchanged.
            if (unmade) row = Standing{.teamId = row.teamId};
            // Indexing the map makes a pair of zeros for a team with no entry in the register, so
            // both fields are present in the reply in that case too.
            const auto adjustment = adjustments[row.teamId];
            // The place counter moves on for ranked rows alone. With eight teams and one waiting
            // seat the places run from 1 to 7 and the last row gets 0. The fantasy points are
            // rounded to one decimal: 71.26 is multiplied to 712.6, rounded to 713 and sent as
            // 71.3.
            summary["squadre"].push_back({{"id", row.teamId},
                                          {"pos", unmade ? 0 : position++},
                                          {"p", row.points},
                                          {"pr", row.lost},
                                          {"b", adjustment.first},
                                          {"pen", adjustment.second},
                                          {"gs", row.goalsAgainst},
                                          {"d_r", row.goalsFor - row.goalsAgainst},
                                          {"gr", ""},
                                          {"s_p", std::round(row.fantasyPoints * 10) / 10},
                                          {"gf", row.goalsFor},
                                          {"n", row.drawn},
                                          {"v", row.won},
                                          {"g", row.played}});
        }
        competitions.push_back(summary);
    }
    // Disabled competitions stay in the list and are only marked "eliminata". With nothing saved
    // the default is an empty array, and the search below then finds no match.
    const auto disabled = call.backend.state().get(json::json_pointer("/disabledCompetitions/" + leagueKey(call)), json::array());
    for (auto& c : competitions)
        if (std::find(disabled.begin(), disabled.end(), c["id"]) != disabled.end()) c["eliminata"] = true;
    const auto passphrase = leaguePassphrase(call.backend.state(), league);
    // The order of this list matters: its first entry, under the account's present name, becomes
    // "presidente" in the reply.
    const auto administrators = SampleBackend::administrators(league);
    json admins = json::array();
    // Named as their accounts are now.
    for (const auto& a : administrators)
        admins.push_back(
            {{"id", a.userId}, {"tipo", a.tipo}, {"nome", call.backend.usernamePlaying(a.userId, call.account, a.name)}});
    // The logo's name is versioned over two things, the description of the composed logo and the
    // number of photos sent. A new photo leaves the description as it was, so without the count
    // the input would be the same before and after the upload.
    return {
        {"lega",
         {{"id", league.id},
          {"nome", league.name},
          {"anno_fondazione", "2010"},
          {"alias", league.alias},
          {"presidente", admins.front()["nome"]},
          {"logo", designVersioned("league-" + leagueKey(call) + ".png",
                                   json::array({leagueLogoMeta(call),
                                                call.backend.state().get(
                                                    json::json_pointer("/leagues/" + leagueKey(call) + "/logoUploads"), 0)}))},
          {"logo_meta", leagueLogoMeta(call)},
          {"parola_ordine", passphrase["parola_ordine"]},
          {"parola", passphrase["parola"]},
          {"tipo", league.velandra ? 2 : 1},
          {"completamento", setupChecklist(league)},
          {"admins", admins},
          {"competizioni", competitions}}}};
}

// Whether the user is the league's main administrator (`main`), or another of its administrators.
bool administers(const League& league, int user, bool main) {
    // An administrator whose "tipo" is 0 is the main one, and other values mean a further
    // administrator. The comparison with `main` lets one function answer both questions, as the
    // accepted list does for its "admin" and "adminSecondario" fields. A user who is not in the
    // list gets false for both.
    const auto all = SampleBackend::administrators(league);
    return std::any_of(all.begin(), all.end(), [&](const auto& a) { return a.userId == user && (a.tipo == 0) == main; });
}

// `which` is "waiting" or "accepted", the two lists kept for a league. The caller gets a copy, or
// an empty array when no invite was saved, so changes to the lists have to go through the state's
// change().
json invitesOf(const Call& call, const char* which) {
    return call.backend.state().get(json::json_pointer("/invites/" + leagueKey(call) + "/" + which), json::array());
}

// Invite codes have ten characters: "DEMO" and the invite's number on six digits.
std::string inviteCode(std::int64_t id) {
    // Number 514 becomes 000514 and the code DEMO000514. The length is tested first because the
    // subtraction is unsigned and would wrap round for a number of more than six digits; such a
    // number is kept whole.
    auto digits = std::to_string(id);
    if (digits.size() < 6) digits.insert(0, 6 - digits.size(), '0');
    return "DEMO" + digits;
}

// An account with a seat of its own (the plain member's) plays that one
// league: no other takes it in.
void requireSeatIn(const Call& call, const League& league) {
    // Membership is tested first, so an account that already plays in this league passes and can
    // enter again. For the others, a seat tied to some league is enough to refuse them, with the
    // same answer as a full league.
    if (!call.backend.isMember(league, call.account) &&
        accounts::seatOf(accounts::byKey(call.backend.state(), call.account)).league)
        throw Refusal{"LA31", "La lega è al completo"};
}

// The answer to an accepted entry: the league entered and the user's profile after it.
json joined(const Call& call, const League& league, bool invite) {
    // The check comes before the join, so a refused account leaves the league as it was. The
    // profile is built after the join, because it has to show the league just entered. `invite` is
    // passed straight on as "invito".
    requireSeatIn(call, league);
    // A seat the user had not taken yet (a league of the "no-league" scenario) is taken now.
    if (!call.backend.isMember(league)) call.backend.join(league);
    // userProfileJson supplies the profile, and "meta" tells the application which league and team
    // the entry led to.
    auto out = userProfileJson(call);
    out["meta"] = {{"nome_lega", league.name}, {"id_lega", league.id}, {"id_squadra", league.userTeamId}, {"invito", invite}};
    return out;
}

// The open league of the demo: its code and passphrase are the ones the demo's guide gives.
constexpr int openLeagueId = 11;
constexpr const char* openLeagueCode = "APERTA0011";
// It holds until another passphrase is saved for the league: v3_lega/UnisciLegaParolaOrdine takes
// it as the default when nothing is stored under "/passphrases". The code above has no such
// override.
constexpr const char* openLeaguePassphrase = "fantacalcio";

// The seat of the open league, taken; a second entry says the invitation was used.
json enterOpenLeague(Call& call) {
    // Reached by code, by passphrase and from the showcase, so the refusals for a missing league
    // or an account tied to another one are made here once, ahead of the join. The result of
    // join() becomes "invito": true tells the application that this entry took the seat.
    const League* league = call.backend.season().league(openLeagueId);
    if (!league) throw Refusal{"LA22", "Lega non trovata"};
    requireSeatIn(call, *league);
    const bool first = call.backend.join(*league);
    return joined(call, *league, first);
}

// The showcase's leagues: the demo's open league, with a free seat until the
// user takes it, and others already full.
json publicLeagues(const Call& call) {
    const League* open = call.backend.season().league(openLeagueId);
    // The count follows the account's membership: 7 of 8 places before it enters and 8 of 8 after.
    // The same figure of 7 is given when the season has no such league.
    const int taken = open && call.backend.isMember(*open) ? 8 : 7;
    const std::int64_t start = 1722470400000; // 2024-08-01, the summer market
    // Each league takes players of its own ages ("eI" to "eF").
    auto league = [&](const char* id, int leagueId, const char* name, const char* description, const char* city, double lat,
                      double lon, int market, int type, int in, int places, int source, int youngest, int oldest) {
        // Builds one showcase entry with the keys that matchesFilter reads: "n", "d", "c", "tG",
        // "cU", "tM", "fV", "eI", "eF" and "nP". An entry without one of them could not be
        // filtered, so new leagues are best added through this function. Both forms of "cR" add up
        // to 25.
        return json{{"id", id},
                    {"idL", leagueId},
                    {"n", name},
                    {"d", description},
                    {"coo", {{"lat", lat}, {"lon", lon}}},
                    {"cR", type == 2 ? json::array({3, 22, 0, 0}) : json::array({3, 8, 8, 6})},
                    {"eI", youngest},
                    {"eF", oldest},
                    {"tM", market},
                    {"dIM", start},
                    {"g", 1},
                    {"nI", in},
                    {"nP", places},
                    {"tG", type},
                    {"cU", 0},
                    {"c", city},
                    {"fV", source}};
    };
    // "pub-11" is the one entry that can be entered. v3_lega/unisciLegaOpen answers for the others
    // that the league is full, which matches their equal numbers of members and places, 10 of 10
    // for "pub-21".
    return json::array(
        {league("pub-11", openLeagueId, "Lega Aperta", "Lega pubblica a 8 squadre: entra e crea la tua", "Roma", 41.9, 12.5, 1, 1,
                taken, 8, 1, 18, 70),
         league("pub-21", 21, "Lega Aperta del Lunedì", "Lega pubblica a 10 squadre", "Roma", 41.89, 12.49, 1, 1, 10, 10, 1, 25,
                45),
         league("pub-22", 22, "Velandra Milano", "Lega Velandra tra colleghi", "Milano", 45.46, 9.19, 3, 2, 8, 8, 2, 30, 50),
         league("pub-23", 23, "Torneo del Golfo", "Asta dal vivo, voti della redazione", "Napoli", 40.85, 14.27, 6, 1, 12, 12, 1,
                18, 35),
         league("pub-24", 24, "Fanta Torino", "Mercato a buste", "Torino", 45.07, 7.69, 3, 1, 6, 6, 3, 40, 99)});
}

// A search that ignores case: both texts are lowered as copies and the part is looked for
// anywhere, so "milano" is found in "Velandra Milano". An empty part is found in every text, so an
// empty search field shuts out no league.
bool containsText(const std::string& text, const std::string& part) {
    auto lower = [](std::string t) {
        // The cast to unsigned char is needed: tolower is undefined for negative values, and the
        // bytes of an accented letter, as in "Lunedì", can be negative in a plain char.
        for (auto& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return t;
    };
    return lower(text).find(lower(part)) != std::string::npos;
}

// Whether a public league meets the showcase's filter (the fields it sets).
bool matchesFilter(const json& league, const json& filter) {
    // A request without a filter object matches all the leagues. Below, a field that is absent or
    // of the wrong type sets no condition, and the type tests also come before the conversions to
    // text, which would throw on another type. The conditions that are set must all hold.
    if (!filter.is_object()) return true;
    // The search text comes as both the name and the description: a league
    // whose name or description holds it is found.
    const bool byName = filter.contains("nome") && filter["nome"].is_string();
    const bool byDescription = filter.contains("descrizione") && filter["descrizione"].is_string();
    // Name and description are alternatives, unlike the other conditions. With "buste" sent in
    // both fields, "Fanta Torino" is found through its description "Mercato a buste" although its
    // name does not hold the word. The league is dropped when neither of the fields sent matches.
    if ((byName || byDescription) && !(byName && containsText(league["n"], filter["nome"])) &&
        !(byDescription && containsText(league["d"], filter["descrizione"])))
        return false;
    if (filter.contains("comune") && filter["comune"].is_string() && !containsText(league["c"], filter["comune"])) return false;
    if (filter.contains("tipoGioco") && filter["tipoGioco"].is_number_integer() && filter["tipoGioco"] != league["tG"])
        return false;
    if (filter.contains("calciatoriUguali") && filter["calciatoriUguali"].is_number_integer() &&
        filter["calciatoriUguali"] != league["cU"])
        return false;
    // Two lists of accepted values, handled alike: the league passes when its value is among those
    // chosen. With "tipoMercato" at [3, 6] the leagues whose "tM" is 3 or 6 remain. An empty list
    // means no choice was made and would otherwise exclude every league.
    for (const auto& [key, field] : {std::pair<const char*, const char*>{"tipoMercato", "tM"}, {"fonteVoti", "fV"}}) {
        if (!filter.contains(key) || !filter[key].is_array() || filter[key].empty()) continue;
        if (std::find(filter[key].begin(), filter[key].end(), league[field]) == filter[key].end()) return false;
    }
    // The ages chosen ("eta", [youngest, oldest]): a league whose ages reach into them.
    if (filter.contains("eta") && filter["eta"].is_array() && filter["eta"].size() == 2 && filter["eta"][0].is_number() &&
        filter["eta"][1].is_number() && (league["eF"] < filter["eta"][0] || league["eI"] > filter["eta"][1]))
        return false;
    if (filter.contains("numeroPartecipanti") && filter["numeroPartecipanti"].is_array() &&
        !filter["numeroPartecipanti"].empty()) {
        // The sizes come as a list of ranges with both ends included, and one fitting range is
        // enough. [[6, 8], [12, 14]] lets in leagues of 6, 8 and 12 places and leaves out one of
        // 10. A malformed range is passed over, so a list of nothing but malformed ones matches no
        // league.
        bool within = false;
        for (const auto& range : filter["numeroPartecipanti"])
            if (range.is_array() && range.size() == 2 && league["nP"] >= range[0] && league["nP"] <= range[1]) within = true;
        if (!within) return false;
    }
    return true;
}

} // namespace league_routes_detail

// Makes the profile reachable from outside the detail namespace. It reads call.league without a
// test, so the caller must have a league.
json leagueProfileJson(const Call& call) { return league_routes_detail::profileJson(call); }

// Throws the shared refusal unless the account administers the league of the call. The league is
// tested first, so a call without one is refused and not dereferenced. Handlers can call it
// directly or get it through guardAdministratorRoutes.
void requireAdmin(const Call& call) {
    if (!call.league || !call.backend.isAdministrator(*call.league, call.account))
        throw Refusal{adminRefusalId, adminRefusalText};
}

// Puts the administrator check in front of handlers already registered. It has to run after them,
// because routes.at throws std::out_of_range for a path that is not in the table yet.
// addLeagueRoutes therefore calls it at its end, and a path added to its list must be registered
// above that call.
void guardAdministratorRoutes(std::map<std::string, MainRoute>& routes, std::initializer_list<const char*> paths) {
    for (const char* path : paths) {
        auto& route = routes.at(path);
        // The old handler is moved into the new one, which runs the check first and then passes
        // the call on. A refusal thrown by the check leaves before the old handler has changed
        // anything.
        route.answer = [answer = std::move(route.answer)](Call& call) {
            requireAdmin(call);
            return answer(call);
        };
    }
}

// A shorthand for handlers: it fills in the season, the state and the league from the call.
// call.league is dereferenced, so the call must have one.
Competition calculatedCompetition(const Call& call, const Competition& competition) {
    return calculatedCompetition(call.backend.season(), call.backend.state(), *call.league, competition);
}

// Fills the table that maps a path to its access level and handler. A handler returns the reply's
// data or throws Refusal with a code and a text for the user. Handlers under Access::league use
// call.league without testing it, so a new one that needs the league has to be registered with
// that level. Assigning to an existing path replaces its route.
void addLeagueRoutes(std::map<std::string, MainRoute>& routes) {
    using namespace league_routes_detail;
    // The server's clock and matchday are the season's, not a league's: the
    // update check asks before anyone signs in, the login before a league is chosen.
    routes["v1_lega/timer"] = {Access::open, [](Call& call) {
                                   const auto& season = call.backend.season();
                                   // The time is read once, so the figures of one reply fit
                                   // together: "t_data" plus "termine_inserimento" equals
                                   // "t_data_turno". After the kick-off the time left turns
                                   // negative.
                                   const std::int64_t now = call.now();
                                   // Line-ups of the current matchday close at its first kick-off (less the
                                   // league's closing minutes); its live window ends when the later matches have.
                                   const std::int64_t kickOff = season.dayStart(Season::currentDay);
                                   // Times are in milliseconds and the live window is given in
                                   // minutes, hence the factor 60000: 120 minutes would make
                                   // 7,200,000 ms. The same two instants go out twice, as dates in
                                   // text and as numbers.
                                   const std::int64_t liveEnd = kickOff + Season::liveMinutes * 60000;
                                   return json{{"id_stagione", Season::seasonId},
                                               {"giornata", Season::currentDay},
                                               {"disponibile", true},
                                               {"zolvermandina", false},
                                               {"borsk", false},
                                               {"italia", false},
                                               {"comunicato", false},
                                               {"rinviate", "0"},
                                               {"mercato", false},
                                               {"data_inizio_turno", isoDate(kickOff)},
                                               {"data_fine_turno", isoDate(liveEnd)},
                                               {"termine_inserimento", kickOff - now},
                                               {"t_data_turno_fine_live", liveEnd},
                                               {"t_data_turno", kickOff},
                                               {"t_data", now}};
                               }};
    routes["v1_lega/update"] = {
        Access::league, [](Call& call) {
            // What the clock decided in the markets (an auction or a round ended,
            // the other team's answer to a trade) is in the teams from now on.
            settleTimedMarkets(call.backend, *call.league, call.now());
            // Every change moves the stamps on, so the application downloads again:
            // each is the state the league's downloads carry now, which is what the
            // application keeps as its stamp of what it holds.
            const auto stamp = call.backend.replyState(call.league);
            // One stamp serves the profile, the rosters and the options, so a change to one of
            // them has all three downloaded again. It is taken after the markets are settled.
            // Taken before, it would describe a state that the settling may have just replaced.
            return json{{"id_lega", call.league->id}, {"profilo", stamp}, {"rose", stamp}, {"opzioni", stamp}, {"mercato", 0}};
        }};
    routes["v1_lega/squadre"] = {Access::league, [](Call& call) {
                                     // The markets are settled here as well, since the teams can
                                     // be asked for without an update check just before. The list
                                     // would otherwise show rosters from before an auction that
                                     // has already ended.
                                     settleTimedMarkets(call.backend, *call.league, call.now());
                                     return teamsJson(call);
                                 }};
    routes["v1_lega/opzioni"] = {Access::league, [](Call& call) {
                                     // The options come from a fixture shared by the leagues, so
                                     // the league's id has to be written into the copy before it
                                     // is sent. A fixture that is missing its "data" ends in a
                                     // refusal.
                                     auto options = fixture(call, "options.json");
                                     if (!options.is_object() || !options.contains("data"))
                                         throw Refusal{"OP01", "Opzioni non disponibili"};
                                     auto data = options["data"];
                                     data["id_lega"] = call.league->id;
                                     // A player may be on several rosters: the markets are by quotation.
                                     if (call.backend.scenario() == "quotation-markets")
                                         data["opzioni_rose"]["calciatori_uguali"] = true;
                                     // Sections that carry a league id of their own get this
                                     // league's too. The loop goes one level deep and changes
                                     // sections that already have the field, so no section gains a
                                     // key it did not have.
                                     for (auto& [key, value] : data.items())
                                         if (value.is_object() && value.contains("id_lega")) value["id_lega"] = call.league->id;
                                     return data;
                                 }};
    routes["v1_lega/profilo"] = {Access::league, [](Call& call) { return leagueProfileJson(call); }};
    routes["v1_lega/ordina"] = {
        Access::user,
        [](Call& call) {
            // Takes the leagues in the order the user wants them, as an array of ids with a
            // visible flag. The new order is put together in full and saved at the end, so an
            // invalid entry or an unknown league halfway leaves the old order in place.
            if (!call.body.is_array()) throw Refusal{"RQ02", "Dato mancante: ordine delle leghe"};
            json order = json::object();
            int position = 1;
            for (const auto& entry : call.body) {
                // The tests run from left to right and depend on it: a key is read after it is
                // known to be there, because reading a missing key of a constant json object is
                // undefined.
                if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_number_integer() ||
                    !entry.contains("visibile") || !entry["visibile"].is_boolean())
                    throw Refusal{"RQ03", "Ordine delle leghe non valido"};
                const int id = entry["id"].get<int>();
                bool known = call.backend.season().league(id) != nullptr;
                // Leagues made by the user are kept apart from the season's, so both places are
                // searched before an id is called unknown.
                for (const League* made : call.backend.createdLeagues()) known = known || made->id == id;
                if (!known) throw Refusal{"LA22", "Lega non trovata"};
                // Places count from 1 in the order of the array. An id sent twice keeps its later
                // place: 7, 3, 7 gives league 3 the place 2 and league 7 the place 3.
                order[std::to_string(entry["id"].get<int>())] = {{"ordine", position++}, {"visibile", entry["visibile"]}};
            }
            user_orders::setLeagueOrder(call.backend.state(), call.account, order);
            return userProfileJson(call);
        },
        true};
    routes["v1_legaSquadra/squadra"] = {Access::league,
                                        [](Call& call) {
                                            // The reply is the bare number of credits. It comes
                                            // from the team's holdings, which are worked out from
                                            // the state, and not from the credits the league
                                            // started with.
                                            const auto& team = teamNamed(call, "id");
                                            return json(holdingsOf(call.backend.state(), *call.league, team).credits);
                                        },
                                        false,
                                        {"id"}};
    routes["v1_legaSquadra/crediti"] = {Access::league, [](Call& call) {
                                            json out = json::array();
                                            for (const auto& team : call.league->teams) {
                                                // Holdings are worked out for each team at the time
                                                // of the call, so the credits shown follow the
                                                // latest purchases in the state. "crediti" and
                                                // "crediti_pubblici" carry the same figure.
                                                const auto holdings = holdingsOf(call.backend.state(), *call.league, team);
                                                // The name as the teams list gives it, renamed or not.
                                                const auto shown =
                                                    teamJson(call.backend.season(), call.backend.state(), *call.league, team);
                                                out.push_back({{"id", team.id},
                                                               {"nome", shown.value("n", team.name)},
                                                               {"logo", teamLogoName(team)},
                                                               {"crediti_iniziali", call.league->credits},
                                                               {"bonus_malus", holdings.bonusMalus},
                                                               {"crediti", holdings.credits},
                                                               {"crediti_pubblici", holdings.credits}});
                                            }
                                            return out;
                                        }};
    routes["v1_legasquadra/nome"] = {
        Access::league,
        [](Call& call) {
            const auto name = call.text("nome_squadra");
            // The limit is in bytes, so a letter that takes two bytes in UTF-8 counts twice: 20
            // letters "è" fill the 40.
            if (name.empty() || name.size() > 40) throw Refusal{"SQ10", "Il nome della squadra non è valido"};
            // A character turning the text's direction (embedding, override, isolate:
            // U+202A-U+202E, U+2066-U+2069) would make the name read otherwise than stored.
            for (std::size_t at = 0; at + 2 < name.size(); ++at) {
                // Works on the UTF-8 bytes, where these characters take three and begin with E2.
                // U+202E is E2 80 AE and falls in the first range, U+2066 is E2 81 A6 and falls in
                // the second. The loop's bound is written as at + 2 < size because size - 2 would
                // wrap round for a name of one byte.
                const auto b1 = static_cast<unsigned char>(name[at + 1]), b2 = static_cast<unsigned char>(name[at + 2]);
                if (static_cast<unsigned char>(name[at]) == 0xE2 &&
                    ((b1 == 0x80 && b2 >= 0xAA && b2 <= 0xAE) || (b1 == 0x81 && b2 >= 0xA6 && b2 <= 0xA9)))
                    throw Refusal{"SQ10", "Il nome della squadra non è valido"};
            }
            // The new name is saved in the state under the user's team and the season's data stays
            // as it is. The team comes from the league and not from the request, so a user can
            // rename no team but his own.
            call.backend.state().change([&](json& doc) { doc["teams"][std::to_string(call.league->userTeamId)]["name"] = name; });
            return json(true);
        },
        true,
        {"nome_squadra"}};
    routes["v1_legasquadra/fantaallenatore"] = {
        Access::league,
        [](Call& call) {
            const auto name = call.text("displayname");
            if (name.empty() || name.size() > 40) throw Refusal{"SQ11", "Il nome dell'allenatore non è valido"};
            const auto* team = call.league->team(call.league->userTeamId);
            // Starts from the coaches as they stand, so a second coach added earlier is still
            // there after the save. The new name goes to entries whose "t" is 0; one without "t"
            // counts as a second coach and is left alone.
            auto coaches = currentCoaches(call, *team);
            for (auto& c : coaches)
                if (c.value("t", 1) == 0) c["n"] = name;
            call.backend.state().change([&](json& doc) { doc["teams"][std::to_string(team->id)]["coaches"] = coaches; });
            return json(true);
        },
        true,
        {"displayname"}};
    routes["v1_legaSquadra/allenatoreInSeconda"] = {
        Access::league,
        [](Call& call) {
            const auto email = call.text("email");
            if (email.find('@') == std::string::npos) throw Refusal{"SQ12", "Indirizzo email non valido"};
            const auto* team = call.league->team(call.league->userTeamId);
            // Copies the main coach alone, so an earlier second coach drops out and the one added
            // next takes his place. A team thus has at most one second coach after this call.
            json coaches = json::array();
            for (const auto& c : currentCoaches(call, *team))
                if (c.value("t", 1) == 0) coaches.push_back(c);
            // The id follows from the team's: team 3 gives 903, and a replacement gets the same id
            // as the coach before. Until there is another name the e-mail address stands as the
            // name, and "nl" is false where the season's coaches have true.
            coaches.push_back({{"id", 900 + team->id}, {"t", 1}, {"nl", false}, {"n", email}});
            call.backend.state().change([&](json& doc) { doc["teams"][std::to_string(team->id)]["coaches"] = coaches; });
            return teamsJson(call);
        },
        true,
        {"email", "squadra"}};
    routes["v1_legaSquadra/eliminaAllenatoreInSeconda"] = {
        Access::league,
        [](Call& call) {
            const auto* team = call.league->team(call.league->userTeamId);
            // The same filter as for adding, with nobody put in afterwards. A team without a
            // second coach has its list saved unchanged, and the call succeeds all the same.
            json coaches = json::array();
            for (const auto& c : currentCoaches(call, *team))
                if (c.value("t", 1) == 0) coaches.push_back(c);
            call.backend.state().change([&](json& doc) { doc["teams"][std::to_string(team->id)]["coaches"] = coaches; });
            return teamsJson(call);
        },
        true};
    routes["v1_legasponsor/Sponsor"] = {Access::league, [](Call&) { return json::array({demoSponsorId}); }};
    routes["v4_legaSquadra/maglia"] = {Access::league,
                                       [](Call& call) {
                                           // contains() is false for a body that is not an object,
                                           // so one test covers a missing body and a missing
                                           // field. The description must itself be an object, and
                                           // it is saved as sent, without a look at its fields.
                                           if (!call.body.contains("meta") || !call.body["meta"].is_object())
                                               throw Refusal{"RQ02", "Dato mancante: meta"};
                                           call.backend.state().change([&](json& doc) {
                                               doc["teams"][std::to_string(call.league->userTeamId)]["shirtMeta"] =
                                                   call.body["meta"];
                                           });
                                           return json{{"maglia", "maglia-" + std::to_string(call.league->userTeamId) + ".png"}};
                                       },
                                       true,
                                       {"meta"}};
    // A logo composed in the editor (its "meta") or a photo (the PNG part
    // "Logo"): the answer is the logo's file name. A photo is served in place
    // of the drawn logo from then on (until a composed one replaces it), under
    // a name of its own each time (so a picture kept by the old name is not
    // shown for the new one).
    for (const char* path : {"v3_lega/logo", "v3_legaSquadra/logo"}) {
        // Decided at registration and copied into the handler. The handler runs long after the
        // loop has ended, so it must not hold a reference to this variable.
        const bool team = std::string(path) == "v3_legaSquadra/logo";
        routes[path] = {
            Access::league,
            [team](Call& call) {
                // An upload may come without a JSON body, and value() would throw on anything but
                // an object. `meta` is then null, which does no harm with a photo because it is
                // not read in that case.
                const auto meta = call.body.is_object() ? call.body.value("meta", json()) : json();
                const std::string name = team ? "logo-" + std::to_string(call.league->userTeamId) + ".png"
                                              : "league-" + std::to_string(call.league->id) + ".png";
                // The part must have a file name, so a plain form field called "Logo" does not
                // count as a photo. From here on the end iterator means "no photo" and decides
                // between the two ways through the handler.
                const auto photo = std::find_if(call.request.form.begin(), call.request.form.end(),
                                                [](const auto& part) { return part.name == "Logo" && !part.filename.empty(); });
                // Compares the eight bytes that open a PNG file. It runs before the state is
                // changed, so a refused file neither raises the upload count nor replaces the
                // present logo.
                if (photo != call.request.form.end() && !photo->content.starts_with("\x89PNG\r\n\x1a\n"))
                    throw Refusal{"LG01", "Il logo non è un'immagine PNG"};
                int uploads = 0;
                call.backend.state().change([&](json& doc) {
                    auto& record = team ? doc["teams"][std::to_string(call.league->userTeamId)]
                                        : doc["leagues"][std::to_string(call.league->id)];
                    // A team or league without saved changes has no record yet and shows up here
                    // as null. value() below throws on anything but an object, so the record is
                    // made one first.
                    if (!record.is_object()) record = json::object();
                    // A composed logo saves its description and leaves the upload count alone.
                    // Were the count reset, the next photo would reuse an old name: photo,
                    // composed logo, photo gives ?foto=1, the plain name, then ?foto=2.
                    if (photo == call.request.form.end()) {
                        record["logoMeta"] = meta;
                        return;
                    }
                    uploads = record.value("logoUploads", 0) + 1;
                    record["logoUploads"] = uploads;
                });
                // The key under which the photo is kept is the path without the "?foto=" part. The
                // number serves to make the name new for the application, while the picture is
                // stored in one place and the next photo replaces it.
                const std::string served = std::string(team ? "img/logo/" : "img/league/") + name;
                // A composed logo replaces the photo.
                call.backend.keepUploadedPicture(served, photo == call.request.form.end() ? std::string() : photo->content);
                if (photo == call.request.form.end()) return json(name);
                // The second photo sent for league 7 is answered with league-7.png?foto=2.
                // `uploads` was set inside the change, so the number in the name is the one that
                // was saved.
                return json(name + "?foto=" + std::to_string(uploads));
            },
            true};
    }
    routes["v1_lega/emailFormazioni"] = {
        Access::league,
        [](Call& call) {
            // The flag comes in the query, as the application sends it ("true" or "false").
            const auto flag = call.text("attiva");
            if (flag != "true" && flag != "false") throw Refusal{"RQ02", "Dato mancante: attiva"};
            // The account's own switch: each coach of the league gets his own e-mails.
            call.backend.state().change([&](json& doc) {
                // The comparison is evaluated first and its result stored, so the setting holds a
                // real boolean and not the text from the query. Reading it back below compares
                // with true, and a setting that is absent counts as off.
                accounts::leagueSettingIn(doc, "lineupMails", call.league->id, call.account) = flag == "true";
            });
            // What the switch now holds, which the program keeps as its position.
            return json(accounts::leagueSetting(call.backend.state(), "lineupMails", call.league->id, call.account) == true);
        },
        true,
        {"attiva"}};
    routes["v1_lega/anagrafica"] = {
        Access::league,
        [](Call& call) {
            const auto name = call.text("squadra");
            if (name.empty()) throw Refusal{"SQ10", "Il nome della squadra non è valido"};
            // The user's own team, found by the league's userTeamId. The "squadra" parameter is
            // its new name here and not an id.
            const auto* team = call.league->team(call.league->userTeamId);
            if (!team) throw Refusal{"SQ01", "Squadra non trovata"};
            // The user becomes the team's coach, the legal note accepted: a free
            // seat (the open league's) is the user's team from now on.
            auto coaches = currentCoaches(call, *team);
            // A user who already coaches the team has the note marked as accepted and no second
            // entry is made, so sending the form again does not add him twice.
            bool coaching = false;
            for (auto& coach : coaches)
                if (coach.value("id", 0) == Season::demoUserId) coach["nl"] = true, coaching = true;
            if (!coaching) {
                const auto coachName = call.text("allenatore");
                // The new main coach goes to the front of the list. An empty "allenatore" falls
                // back on the demo user's name, so the coach is not left without one.
                const json coach{{"id", Season::demoUserId},
                                 {"t", 0},
                                 {"nl", true},
                                 {"n", coachName.empty() ? std::string(SampleBackend::demoUsername) : coachName}};
                coaches.insert(coaches.begin(), coach);
            }
            // A team made now for the free seat has played nothing: what its seat
            // did before (the rounds calculated by now) is not its past.
            const bool made = seatAwaitingTeam(call.backend.state(), *call.league, *team);
            const auto firstRounds = made ? seatFirstRounds(call.backend.state(), *call.league) : json();
            // Its competitions' calendars change with it (its matches from now on): a stamp
            // past every copy downloaded before has them asked for again.
            const auto changed = call.backend.replyState(call.league) + 1;
            call.backend.state().change([&](json& doc) {
                auto& record = doc["teams"][std::to_string(team->id)];
                record["name"] = name;
                record["coaches"] = coaches;
                // A team that was already made gets its new name and coaches and nothing more. Its
                // results stay, since no first round is recorded and its competitions are not
                // stamped.
                if (!made) return;
                record["firstRounds"] = firstRounds;
                for (const auto& c : call.league->competitions)
                    doc["competitionChanged"][leagueKey(call)][std::to_string(c.id)] = changed;
            });
            return userProfileJson(call);
        },
        true,
        {"tipo", "squadra", "nome", "cognome", "allenatore"}};

    // Invites: sent ones wait until someone joins with the code.
    routes["v2_lega/invita"] = {Access::league,
                                [](Call& call) {
                                    const auto email = call.text("email");
                                    if (email.find('@') == std::string::npos) throw Refusal{"IN01", "Indirizzo email non valido"};
                                    // Sent again: the waiting invite keeps its code, and the answer is a plain yes.
                                    if (call.text("resend") == "true") {
                                        // The id is compared with the waiting invites of this
                                        // league. A request without an id finds nothing and is
                                        // refused like an unknown one, and no second invite is
                                        // made in either case.
                                        const auto id = call.number("id");
                                        for (const auto& invite : invitesOf(call, "waiting"))
                                            if (id && invite.value("id", std::int64_t{0}) == *id) return json(true);
                                        throw Refusal{"IN02", "Invito non trovato"};
                                    }
                                    json sent;
                                    // The number, the code and the list entry are made inside one
                                    // change, so the code in the answer is the code that was
                                    // saved.
                                    call.backend.state().change([&](json& doc) {
                                        auto& list = doc["invites"][leagueKey(call)]["waiting"];
                                        if (!list.is_array()) list = json::array();
                                        // The number grows with the list and with the document's
                                        // revision: two waiting invites at revision 12 give 514,
                                        // and so the code DEMO000514.
                                        const auto id = 500 + static_cast<std::int64_t>(list.size()) + doc.value("revision", 0);
                                        sent = {{"id", id}, {"codice", inviteCode(id)}, {"email", email}};
                                        list.push_back({{"id", id},
                                                        {"id_user", 0},
                                                        {"id_lega", call.league->id},
                                                        {"email", email},
                                                        {"accettato", false},
                                                        {"codice", sent["codice"]}});
                                    });
                                    return sent;
                                },
                                true,
                                {"email"}};
    routes["v2_lega/invitiInAttesa"] = {Access::league, [](Call& call) { return invitesOf(call, "waiting"); }};
    routes["v2_lega/invitiAccettati"] = {
        Access::league, [](Call& call) {
            // The reply has three parts in this order: invites accepted by code, then one entry
            // per team for its main coach, then the second coaches. Only the first part is stored;
            // the other two are built from the league on each call.
            json out = invitesOf(call, "accepted");
            const auto shirtOf = [&call](const FantasyTeam& team) {
                return teamWornShirtName(call.backend.season(), call.backend.state(), *call.league, team);
            };
            for (const auto& team : call.league->teams) {
                // The coach as the account is now (renamed, a new address confirmed).
                const auto account = call.backend.accountPlaying(team.userId, call.account);
                const auto username = account.is_object() ? account.value("username", team.owner) : team.owner;
                const auto email =
                    account.is_object() ? account.value("email", team.owner + "@example.org") : team.owner + "@example.org";
                out.push_back({{"id", team.userId},
                               {"username", username},
                               {"firstname", username},
                               {"lastname", ""},
                               {"email", email},
                               {"id_squadra", team.id},
                               {"team", team.name},
                               {"shirt", shirtOf(team)},
                               {"crest", teamLogoName(team)},
                               {"admin", administers(*call.league, team.userId, true)},
                               {"adminSecondario", administers(*call.league, team.userId, false)},
                               {"main", true},
                               {"invite", 0}});
            }
            for (const auto& team : call.league->teams)
                for (const auto& coach : team.coaches) {
                    // The loop before has given each team its entry with "main" true, so main
                    // coaches are passed over here and would otherwise be listed twice.
                    if (coach.main) continue;
                    out.push_back({{"id", coach.id},
                                   {"username", coach.name},
                                   {"firstname", coach.name},
                                   {"lastname", ""},
                                   {"email", coach.name + "@example.org"},
                                   {"id_squadra", team.id},
                                   {"team", team.name},
                                   {"shirt", shirtOf(team)},
                                   {"crest", teamLogoName(team)},
                                   {"admin", false},
                                   {"adminSecondario", false},
                                   {"main", false},
                                   {"invite", 0}});
                }
            return out;
        }};
    routes["v2_lega/eliminaInvito"] = {Access::league,
                                       [](Call& call) {
                                           const auto id = call.number("id");
                                           bool found = false;
                                           call.backend.state().change([&](json& doc) {
                                               auto& list = doc["invites"][leagueKey(call)]["waiting"];
                                               if (!list.is_array()) list = json::array();
                                               // erase() makes the iterator invalid, so the loop
                                               // ends right after it. A request without an id
                                               // matches no invite and ends in the refusal below.
                                               for (auto it = list.begin(); it != list.end(); ++it)
                                                   if (id && (*it)["id"] == *id) {
                                                       list.erase(it);
                                                       found = true;
                                                       break;
                                                   }
                                           });
                                           if (!found) throw Refusal{"IN02", "Invito non trovato"};
                                           return json(true);
                                       },
                                       true,
                                       {"id"}};
    routes["v3_lega/UnisciLegaCodice"] = {
        Access::user,
        [](Call& call) {
            const auto code = call.text("codice");
            // The open league's fixed code is tried before the saved invites, as it is not in any
            // waiting list and stays good however often it is used.
            if (code == openLeagueCode) return enterOpenLeague(call);
            // A code sent from one of the demo's leagues: accepting it moves it to the accepted list.
            for (const auto& league : call.backend.season().leagues()) {
                const auto key = std::to_string(league.id);
                // This is a copy for searching. The change further down works on the document
                // itself and uses the index found here, so the two lists must be in the same
                // order.
                auto waiting = call.backend.state().get(json::json_pointer("/invites/" + key + "/waiting"), json::array());
                for (std::size_t i = 0; i < waiting.size(); ++i) {
                    if (waiting[i].value("codice", "") != code) continue;
                    // Comes before the invite is moved, so an account that may not enter leaves it
                    // waiting and its code can still be used.
                    requireSeatIn(call, league);
                    call.backend.state().change([&](json& doc) {
                        // The entry is copied out before it is erased, because its id and address
                        // are needed for the accepted record. The new record has the fields that
                        // v2_lega/invitiAccettati lists, with "invite" at 1 where the coaches have
                        // 0. Invite 514 becomes entry 714.
                        auto entry = doc["invites"][key]["waiting"][i];
                        doc["invites"][key]["waiting"].erase(i);
                        entry["accettato"] = true;
                        doc["invites"][key]["accepted"].push_back({{"id", 200 + entry.value("id", 0)},
                                                                   {"username", entry.value("email", "")},
                                                                   {"firstname", ""},
                                                                   {"lastname", ""},
                                                                   {"email", entry.value("email", "")},
                                                                   {"id_squadra", 0},
                                                                   {"team", ""},
                                                                   {"shirt", ""},
                                                                   {"crest", ""},
                                                                   {"admin", false},
                                                                   {"adminSecondario", false},
                                                                   {"main", true},
                                                                   {"invite", 1}});
                    });
                    return joined(call, league, true);
                }
            }
            throw Refusal{"IN03", "Codice d'invito non valido"};
        },
        true,
        {"codice"}};
    routes["v3_lega/UnisciLegaParolaOrdine"] = {
        Access::user,
        [](Call& call) -> json {
            const League* league = nullptr;
            for (const auto& l : call.backend.season().leagues())
                if (l.name == call.text("nome_lega")) league = &l;
            if (!league) throw Refusal{"LA22", "Lega non trovata"};
            // Three cases: a saved passphrase counts, without one the open league has its default,
            // and other leagues get an empty text, which the test below treats as having none.
            const auto stored = call.backend.state().get(json::json_pointer("/passphrases/" + std::to_string(league->id)),
                                                         json(league->open ? openLeaguePassphrase : ""));
            const std::string chosen = stored.is_string() ? stored.get<std::string>() : std::string();
            // The switch is on unless it was saved as off, so a league whose settings were not
            // touched can be entered by passphrase.
            const bool enabled =
                call.backend.state().get(json::json_pointer("/passphraseEnabled/" + std::to_string(league->id)), true) == true;
            // The test for an empty passphrase is needed: without it a league that has none would
            // let in a request with an empty word. A switched-off passphrase gets the same answer
            // as a wrong one.
            if (chosen.empty() || !enabled || call.text("parola_ordine") != chosen)
                throw Refusal{"LA30", "Parola d'ordine non corretta"};
            // The open league takes the way that also claims its free seat and reports whether
            // this was the first entry. The others go straight to joined() with "invito" false.
            if (!league->open) return joined(call, *league, false);
            return enterOpenLeague(call);
        },
        true,
        {"parola_ordine", "nome_lega"}};
    routes["v3_lega/unisciLegaOpen"] = {
        Access::user,
        [](Call& call) -> json {
            // Looks the id up among the showcase's leagues. Id 11 leads into the open league, 21
            // to 24 are refused as full and an unknown or missing id is refused as not found.
            const auto id = call.number("id_lega");
            for (const auto& league : publicLeagues(call))
                if (id && league.value("idL", std::int64_t{0}) == *id) {
                    // A first entry takes the free seat. A member who comes back skips the join
                    // and gets the profile with "invito" false.
                    if (*id == openLeagueId && !call.backend.isMember(*call.backend.season().league(openLeagueId)))
                        return enterOpenLeague(call);
                    if (*id == openLeagueId) return joined(call, *call.backend.season().league(openLeagueId), false);
                    throw Refusal{"LA31", "La lega è al completo"};
                }
            throw Refusal{"LA22", "Lega non trovata"};
        },
        true,
        {"id_lega"}};
    routes["v1_lega/cerca"] = {Access::user,
                               [](Call& call) {
                                   // True means the name is in use, by a league of the season or
                                   // by one the user made. The comparison is exact, capitals
                                   // included, and v3_lega/crea refuses a name by the same
                                   // comparison.
                                   const auto name = call.text("nome_lega");
                                   for (const auto& league : call.backend.season().leagues())
                                       if (league.name == name) return json(true);
                                   for (const League* league : call.backend.createdLeagues())
                                       if (league->name == name) return json(true);
                                   return json(false);
                               },
                               false,
                               {"nome_lega"}};
    routes["v1_lega/parola"] = {Access::league,
                                [](Call& call) {
                                    const auto word = call.text("parola_ordine");
                                    if (word.size() < 4) throw Refusal{"LA32", "La parola d'ordine è troppo corta"};
                                    // The switch may come in the JSON body or as a parameter, and
                                    // the body wins when it has the field. The forms true, 1,
                                    // "true" and "1" turn the passphrase on; anything else, a
                                    // missing value included, turns it off.
                                    const auto enable = call.body.is_object() && call.body.contains("abilita")
                                                            ? call.body["abilita"]
                                                            : json(call.text("abilita"));
                                    const bool enabled = enable == true || enable == 1 || enable == "true" || enable == "1";
                                    // Word and switch are saved together, also when the passphrase
                                    // is turned off, so the two do not fall out of step.
                                    // v3_lega/UnisciLegaParolaOrdine reads both.
                                    call.backend.state().change([&](json& doc) {
                                        doc["passphrases"][leagueKey(call)] = word;
                                        doc["passphraseEnabled"][leagueKey(call)] = enabled;
                                    });
                                    return json{{"lega", leagueProfileJson(call)["lega"]}};
                                },
                                true,
                                {"parola_ordine", "nome_lega", "abilita"}};
    routes["v3_lega/crea"] = {Access::user,
                              [](Call& call) -> json {
                                  // The checks run in a fixed order and the league is created
                                  // after the last one, so a refused request leaves nothing
                                  // behind. When several things are wrong, the first in this order
                                  // decides the message the user sees.
                                  const auto name = call.text("nome_lega"), team = call.text("nome_squadra");
                                  if (name.empty()) throw Refusal{"LA40", "Il nome della lega non può essere vuoto"};
                                  if (team.empty()) throw Refusal{"SQ10", "Il nome della squadra non è valido"};
                                  for (const auto& league : call.backend.season().leagues())
                                      if (league.name == name) throw Refusal{"LA41", "Esiste già una lega con questo nome"};
                                  for (const League* league : call.backend.createdLeagues())
                                      if (league->name == name) throw Refusal{"LA41", "Esiste già una lega con questo nome"};
                                  const auto type = call.number("tipo_gioco");
                                  // An absent or unreadable number is an empty optional, so it is
                                  // tested before it is dereferenced. Type 2 makes a Velandra
                                  // league, which profileJson reports back as "tipo" 2.
                                  if (!type || (*type != 1 && *type != 2)) throw Refusal{"LA43", "Tipo di gioco non valido"};
                                  const auto credits = call.number("crediti");
                                  if (!credits || *credits < 1) throw Refusal{"LA44", "Crediti non validi"};
                                  const auto& league =
                                      call.backend.createLeague(name, *type == 2, static_cast<int>(*credits), team,
                                                                call.body.is_object() && call.body.contains("lega_open"));
                                  // Built after the league is made, so the profile includes it.
                                  // "meta" carries the new id for the application to open.
                                  auto out = userProfileJson(call);
                                  out["meta"] = {{"id_lega", league.id}};
                                  return out;
                              },
                              true,
                              {"nome_lega", "tipo_gioco", "crediti", "nome_squadra"}};
    // The public leagues, filtered by the showcase's choices and paged.
    routes["v3_lega/drovopubbliche"] = {
        Access::user, [](Call& call) {
            // Pages count from 1 and smaller numbers are raised to it. The limit is 10 by default
            // and held between 1 and 50, so the division further down cannot be by zero.
            const auto page = std::max<std::int64_t>(1, call.number("page").value_or(1));
            const auto limit = std::clamp<std::int64_t>(call.number("limit").value_or(10), 1, 50);
            json matching = json::array();
            for (const auto& league : publicLeagues(call))
                if (matchesFilter(league, call.body)) matching.push_back(league);
            // The matches are counted before the page is cut, as the number of pages depends on
            // all of them. Five matches at two a page make (5 + 1) / 2 = 3 pages, and page 3 runs
            // from index 4 up to 5 and holds one league.
            const auto total = static_cast<std::int64_t>(matching.size());
            json leagues = json::array();
            for (auto i = (page - 1) * limit; i < std::min(total, page * limit); ++i)
                leagues.push_back(matching[static_cast<std::size_t>(i)]);
            // "totale" is the number of pages and not of leagues, and is 1 even when nothing
            // matched. A page past the end begins beyond the last match, so its list is empty and
            // no error is raised.
            return json{{"totale", std::max<std::int64_t>(1, (total + limit - 1) / limit)}, {"pagina", page}, {"drovo", leagues}};
        }};
    // Shared by the two place routes, which copy it into their handlers, since this local variable
    // is gone once the function returns.
    auto placeJson = [](const Place& place) {
        return json{{"a", std::string(place.town) + " (" + place.province + "), " + place.region + ", Italia"},
                    {"c", place.town},
                    {"p", place.province},
                    {"r", place.region},
                    {"naz", "Italia"},
                    {"coo", {{"lat", place.latitude}, {"lon", place.longitude}}}};
    };
    routes["v3_lega/coordinate"] = {Access::user, [placeJson](Call& call) {
                                        json found = json::array();
                                        // One entry per matching place, in the order the search
                                        // gives them. No match is an empty array and not a
                                        // refusal, in the same form as v3_lega/luogo answers.
                                        for (const auto& place : placesMatching(call.text("search")))
                                            found.push_back(placeJson(place));
                                        return found;
                                    }};
    routes["v3_lega/luogo"] = {Access::user, [placeJson](Call& call) {
                                   const auto& body = call.body;
                                   // Both coordinates must be present and be numbers, since
                                   // get<double>() would throw on text. The tests for the keys
                                   // come first because the body is read through a constant
                                   // reference.
                                   if (!body.is_object() || !body.contains("lat") || !body.contains("lon") ||
                                       !body["lat"].is_number() || !body["lon"].is_number())
                                       throw Refusal{"RQ02", "Dato mancante: lat, lon"};
                                   json found = json::array();
                                   // The nearest place may be absent, and the array then stays
                                   // empty. With a place found it holds that one entry, so the
                                   // application reads both place routes in the same way.
                                   if (const auto place = nearestPlace(body["lat"].get<double>(), body["lon"].get<double>()))
                                       found.push_back(placeJson(*place));
                                   return found;
                               }};
    for (const char* path : {"v4_LegaSquadra/Shop", "v4_LegaSquadra/Carrello"}) {
        routes[path] = {
            Access::league, [](Call& call) {
                // The port is asked for when the request comes and not at registration. The shop
                // and the cart lead to the same page.
                return json{{"uri", "http://127.0.0.1:" + std::to_string(call.backend.server().port()) + "/shop.html"}};
            }};
    }
    // The league's logo and passphrase and its invites are its administrators'
    // (a waiting invite's code lets whoever holds it in); a team's logo, name
    // and coaches stay its own coach's.
    guardAdministratorRoutes(
        routes, {"v3_lega/logo", "v1_lega/parola", "v2_lega/invita", "v2_lega/invitiInAttesa", "v2_lega/eliminaInvito"});
}

} // namespace drovo::sample
