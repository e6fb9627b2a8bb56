/*
 * Runs the demo's HTTP back-end: the constructor makes the season, opens the kept state, lays the
 * fixed replies on the server and gives it answer() as its fallback. There a path is offered in
 * turn to the chat, the messaging topics, the application's routes, the markets, the ads, the
 * quiz, the site's pages and the files. answerMain() makes a Call of the request, checks it step
 * by step and wraps the route's data in an envelope, while a thrown Refusal becomes an error
 * envelope. The created leagues, the scenario's name and the cached replies have a mutex apiece,
 * and answeringMutex_ lets one application or market reply be made at a time.
 */
#include "SampleBackend/SampleBackend.hpp"
#include "SampleBackend/SitePages.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include "SampleBackend/AdsRoutes.hpp"
#include "SampleBackend/ChatService.hpp"
#include "SampleBackend/Images.hpp"
#include "SampleBackend/QuizRoutes.hpp"
#include "SampleBackend/Replies.hpp"
#include "SampleBackend/Scenarios.hpp"
#include "SampleBackend/SourceFolder.hpp"
#include "SampleBackend/StaticData.hpp"

namespace drovo::sample {

namespace sample_backend_detail {

// No value means that the file could not be opened; an empty file gives an empty text, so callers
// can tell the two apart. Binary mode keeps the bytes as they are on disk.
std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string replaceBase(std::string text, const std::string& base) {
    const std::string marker = "{base}";
    // The search goes on after the text just put in, not at its start, so a base that itself held
    // the marker could not make the loop run for ever.
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at + base.size()))
        text.replace(at, marker.size(), base);
    return text;
}

// The value 0 to 15 of a hexadecimal digit in either case, or -1 for any other character, which
// percentDecoded tests before it uses the value.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes a query's text as forms encode it: "a%20b+c" becomes "a b c". A "%" without two
// hexadecimal digits after it stays as written, so "100%" and "%zz" come out unchanged instead of
// failing.
std::string percentDecoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            // Two digits make one byte, as "%2D" is 2 * 16 + 13 = 45, the "-". Letters beyond
            // ASCII come as several such bytes, which simply follow one another in the result.
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The fields of an upload's form as one JSON object: plain parts as texts, a
// file part as {"filename", "size"}, and a "payload" part (the request's JSON
// body) merged in; null when a payload is not a JSON object.
nlohmann::json formFields(const std::vector<test::RecordedRequest::FormPart>& form) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& part : form) {
        if (!part.filename.empty()) {
            out[part.name] = {{"filename", part.filename}, {"size", part.content.size()}};
        } else if (part.name == "payload") {
            // Parsing without exceptions gives a discarded value for a malformed text, and that is
            // no object either, so one test refuses both.
            auto payload = nlohmann::json::parse(part.content, nullptr, false);
            if (!payload.is_object()) return nullptr;
            // The payload's fields stand beside the form's own. Parts are taken in their order, so
            // where a name comes twice the later value replaces the earlier one.
            for (auto& [key, value] : payload.items()) out[key] = value;
        } else {
            out[part.name] = part.content;
        }
    }
    return out;
}

} // namespace sample_backend_detail

// Splits "a=1&b&c=x%3Dy" into a = "1", b = "" and c = "x=y". The split comes before the decoding,
// so an encoded "&" or "=" stays part of its value; of a repeated key the last value is kept.
std::map<std::string, std::string> parseQuery(const std::string& query) {
    using namespace sample_backend_detail;
    std::map<std::string, std::string> out;
    std::size_t start = 0;
    // With no "&" left, end is the query's size and the next start lies one beyond it, which ends
    // the loop. An empty query passes once, with an empty pair that is skipped.
    while (start <= query.size()) {
        auto end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        auto pair = query.substr(start, end - start);
        if (!pair.empty()) {
            auto eq = pair.find('=');
            out[percentDecoded(pair.substr(0, eq))] = eq == std::string::npos ? "" : percentDecoded(pair.substr(eq + 1));
        }
        start = end + 1;
    }
    return out;
}

namespace sample_backend_detail {

// Where the messaging service's topics are, below the back-end's address.
constexpr const char* messagingTopics = "messaging/v1/topics/";

std::int64_t nowMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Refusals use this with its default status too, so they travel as 200 and the client reads the
// outcome in the envelope. dump() throws on a text that is not valid UTF-8; answerMain() catches
// that for a route's data.
test::Route jsonRoute(const nlohmann::json& body, int status = 200) {
    return test::Route(status, {}, body.dump(), "application/json");
}

} // namespace sample_backend_detail

// The body's value comes before the query's. A value that is not a text is given as its JSON, 12
// as "12" and true as "true"; a null counts as absent here and lets the query answer.
std::string Call::text(const std::string& key) const {
    if (body.is_object() && body.contains(key)) {
        const auto& v = body.at(key);
        if (v.is_string()) return v.get<std::string>();
        if (!v.is_null()) return v.dump();
    }
    auto it = query.find(key);
    return it == query.end() ? std::string() : it->second;
}

// Accepts a JSON number or a text that is a whole number from end to end. A fraction in the body
// is cut towards zero, 3.9 to 3; a boolean, list, object or null in the body gives no number.
std::optional<std::int64_t> Call::number(const std::string& key) const {
    if (body.is_object() && body.contains(key)) {
        const auto& v = body.at(key);
        if (v.is_number_integer()) return v.get<std::int64_t>();
        if (v.is_number()) return static_cast<std::int64_t>(v.get<double>());
        if (!v.is_string()) return std::nullopt;
    }
    auto raw = text(key);
    if (raw.empty()) return std::nullopt;
    try {
        std::size_t used = 0;
        auto value = std::stoll(raw, &used);
        // stoll stops at the first character it cannot read, so "12a" gives 12 with 2 characters
        // used of 3 and is refused here. A text with no digits, or a number too large, throws and
        // ends in the catch below.
        if (used != raw.size()) return std::nullopt;
        return value;
    } catch (...) {
        return std::nullopt;
    }
}

