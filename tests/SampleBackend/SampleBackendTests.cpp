// The sample back-end over the wire: it routes every main-API path the
// application's sources declare, refuses bad requests without changing
// anything, keeps what users change (across a restart on the same state
// file), tells one consistent season and draws real pictures.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "Core/Helper/ApplicationKeys.hpp"
#include "Core/Network/Services/Content/SectionsSponsorService.hpp"
#include "Core/Network/Services/Content/SponsorService.hpp"
#include "Core/Network/Services/League/LeagueTeamsService.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Meta.hpp"
#include "Core/Scenes/Settings/SettingCreator.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorObjectValues.hpp"
#include "Core/Scenes/Shared/Shop/ShopService.hpp"
#include "MarketsTestSupport.hpp"
#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "SampleBackend/SampleBackend.hpp"
#include "support/BuildPaths.hpp"
#include "support/TempDir.hpp"

namespace drovo::test {
namespace {

using nlohmann::json;
using sample::SampleBackend;

struct Reply {
    int status = 0;
    std::string body;
    json parsed;
};

class SampleBackendTest : public ::testing::Test {
protected:
    // Stands for a session of the demo user, opened by send() for its request.
    static constexpr const char* demoSession = "<demo session>";
    // The demo user's headers for a league ("" for none).
    static httplib::Headers headers(const std::string& league = "token-7", const std::string& user = demoSession,
                                    const std::string& key = SampleBackend::apiKey) {
        httplib::Headers out;
        if (!key.empty()) out.emplace("app_key", key);
        if (!user.empty()) out.emplace("user_token", user);
        if (!league.empty()) out.emplace("lega_token", league);
        return out;
    }
    static Reply send(SampleBackend& backend, const std::string& method, const std::string& target, const json& body = nullptr,
                      httplib::Headers with = headers()) {
        if (auto it = with.find("user_token"); it != with.end() && it->second == demoSession)
            it->second = backend.openSession(SampleBackend::demoUsername)->userToken;
        httplib::Client client("127.0.0.1", backend.server().port());
        httplib::Result result =
            method == "GET"    ? client.Get(target, with)
            : method == "POST" ? client.Post(target, with, body.is_null() ? "" : body.dump(), "application/json")
            : method == "PUT"  ? client.Put(target, with, body.is_null() ? "" : body.dump(), "application/json")
                               : client.Delete(target, with, body.is_null() ? "" : body.dump(), "application/json");
        Reply reply;
        if (!result) return reply;
        reply.status = result->status;
        reply.body = result->body;
        reply.parsed = json::parse(result->body, nullptr, false);
        return reply;
    }
    // The payload of a successful envelope; a failure shows the reply.
    static json data(const Reply& reply) {
        EXPECT_EQ(reply.status, 200);
        EXPECT_TRUE(reply.parsed.is_object() && reply.parsed.value("success", false)) << reply.body;
        return reply.parsed.is_object() ? reply.parsed.value("data", json()) : json();
    }
    static json lineupBody(const json& players, const std::vector<std::string>& starters, const std::vector<std::string>& bench) {
        (void)players;
        return {{"id", 0},
                {"id_comp", 101},
                {"id_squadra", 70},
                {"giornata_lega", 20},
                {"modulo", "433"},
                {"titolari", starters},
                {"panchinari", bench},
                {"capitani", json::array()},
                {"tutte_comp", true},
                {"visibile", true},
                {"is_insert", false},
                {"switch", 0},
                {"switchA", 0},
                {"switchB", 0},
                {"switchModulo", ""}};
    }

    static json changed(json body, const std::string& key, const json& value) {
        body[key] = value;
        return body;
    }

    TempDir dir;
};

bool hasVersionedPath(const std::string& text) {
    for (auto at = text.find('v'); at != std::string::npos && at + 2 < text.size(); at = text.find('v', at + 1))
        if (std::isdigit(static_cast<unsigned char>(text[at + 1])) && text[at + 2] == '_') return true;
    return false;
}

// Every "vN_area/name" path literal of the application's sources.
std::set<std::string> declaredPaths() {
    std::set<std::string> out;
    const std::regex literal(R"re("[^" ]*?(v[0-9]_[A-Za-z]+/[A-Za-z0-9_]+))re");
    for (const char* top : {"Core", "App"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(DROVO_SOURCE_DIR) / top)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
            std::ifstream in(entry.path());
            const std::string text((std::istreambuf_iterator<char>(in)), {});
            // The expression is slow; most files hold no "vN_" at all.
            if (!hasVersionedPath(text)) continue;
            for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) out.insert((*it)[1]);
        }
    }
    return out;
}

TEST_F(SampleBackendTest, RoutesEveryMainApiPathTheApplicationDeclares) {
    SampleBackend backend;
    const auto paths = declaredPaths();
    ASSERT_GT(paths.size(), 50u) << "the scan found the services' paths";
    const auto routed = backend.mainPaths();
    const std::set<std::string> served(routed.begin(), routed.end());
    for (const auto& path : paths) {
        EXPECT_TRUE(served.count(path)) << "not routed: " << path;
        // Answered with an envelope (a refusal for a request without its fields,
        // or a change asked with GET refused as a method it does not take), never a 404.
        const auto reply = send(backend, "GET", "/" + path);
        EXPECT_TRUE(reply.status == 200 || reply.status == 405) << path << ": " << reply.status;
        EXPECT_TRUE(reply.parsed.is_object()) << path << ": " << reply.body;
    }
}

std::string sourceText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The beginnings of the markets paths the application's markets and teams
// sources build (past their comment lines): each "v1/..." literal; each kind's path helper
// ("v1/<kind>/" + words + ...) called with its words, also through a helper
// of the same file that hands its words on; the words ("action/...",
// "purchases/...", "releases/...") of a file that builds one kind's paths; and
// the words after a kind's word ("v1/" + kindWord(type) + "/action/roster/")
// for each kind that path is built for (rosterPath(MarketsType::standard)).
std::set<std::string> declaredMarketPaths() {
    // One text per folder: a screen's types stand in headers of their own
    // beside its sources, so a kind's prefix and the words built from it may
    // lie in different files of one folder.
    std::map<std::filesystem::path, std::string> folders;
    for (const char* folder : {"Markets", "Teams"}) {
        const auto root = std::filesystem::path(DROVO_SOURCE_DIR) / "Core" / "Scenes" / folder;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
            // Without the comments' "//" lines: they only describe paths.
            std::istringstream in(sourceText(entry.path()));
            std::string text, line;
            while (std::getline(in, line)) {
                const auto start = line.find_first_not_of(' ');
                if (start == std::string::npos || line.compare(start, 2, "//") != 0) text += line + "\n";
            }
            folders[entry.path().parent_path()] += text;
        }
    }
    std::vector<std::string> texts;
    for (auto& [folder, text] : folders) texts.push_back(std::move(text));
    const std::regex literal(R"re("(v1/[a-z\-]+/[a-z\-/]*))re");
    const std::regex kindHelper(R"re(std::string (\w+)\(const std::string& (\w+)[^)]*\)\s*\{\s*return "v1/([a-z]+)/" \+ \2)re");
    const std::regex forwarding(
        R"re(std::string (\w+)\(const std::string& (\w+)[^)]*\) const \{\s*(?:std::string \w+ = |return )(\w+)\(\2,)re");
    const std::regex call(R"re(\b(\w+)\("([a-z\-/]*)")re");
    const std::regex words(R"re("((?:action|purchases|releases|sent|received|accepted)/[a-z\-/]*)")re");
    const std::regex anyKind(R"re("v1/" \+ kindWord\(\w+\) \+ "/([a-z\-/]+)")re");
    const std::regex kindCall(R"re(rosterPath\(MarketsType::(\w+)\))re");
    // Each expression runs only on the files that hold the text it starts with:
    // the expressions are slow, and most files hold none of these.
    const auto has = [](const std::string& text, const char* part) { return text.find(part) != std::string::npos; };
    std::map<std::string, std::string> helpers;
    for (const auto& text : texts)
        if (has(text, "return \"v1/"))
            for (std::sregex_iterator it(text.begin(), text.end(), kindHelper), end; it != end; ++it)
                helpers[(*it)[1]] = "v1/" + (*it)[3].str() + "/";
    // A kind's prefix held in a named constant, and the words of the kinds'
    // generic endpoints (MarketsPlayKind..., in a file naming no kind) by the
    // classes that file declares.
    const std::regex prefixConstant(R"re((\w+)\[\] = "(v1/[a-z]+/)")re");
    const std::regex prefixLiteral(R"re("(v1/[a-z]+/)")re");
    const std::regex declared(R"re(\b(?:class|struct) (MarketsPlayKind\w+))re");
    std::map<std::string, std::string> prefixNames;
    std::map<std::string, std::set<std::string>> genericWords;
    std::set<std::string> allPrefixes;
    for (const auto& [name, kind] : helpers) allPrefixes.insert(kind);
    for (const auto& text : texts) {
        if (has(text, "[] = \"v1/"))
            for (std::sregex_iterator it(text.begin(), text.end(), prefixConstant), end; it != end; ++it)
                prefixNames[(*it)[1]] = (*it)[2];
        if (has(text, "\"v1/"))
            for (std::sregex_iterator it(text.begin(), text.end(), prefixLiteral), end; it != end; ++it)
                allPrefixes.insert((*it)[1]);
    }
    for (const auto& text : texts) {
        if (has(text, "\"v1/") || !has(text, "/\"")) continue;
        if (std::any_of(prefixNames.begin(), prefixNames.end(), [&](const auto& n) { return has(text, n.first.c_str()); }))
            continue;
        std::set<std::string> found;
        for (std::sregex_iterator it(text.begin(), text.end(), words), end; it != end; ++it) found.insert((*it)[1]);
        if (found.empty()) continue;
        for (std::sregex_iterator it(text.begin(), text.end(), declared), end; it != end; ++it)
            genericWords[(*it)[1]].insert(found.begin(), found.end());
    }
    std::set<std::string> out, kindWords, calledKinds;
    for (const auto& text : texts) {
        auto local = helpers;
        if (has(text, ") const {"))
            for (std::sregex_iterator it(text.begin(), text.end(), forwarding), end; it != end; ++it)
                if (helpers.count((*it)[3])) local[(*it)[1]] = helpers[(*it)[3]];
        if (has(text, "\"v1/"))
            for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) out.insert((*it)[1]);
        std::set<std::string> kinds;
        const bool callsHelper = std::any_of(local.begin(), local.end(),
                                             [&](const auto& helper) { return has(text, (helper.first + "(\"").c_str()); });
        if (callsHelper)
            for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it)
                if (local.count((*it)[1])) out.insert(local[(*it)[1]] + (*it)[2].str());
        for (const auto& [name, kind] : helpers)
            if (text.find(" " + name + "(") != std::string::npos || text.find("(" + name + "(") != std::string::npos)
                kinds.insert(kind);
        // A file that names one kind's prefix, as a text or a constant, builds
        // its paths from that prefix and the words it holds or its endpoints' bases hold.
        if (kinds.empty() && has(text, "v1/"))
            for (std::sregex_iterator it(text.begin(), text.end(), prefixLiteral), end; it != end; ++it) kinds.insert((*it)[1]);
        for (const auto& [name, prefix] : prefixNames)
            if (kinds.empty() && has(text, name.c_str())) kinds.insert(prefix);
        if (kinds.size() == 1) {
            for (std::sregex_iterator it(text.begin(), text.end(), words), end; it != end; ++it)
                out.insert(*kinds.begin() + (*it)[1].str());
            for (const auto& [base, held] : genericWords)
                if (has(text, (base + "(").c_str()) || has(text, (base + "<").c_str()) || has(text, (base + " {").c_str()))
                    for (const auto& w : held) out.insert(*kinds.begin() + w);
        }
        if (has(text, "kindWord("))
            for (std::sregex_iterator it(text.begin(), text.end(), anyKind), end; it != end; ++it) kindWords.insert((*it)[1]);
        if (!has(text, "rosterPath(MarketsType::")) continue;
        for (std::sregex_iterator it(text.begin(), text.end(), kindCall), end; it != end; ++it) {
            auto type = (*it)[1].str();
            std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
            for (const auto& kind : allPrefixes)
                if (type.rfind(kind.substr(3, kind.size() - 4), 0) == 0) calledKinds.insert(kind);
        }
    }
    for (const auto& kind : calledKinds)
        for (const auto& words : kindWords) out.insert(kind + words);
    return out;
}

