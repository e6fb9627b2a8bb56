#pragma once
// The sample back-end: one league season (Season) served on the loopback
// server for both of the application's hosts. The main API's paths answer
// from the season and from what the demo's users changed (State); static
// data, images and the live files are served beside them. The check's reply
// points every configured address back at this server.
//
// Scenarios (scenarios(): folders of fixed replies under the fixtures folder,
// "maintenance" and "forced-update", laid over the generated replies, and
// the ones the routes make, Scenarios.hpp) are picked by Options::scenario or
// applyScenario ("battle-royale", which changes the season, by the options
// only); tests may
// script routes of their own, which come first too. Every route but the
// login's and the registration's needs a session a login opened.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SampleBackend/Accounts.hpp"
#include "SampleBackend/Images.hpp"
#include "SampleBackend/Markets.hpp"
#include "SampleBackend/Season.hpp"
#include "SampleBackend/SiteForms.hpp"
#include "SampleBackend/Stall.hpp"
#include "SampleBackend/State.hpp"
#include "SampleBackend/Throttle.hpp"
#include "support/LoopbackServer.hpp"

namespace drovo::sample {

class SampleBackend;

// A request as a route sees it: the query and the JSON body read, and the
// session and league its tokens stand for.
struct Call {
    const test::RecordedRequest& request;
    SampleBackend& backend;
    std::map<std::string, std::string> query;
    nlohmann::json body;
    // The league of a valid "lega_token" (routes that need one never see nullptr).
    const League* league = nullptr;
    bool signedIn = false;
    // The account of the request's session (0: none).
    int account = 0;
    // The tokens of a session the route opened (a login): the reply hands them over.
    accounts::Session opened;
    // The league as the account plays it (its own seat's team as the user's),
    // when that is not the demo user's: `league` points here.
    std::shared_ptr<const League> seated;

    // A value from the body, else the query, as text ("" when absent).
    std::string text(const std::string& key) const;
    // A number from the body or the query; none when absent or not a number.
    std::optional<std::int64_t> number(const std::string& key) const;
    bool has(const std::string& key) const;
    // The program's clock at this request (see clockOf).
    std::int64_t now() const;
};

// Epoch milliseconds on the clock of the program that sent the request: its
// "Drovo-Clock" header (a program on the virtual clock sends it), else wall
// time. Time-driven state is worked out from it at each request, so the
// program's `wait` moves auctions, rounds and delayed answers.
std::int64_t clockOf(const test::RecordedRequest& request);

// A refusal the route turns into the envelope's error reply.
struct Refusal {
    std::string id;
    std::string message;
};

// What an administrator's operation answers any other account, on every host and on the site.
inline constexpr const char* adminRefusalId = "AD01";
inline constexpr const char* adminRefusalText = "Operazione riservata agli amministratori della lega";

enum class Access { open, user, league };

struct MainRoute {
    MainRoute() = default;
    MainRoute(Access access, std::function<nlohmann::json(Call&)> answer, bool writes = false,
              std::vector<std::string> required = {})
        : access(access), answer(std::move(answer)), writes(writes), required(std::move(required)) {}

    Access access = Access::league;
    // The payload; a Refusal thrown ends in the error envelope, nothing changed.
    std::function<nlohmann::json(Call&)> answer;
    // True for routes that change the state: their replies always say updated.
    bool writes = false;
    // The fields a write needs; a missing one is refused before anything runs.
    std::vector<std::string> required;
    // Answered as it is, outside the envelope (the push service's reply).
    bool bare = false;
};

class SampleBackend {
public:
    // The demo user the login accepts (until a password change).
    static constexpr const char* demoUsername = "demo";
    static constexpr const char* demoPassword = "demo1234";
    // The plain member: coach of another team of Lega Demo, not its administrator.
    static constexpr const char* memberUsername = "membro";
    static constexpr const char* memberPassword = "membro1234";
    static constexpr const char* apiKey = "sample-backend-key";