// A null in the body does not count as given, while an empty text does, and so does a key of the
// query with no value. The required fields of a route are checked with this.
bool Call::has(const std::string& key) const {
    return (body.is_object() && body.contains(key) && !body.at(key).is_null()) || query.count(key) > 0;
}

// Without an update the "data" key is left out altogether, and the client goes on with what it
// holds for this state.
nlohmann::json envelope(nlohmann::json data, std::int64_t state, bool update) {
    nlohmann::json out{
        {"success", true}, {"update", update}, {"state", state}, {"token", ""}, {"error_msgs", nlohmann::json::array()}};
    if (update) out["data"] = std::move(data);
    return out;
}

nlohmann::json errorEnvelope(const std::string& id, const std::string& message) {
    return {{"success", false},
            {"update", false},
            {"state", 0},
            {"token", ""},
            {"error_msgs", nlohmann::json::array({{{"id", id}, {"descrizione", message}}})}};
}

std::int64_t SampleBackend::now() { return sample_backend_detail::nowMilliseconds(); }

// The moment the asking program takes as now, in milliseconds, from its header; the machine's own
// clock when the header is missing or not a positive whole number. Replies that depend on time use
// this, so that they agree with the program's clock.
std::int64_t clockOf(const test::RecordedRequest& request) {
    using namespace sample_backend_detail;
    const auto text = request.header("Drovo-Clock");
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // Reading must end exactly at the end of the text: "1700x" stops early and falls back to the
    // real time, as do zero, a negative number and one that overflows.
    if (text.empty() || error != std::errc() || at != end || value <= 0) return nowMilliseconds();
    return value;
}

std::int64_t Call::now() const { return clockOf(request); }

// A JSON file of the fixtures folder, read anew at each call. A missing file and one that does not
// parse both give null, so a route tests for one value.
nlohmann::json fixture(const Call& call, const std::string& name) {
    using namespace sample_backend_detail;
    auto text = readFile(call.backend.fixtures() / name);
    if (!text) return nullptr;
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    return parsed.is_discarded() ? nlohmann::json() : parsed;
}

// For routes of a league only: it reads call.league without a test, and answerMain() sets that for
// Access::league alone. A missing number and an unknown team end in the same refusal, so a route
// can use the result at once.
const FantasyTeam& teamNamed(const Call& call, const std::string& key) {
    const auto id = call.number(key);
    const FantasyTeam* team = id ? call.league->team(static_cast<int>(*id)) : nullptr;
    if (!team) throw Refusal{"SQ01", "Squadra non trovata in questa lega"};
    return *team;
}

const Competition& competitionNamed(const Call& call, const std::string& key) {
    const auto id = call.number(key);
    const Competition* competition = id ? call.league->competition(static_cast<int>(*id)) : nullptr;
    if (!competition) throw Refusal{"CO01", "Competizione non trovata in questa lega"};
    return *competition;
}

SampleBackend::SampleBackend() : SampleBackend(Options{}) {}

std::optional<accounts::Session> SampleBackend::openSession(const std::string& who) {
    const auto account = accounts::named(state_, who);
    if (!account.is_object()) return std::nullopt;
    return accounts::open(state_, account.value("key", 0));
}

// The members are made before the body runs, and state_ has to come before server_, whose port is
// read from it. The kick-off is cut to the minute by whole division: 1000059000 ms and 30 minutes
// on give 1001859000, then 16697 minutes, so 1001820000. The quiz's start is worked out likewise,
// in seconds.
SampleBackend::SampleBackend(Options options)
    : options_(std::move(options)),
      // The current matchday kicks off when the options say (half an hour on,
      // by default: line-ups can still be set, and its matches go live on the
      // program's clock), to the minute, so every reply of the run agrees on it.
      season_(scenarios::seasonFor(
          options_.scenario, options_.seed,
          (sample_backend_detail::nowMilliseconds() + std::int64_t{options_.kickOffIn} * 60 * 1000) / 60000 * 60000)),
      // Placed to the minute, as the season is.
      firstQuizStart_(options_.quizIn
                          ? (sample_backend_detail::nowMilliseconds() / 1000 + std::int64_t{*options_.quizIn} * 60) / 60 * 60
                          : std::int64_t{QuizService::startSecondOfDay}),
      state_(options_.stateFile),
      // The port of the last run on the same state, where it is free: a
      // program's data folder from then still knows the address.
      server_([this] {
          // A kept value that is no port number gives 0, with which the system picks a free port.
          const auto kept = state_.get(nlohmann::json::json_pointer("/port"), 0);
          return kept.is_number_integer() && kept > 0 && kept < 65536 ? kept.get<int>() : 0;
      }()) {
    // The port is known once the server is made. Without a state file there is no later run to
    // keep it for.
    if (options_.stateFile) state_.changeAside([&](nlohmann::json& doc) { doc["port"] = server_.port(); });
    addAccountRoutes(routes_);
    addLeagueRoutes(routes_);
    addLineupRoutes(routes_);
    addCompetitionRoutes(routes_);
    addCommunicationRoutes(routes_);
    addStatisticsRoutes(routes_);
    addMarketRoutes(marketRoutes_);
    accounts::seed(state_);
    // The secret is made once and kept in the state, since documentKey() derives the documents'
    // keys from it: with a new one at each start, the keys given out in an earlier run would no
    // longer match.
    documentSecret_ = state_.get(nlohmann::json::json_pointer("/documentSecret"), "").get<std::string>();
    if (documentSecret_.empty()) {
        documentSecret_ = accounts::randomHex(32);
        state_.changeAside([&](nlohmann::json& doc) { doc["documentSecret"] = documentSecret_; });
    }
    // This has to follow the making of the server, because the fixed replies are written with its
    // address in place of the marker.
    laySampleReplies(options_.fixtures);
    restoreCreatedLeagues();
    if (isScenario(options_.scenario)) {
        // The scenario's replies are laid after the default ones, which they are meant to replace
        // where both have the same path.
        if (std::filesystem::is_directory(options_.fixtures / options_.scenario))
            laySampleReplies(options_.fixtures / options_.scenario);
        scenario_ = options_.scenario;
        changeScenarioState(scenario_);
    }
    // What the tests read of the requests received, kept within bounds; and
    // no body larger than the largest upload (a chat file) is taken in.
    server_.limitRecording(4096, 16 * 1024);
    server_.limitRequestBodies(8 * 1024 * 1024);
    // Slow senders and one client's many connections cannot hold the workers
    // from the others, and the memory of large bodies goes back once idle.
    server_.guardClients({});
    server_.releaseMemoryWhenIdle();
    if (options_.stall) stalls_.arm(*options_.stall);
    // Set last, when the routes, the accounts, the restored leagues and the scenario are in place,
    // because answer() reads them all.
    server_.setFallback([this](const test::RecordedRequest& request) { return answer(request); });
}