TEST_F(SampleBackendTest, RoutesEveryMarketsPathTheApplicationBuilds) {
    SampleBackend backend;
    const auto paths = declaredMarketPaths();
    ASSERT_GT(paths.size(), 40u) << "the scan found the markets services' paths";
    std::vector<std::string> routed;
    for (const auto& key : backend.marketPaths()) routed.push_back(key.substr(key.find(' ') + 1));
    const auto servedBeginning = [&](const std::string& beginning) {
        return std::any_of(routed.begin(), routed.end(), [&](const std::string& p) { return p.rfind(beginning, 0) == 0; });
    };
    std::set<std::string> kinds;
    for (const auto& path : paths) {
        const auto kind = path.substr(0, path.find('/', 3) + 1);
        // A kind the back-end plays has every path of it routed.
        if (!servedBeginning(kind)) continue;
        // A kind the wizard creates but the back-end does not play yet.
        if (servedBeginning(kind + "create") && !servedBeginning(kind + "action/")) continue;
        kinds.insert(kind);
        EXPECT_TRUE(servedBeginning(path)) << "not routed: " << path;
    }
    for (const char* kind :
         {"v1/currents/", "v1/standard/", "v1/playerquotation/", "v1/admin/", "v1/token/", "v1/hiddenrelease/", "v1/overlaps/"})
        EXPECT_TRUE(kinds.count(kind)) << kind;
    // Each route answers the markets error body, never the page of a path nobody serves.
    const auto marketToken = demoMarketToken(backend, 7);
    for (const auto& key : backend.marketPaths()) {
        const auto method = key.substr(0, key.find(' '));
        auto path = std::regex_replace(key.substr(key.find(' ') + 1), std::regex(R"(\*\*?)"), "0");
        httplib::Client client("127.0.0.1", backend.server().port());
        const auto target = "/ms/market/" + path;
        httplib::Headers with{{"app_key", SampleBackend::apiKey}, {"Authorization", "Bearer " + marketToken}};
        auto result = method == "GET"    ? client.Get(target, with)
                      : method == "POST" ? client.Post(target, with, "", "application/json")
                      : method == "PUT"  ? client.Put(target, with, "", "application/json")
                                         : client.Delete(target, with);
        ASSERT_TRUE(result) << key;
        const auto body = json::parse(result->body, nullptr, false);
        EXPECT_TRUE(body.is_object() || body.is_array() || body.is_boolean() || body.is_number()) << key << ": " << result->body;
        if (body.is_object()) {
            EXPECT_NE(body.value("code", std::string()), "RQ05") << key;
        }
    }
}

TEST_F(SampleBackendTest, RefusesBadRequestsWithTheEnvelopesErrorAndChangesNothing) {
    SampleBackend backend;
    const json saved = {{"nome_squadra", "Nuovo Nome"}};
    // One player of the team's own roster: a line-up of him alone is short of starters, not of the roster.
    const std::string rostered = std::to_string(backend.season().league(7)->team(70)->roster.front());
    struct Case {
        const char* what;
        std::string method, target;
        json body;
        httplib::Headers with;
        const char* id;
    } cases[] = {
        {"no application key", "POST", "/v1_legasquadra/nome", saved, headers("token-7", demoSession, ""), "AK01"},
        {"the old constant token", "POST", "/v1_legasquadra/nome", saved, headers("token-7", "demo-token"), "AU01"},
        {"no user token", "POST", "/v1_legasquadra/nome", saved, headers("token-7", ""), "AU01"},
        {"a wrong user token", "POST", "/v1_legasquadra/nome", saved, headers("token-7", "guess"), "AU01"},
        {"a wrong league token", "POST", "/v1_legasquadra/nome", saved, headers("token-8"), "LA22"},
        {"a missing field", "POST", "/v1_legasquadra/nome", json::object(), headers(), "RQ02"},
        // A team name whose direction is turned reads otherwise than it is stored.
        {"a name with a right-to-left override",
         "POST",
         "/v1_legasquadra/nome",
         {{"nome_squadra", "Demo \u202eCF"}},
         headers(),
         "SQ10"},
        {"a name with a left-to-right embedding",
         "POST",
         "/v1_legasquadra/nome",
         {{"nome_squadra", "\u202aDemo"}},
         headers(),
         "SQ10"},
        {"a name with a pop of the direction",
         "POST",
         "/v1_legasquadra/nome",
         {{"nome_squadra", "Demo\u202c"}},
         headers(),
         "SQ10"},
        {"a name with a right-to-left isolate",
         "POST",
         "/v1_legasquadra/nome",
         {{"nome_squadra", "Demo \u2067FC\u2069"}},
         headers(),
         "SQ10"},
        {"an empty body", "POST", "/v1_legaComunicazioni/inserisci", nullptr, headers(), "RQ02"},
        {"a body that is not an object", "POST", "/v1_legaComunicazioni/inserisci", "testo", headers(), "RQ01"},
        {"a field of another type", "POST", "/v1_legaFormazioni/salva", changed(lineupBody({}, {}, {}), "titolari", rostered),
         headers(), "RQ02"},
        {"a wrong password", "POST", "/v1_utente/login", {{"username", "demo"}, {"password", "nope"}}, headers("", ""), "UT01"},
        {"another league's team", "GET", "/v1_legaFormazioni/visualizza?id_comp=101&id_squadra=90", nullptr, headers(), "SQ01"},
        {"a line-up with a player outside the roster", "PUT", "/v1_legaFormazioni/salva",
         lineupBody({}, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}, {}), headers(), "FO05"},
        {"a line-up without eleven starters", "PUT", "/v1_legaFormazioni/salva", lineupBody({}, {rostered}, {}), headers(),
         "FO04"},
        {"another team's line-up without the administrator's path", "PUT", "/v1_legaFormazioni/salva",
         changed(lineupBody({}, {}, {}), "id_squadra", 71), headers(), "FO01"},
        {"reading an unknown message", "POST", "/v1_messaggi/Leggi", {{"key", "nope"}}, headers(), "MS01"},
        {"a change asked with GET", "GET", "/v1_legasquadra/nome?nome_squadra=Altro", nullptr, headers(), "RQ04"},
    };
    for (const auto& c : cases) {
        const auto before = backend.state().revision();
        const auto reply = send(backend, c.method, c.target, c.body, c.with);
        ASSERT_TRUE(reply.parsed.is_object()) << c.what << ": " << reply.body;
        EXPECT_FALSE(reply.parsed.value("success", true)) << c.what;
        ASSERT_FALSE(reply.parsed["error_msgs"].empty()) << c.what;
        EXPECT_EQ(reply.parsed["error_msgs"][0]["id"], c.id) << c.what << ": " << reply.body;
        EXPECT_FALSE(reply.parsed["error_msgs"][0].value("descrizione", "").empty()) << c.what;
        EXPECT_EQ(backend.state().revision(), before) << c.what << " changed the state";
    }
    const auto teams = data(send(backend, "GET", "/v1_lega/squadre"));
    EXPECT_EQ(teams[0]["n"], "Demo FC");
}