    struct Options {
        // Where the users' changes last; none keeps them in memory.
        std::optional<std::filesystem::path> stateFile;
        std::filesystem::path fixtures = defaultFolder();
        std::uint32_t seed = 2024;
        // Minutes from the back-end's start to the current matchday's first
        // kick-off; negative when its matches are already under way.
        int kickOffIn = 30;
        // The scenario served from the start: one of scenarios() by its name
        // ("" the default season; an unknown name serves the default season).
        // The tours and the look check's walks pick one here to reach the
        // screens the default season never gets to.
        std::string scenario = {};
        // The back-end's own clock (epoch milliseconds), by which failed tries
        // are slowed and mailed codes expire; none: wall time. A test gives its
        // virtual time here.
        std::function<std::int64_t()> clock = {};
        // Minutes from the back-end's start to the first quiz, after which one
        // follows every day at that time; none: every day at 19:30 UTC, as the
        // demo's evening quiz. The tours and the look check's walks place it
        // far from what they reach, so the time of day they run at never shows it.
        std::optional<int> quizIn = std::nullopt;
        // A stall armed from the start (see Stall.hpp): a person tries what
        // the program shows when the server stops answering in the middle of
        // an action (drovo-sample-backend --stall).
        std::optional<Stall> stall = std::nullopt;
    };

    // A scenario the back-end can serve, with what it shows.
    struct Scenario {
        const char* name;
        const char* shows;
    };
    static const std::vector<Scenario>& scenarios();
    static bool isScenario(const std::string& name);
    // The scenario served now ("" the default season).
    std::string scenario() const;

    // A new session of the account whose username or e-mail is `who`, as a
    // login opens it (the login's reply carries its tokens); none for an
    // unknown account. For tests that start from a stored login.
    std::optional<accounts::Session> openSession(const std::string& who);

    SampleBackend();
    explicit SampleBackend(Options options);
    ~SampleBackend();

    // The scenarios and the fixed lists beside the program's sources.
    static std::filesystem::path defaultFolder();

    // "http://127.0.0.1:<port>"
    std::string base() const;
    test::LoopbackServer& server() { return server_; }
    const test::LoopbackServer& server() const { return server_; }
    const Season& season() const { return season_; }
    const std::filesystem::path& fixtures() const { return options_.fixtures; }
    // Epoch milliseconds now.
    static std::int64_t now();
    // Epoch milliseconds on the back-end's own clock (Options::clock), never
    // on the asking program's: what slows guesses cannot be moved by a request.
    std::int64_t ownClock() const { return options_.clock ? options_.clock() : now(); }
    // The start of the first quiz of the schedule (seconds since 1970; one a day from it).
    std::int64_t firstQuizStart() const { return firstQuizStart_; }
    // The failed tries of passwords and codes, per account and per client address.
    Throttle& accountTries() { return accountTries_; }
    Throttle& clientTries() { return clientTries_; }
    State& state() { return state_; }
    const State& state() const { return state_; }
    // Serves the PNG at `path` (under "img/") in place of the drawn picture,
    // while the back-end runs; an empty one gives the drawn picture back.
    void keepUploadedPicture(const std::string& path, std::string png);
    // The season's players as the players list gives them: they never change
    // while the back-end runs, so they are made once, at the first ask.
    const nlohmann::json& playersList() const;

    // Serves a scenario of fixed replies (a folder of the fixtures), or one the
    // routes make ("no-league", "quotation-markets", "shoot-out",
    // "postponed-match", "new-feature", "closed-auction", "promises",
    // "won-match", "shirt-shop", "probable-promo", "no-lineups") from now on;
    // false (with nothing changed) for another name, or when the
    // folder has no routes.json or a reply file is missing. The scenarios that
    // change the season are picked only by the options.
    bool applyScenario(const std::string& name);
    // Back to the generated replies.
    bool reset();

    // The application's configuration file for this server: the application
    // key, the addresses of the check and of the update stamps, and the chat
    // service's address.
    std::string configurationJson() const;
    // Every impression and tracking hit of the overlay ad the back-end
    // received (the latest ones): "event", "document" of an impression,
    // "ad" of an event, "at" on the program's clock.
    nlohmann::json adHits() const;