// Stops the server first, while the members its workers use still exist.
SampleBackend::~SampleBackend() { stop(); }

void SampleBackend::stop() {
    // A stall under way would keep the server's workers from ending.
    stalls_.release();
    server_.stop();
}

std::filesystem::path SampleBackend::defaultFolder() { return sourceFolder() / "fixtures"; }

std::string SampleBackend::base() const { return "http://127.0.0.1:" + std::to_string(server_.port()); }

// Looks among the season's leagues first, then among the created ones. An empty token does not
// match a created league, so a request without the header finds none of them.
const League* SampleBackend::leagueByToken(const std::string& token) const {
    if (const League* league = season_.leagueByToken(token)) return league;
    std::lock_guard lock(createdMutex_);
    for (const auto& league : created_)
        if (!token.empty() && league.token == token) return &league;
    return nullptr;
}

std::vector<const League*> SampleBackend::createdLeagues() const {
    std::lock_guard lock(createdMutex_);
    std::vector<const League*> out;
    for (const auto& league : created_) out.push_back(&league);
    return out;
}

namespace sample_backend_detail {

// Builds the whole league from its identifier and the kept record alone, so a league restored at
// the next start has the same token and team as when it was created. League 101 gets "token-101"
// and team 1010, played and coached by the demo user.
League madeLeague(int id, const nlohmann::json& made) {
    League league;
    league.id = id;
    league.name = made.value("name", std::string());
    // The first two bytes of the name, or fewer if it is shorter; an empty name gives an empty
    // alias.
    league.alias = league.name.substr(0, 2);
    league.velandra = made.value("velandra", false);
    league.token = "token-" + std::to_string(id);
    league.userTeamId = id * 10;
    league.credits = made.value("credits", 500);
    FantasyTeam team;
    team.id = league.userTeamId;
    team.userId = Season::demoUserId;
    team.name = made.value("team", std::string());
    team.owner = SampleBackend::demoUsername;
    team.coaches.push_back({Season::demoUserId, SampleBackend::demoUsername, true});
    team.credits = league.credits;
    league.teams.push_back(team);
    return league;
}

} // namespace sample_backend_detail

void SampleBackend::restoreCreatedLeagues() {
    const auto made = state_.get(nlohmann::json::json_pointer("/createdLeagues"), nlohmann::json::array());
    if (!made.is_array()) return;
    std::lock_guard lock(createdMutex_);
    // An entry without a whole-number identifier is passed over, and the rest are restored in the
    // order they were created.
    for (const auto& entry : made)
        if (entry.is_object() && entry.contains("id") && entry["id"].is_number_integer())
            created_.push_back(sample_backend_detail::madeLeague(entry["id"].get<int>(), entry));
}

const League& SampleBackend::createLeague(const std::string& name, bool velandra, int credits, const std::string& teamName,
                                          bool open) {
    // Held until the league is in the list: the identifier comes from the list's size, so two
    // creations at once would otherwise take the same one.
    std::lock_guard lock(createdMutex_);
    // Created leagues count from 101 on, clear of the season's own ids.
    const int id = 101 + static_cast<int>(created_.size());
    const nlohmann::json made{{"id", id},           {"name", name},     {"velandra", velandra},
                              {"credits", credits}, {"team", teamName}, {"open", open}};
    // The state is written before the list, so a league is not offered to requests when keeping it
    // fails with an exception.
    state_.change([&](nlohmann::json& doc) { doc["createdLeagues"].push_back(made); });
    created_.push_back(sample_backend_detail::madeLeague(id, made));
    return created_.back();
}

// The first 32 hexadecimal digits of a digest over the secret and the league's identifier. The
// same league has the same key for as long as the state keeps its secret, and another league has
// another.
std::string SampleBackend::documentKey(int leagueId) const {
    return accounts::digestHex(documentSecret_ + ":documents:" + std::to_string(leagueId)).substr(0, 32);
}