TEST_F(SampleBackendTest, ACoachsLineUpClosesAtTheMatchdaysFirstKickOffByTheBackEndsOwnClock) {
    std::atomic<std::int64_t> moment{0};
    SampleBackend::Options options;
    options.clock = [&moment] { return moment.load(); };
    SampleBackend backend(options);
    const auto kickOff = backend.season().firstKickOff(sample::Season::currentDay);
    constexpr std::int64_t minute = 60 * 1000, hour = 60 * minute;
    const auto lineupOf = [&](int team, int day) {
        auto view = data(send(backend, "GET",
                              "/v1_legaFormazioni/visualizza?id_comp=101&id_squadra=" + std::to_string(team) +
                                  "&giornata_lega=" + std::to_string(day)));
        auto body = lineupBody({}, view["formazione"]["titolari"].get<std::vector<std::string>>(),
                               view["formazione"]["panchinari"].get<std::vector<std::string>>());
        body["id_squadra"] = team;
        body["giornata_lega"] = day;
        return body;
    };
    const auto member = [&] {
        auto with = headers();
        with.find("user_token")->second = backend.openSession(SampleBackend::memberUsername)->userToken;
        return with;
    };
    const int memberTeam = sample::Season::memberTeamId, otherTeam = 71;
    struct Case {
        const char* what;
        std::int64_t own;
        // The program's clock the request carries (none: no header).
        std::optional<std::int64_t> program;
        std::string method, path;
        int team, day;
        bool asMember;
        const char* refusal;
    } cases[] = {
        {"a minute before", -minute, std::nullopt, "PUT", "/v1_legaFormazioni/salva", 70, 20, false, nullptr},
        {"just before, the program's clock past it", -1, 2 * hour, "PUT", "/v1_legaFormazioni/salva", 70, 20, false, nullptr},
        {"at the kick-off", 0, std::nullopt, "PUT", "/v1_legaFormazioni/salva", 70, 20, false, "FO07"},
        {"after, the program's clock set back", minute, -2 * hour, "PUT", "/v1_legaFormazioni/salva", 70, 20, false, "FO07"},
        {"the member's own team before", -minute, std::nullopt, "PUT", "/v1_legaFormazioni/salva", memberTeam, 20, true, nullptr},
        {"the member's own team after", minute, std::nullopt, "PUT", "/v1_legaFormazioni/salva", memberTeam, 20, true, "FO07"},
        {"the member's own team by the administrators' path", minute, std::nullopt, "POST", "/v1_legaFormazioni/salvaAdmin",
         memberTeam, 20, true, "FO07"},
        {"a day later", 24 * hour, std::nullopt, "PUT", "/v1_legaFormazioni/salva", 70, 20, false, "FO07"},
        {"the next matchday, after this one's kick-off", minute, std::nullopt, "PUT", "/v1_legaFormazioni/salva", 70, 21, false,
         nullptr},
        {"the administrator sets another team's after it", minute, std::nullopt, "POST", "/v1_legaFormazioni/salvaAdmin",
         otherTeam, 20, false, nullptr},
    };
    for (const auto& c : cases) {
        moment = kickOff - hour;
        const auto body = lineupOf(c.team, c.day);
        moment = kickOff + c.own;
        auto with = c.asMember ? member() : headers();
        // The session opened before the state is taken: only the save may change it.
        if (auto it = with.find("user_token"); it->second == demoSession)
            it->second = backend.openSession(SampleBackend::demoUsername)->userToken;
        if (c.program) with.emplace("Drovo-Clock", std::to_string(kickOff + *c.program));
        const auto before = backend.state().snapshot().dump();
        const auto reply = send(backend, c.method, c.path, body, with);
        ASSERT_TRUE(reply.parsed.is_object()) << c.what << ": " << reply.body;
        if (!c.refusal) {
            EXPECT_TRUE(reply.parsed.value("success", false)) << c.what << ": " << reply.body;
            const auto saved = backend.state().get(
                json::json_pointer("/lineups/7/" + std::to_string(c.team) + "/" + std::to_string(c.day) + "/titolari"));
            EXPECT_EQ(saved, body["titolari"]) << c.what;
            continue;
        }
        ASSERT_FALSE(reply.parsed.value("success", true)) << c.what << ": " << reply.body;
        EXPECT_EQ(reply.parsed["error_msgs"][0]["id"], c.refusal) << c.what << ": " << reply.body;
        // The words the program shows in its toast.
        EXPECT_EQ(reply.parsed["error_msgs"][0]["descrizione"], "La giornata è già iniziata: formazione non modificabile")
            << c.what;
        EXPECT_EQ(backend.state().snapshot().dump(), before) << c.what << ": the refusal changed the state";
    }
}