    // Whether the demo user is in the league: always, but for an open league
    // (or, in the "no-league" scenario, any league) not joined yet.
    bool isMember(const League& league) const;
    // The same for the account of the key: an account with a seat of its own
    // (accounts::Seat) is in that seat's league only.
    bool isMember(const League& league, int account) const;
    // The team the account plays in the league, and who it is there.
    int seatTeamOf(const League& league, int account) const;
    int userIdOf(int account) const;
    // The account a user is as of now, in a call of `account`: that account
    // when it plays the user, else the one first made for the user (the demo
    // account for the demo user); null for a user no account plays. Lists that
    // name a coach name the account's username and e-mail as they are now.
    nlohmann::json accountPlaying(int userId, int account) const;
    // Its username, or `otherwise` for a user no account plays.
    std::string usernamePlaying(int userId, int account, const std::string& otherwise) const;
    // A league's administrator: its user, its kind (0 the main one, 1 another) and name.
    struct Administrator {
        int userId = 0;
        int tipo = 0;
        std::string name;
    };
    // The league's administrators, the main one first: what its profile's
    // "admins" lists, and whom requireAdmin lets through.
    static std::vector<Administrator> administrators(const League& league);
    // Whether the account plays the league as one of its administrators.
    bool isAdministrator(const League& league, int account) const;
    // Takes the open league's seat for the demo user; false when already taken.
    bool join(const League& league);

    // The key a league's document links carry: only the league's members are
    // given it, and it opens no other league's documents.
    std::string documentKey(int leagueId) const;

    // A league of the season or one the demo user created, by its token.
    const League* leagueByToken(const std::string& token) const;
    // The leagues the demo user created, oldest first. Each lives as long as
    // the back-end (and comes back from the state file).
    std::vector<const League*> createdLeagues() const;
    // Makes a league of the name with the creator's team as its only one, in
    // its set-up (no competitions yet); kept in the state.
    const League& createLeague(const std::string& name, bool velandra, int credits, const std::string& teamName, bool open);

    // The main API's paths this back-end answers, without the leading "/".
    std::vector<std::string> mainPaths() const;
    // The markets host's routes ("GET v1/currents/*", ...).
    std::vector<std::string> marketPaths() const { return marketPatterns(marketRoutes_); }
    // The moment the demo's markets are dated around: an hour before the current matchday's kick-off.
    std::int64_t marketAnchor() const { return season_.dayStart(Season::currentDay) - 3600 * 1000; }
    // The "state" of the main API's replies about a league (0: none) now: one
    // value between two changes, another for another league.
    std::int64_t replyState(const League* league) const { return 1000 * (1 + state_.revision()) + (league ? league->id : 0); }

    void stop();

    // Holds every request whose path (without the leading "/") starts with
    // `prefix` until `releaseReplies`, or until `seconds` pass: the program
    // shows what it shows while a reply is under way (its loader) for as long
    // as a tour looks. Answers how many requests are held when asked.
    void holdReplies(const std::string& prefix, double seconds = 60);
    void releaseReplies();
    int heldRequests() const;
    // Arms a stall that begins at the first request of its route: held past
    // the program's time-out, a write is carried out after the program gave
    // up on it (Stall.hpp).
    void armStall(const Stall& stall) { stalls_.arm(stall); }
    bool stallArmed() const { return stalls_.armed(); }

    // What the site pages' forms sent.
    SiteForms& siteForms() { return siteForms_; }
    const SiteForms& siteForms() const { return siteForms_; }

private:
    std::optional<test::Route> answer(const test::RecordedRequest& request);
    std::optional<test::Route> answerMain(const std::string& path, const MainRoute& route, const test::RecordedRequest& request);
    std::optional<test::Route> answerStatic(const std::string& path, const test::RecordedRequest& request);
    test::Route answerMessaging(const std::string& path, const test::RecordedRequest& request);
    bool laySampleReplies(const std::filesystem::path& folder);
    std::string adsAndQuizConfiguration() const;
    // The markets' changes of "closed-auction" and "promises", the line-ups'
    // of "won-match" and "no-lineups" (none for another scenario).
    void changeScenarioState(const std::string& name);