// The demo user is in the leagues that are not open without having joined them; an open league, or
// any league in the "no-league" scenario, needs the mark that join() leaves. A league with no mark
// reads as false.
bool SampleBackend::isMember(const League& league) const {
    // In the "no-league" scenario the user has yet to enter one.
    return (!league.open && scenario() != "no-league") ||
           state_.get(nlohmann::json::json_pointer("/joined/" + std::to_string(league.id)), false) == true;
}

// An account with a seat is a member of that seat's league and of no other. One without a seat
// (league 0) is treated as the demo user is.
bool SampleBackend::isMember(const League& league, int account) const {
    const auto seat = accounts::seatOf(accounts::byKey(state_, account));
    return seat.league ? league.id == seat.league : isMember(league);
}

// The team the account plays in this league: its seat's when the seat is here, else the league's
// default user team. answerMain() compares the two to see whether the league must be copied for
// the request.
int SampleBackend::seatTeamOf(const League& league, int account) const {
    const auto seat = accounts::seatOf(accounts::byKey(state_, account));
    return seat.league == league.id ? seat.team : league.userTeamId;
}

// Accounts without a seat play as the demo user, so several accounts can share one user
// identifier; accountPlaying() has to choose among them.
int SampleBackend::userIdOf(int account) const {
    const auto seat = accounts::seatOf(accounts::byKey(state_, account));
    return seat.user ? seat.user : Season::demoUserId;
}

// Finds the account behind a user of the season, in an order that matters because accounts can
// share a user. The asking account comes first, so that users see their own name; then the demo
// account for the demo user; then the first account in the list that has the user's seat. Null
// means that nobody plays that user.
nlohmann::json SampleBackend::accountPlaying(int userId, int account) const {
    if (userIdOf(account) == userId)
        if (auto own = accounts::byKey(state_, account); own.is_object()) return own;
    if (userId == Season::demoUserId)
        if (auto demo = accounts::byKey(state_, accounts::demoKey); demo.is_object()) return demo;
    const auto all = state_.get(nlohmann::json::json_pointer("/accounts"), nlohmann::json::array());
    for (const auto& a : all)
        if (a.is_object() && a.value("key", 0) != 0 && userIdOf(a.value("key", 0)) == userId) return a;
    return nullptr;
}

// The given name stands in both when no account plays the user and when the account has no
// username.
std::string SampleBackend::usernamePlaying(int userId, int account, const std::string& otherwise) const {
    const auto a = accountPlaying(userId, account);
    const auto name = a.is_object() ? a.value("username", std::string()) : std::string();
    return name.empty() ? otherwise : name;
}

std::vector<SampleBackend::Administrator> SampleBackend::administrators(const League&) {
    // The demo user runs every league of the demo, and every league it creates.
    return {{Season::demoUserId, 0, demoUsername}};
}

// Rights go by the user the account plays, not by the account: one without a seat plays the demo
// user and so administers the league as well.
bool SampleBackend::isAdministrator(const League& league, int account) const {
    const int user = userIdOf(account);
    const auto all = administrators(league);
    return std::any_of(all.begin(), all.end(), [user](const Administrator& a) { return a.userId == user; });
}

bool SampleBackend::join(const League& league) {
    bool joinedNow = false;
    state_.change([&](nlohmann::json& doc) {
        auto& seat = doc["joined"][std::to_string(league.id)];
        // A league not joined before has a null here, which differs from true. The first call
        // therefore returns true and a repeated one false, and both leave the mark set; reading
        // and setting it in one change lets only one of two calls at once be the first.
        joinedNow = seat != true;
        seat = true;
    });
    return joinedNow;
}

// The paths of the application's routes alone; those of the markets are kept apart in
// marketRoutes_ and are not listed.
std::vector<std::string> SampleBackend::mainPaths() const {
    std::vector<std::string> out;
    for (const auto& [path, route] : routes_) out.push_back(path);
    return out;
}

// Serves a folder of fixed replies, whose "routes.json" maps each path to a file of the folder.
// False means that the manifest or one of its files could not be used.
bool SampleBackend::laySampleReplies(const std::filesystem::path& folder) {
    using namespace sample_backend_detail;
    auto manifest = readFile(folder / "routes.json");
    if (!manifest) return false;
    auto parsed = nlohmann::json::parse(*manifest, nullptr, false);
    if (!parsed.is_object()) return false;
    // All the files are read before the first route is laid, so a folder with one missing file
    // changes nothing on the server.
    std::map<std::string, std::string> replies;
    for (const auto& [path, file] : parsed.items()) {
        if (!file.is_string()) return false;
        auto body = readFile(folder / file.get<std::string>());
        if (!body) return false;
        replies[path] = replaceBase(*body, base());
    }
    for (auto& [path, body] : replies) {
        server_.route(path, test::Route(200, {}, std::move(body), "application/json"));
        // Paths from a scenario's folder are remembered, so that reset() can take them back; those
        // of the default folder are meant to stay.
        if (folder != options_.fixtures) scenarioPaths_.insert(path);
    }
    return true;
}

const std::vector<SampleBackend::Scenario>& SampleBackend::scenarios() {
    static const std::vector<Scenario> all{
        {"maintenance", "the service under maintenance"},
        {"forced-update", "an update that must be installed before going on"},
        {"no-league", "the demo user in no league yet"},
        {"quotation-markets", "the leagues let a player be on several rosters: markets by quotation are created"},
        {"shoot-out", "the cup's ties level after the match are settled on penalties"},
        {"postponed-match", "a match of the current matchday is postponed: its clubs may get the default grade"},
        {"new-feature", "the home shows the pages of the app's new features"},
        {"battle-royale", "each league runs a battle royale too: every team meets every other on each matchday"},
        {"closed-auction", "the smart auction has two auctions that ended a day ago, their details in its movements"},
        {"promises", "the smart auction and the sealed bids ask a release promise with each bid"},
        {"won-match", "the demo team won its matches of the last matchday: the home's card offers to share the win"},
        {"shirt-shop", "the shirt shop is switched on: the home's header offers to buy the team's shirt"},
        {"probable-promo", "the probable line-ups' promotion is switched on: a live match's detail opens with it, once"},
        {"no-lineups", "two teams of the current matchday set no line-up: their match's simulator has none to play"},
    };
    return all;
}