TEST_F(SampleBackendTest, WritesShowOnTheNextReadAndLastAcrossARestart) {
    const auto stateFile = dir.path() / "demo" / "state.json";
    std::vector<std::string> starters, bench;
    std::string address;
    {
        SampleBackend backend(SampleBackend::Options{stateFile});
        address = backend.base();
        auto view = data(send(backend, "GET", "/v1_legaFormazioni/visualizza?id_comp=101&id_squadra=70&giornata_lega=20"));
        for (const auto& id : view["formazione"]["titolari"]) starters.push_back(id);
        for (const auto& id : view["formazione"]["panchinari"]) bench.push_back(id);
        ASSERT_EQ(starters.size(), 11u);
        ASSERT_FALSE(bench.empty());
        // The last starter and the last bench player change places.
        std::swap(starters.back(), bench.back());
        auto saved = send(backend, "PUT", "/v1_legaFormazioni/salva", lineupBody({}, starters, bench));
        EXPECT_TRUE(data(saved)["ids"][0]["success"]) << saved.body;

        EXPECT_TRUE(data(send(backend, "POST", "/v1_utente/ModificaProfilo",
                              {{"id", 3}, {"squadra", "Demo Rinnovata"}, {"provincia", "MI"}, {"nascita", "1991"}}))
                        .is_object());
        EXPECT_TRUE(data(send(backend, "POST", "/v1_legaComunicazioni/inserisci",
                              {{"id_lega", 7},
                               {"titolo", "Cena di fine girone"},
                               {"testo", "Venerdì alle 20"},
                               {"descrizione", ""},
                               {"id_utente", 3},
                               {"visibile", true},
                               {"inviato", 1}})));
        EXPECT_TRUE(data(send(backend, "POST", "/v1_messaggi/Leggi", {{"key", "7-msg-1"}})));
        const auto invite = data(send(backend, "POST", "/v2_lega/invita", {{"email", "nuovo@example.org"}}));
        const auto joined = data(send(backend, "POST", "/v3_lega/UnisciLegaCodice", {{"codice", invite["codice"]}}));
        EXPECT_EQ(joined["meta"]["id_lega"], 7);
    }
    SampleBackend restarted(SampleBackend::Options{stateFile});
    // On the same port, free again: a data folder from the last run still knows the address.
    EXPECT_EQ(restarted.base(), address);
    {
        // While it is taken, another run on the same state serves on another one.
        SampleBackend beside(SampleBackend::Options{stateFile});
        EXPECT_NE(beside.base(), address);
        EXPECT_EQ(send(beside, "GET", "/check.json").status, 200);
    }
    auto view = data(send(restarted, "GET", "/v1_legaFormazioni/visualizza?id_comp=101&id_squadra=70&giornata_lega=20"));
    EXPECT_EQ(view["formazione"]["titolari"], json(starters));
    EXPECT_EQ(view["formazione"]["panchinari"], json(bench));
    EXPECT_TRUE(view["formazione"]["is_insert"]);

    EXPECT_EQ(data(send(restarted, "GET", "/v1_utente/profilo"))["utente"]["squadra"], "Demo Rinnovata");
    const auto coms = data(send(restarted, "GET", "/v1_legaComunicazioni/lista?data=1970010100000000&visibile=true"))["coms"];
    EXPECT_EQ(coms[0]["titolo"], "Cena di fine girone") << "the newest first";
    // Records carry their time stamp as the screens read it; the list's cursor is its sixteen-digit form.
    for (const auto& c : coms)
        EXPECT_TRUE(std::regex_match(c["data"].get<std::string>(), std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{4})")))
            << c.dump();
    std::string cursor;
    for (char ch : coms[0]["data"].get<std::string>())
        if (std::isdigit(static_cast<unsigned char>(ch))) cursor += ch;
    const auto older =
        data(send(restarted, "GET", "/v1_legaComunicazioni/lista?data=" + cursor.substr(0, 14) + "00&visibile=true"))["coms"];
    EXPECT_EQ(older.size(), coms.size() - 1) << "a page after the newest holds the others";
    const auto messages = data(send(restarted, "GET", "/v1_messaggi/lista"));
    for (const auto& m : messages) EXPECT_EQ(m["Letto"], m["Key"] == "7-msg-1" ? 1 : 0) << m.dump();
    const auto accepted = data(send(restarted, "GET", "/v2_lega/invitiAccettati"));
    EXPECT_TRUE(std::any_of(accepted.begin(), accepted.end(), [](const json& a) { return a["email"] == "nuovo@example.org"; }));
    EXPECT_TRUE(data(send(restarted, "GET", "/v2_lega/invitiInAttesa")).empty()) << "the accepted invite waits no more";
}

// The penalties' register: extra points and a penalty (sent as its negative
// value) each read back with the value "bonus" less "malus" the list shows,
// and the competition's table carries each team's total of both.
TEST_F(SampleBackendTest, PenaltiesAndExtraPointsReadBackWithTheirSignAndInTheTable) {
    SampleBackend backend;
    const auto add = [&](int team, int malus, int bonus, const char* reason) {
        return data(
            send(backend, "POST", "/v1_legaCompetizioni/Penalizzazione",
                 {{"id_squadra", team}, {"id_competizione", 101}, {"malus", malus}, {"bonus", bonus}, {"motivo", reason}}));
    };
    const auto extra = add(72, 0, 2, "Fair play");
    const auto penalty = add(72, -3, 0, "Ritardo");
    EXPECT_EQ(extra["bonus"].get<int>() - extra["malus"].get<int>(), 2) << extra;
    EXPECT_EQ(penalty["bonus"].get<int>() - penalty["malus"].get<int>(), -3) << penalty;
    const auto list = data(send(backend, "GET", "/v1_legaCompetizioni/listaPenalizzazioni?id_competizione=101"));
    ASSERT_EQ(list.size(), 2u) << list;
    std::vector<int> values;
    for (const auto& entry : list) values.push_back(entry["bonus"].get<int>() - entry["malus"].get<int>());
    EXPECT_EQ(values, (std::vector<int>{2, -3}));
    EXPECT_EQ(list[1]["motivo"], "Ritardo");

    const auto profile = data(send(backend, "GET", "/v1_lega/profilo"));
    bool found = false;
    for (const auto& competition : profile["lega"]["competizioni"]) {
        if (competition["id"] != 101) continue;
        for (const auto& row : competition["squadre"]) {
            const bool penalised = row["id"] == 72;
            found = found || penalised;
            EXPECT_EQ(row["b"], penalised ? 2 : 0) << row;
            EXPECT_EQ(row["pen"], penalised ? 3 : 0) << row;
        }
    }
    EXPECT_TRUE(found) << profile;
}

// The shirt and logo editors start from what the teams and the league carry:
// each has a description with three colours, "#" and six digits, the team's
// own until one is saved, then the saved one.
TEST_F(SampleBackendTest, TeamsAndTheLeagueCarryTheirShirtAndLogoDescriptions) {
    SampleBackend backend;
    auto colourful = [](const json& meta) {
        if (!meta.is_object() || !meta["colori"].is_array() || meta["colori"].size() != 3) return false;
        for (const auto& colour : meta["colori"]) {
            const std::string text = colour;
            if (text.size() != 7 || text[0] != '#' ||
                !std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
                return false;
        }
        return true;
    };
    auto teams = data(send(backend, "GET", "/v1_lega/squadre"));
    ASSERT_EQ(teams.size(), 8u);
    for (const auto& team : teams) {
        SCOPED_TRACE(team["n"].get<std::string>());
        EXPECT_TRUE(colourful(team["mm"])) << team["mm"].dump();
        EXPECT_TRUE(colourful(team["lm"])) << team["lm"].dump();
        EXPECT_NE(team["mm"].value("forma", ""), "") << "a template the editor draws";
        EXPECT_NE(team["lm"].value("forma", ""), "") << "a shape the editor draws";
    }
    EXPECT_TRUE(colourful(data(send(backend, "GET", "/v1_lega/profilo"))["lega"]["logo_meta"]));

    const json shirt = {{"forma", "07"},   {"motivo", "00"},  {"simbolo", "00"},
                        {"sponsor", ""},   {"sponsor_id", 0}, {"colori", {"#ED1C23", "#FFFFFF", "#000000"}},
                        {"badge", {"01"}}, {"versione", 0}};
    ASSERT_TRUE(data(send(backend, "POST", "/v4_legaSquadra/maglia", {{"meta", shirt}})).is_object());
    teams = data(send(backend, "GET", "/v1_lega/squadre"));
    EXPECT_EQ(teams[0]["n"], "Demo FC");
    EXPECT_EQ(teams[0]["mm"], shirt) << "the saved shirt";
    EXPECT_NE(teams[1]["mm"], shirt) << "another team keeps its own";
}

// The demo user's teams wear the league sponsor, as the loading screen asks
// before it shows the sponsor: the shirt's sponsor is the sponsor file's
// record, the sponsored shirt and the sponsor's pictures are served, and the
// shirt editor finds the shirt's sponsor among the sponsor's resources. The
// other teams, and a team the user makes, wear none; a shirt saved without
// the sponsor takes the sponsored one off, saved with it puts it back.
TEST_F(SampleBackendTest, TheDemoUsersTeamsWearTheLeagueSponsor) {
    SampleBackend backend;
    const std::string base = backend.base();
    auto sponsors = SponsorService{}.decodeResponse(send(backend, "GET", "/data/sponsor.json").body);
    ASSERT_TRUE(sponsors.isSuccess());
    ASSERT_EQ(sponsors.value().size(), 1u);
    const auto sponsor = sponsors.value().front();
    // The picture at an address the back-end serves.
    auto picture = [&](const std::string& address) -> std::optional<ui::Bitmap> {
        if (address.rfind(base + "/", 0) != 0) return std::nullopt;
        const auto reply = send(backend, "GET", address.substr(base.size()));
        auto decoded = ui::ImageCodec::decode(fnd::dataFromString(reply.body));
        if (reply.status != 200 || decoded.isFailure()) return std::nullopt;
        return decoded.value();
    };
    EXPECT_TRUE(picture(sponsor->img())) << sponsor->img();
    EXPECT_FALSE(sponsor->colore_back().empty());
    std::map<std::string, std::shared_ptr<RLM_SponsorRisorsa>> resources;
    for (const auto& resource : sponsor->risorse()) resources[resource->id()] = resource;
    ASSERT_FALSE(resources.empty()) << "a shirt the editor can put the sponsor on";
    for (const auto& [id, resource] : resources) {
        EXPECT_TRUE(picture(resource->thumb())) << id;
        // The overlay the editor lays over its shirt: the sponsor's band on a clear square.
        const auto overlay = picture(resource->img());
        ASSERT_TRUE(overlay) << id;
        int clear = 0, opaque = 0;
        for (int y = 0; y < overlay->height; ++y)
            for (int x = 0; x < overlay->width; ++x) (overlay->pixel(x, y).alpha == 0 ? clear : opaque)++;
        EXPECT_GT(clear, opaque) << id;
        EXPECT_GT(opaque, 0) << id;
    }
    const std::string shirts = "/img/shirt/";
    // The teams of a league as the application stores them.
    auto teamsOf = [&](std::int64_t leagueId, const std::string& token) {
        const auto reply = send(backend, "GET", "/v1_lega/squadre", nullptr, headers(token));
        auto decoded = LeagueTeamsService(leagueId, token).decodeResponse(reply.body);
        EXPECT_TRUE(decoded.isSuccess() && decoded.value().data) << reply.body;
        return decoded.isSuccess() && decoded.value().data ? *decoded.value().data
                                                           : std::vector<std::shared_ptr<RLM_Fantasquadre>>{};
    };
    int sponsored = 0;
    for (const auto& league : backend.season().leagues()) {
        if (league.open) continue;
        SCOPED_TRACE(league.name);
        for (const auto& team : teamsOf(league.id, league.token)) {
            SCOPED_TRACE(team->nome());
            const auto meta = team->maglia_meta();
            ASSERT_TRUE(meta);
            if (team->id() != league.userTeamId) {
                EXPECT_EQ(team->maglia_sponsor(), "");
                EXPECT_EQ(meta->sponsor_id(), 0);
                continue;
            }
            ++sponsored;
            EXPECT_EQ(meta->sponsor_id(), sponsor->id());
            EXPECT_GE(meta->versione(), sponsor->versione()) << "a shirt of the sponsor's current version";
            EXPECT_TRUE(resources.contains(std::to_string(meta->sponsor_id()) + "_" + meta->sponsor()))
                << "the editor shows the shirt's sponsor chosen";
            ASSERT_FALSE(team->maglia_sponsor().empty());
            const auto worn = picture(base + shirts + team->maglia_sponsor());
            const auto plain = picture(base + shirts + team->maglia());
            ASSERT_TRUE(worn && plain) << team->maglia_sponsor();
            EXPECT_NE(send(backend, "GET", shirts + team->maglia_sponsor()).body,
                      send(backend, "GET", shirts + team->maglia()).body)
                << "the sponsor shows on the sponsored shirt";
        }
    }
    EXPECT_EQ(sponsored, 2) << "the demo user's team of each league he is in";

    // A team the user makes starts without the sponsor.
    const auto& made = backend.createLeague("Lega Nuova", false, 500, "Nuova Squadra", false);
    for (const auto& team : teamsOf(made.id, made.token)) EXPECT_EQ(team->maglia_sponsor(), "") << team->nome();

    // The shirt saved without the sponsor, then with it again.
    const auto& demo = backend.season().leagues().front();
    json shirt = {{"forma", "07"},          {"motivo", "00"},  {"simbolo", "00"},
                  {"sponsor", ""},          {"sponsor_id", 0}, {"colori", {"#ED1C23", "#FFFFFF", "#000000"}},
                  {"badge", json::array()}, {"ver", 0}};
    auto userShirt = [&] {
        for (const auto& team : teamsOf(demo.id, demo.token))
            if (team->id() == demo.userTeamId) return team->maglia_sponsor();
        return std::string("(no team)");
    };
    ASSERT_TRUE(data(send(backend, "POST", "/v4_legaSquadra/maglia", {{"meta", shirt}})).is_object());
    EXPECT_EQ(userShirt(), "");
    shirt["sponsor"] = sponsor->risorse().front()->id().substr(std::to_string(sponsor->id()).size() + 1);
    shirt["sponsor_id"] = sponsor->id();
    ASSERT_TRUE(data(send(backend, "POST", "/v4_legaSquadra/maglia", {{"meta", shirt}})).is_object());
    EXPECT_NE(userShirt(), "");
    // A sponsor the back-end does not have puts no sponsored shirt on.
    shirt["sponsor_id"] = sponsor->id() + 100;
    ASSERT_TRUE(data(send(backend, "POST", "/v4_legaSquadra/maglia", {{"meta", shirt}})).is_object());
    EXPECT_EQ(userShirt(), "");
}

// The league-location search finds Italian towns by what is typed, with their
// own coordinates, and the town nearest to a point.
TEST_F(SampleBackendTest, PlaceSearchesAnswerTheTownsTypedOrNearest) {
    SampleBackend backend;
    struct Case {
        const char* typed;
        std::vector<std::string> towns;
    } cases[] = {
        {"Milano", {"Milano"}},
        {"  mil ", {"Milano", "Reggio Emilia"}}, // the names that start with it first
        {"reggio", {"Reggio Calabria", "Reggio Emilia"}},
        {"ROMA", {"Roma"}},
        {"spezia", {"La Spezia"}},
        {"zzz", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto found = data(send(backend, "POST", "/v3_lega/coordinate", {{"search", c.typed}}));
        ASSERT_TRUE(found.is_array());
        std::vector<std::string> towns;
        for (const auto& place : found) towns.push_back(place["c"]);
        EXPECT_EQ(towns, c.towns);
    }
    const auto milan = data(send(backend, "POST", "/v3_lega/coordinate", {{"search", "Milano"}}))[0];
    EXPECT_EQ(milan["p"], "MI");
    EXPECT_EQ(milan["r"], "Lombardia");
    EXPECT_NEAR(milan["coo"]["lat"].get<double>(), 45.46, 0.05);
    EXPECT_NEAR(milan["coo"]["lon"].get<double>(), 9.19, 0.05);
    EXPECT_NE(milan["a"].get<std::string>().find("Milano"), std::string::npos);

    struct Point {
        double lat, lon;
        const char* town;
    } points[] = {{45.07, 7.69, "Torino"}, {40.85, 14.25, "Napoli"}, {41.9, 12.5, "Roma"}, {39.22, 9.12, "Cagliari"}};
    for (const auto& p : points) {
        const auto near = data(send(backend, "POST", "/v3_lega/luogo", {{"lat", p.lat}, {"lon", p.lon}}));
        ASSERT_EQ(near.size(), 1u);
        EXPECT_EQ(near[0]["c"], p.town);
    }
    // The open sea off Africa and the middle of the Tyrrhenian: no town.
    for (const auto& [lat, lon] : {std::pair{0.0, 0.0}, std::pair{40.0, 12.0}})
        EXPECT_EQ(data(send(backend, "POST", "/v3_lega/luogo", {{"lat", lat}, {"lon", lon}})), json::array())
            << lat << ", " << lon;
}

TEST_F(SampleBackendTest, TellsOneSeasonInEveryReply) {
    SampleBackend backend;
    const auto players = data(send(backend, "GET", "/v1_calciatori/lista"));
    std::set<int> playerIds;
    for (const auto& p : players) playerIds.insert(p["id"].get<int>());
    ASSERT_EQ(playerIds.size(), 500u) << "25 players for each of 20 clubs";

    for (const auto& [league, competition] : {std::pair<const char*, int>{"token-7", 101}, {"token-9", 103}}) {
        const auto teams = data(send(backend, "GET", "/v1_lega/squadre", nullptr, headers(league)));
        ASSERT_EQ(teams.size(), 8u);
        std::set<std::string> everyRostered;
        for (const auto& team : teams) {
            const std::string roster = team["cal"];
            for (std::size_t at = 0, next; at < roster.size(); at = next + 1) {
                next = std::min(roster.find(';', at), roster.size());
                const auto id = roster.substr(at, next - at);
                EXPECT_TRUE(playerIds.count(std::stoi(id))) << id;
                EXPECT_TRUE(everyRostered.insert(id).second) << "one player, one team: " << id;
            }
        }
        // The table of the profile is what the calendar's results add up to.
        const auto detail = data(
            send(backend, "GET", "/v2_legaCompetizioni/completa?id=" + std::to_string(competition), nullptr, headers(league)));
        std::map<int, int> points;
        for (const auto& day : detail["cale"]["cinc"])
            for (const auto& m : day["inc"]) points[m["ida"]] += m["pca"].get<int>(), points[m["idb"]] += m["pcb"].get<int>();
        const auto profile = data(send(backend, "GET", "/v1_lega/profilo", nullptr, headers(league)));
        const auto& rows = profile["lega"]["competizioni"][0]["squadre"];
        ASSERT_EQ(rows.size(), 8u);
        for (const auto& row : rows) EXPECT_EQ(row["p"], points[row["id"].get<int>()]) << row.dump();
        EXPECT_EQ(detail["cale"]["cinc"].size(), 38u);
    }
    // Serie A: ten matches a matchday; played days have their result in the live file.
    const auto live = send(backend, "GET", "/live/2024/live_3.json");
    ASSERT_TRUE(live.parsed.is_object()) << live.body;
    EXPECT_EQ(live.parsed["data"]["inc"].size(), 10u);
    for (const auto& m : live.parsed["data"]["inc"]) EXPECT_EQ(m["sto"], 4) << "ended";
}

// The live feed agrees with itself: a goalkeeper concedes a goal at the minute
// the other side scored it, on played matchdays and on the one under way.
TEST_F(SampleBackendTest, AGoalkeeperConcedesEachGoalAtTheMinuteTheOtherSideScoredIt) {
    SampleBackend backend;
    const auto& season = backend.season();
    const int today = sample::Season::currentDay;
    struct Day {
        int day;
        std::int64_t clock;
    } days[] = {{1, 0}, {7, 0}, {13, 0}, {today - 1, 0}, {today, season.dayEnd(today)}};
    int goals = 0;
    for (const auto& d : days) {
        SCOPED_TRACE(d.day);
        auto with = headers("");
        if (d.clock) with.emplace("Drovo-Clock", std::to_string(d.clock));
        const auto live = send(backend, "GET", "/live/2024/live_" + std::to_string(d.day) + ".json", nullptr, with);
        ASSERT_TRUE(live.parsed.is_object()) << live.body;
        // Per club: the minutes its players scored, and the ones its goalkeeper conceded.
        std::map<int, std::vector<int>> scored, conceded;
        for (const auto& p : live.parsed["data"]["pl"]) {
            const int club = p["id_s"];
            for (std::size_t i = 0; i < p["bm"].size(); ++i) {
                const int minute = std::abs(p["min"][i].get<int>());
                if (p["bm"][i] == 3) scored[club].push_back(minute);
                if (p["bm"][i] == 4 && p["r"] == "P") conceded[club].push_back(minute);
            }
        }
        for (const auto& m : live.parsed["data"]["inc"]) {
            const int home = m["id_a"], away = m["id_b"];
            for (const auto& [keeper, other] : {std::pair{home, away}, std::pair{away, home}}) {
                auto theirs = scored[other], against = conceded[keeper];
                std::sort(theirs.begin(), theirs.end());
                std::sort(against.begin(), against.end());
                EXPECT_EQ(against, theirs) << "club " << keeper << " against " << other;
                goals += static_cast<int>(theirs.size());
            }
            EXPECT_EQ(m["g_a"].get<std::size_t>(), scored[home].size());
            EXPECT_EQ(m["g_b"].get<std::size_t>(), scored[away].size());
        }
    }
    EXPECT_GT(goals, 10) << "the days checked have goals to check";
}

TEST_F(SampleBackendTest, TheCurrentMatchdayPlaysOnTheAskingProgramsClock) {
    SampleBackend backend;
    const auto& season = backend.season();
    const std::int64_t kickOff = season.dayStart(sample::Season::currentDay);
    auto at = [&](std::int64_t clock) {
        auto with = headers("");
        with.emplace("Drovo-Clock", std::to_string(clock));
        const auto reply = send(backend, "GET", "/live/2024/live_20.json", nullptr, with);
        EXPECT_TRUE(reply.parsed.is_object()) << reply.body;
        return reply.parsed["data"];
    };
    // Goals scored up to a minute of the match, from the players' events.
    auto goalsBy = [&](const sample::Match& m, int clubId, int minute) {
        int goals = 0;
        for (const auto& p : season.players()) {
            const auto* grade = p.clubId == clubId ? p.gradeOf(m.day) : nullptr;
            if (!grade) continue;
            for (const auto& [when, code] : grade->events) goals += code == 3 && when <= minute;
        }
        return goals;
    };
    const auto matches = season.matchesOf(sample::Season::currentDay);

    // The timer closes line-ups at the kick-off and ends the live window after the later matches.
    auto with = headers("");
    with.emplace("Drovo-Clock", std::to_string(kickOff - 600000));
    const auto timer = data(send(backend, "GET", "/v1_lega/timer", nullptr, with));
    EXPECT_EQ(timer["termine_inserimento"], 600000);
    EXPECT_EQ(timer["t_data_turno_fine_live"], kickOff + sample::Season::liveMinutes * 60000);

    struct Moment {
        const char* what;
        std::int64_t clock;
        // The status and minute of the matches kicking off first and a quarter of an hour later.
        int earlyStatus, earlyMinute, lateStatus, lateMinute;
    } moments[] = {
        {"before the kick-off", kickOff - 60000, 0, 0, 0, 0},
        {"half an hour in", kickOff + 30 * 60000, 1, 31, 1, 16},
        {"the early matches' break", kickOff + 50 * 60000, 2, 45, 1, 36},
        {"the second half", kickOff + 80 * 60000, 3, 66, 3, 51},
        {"after the final whistles", kickOff + 150 * 60000, 4, 90, 4, 90},
    };
    for (const auto& moment : moments) {
        const auto live = at(moment.clock);
        ASSERT_EQ(live["inc"].size(), matches.size()) << moment.what;
        for (std::size_t i = 0; i < matches.size(); ++i) {
            const auto& m = *matches[i];
            const auto& shown = live["inc"][i];
            ASSERT_EQ(shown["id_a"], m.home) << moment.what;
            const bool early = m.kickOff == kickOff;
            const int minute = early ? moment.earlyMinute : moment.lateMinute;
            EXPECT_EQ(shown["sto"], early ? moment.earlyStatus : moment.lateStatus) << moment.what << " " << i;
            EXPECT_EQ(shown["g_a"], goalsBy(m, m.home, minute)) << moment.what << " " << i;
            EXPECT_EQ(shown["g_b"], goalsBy(m, m.away, minute)) << moment.what << " " << i;
        }
    }
    // At the end the live scores are the matchday's results.
    const auto ended = at(kickOff + 150 * 60000);
    // Each player's events carry signed minutes: negative in the first half,
    // as the score sheet splits them; the players' own events in order.
    int firstHalf = 0, secondHalf = 0;
    for (const auto& player : ended["pl"]) {
        const auto* stored = [&]() -> const sample::Player* {
            for (const auto& p : season.players())
                if (p.id == player["id"]) return &p;
            return nullptr;
        }();
        ASSERT_TRUE(stored) << player.dump();
        const auto& events = stored->gradeOf(sample::Season::currentDay)->events;
        ASSERT_EQ(player["min"].size(), events.size()) << player.dump();
        for (std::size_t e = 0; e < events.size(); ++e) {
            EXPECT_EQ(player["min"][e], events[e].first <= 45 ? -events[e].first : events[e].first) << player.dump();
            ++(events[e].first <= 45 ? firstHalf : secondHalf);
        }
    }
    EXPECT_GT(firstHalf, 0);
    EXPECT_GT(secondHalf, 0);
    for (std::size_t i = 0; i < matches.size(); ++i) {
        EXPECT_EQ(ended["inc"][i]["g_a"], matches[i]->homeGoals) << i;
        EXPECT_EQ(ended["inc"][i]["g_b"], matches[i]->awayGoals) << i;
    }
}

TEST_F(SampleBackendTest, TheHonoursArchiveKeepsThePastSeasonsOwnTables) {
    SampleBackend backend;
    const auto seasons = data(send(backend, "GET", "/v1_legaAlbo/Stagioni"));
    ASSERT_EQ(seasons.size(), 2u);
    const auto profile = data(send(backend, "GET", "/v1_lega/profilo"));
    std::vector<int> now;
    for (const auto& row : profile["lega"]["competizioni"][0]["squadre"]) now.push_back(row["id"]);
    std::map<int, int> winners;
    std::set<std::vector<int>> tables;
    for (const auto& season : seasons) {
        for (const auto& competition : season["comp"]) {
            const auto ended =
                data(send(backend, "GET",
                          "/v1_legaAlbo/competizione?id_a_s=" + season["id"].dump() + "&id_a_c=" + competition["id"].dump()));
            const auto& rows = ended["sq"];
            ASSERT_EQ(rows.size(), 8u) << ended.dump();
            std::vector<int> order;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                EXPECT_EQ(rows[i]["pos"], static_cast<int>(i) + 1) << ended.dump();
                if (i > 0 && competition["t"] == 1) {
                    EXPECT_GE(rows[i - 1]["pt"], rows[i]["pt"]) << ended.dump();
                }
                order.push_back(rows[i]["id_s_a"]);
            }
            EXPECT_NE(order, now) << "not this season's table";
            tables.insert(order);
            if (competition["t"] != 1) {
                // A cup's record holds its final alone, between the first two.
                ASSERT_EQ(ended["inc"].size(), 1u) << ended.dump();
                const auto& final = ended["inc"].back();
                EXPECT_EQ(std::set<int>({final["id_a"].get<int>(), final["id_b"].get<int>()}),
                          std::set<int>({order[0], order[1]}));
                const bool firstWon = final["tot_a"] > final["tot_b"];
                EXPECT_EQ(firstWon ? final["id_a"] : final["id_b"], order[0]);
            }
            winners[order[0]]++;
        }
    }
    EXPECT_EQ(tables.size(), 4u) << "every past competition has a table of its own";
    // The coaches' trophies are those wins.
    for (const auto& coach : data(send(backend, "GET", "/v1_LegaAlbo/Palmares"))) {
        const auto* team = [&]() -> const sample::FantasyTeam* {
            for (const auto& t : backend.season().league(7)->teams)
                if (t.userId == coach["id"]) return &t;
            return nullptr;
        }();
        ASSERT_TRUE(team) << coach.dump();
        EXPECT_EQ(coach["tit"], winners[team->id]) << coach.dump();
    }
}

TEST_F(SampleBackendTest, DrawsThePicturesTheDataNames) {
    SampleBackend backend;
    const auto teams = data(send(backend, "GET", "/v1_lega/squadre"));
    const std::vector<std::string> addresses = {"/img/shirt/" + teams[0]["m"].get<std::string>(),
                                                "/img/logo/" + teams[0]["l"].get<std::string>(),
                                                "/img/player/" + std::to_string(backend.season().players().front().id) + ".png",
                                                "/img/club/3.png", "/img/league/league-7.png"};
    for (const auto& address : addresses) {
        const auto reply = send(backend, "GET", address);
        ASSERT_EQ(reply.status, 200) << address;
        auto decoded = ui::ImageCodec::decode(fnd::dataFromString(reply.body));
        ASSERT_TRUE(decoded.isSuccess()) << address;
        EXPECT_GE(decoded.value().width, 64) << address;
        EXPECT_EQ(decoded.value().width, decoded.value().height) << address;
    }
    // A club's crest is halved in its two colours.
    {
        const sample::Club* club = backend.season().club(3);
        ASSERT_TRUE(club);
        ASSERT_NE(club->colour, club->secondColour);
        auto crest = ui::ImageCodec::decode(fnd::dataFromString(send(backend, "GET", "/img/club/3.png").body));
        ASSERT_TRUE(crest.isSuccess());
        const auto* left = crest.value().at(16, 19);
        const auto* right = crest.value().at(48, 19);
        EXPECT_FALSE(left[0] == right[0] && left[1] == right[1] && left[2] == right[2]) << "one colour a half";
    }
    // Every shirt, plain, sponsored or of a saved design, is drawn large enough
    // for the home header's 120-point shirt on a 3× screen.
    {
        std::vector<std::string> shirts = {"/img/shirt/" + teams[0]["m"].get<std::string>(), "/img/shirt/maglia-70.png"};
        for (const auto& team : teams)
            if (team.contains("ms") && team["ms"].is_string() && !team["ms"].get<std::string>().empty())
                shirts.push_back("/img/shirt/" + team["ms"].get<std::string>());
        ASSERT_GT(shirts.size(), 2u) << "a sponsored shirt among them";
        for (const auto& address : shirts) {
            auto decoded = ui::ImageCodec::decode(fnd::dataFromString(send(backend, "GET", address).body));
            ASSERT_TRUE(decoded.isSuccess()) << address;
            EXPECT_GE(decoded.value().width, 360) << address;
        }
    }
    // Two teams' shirts differ: they are drawn in the teams' own colours.
    EXPECT_NE(send(backend, "GET", "/img/shirt/maglia-70.png").body, send(backend, "GET", "/img/shirt/maglia-71.png").body);
    // The hall of fame names a team's logo under the static resources: the same team logo, not a stand-in.
    const std::string logo = teams[0]["l"].get<std::string>();
    EXPECT_EQ(send(backend, "GET", "/img/res/" + logo).body, send(backend, "GET", "/img/logo/" + logo).body);

    // A saved shirt and a composed logo are what the team shows from then on,
    // under new addresses: a red body, a green square.
    // The colour at a point of the picture, "RRGGBB" (the drawing's shading aside: near enough to it).
    const auto colourAt = [&](const std::string& address, double fx, double fy, const std::string& near) {
        auto picture = ui::ImageCodec::decode(fnd::dataFromString(send(backend, "GET", address).body));
        if (picture.isFailure()) return std::string("(no picture)");
        const auto* p =
            picture.value().at(static_cast<int>(picture.value().width * fx), static_cast<int>(picture.value().height * fy));
        const auto wanted = std::stoul(near, nullptr, 16);
        bool close = true;
        for (int i = 0; i < 3; ++i) close = close && std::abs(int(p[i]) - int((wanted >> (16 - 8 * i)) & 0xff)) <= 12;
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02X%02X%02X", p[0], p[1], p[2]);
        return close ? near : std::string(hex);
    };
    const json shirt = {{"forma", "02"},          {"motivo", "00"},  {"simbolo", "00"},
                        {"sponsor", ""},          {"sponsor_id", 0}, {"colori", {"#ED1C23", "#FFFFFF", "#000000"}},
                        {"badge", json::array()}, {"ver", 0}};
    ASSERT_TRUE(data(send(backend, "POST", "/v4_legaSquadra/maglia", {{"meta", shirt}})).is_object());
    const json composed = {{"forma", "08"},          {"motivo", "01"},   {"simbolo", "01"},
                           {"sponsor", ""},          {"sponsor_id", -1}, {"colori", {"#22B573", "#FFFFFF", "#000000"}},
                           {"badge", json::array()}, {"ver", 0}};
    ASSERT_TRUE(send(backend, "POST", "/v3_legaSquadra/logo", {{"meta", composed}}).status == 200);
    const auto saved = data(send(backend, "GET", "/v1_lega/squadre"))[0];
    EXPECT_NE(saved["m"], teams[0]["m"]) << "a new design, a new address";
    EXPECT_NE(saved["l"], teams[0]["l"]);
    // The body between the stripes, below the chest; the right half of the square.
    EXPECT_EQ(colourAt("/img/shirt/" + saved["m"].get<std::string>(), 0.36, 0.8, "ED1C23"), "ED1C23");
    EXPECT_EQ(colourAt("/img/logo/" + saved["l"].get<std::string>(), 0.8, 0.45, "22B573"), "22B573");
    // A description the drawing cannot read still gives a picture.
    const json broken = {{"forma", "xx"}, {"colori", {"nero", 7}}};
    ASSERT_TRUE(data(send(backend, "POST", "/v4_legaSquadra/maglia", {{"meta", broken}})).is_object());
    EXPECT_EQ(
        colourAt("/img/shirt/" + data(send(backend, "GET", "/v1_lega/squadre"))[0]["m"].get<std::string>(), 0.36, 0.8, "FFFFFF"),
        "FFFFFF");
}

// Every string of a reply, with the key it is the value of.
void collectStrings(const json& value, const std::string& key, std::vector<std::pair<std::string, std::string>>& out) {
    if (value.is_string()) out.emplace_back(key, value.get<std::string>());
    else if (value.is_object())
        for (const auto& [k, v] : value.items()) collectStrings(v, k, out);
    else if (value.is_array())
        for (const auto& v : value) collectStrings(v, key, out);
}

bool endsWithPicture(std::string address) {
    address = address.substr(0, address.find('?'));
    for (const char* extension : {".png", ".jpg", ".jpeg", ".gif"})
        if (address.size() > std::strlen(extension) &&
            address.compare(address.size() - std::strlen(extension), std::string::npos, extension) == 0)
            return true;
    return false;
}

TEST_F(SampleBackendTest, ServesAPictureAtEveryImageAddressItsRepliesHold) {
    SampleBackend backend;
    const std::string base = "http://127.0.0.1:" + std::to_string(backend.server().port());
    // The folders the configuration names for pictures the replies give by name alone.
    std::map<std::string, std::string> folders;
    const auto check = send(backend, "GET", "/check.json");
    for (const auto& e : check.parsed["configuration"]) folders[e["cod"]] = e["value"];
    ASSERT_TRUE(folders.count("url_maglia") && folders.count("url_logo_squadra") && folders.count("url_logo_lega") &&
                folders.count("campioncini"));
    // The season's replies: every main path for each league, and the files.
    std::vector<Reply> replies;
    for (const auto& league : backend.season().leagues())
        for (const auto& path : backend.mainPaths())
            replies.push_back(send(backend, "GET", "/" + path, nullptr, headers(league.token)));
    std::vector<std::string> files = {"/check.json",
                                      "/data/news.json",
                                      "/data/video-categories.json",
                                      "/data/sponsor.json",
                                      "/data/section-sponsors.json",
                                      "/data/squadre_" + std::to_string(sample::Season::seasonId) + ".json",
                                      "/data/indisponibili-" + std::to_string(sample::Season::currentDay) + ".json",
                                      "/data/probabili-" + std::to_string(sample::Season::currentDay) + ".json"};
    for (int category = 1; category <= 3; ++category) files.push_back("/data/videos-" + std::to_string(category) + ".json");
    for (const auto& file : files) replies.push_back(send(backend, "GET", file));
    std::set<std::string> addresses;
    for (const auto& reply : replies) {
        std::vector<std::pair<std::string, std::string>> strings;
        collectStrings(reply.parsed, "", strings);
        for (const auto& [key, value] : strings) {
            if (value.rfind(base + "/", 0) == 0 && endsWithPicture(value)) addresses.insert(value.substr(base.size()));
            // Named alone: a team's shirt or logo, a league's logo, a player's picture.
            else if (value.rfind("maglia-", 0) == 0 && endsWithPicture(value))
                addresses.insert(folders["url_maglia"].substr(base.size()) + value);
            else if (value.rfind("logo-", 0) == 0 && endsWithPicture(value))
                addresses.insert(folders["url_logo_squadra"].substr(base.size()) + value);
            else if (value.rfind("league-", 0) == 0 && endsWithPicture(value))
                addresses.insert(folders["url_logo_lega"].substr(base.size()) + value);
            else if (key == "img" && !value.empty() && value.find_first_not_of("0123456789") == std::string::npos)
                addresses.insert(folders["campioncini"].substr(base.size()) + "/" + value + ".png?1");
        }
    }
    std::map<std::string, int> kinds;
    for (const auto& address : addresses) {
        const auto reply = send(backend, "GET", address);
        ASSERT_EQ(reply.status, 200) << address;
        auto decoded = ui::ImageCodec::decode(fnd::dataFromString(reply.body));
        ASSERT_TRUE(decoded.isSuccess()) << address;
        EXPECT_GT(decoded.value().width, 16) << address;
        // Kept: asked again, the same picture.
        EXPECT_EQ(send(backend, "GET", address).body, reply.body) << address;
        ++kinds[address.substr(0, address.find('/', 5))];
    }
    // Every kind of picture the demo shows is among them.
    for (const char* kind : {"/img/player", "/img/club", "/img/shirt", "/img/logo", "/img/league", "/img/sponsor", "/img/news",
                             "/img/video", "/img/category"})
        EXPECT_GT(kinds[kind], 0) << kind << " in " << ::testing::PrintToString(kinds);
    EXPECT_GT(kinds["/img/player"], 100);
    // The video categories' icons are tinted by their chips: one colour, its shape in the alpha, and one per category.
    std::set<std::string> icons;
    const auto categories = send(backend, "GET", "/data/video-categories.json");
    for (const auto& category : categories.parsed["data"]) {
        const std::string address = category["iconaMono"];
        ASSERT_EQ(address.rfind(base + "/img/category/", 0), 0u) << address;
        const auto body = send(backend, "GET", address.substr(base.size())).body;
        icons.insert(body);
        auto decoded = ui::ImageCodec::decode(fnd::dataFromString(body));
        ASSERT_TRUE(decoded.isSuccess()) << address;
        const auto& bitmap = decoded.value();
        int opaque = 0, clear = 0;
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < bitmap.width; ++x) {
                const auto p = bitmap.pixel(x, y);
                if (p.alpha > 0) {
                    EXPECT_TRUE(p.red == 0 && p.green == 0 && p.blue == 0) << address << " at " << x << "," << y;
                }
                opaque += p.alpha == 1;
                clear += p.alpha == 0;
            }
        EXPECT_GT(opaque, 100) << address;
        EXPECT_GT(clear, 100) << address;
    }
    EXPECT_EQ(icons.size(), 3u);
}

TEST_F(SampleBackendTest, ServesTheSponsorConfigurationItsCheckNames) {
    SampleBackend backend;
    const std::string base = "http://127.0.0.1:" + std::to_string(backend.server().port());
    std::string address;
    const auto check = send(backend, "GET", "/check.json");
    for (const auto& e : check.parsed["configuration"])
        if (e["cod"] == "section_sponsors_url") address = e["value"];
    ASSERT_EQ(address.rfind(base + "/", 0), 0u) << "the check names no sponsor configuration: " << address;
    // Asked as the application asks it: no authentication headers.
    const auto reply = send(backend, "GET", address.substr(base.size()), nullptr, {});
    ASSERT_EQ(reply.status, 200) << address;
    // Read by the application's own service, and with no key its records do not name.
    auto decoded = SectionsSponsorService{}.decodeResponse(reply.body);
    ASSERT_TRUE(decoded.isSuccess()) << reply.body;
    ASSERT_FALSE(decoded.value().empty());
    EXPECT_TRUE(fnd::json::decode<std::vector<SectionSponsorDTO>>(reply.body, fnd::json::ReaderOptions::rejectingUnknownKeys())
                    .isSuccess())
        << reply.body;
    std::set<SectionSponsor::Section> sections;
    int items = 0;
    for (const auto& dto : decoded.value()) {
        const auto sponsor = sectionSponsor(*SectionsSponsorObject::fromDTO(dto));
        EXPECT_NE(sponsor.section, SectionSponsor::Section::undocumented) << dto.sectionId;
        EXPECT_TRUE(sections.insert(sponsor.section).second) << dto.sectionId << " twice";
        for (auto slot : SectionSponsor::allSubSections)
            for (const auto& item : sponsor.items(slot)) {
                ++items;
                // A picture for the phone and a larger one for the tablet, both served.
                int width[2] = {0, 0};
                for (int i = 0; i < 2; ++i) {
                    const auto url = item.imageURL(i == 0 ? ui::UserInterfaceIdiom::phone : ui::UserInterfaceIdiom::pad);
                    ASSERT_TRUE(url) << dto.sectionId;
                    const auto picture = send(backend, "GET", url->absoluteString().substr(base.size()), nullptr, {});
                    ASSERT_EQ(picture.status, 200) << url->absoluteString();
                    auto bitmap = ui::ImageCodec::decode(fnd::dataFromString(picture.body));
                    ASSERT_TRUE(bitmap.isSuccess()) << url->absoluteString();
                    width[i] = bitmap.value().width;
                }
                EXPECT_GT(width[1], width[0]) << dto.sectionId;
                // Shown and tapped as a sponsor is: its tags, and a page behind the tap.
                EXPECT_TRUE(item.analyticsTag && !item.analyticsTag->empty()) << dto.sectionId;
                ASSERT_TRUE(item.tap && item.tap->link) << dto.sectionId;
                EXPECT_EQ(item.tap->route, AppRoute::url) << dto.sectionId;
                const auto page = send(backend, "GET", item.tap->link->absoluteString().substr(base.size()), nullptr, {});
                EXPECT_EQ(page.status, 200) << item.tap->link->absoluteString();
                EXPECT_NE(page.body.find("<html"), std::string::npos) << item.tap->link->absoluteString();
            }
    }
    EXPECT_GT(items, 0);
    // The home's sponsor card is among them.
    EXPECT_TRUE(sections.count(SectionSponsor::Section::dashboardCard));
}

TEST_F(SampleBackendTest, PlayersPicturesShowTheirInitialsInTheirClubsColours) {
    SampleBackend backend;
    const auto& season = backend.season();
    // Two players of one club: the same colours, other initials, so other pictures.
    const sample::Player* first = nullptr;
    const sample::Player* other = nullptr;
    for (const auto& p : season.players()) {
        if (!first) first = &p;
        else if (p.clubId == first->clubId && p.name.substr(0, 1) != first->name.substr(0, 1)) {
            other = &p;
            break;
        }
    }
    ASSERT_TRUE(first && other);
    auto picture = [&](int id) {
        auto decoded =
            ui::ImageCodec::decode(fnd::dataFromString(send(backend, "GET", "/img/player/" + std::to_string(id) + ".png").body));
        EXPECT_TRUE(decoded.isSuccess());
        return decoded.isSuccess() ? decoded.value() : ui::Bitmap();
    };
    const auto a = picture(first->id), b = picture(other->id);
    ASSERT_EQ(a.width, b.width);
    EXPECT_NE(a, b);
    // The shirt at the shoulder is the club's colour.
    const auto* club = season.club(first->clubId);
    const auto colour = std::stoul(club->colour, nullptr, 16);
    const auto shoulder = a.pixel(a.width / 6, a.height - 3);
    EXPECT_NEAR(shoulder.red * 255, double((colour >> 16) & 0xff), 2);
    EXPECT_NEAR(shoulder.green * 255, double((colour >> 8) & 0xff), 2);
    EXPECT_NEAR(shoulder.blue * 255, double(colour & 0xff), 2);
}

// The files that follow from the season alone are kept from their first
// request: asked again they are the same and still the season's; the ones that
// follow the program's clock keep moving with it after them.
TEST_F(SampleBackendTest, KeptFilesStayTheSeasonsAndClockedOnesFollowTheClock) {
    SampleBackend backend;
    const auto& season = backend.season();
    const auto statistics = send(backend, "GET", "/data/statistiche-classic.json");
    ASSERT_TRUE(statistics.parsed.is_array()) << statistics.body.substr(0, 200);
    EXPECT_EQ(send(backend, "GET", "/data/statistiche-classic.json").body, statistics.body);
    ASSERT_EQ(statistics.parsed.size(), season.players().size());
    for (std::size_t i = 0; i < season.players().size(); i += 97) {
        const auto& player = season.players()[i];
        const auto& record = statistics.parsed[i];
        SCOPED_TRACE(player.id);
        EXPECT_EQ(record["id"], player.id);
        json days = json::array(), votes = json::array(), goals = json::array();
        for (const auto& grade : player.grades) {
            if (sample::Season::stateOf(grade.day) != sample::DayState::played) continue;
            days.push_back(grade.day);
            votes.push_back(grade.minutes > 0 ? grade.fantasyVote() : 55.0);
            goals.push_back(grade.goals);
        }
        EXPECT_EQ(record["g"], days);
        EXPECT_EQ(record["f"], votes);
        EXPECT_EQ(record["golf"], goals);
        for (const char* key : {"p", "q", "v", "b", "m", "amm", "esp", "gols", "rigp", "rigs", "rigf", "ass", "assi"})
            EXPECT_EQ(record[key].size(), days.size()) << key;
    }
    // Each game mode has its own file, with its own quotations: the first file is not served for the other.
    const auto velandra = send(backend, "GET", "/data/statistiche-velandra.json");
    ASSERT_TRUE(velandra.parsed.is_array());
    // The application tells stored statistics complete by player 2610's votes: he is one who plays.
    for (const json* file : {&statistics.parsed, &velandra.parsed}) {
        const auto probed = std::find_if(file->begin(), file->end(), [](const json& r) { return r["id"] == 2610; });
        ASSERT_NE(probed, file->end());
        EXPECT_GE((*probed)["v"].size(), static_cast<std::size_t>(sample::Season::currentDay / 2));
    }
    const auto& first = season.players()[0];
    const int lastDay = statistics.parsed[0]["g"].back().get<int>(), playedDays = sample::Season::currentDay - 1;
    EXPECT_EQ(statistics.parsed[0]["q"].back(),
              first.initialQuotation + (first.quotation - first.initialQuotation) * lastDay / playedDays);
    EXPECT_EQ(velandra.parsed[0]["q"].back(),
              first.initialQuotationVelandra + (first.quotationVelandra - first.initialQuotationVelandra) * lastDay / playedDays);

    const auto players = data(send(backend, "GET", "/v1_calciatori/lista"));
    EXPECT_EQ(data(send(backend, "GET", "/v1_calciatori/lista")), players);
    ASSERT_EQ(players.size(), season.players().size());
    EXPECT_EQ(players[0]["ca_f"], season.players()[0].quotation);

    // After the kept files, the probable line-ups and the live file answer for each clock that asks.
    const std::int64_t kickOff = season.dayStart(sample::Season::currentDay);
    for (const std::int64_t clock : {kickOff - 60000, kickOff + 30 * 60000, kickOff - 120000}) {
        auto with = headers("");
        with.emplace("Drovo-Clock", std::to_string(clock));
        const auto probable = send(backend, "GET", "/data/probabili-20.json", nullptr, with);
        ASSERT_TRUE(probable.parsed.is_array() && !probable.parsed.empty()) << probable.body.substr(0, 200);
        EXPECT_EQ(probable.parsed[0]["l"], clock);
        // Only the matchday's first match has the last match's news, of that clock.
        EXPECT_EQ(probable.parsed[0]["u"]["d"], clock);
        EXPECT_TRUE(probable.parsed[0]["u"]["t"].get<std::string>().starts_with("<p>"));
        EXPECT_FALSE(probable.parsed[1].contains("u"));
        const auto live = send(backend, "GET", "/live/2024/live_20.json", nullptr, with);
        ASSERT_TRUE(live.parsed.is_object()) << live.body.substr(0, 200);
        EXPECT_EQ(live.parsed["data"]["inc"][0]["sto"], clock < kickOff ? 0 : 1) << clock;
    }
}

TEST(SampleBackendClock, FollowsTheProgramsClockHeaderElseWallTime) {
    const auto wall = SampleBackend::now();
    struct Case {
        std::vector<std::pair<std::string, std::string>> headers;
        bool fromHeader;
    };
    const Case cases[] = {
        {{{"Drovo-Clock", "1893456000000"}}, true},
        {{{"drovo-clock", "1893456000000"}}, true},
        {{}, false},
        {{{"Drovo-Clock", ""}}, false},
        {{{"Drovo-Clock", "12ab"}}, false},
        {{{"Drovo-Clock", "-5"}}, false},
        {{{"Drovo-Clock", "99999999999999999999999"}}, false},
    };
    for (const auto& c : cases) {
        RecordedRequest request;
        request.headers = c.headers;
        const auto at = sample::clockOf(request);
        if (c.fromHeader) {
            EXPECT_EQ(at, 1893456000000) << c.headers.front().first;
        } else {
            EXPECT_GE(at, wall) << (c.headers.empty() ? "(none)" : c.headers.front().second);
            EXPECT_LT(at, wall + 600000);
        }
    }
}

// A league just made answers for its one team and its (empty) competitions
// like any other: its home must not read as a failure.
TEST_F(SampleBackendTest, ALeagueJustMadeAnswersForItsTeamAndProfile) {
    SampleBackend backend;
    const json made{{"nome_lega", "Lega Nuova"}, {"tipo_gioco", 1}, {"crediti", 500}, {"nome_squadra", "Nuovi FC"}};
    const auto reply = send(backend, "POST", "/v3_lega/crea", made, headers(""));
    ASSERT_EQ(reply.status, 200) << reply.body;
    const auto meta = data(reply).value("meta", json::object());
    ASSERT_TRUE(meta.contains("id_lega")) << reply.body;
    const auto id = meta["id_lega"].get<int>();
    const auto league = "token-" + std::to_string(id);
    const auto teams = data(send(backend, "GET", "/v1_lega/squadre", nullptr, headers(league)));
    ASSERT_EQ(teams.size(), 1u);
    EXPECT_EQ(teams[0]["n"], "Nuovi FC");
    data(send(backend, "GET", "/v1_lega/profilo", nullptr, headers(league)));
}

TEST_F(SampleBackendTest, TheConfigurationNamesTheHostsThePagesOpenedOutsideNeed) {
    SampleBackend backend(SampleBackend::Options{dir.path() / "hosts" / "state.json"});
    const auto written = json::parse(backend.configurationJson(), nullptr, false);
    ASSERT_TRUE(written.is_object()) << backend.configurationJson();
    // The forced update's store link, the review's and the opt-out's pages and the
    // trophy shop: without their hosts each of them would open nothing.
    for (const char* key : {ApplicationKeys::appStoreHostKey, SettingCreator::storeWebHostKey,
                            SettingCreator::audienceMeasurementHostKey, ShopService::storeHostKey}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(written.contains(key));
        EXPECT_FALSE(written[key].get<std::string>().empty());
    }
}

} // namespace
} // namespace drovo::test