    Options options_;
    // Const: the replies kept from their first request rely on it never changing.
    const Season season_;
    const std::int64_t firstQuizStart_;
    // The pictures under "img/", drawn once each.
    ImageCache images_;
    State state_;
    std::map<std::string, MainRoute> routes_;
    MarketRoutes marketRoutes_;
    std::set<std::string> scenarioPaths_;
    Stalls stalls_;
    // The main API's and the markets' replies, one at a time.
    std::mutex answeringMutex_;
    mutable std::mutex scenarioMutex_;
    std::string scenario_;
    // The secret the document keys are made from, kept in the state.
    std::string documentSecret_;
    // The static files that follow from the season and the address alone,
    // kept from their first request on (the season never changes once made).
    std::optional<std::string> fixedReply(const std::string& path);
    // A static file the scenario served changes (the check of "new-feature",
    // "shirt-shop" and "probable-promo"); none for the others.
    std::optional<std::string> scenarioStaticReply(const std::string& path) const;
    std::mutex onceMutex_;
    std::map<std::string, std::string> fixedReplies_;
    mutable std::once_flag playersListOnce_;
    mutable nlohmann::json playersList_;
    void restoreCreatedLeagues();
    mutable std::mutex createdMutex_;
    // A deque: the leagues stay where they are while others are added.
    std::deque<League> created_;
    SiteForms siteForms_;
    // A few wrong tries are free; an account's then wait, and a client's
    // (which may try many accounts) after a few more.
    Throttle accountTries_{{5, 1000, 60 * 1000, 15 * 60 * 1000, 10000}};
    Throttle clientTries_{{20, 1000, 60 * 1000, 15 * 60 * 1000, 10000}};
    test::LoopbackServer server_;
};

// A query text's values, percent-decoded ("+" a space).
std::map<std::string, std::string> parseQuery(const std::string& query);

// The user's profile reply (login, profile and its changes).
nlohmann::json userProfileJson(const Call& call);
// A fixture of the fixtures folder, parsed; null when missing or broken.
nlohmann::json fixture(const Call& call, const std::string& name);
// The league's team of an identifier the request names; a refusal for a team of another league.
const FantasyTeam& teamNamed(const Call& call, const std::string& key);
// The league's competition of an identifier the request names, else a refusal.
const Competition& competitionNamed(const Call& call, const std::string& key);
// The league's profile ("lega"): its competitions with their standings as calculated.
nlohmann::json leagueProfileJson(const Call& call);
// The competition as the administrator has calculated it so far (see calculatedCompetition).
Competition calculatedCompetition(const Call& call, const Competition& competition);
// Refuses ("AD01") a call of an account that is not an administrator of the
// call's league: the first thing an administrator's route does.
void requireAdmin(const Call& call);
// Makes each route of the paths an administrator's: requireAdmin runs before
// its answer, so another account's call changes nothing. Each path is one of
// the table's.
void guardAdministratorRoutes(std::map<std::string, MainRoute>& routes, std::initializer_list<const char*> paths);

// The envelope's pieces the routes share.
nlohmann::json envelope(nlohmann::json data, std::int64_t state, bool update = true);
nlohmann::json errorEnvelope(const std::string& id, const std::string& message);

// The route tables of each feature, added to the back-end's table.
void addAccountRoutes(std::map<std::string, MainRoute>& routes);
void addLeagueRoutes(std::map<std::string, MainRoute>& routes);
void addLineupRoutes(std::map<std::string, MainRoute>& routes);
void addCompetitionRoutes(std::map<std::string, MainRoute>& routes);
void addCommunicationRoutes(std::map<std::string, MainRoute>& routes);
// A league document's file, "docs/<league>/<file>"; none for another path or file.
// Only with the league's document key ("k") or the session of one of its members.
std::optional<test::Route> answerDocumentFile(SampleBackend& backend, const std::string& path,
                                              const test::RecordedRequest& request);
void addStatisticsRoutes(std::map<std::string, MainRoute>& routes);

} // namespace drovo::sample