namespace {
// The scenarios the routes make of the season as it is (the others are
// folders of fixed replies, or change the season: "battle-royale").
bool generatedScenario(const std::string& name) {
    for (const char* made : {"no-league", "quotation-markets", scenarios::shootOut, scenarios::postponedMatch,
                             scenarios::newFeature, scenarios::closedAuction, scenarios::promises, scenarios::wonMatch,
                             scenarios::shirtShop, scenarios::probablePromo, scenarios::noLineups})
        if (name == made) return true;
    return false;
}
} // namespace

// Tells whether the name is listed, not whether the scenario can be entered while the back-end
// runs: applyScenario() decides that.
bool SampleBackend::isScenario(const std::string& name) {
    const auto& all = scenarios();
    return std::any_of(all.begin(), all.end(), [&](const Scenario& s) { return name == s.name; });
}

std::string SampleBackend::scenario() const {
    std::lock_guard lock(scenarioMutex_);
    return scenario_;
}

// Enters a scenario while the back-end runs, and returns false with the current one kept when it
// cannot. A listed scenario with neither a folder nor generated replies is refused:
// "battle-royale" changes the season, which is made in the constructor. Fixed replies of a
// scenario entered earlier stay until reset().
bool SampleBackend::applyScenario(const std::string& name) {
    if (!isScenario(name)) return false;
    // The scenarios of fixed replies have a folder of their own.
    const bool fixed = std::filesystem::is_directory(options_.fixtures / name);
    if (fixed && !laySampleReplies(options_.fixtures / name)) return false;
    if (!fixed && !generatedScenario(name)) return false;
    // The state is changed before the name, so a request that sees the new scenario finds its
    // line-ups and markets already in the state. The lock is taken after it and covers the name
    // alone.
    changeScenarioState(name);
    std::lock_guard lock(scenarioMutex_);
    scenario_ = name;
    return true;
}

// Two pairs of scenarios write into the kept state, one its line-ups and the other its markets;
// for the others this does nothing.
void SampleBackend::changeScenarioState(const std::string& name) {
    if (name == scenarios::wonMatch || name == scenarios::noLineups)
        state_.change([&](nlohmann::json& doc) { scenarios::changeLineups(name, season_, doc); });
    if (name != scenarios::closedAuction && name != scenarios::promises) return;
    // All the leagues' markets are changed within one change of the state. The book works on the
    // document it is given, so it must not outlive this function.
    state_.change([&](nlohmann::json& doc) {
        for (const auto& league : season_.leagues()) {
            MarketBook book(season_, league, doc, marketAnchor());
            scenarios::changeMarkets(name, book, marketAnchor());
        }
    });
}

// Takes back the paths laid by scenarios and returns to the scenario of the options. The default
// folder is laid again because a scenario may have put its own reply on one of the default paths.
// What a scenario wrote into the state is not undone.
bool SampleBackend::reset() {
    for (const auto& path : scenarioPaths_) server_.unroute(path);
    scenarioPaths_.clear();
    {
        // The inner block ends the lock before the files are read, so requests asking for the
        // scenario do not wait for the disk.
        std::lock_guard lock(scenarioMutex_);
        scenario_ = options_.scenario;
    }
    return laySampleReplies(options_.fixtures);
}

namespace {
// Gives the members of a JSON object without its braces and with no line break at the end, ready
// to be set among those of configurationJson().
std::string sampleSiblingAppsConfiguration(const std::string& base) {
    // The maker's other applications: their link schemes and their pages in
    // the application store, which the demo's own store folder stands for.
    const nlohmann::json settings{{"APP_STORE_PAGE_PREFIX", base + "/store/app/id"},
                                  {"APP_STORE_IDENTIFIER", "1100000001"},
                                  {"BRINDAVELLO_APP_STORE_IDENTIFIER", "1100000002"},
                                  {"TRAVIMONT_APP_STORE_IDENTIFIER", "1100000003"},
                                  {"RALVEDO_APP_STORE_IDENTIFIER", "1100000004"},
                                  {"DROVO_URL_SCHEME", "drovo"},
                                  {"BRINDAVELLO_URL_SCHEME", "brindavello"},
                                  {"TRAVIMONT_URL_SCHEME", "travimont"},
                                  // The merchandise web shop's host, whose trophy page the
                                  // home's end-of-competition card opens outside the program.
                                  {"MERCHANDISE_STORE_HOST", "negozio.drovo.example"},
                                  // The application store's host, of the store-app links and
                                  // of its web pages (the review's), and the audience
                                  // measurement's, whose opt-out page the settings open.
                                  {"APP_STORE_HOST", "apps.drovo.example"},
                                  {"APP_STORE_WEB_HOST", "apps.drovo.example"},
                                  {"AUDIENCE_MEASUREMENT_HOST", "misure.drovo.example"}};
    std::string out;
    // The comma goes before each entry but the first, so none trails after the last. dump() quotes
    // and escapes both the key and the value.
    for (const auto& [key, value] : settings.items())
        out += (out.empty() ? "  " : ",\n  ") + nlohmann::json(key).dump() + ": " + value.dump();
    return out;
}
} // namespace

// The object is put together as text from three pieces, so their ends have to fit: the sibling
// applications' piece needs the comma and line break added here, while the ads' and quiz's piece
// ends with its own line break before the closing brace.
std::string SampleBackend::configurationJson() const {
    return "{\n  \"API_KEY\": \"" + std::string(apiKey) + "\",\n  \"BASE_HOST\": \"" + base() + "/\",\n  \"CHECK_URL\": \"" +
           base() + "/check.json\",\n  \"MINI_CHECK_URL\": \"" + base() + "/mini.json\",\n  \"CHAT_URL\": \"" + base() +
           "/chat/\",\n  \"MESSAGING_URL\": \"" + base() + "/messaging/\",\n" + sampleSiblingAppsConfiguration(base()) + ",\n" +
           adsAndQuizConfiguration() + "}\n";
}

std::string SampleBackend::adsAndQuizConfiguration() const {
    // The overlay ads' tags and ad server, and the quiz service's addresses
    // and the key part its library signs with.
    const nlohmann::json settings{
        {"ADS_OVERLAY_FIRST_TAG", AdsService::firstTag(base())},
        {"ADS_OVERLAY_SECOND_TAG", AdsService::secondTag(base())},
        {"ADS_OVERLAY_AD_SERVER", AdsService::adServerDomain},
        {"ADS_OVERLAY_NETWORKS", std::string(AdsService::networkCode) + "," + AdsService::secondNetworkCode},
        {"VOSTRELIN_WEB_URL", base() + "/" + QuizService::webFolder},
        {"VOSTRELIN_API_URL", base() + "/" + QuizService::apiFolder},
        {"VOSTRELIN_CDN_URL", base() + "/" + QuizService::contentFolder},
        {"VOSTRELIN_SIGNING_KEY_PART", QuizService::keyPartInApp}};
    std::string out;
    for (const auto& [key, value] : settings.items())
        out += (out.empty() ? "  " : ",\n  ") + nlohmann::json(key).dump() + ": " + value.dump();
    return out + "\n";
}

// An empty list when nothing was recorded or the state holds something else there, so callers can
// go through the result without a test.
nlohmann::json SampleBackend::adHits() const {
    auto hits = state_.get(nlohmann::json::json_pointer("/ads/hits"), nlohmann::json::array());
    return hits.is_array() ? hits : nlohmann::json::array();
}

void SampleBackend::holdReplies(const std::string& prefix, double seconds) { stalls_.hold({"*", prefix}, seconds); }

void SampleBackend::releaseReplies() { stalls_.release(); }

int SampleBackend::heldRequests() const { return stalls_.held(); }

// Finds who answers a path, or gives no value when nobody knows it. The order counts: the chat,
// the messaging topics, the application's routes and the markets keep the paths that are theirs,
// while the ads, the quiz and the site's pages pass on what they do not know.
std::optional<test::Route> SampleBackend::answer(const test::RecordedRequest& request) {
    std::string path = request.path;
    if (!path.empty() && path.front() == '/') path.erase(0, 1);
    // Its answer is made (and a write carried out) within its turn.
    const auto turn = stalls_.enter(request.method, path);
    if (isChatPath(path)) return answerChat(*this, path, request);
    if (path.rfind(sample_backend_detail::messagingTopics, 0) == 0) return answerMessaging(path, request);
    // A reply reads the state in many steps (a list, team by team): answered
    // one at a time, a read never sees half of a write, even when a server let
    // go answers what waited for it on every worker at once.
    if (auto it = routes_.find(path); it != routes_.end()) {
        std::lock_guard answering(answeringMutex_);
        return answerMain(path, it->second, request);
    }
    // The markets host: "host_microservices" followed by "market/".
    const std::string markets = "ms/market/";
    if (path.rfind(markets, 0) == 0) {
        std::lock_guard answering(answeringMutex_);
        // The markets' routes are named without the host's part:
        // "ms/market/v1/admin/action/free/A/70" is looked up as "v1/admin/action/free/A/70".
        return answerMarkets(*this, marketRoutes_, path.substr(markets.size()), request);
    }
    if (auto ads = answerAds(*this, request, path)) return ads;
    if (auto quiz = answerQuiz(*this, request, path)) return quiz;
    if (auto site = answerSitePage(*this, request, path)) return site;
    // Files are only read.
    auto file = answerDocumentFile(*this, path, request);
    if (!file) file = answerStatic(path, request);
    // The method is tested once a file is found, so a path nobody knows stays unknown whatever the
    // method.
    if (file && request.method != "GET" && request.method != "HEAD") {
        test::Route refused(405, {{"Allow", "GET, HEAD"}}, "Metodo non ammesso", "text/plain; charset=utf-8");
        return refused;
    }
    return file;
}

// The checks run from the request towards the route: a readable body, the application's key, the
// session, the league and seat, the method, then the required fields. The first that fails decides
// the reply, so a route can rely on all of them, and a refused request has not reached its code.
std::optional<test::Route> SampleBackend::answerMain(const std::string& path, const MainRoute& route,
                                                     const test::RecordedRequest& request) {
    using namespace sample_backend_detail;
    Call call{request, *this, parseQuery(request.query), nullptr, nullptr, false, 0, {}, nullptr};
    // The fields of a form are gathered into an object, so that Call::text, number and has read an
    // upload as they read a JSON body.
    if (!request.form.empty()) {
        // An upload: its form's fields.
        call.body = formFields(request.form);
        if (!call.body.is_object()) return jsonRoute(errorEnvelope("RQ01", "Richiesta non valida"));
    } else if (!request.body.empty()) {
        call.body = nlohmann::json::parse(request.body, nullptr, false);
        // A body has to be an object or a list; a bare text or number is valid JSON but is
        // refused. With no body at all call.body stays null, and the fields are then looked for in
        // the query.
        if (call.body.is_discarded() || !(call.body.is_object() || call.body.is_array()))
            return jsonRoute(errorEnvelope("RQ01", "Richiesta non valida"));
    }
    if (request.header("app_key") != apiKey) return jsonRoute(errorEnvelope("AK01", "Applicazione non autorizzata"));
    call.account = accounts::accountOfUserToken(state_, request.header("user_token"));
    // Account 0 stands for no account: an unknown or missing token is not an error yet, since an
    // open route also answers users who are not signed in.
    call.signedIn = call.account != 0;
    if (route.access != Access::open && !call.signedIn)
        return jsonRoute(errorEnvelope("AU01", "Sessione scaduta: accedi di nuovo"));
    if (route.access == Access::league) {
        call.league = leagueByToken(request.header("lega_token"));
        // A league that does not exist and one the account is not in get the same reply, so it
        // does not tell that the league exists.
        if (!call.league || !isMember(*call.league, call.account)) return jsonRoute(errorEnvelope("LA22", "Lega non trovata"));
        if (const int team = seatTeamOf(*call.league, call.account); team != call.league->userTeamId) {
            // The league is shared by all requests, so an account that plays another team gets a
            // copy with its own userTeamId. call.seated owns the copy for as long as the call
            // lasts; call.league only points to it.
            auto seated = std::make_shared<League>(*call.league);
            seated->userTeamId = team;
            call.seated = seated;
            call.league = seated.get();
        }
        // An account waiting for its confirmation has no seat in any league.
        if (accounts::byKey(state_, call.account).value("confermato", false) != true)
            return jsonRoute(errorEnvelope("LA22", "Lega non trovata"));
    }
    // A read is asked with GET (or POST, with a body); a change with POST, PUT,
    // PATCH or DELETE, never GET: a read never changes anything, whatever it carries.
    const auto& method = request.method;
    // POST passes for both kinds of route, because reads may carry a body; route.writes, not the
    // method, tells whether something changes.
    const bool allowed = route.writes ? method == "POST" || method == "PUT" || method == "PATCH" || method == "DELETE"
                                      : method == "GET" || method == "POST";
    if (!allowed) {
        auto refused = jsonRoute(errorEnvelope("RQ04", "Metodo non ammesso"), 405);
        refused.headers.emplace_back("Allow", route.writes ? "POST, PUT, PATCH, DELETE" : "GET, POST");
        return refused;
    }
    for (const auto& field : route.required)
        if (!call.has(field)) return jsonRoute(errorEnvelope("RQ02", "Dato mancante: " + field));
    try {
        // The route answers before the state is read below, so the reply to a write carries the
        // state as it is after the change.
        auto data = route.answer(call);
        // A bare route's data is the whole reply, with no envelope and so no state for the client
        // to keep.
        if (route.bare) return jsonRoute(data);
        // One state for every reply of a league between two changes: the same
        // address asked for another league is another reply.
        const std::int64_t state = replyState(call.league);
        // Reads the client holds in this same state need not travel again.
        const bool current = !route.writes && request.header("state") == std::to_string(state);
        // A client that sends the state "7" while the league's is 7 gets "update" false and no
        // data. The reply to a write carries its data whatever state the client sent.
        return jsonRoute(envelope(std::move(data), state, !current));
    } catch (const Refusal& refusal) {
        // An expected refusal, thrown by a route or by helpers such as teamNamed(): it goes out
        // with status 200 and the refusal's own identifier and message.
        return jsonRoute(errorEnvelope(refusal.id, refusal.message));
    } catch (const std::exception& error) {
        // A request the route did not foresee (a value of another type): refused, and logged for whoever runs it.
        std::fprintf(stderr, "drovo-sample-backend: %s: %s\n", path.c_str(), error.what());
        return jsonRoute(errorEnvelope("SV01", "Richiesta non valida"), 400);
    }
}

// An empty picture takes back the one uploaded for the path; any other replaces it. The mutex
// belongs to the images that answerStatic() passes on when it looks for a picture.
void SampleBackend::keepUploadedPicture(const std::string& path, std::string png) {
    std::lock_guard lock(images_.mutex);
    if (png.empty()) images_.uploaded.erase(path);
    else images_.uploaded[path] = std::move(png);
}

// The messaging service's topic subscriptions: POST subscribes an
// installation to the topic of the address, DELETE unsubscribes it; the
// state keeps each installation's topics under "messaging".
test::Route SampleBackend::answerMessaging(const std::string& path, const test::RecordedRequest& request) {
    using namespace sample_backend_detail;
    // The topic is decoded before it is checked: "team%2D70" is kept as "team-70", and a "+"
    // becomes a space and is then refused.
    const auto topic = percentDecoded(path.substr(std::string(messagingTopics).size()));
    // A topic name as push services take them: letters, digits and "-_.~%", at most 900.
    const bool topicReads =
        !topic.empty() && topic.size() <= 900 &&
        topic.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~%") == std::string::npos;
    const auto body = nlohmann::json::parse(request.body, nullptr, false);
    const auto installation = body.is_object() ? body.value("installation", std::string()) : std::string();
    // At most 64 hexadecimal digits and dashes. The text becomes a key of the state, so the check
    // bounds how long such a key can be.
    const bool installationReads = !installation.empty() && installation.size() <= 64 &&
                                   installation.find_first_not_of("ABCDEFabcdef0123456789-") == std::string::npos;
    if (!topicReads || !installationReads)
        return jsonRoute({{"error", {{"message", "Argomento o installazione non validi"}}}}, 400);
    if (request.method != "POST" && request.method != "DELETE") {
        test::Route refused(405, {{"Allow", "POST, DELETE"}}, "Metodo non ammesso", "text/plain; charset=utf-8");
        return refused;
    }
    const bool subscribe = request.method == "POST";
    // Both requests can be repeated: subscribing again adds no second entry, and unsubscribing
    // from a topic that is not there removes nothing. The reply is the same in either case.
    state_.change([&](nlohmann::json& doc) {
        auto& topics = doc["messaging"][installation];
        if (!topics.is_array()) topics = nlohmann::json::array();
        const auto at = std::find(topics.begin(), topics.end(), nlohmann::json(topic));
        if (subscribe && at == topics.end()) topics.push_back(topic);
        if (!subscribe && at != topics.end()) topics.erase(at);
    });
    return jsonRoute({{"topic", topic}, {"subscribed", subscribe}});
}

// Pictures come first, then the pages and replies made here, and the live files last. The
// scenario's reply is tried before the fixed one because both can know "check.json" and
// "mini.json", and the scenario's has to win.
std::optional<test::Route> SampleBackend::answerStatic(const std::string& path, const test::RecordedRequest& request) {
    if (auto png = imageFor(season_, state_, path, images_)) return test::Route(200, {}, std::move(*png), "image/png");
    // The page a tap on the league's sponsor opens.
    if (path == "sponsor/acme.html")
        return test::Route(200, {},
                           "<!DOCTYPE html><html lang=\"it\"><head><meta charset=\"utf-8\"><title>Acme</title></head>"
                           "<body><h1>Acme</h1><p>Acme è lo sponsor della lega.</p><img src=\"/img/sponsor/acme.png\" "
                           "alt=\"Acme\"></body></html>",
                           "text/html; charset=utf-8");
    if (auto body = scenarios::newFeatureAnimation(path)) return test::Route(200, {}, std::move(*body), "application/json");
    if (auto body = scenarioStaticReply(path)) return test::Route(200, {}, std::move(*body), "application/json");
    if (auto body = fixedReply(path)) return test::Route(200, {}, std::move(*body), "application/json");
    // The live files move with the asking program's clock: made anew each time.
    if (auto body = clockedStaticReply(season_, path, clockOf(request))) {
        const auto currentLive =
            "live/" + std::to_string(Season::seasonId) + "/live_" + std::to_string(Season::currentDay) + ".json";
        // Only the current matchday's file is altered, in the copy made for this request; the live
        // files of other days are the same in this scenario as in any other.
        if (scenario() == scenarios::postponedMatch && path == currentLive) {
            auto live = nlohmann::json::parse(*body);
            scenarios::markPostponed(season_, Season::currentDay, live);
            body = live.dump();
        }
        return test::Route(200, {}, std::move(*body), "application/json");
    }
    return std::nullopt;
}

// What the current scenario puts in place of a fixed reply; no value lets answerStatic() go on to
// the default. A scenario that adds no configuration entries leaves both check files as they are.
std::optional<std::string> SampleBackend::scenarioStaticReply(const std::string& path) const {
    const auto name = scenario();
    if (name == scenarios::newFeature && path == scenarios::newFeaturePath) return scenarios::newFeaturePages(base()).dump();
    const auto entries = scenarios::checkConfiguration(name, base());
    if (entries.empty()) return std::nullopt;
    if (path == "mini.json") {
        // A check of its own: a program that read the default one reads this one anew.
        auto stamps = nlohmann::json::parse(fixedStaticReply(season_, base(), path).value_or("[]"));
        // The third stamp takes the scenario's name, "check-shirt-shop" for one, so it differs
        // between scenarios as well as from the default. A shorter list is left alone.
        if (stamps.size() > 2) stamps[2] = "check-" + name;
        return stamps.dump();
    }
    if (path != "check.json") return std::nullopt;
    // The default check with the scenario's entries.
    auto check = nlohmann::json::parse(fixedStaticReply(season_, base(), path).value_or("{}"));
    // The scenario's entries are added after the default ones, none of which is removed.
    for (const auto& entry : entries) check["configuration"].push_back(entry);
    return check.dump();
}

// Keeps each fixed reply from its first request on, so the path must be one whose reply does not
// change during the run. Unknown paths are not kept, so asking for many of them does not fill the
// memory.
std::optional<std::string> SampleBackend::fixedReply(const std::string& path) {
    {
        std::lock_guard lock(onceMutex_);
        if (auto it = fixedReplies_.find(path); it != fixedReplies_.end()) return it->second;
    }
    // Made outside the lock: two first requests at once make it twice, alike.
    auto body = fixedStaticReply(season_, base(), path);
    if (!body) return std::nullopt;
    std::lock_guard lock(onceMutex_);
    // emplace leaves an entry that is already there, so when two requests made the same reply,
    // both return the one stored first. The text is copied out while the lock is held.
    return fixedReplies_.emplace(path, std::move(*body)).first->second;
}

const nlohmann::json& SampleBackend::playersList() const {
    // The list is made at the first call and once for all threads; others that arrive meanwhile
    // wait for it. After that it is not changed, so the reference can be read without a lock for
    // as long as the back-end exists.
    std::call_once(playersListOnce_, [this] {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& p : season_.players()) out.push_back(playerJson(season_, p));
        playersList_ = std::move(out);
    });
    return playersList_;
}

} // namespace drovo::sample
