// What the league and account endpoints keep of their replies, against the
// loopback server and a real database file: what a new reply stores and
// whether its body is cached, what a "nothing changed" reply answers, and the
// league versions, written only together with the data they stand for.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "Core/Network/Services/Account/UserProfileService.hpp"
#include "Core/Network/Services/League/LeagueCheckService.hpp"
#include "Core/Network/Services/League/LeagueOptionsService.hpp"
#include "Core/Network/Services/League/LeagueProfileService.hpp"
#include "Core/Network/Services/League/LeagueTeamsService.hpp"
#include "Core/Network/Services/League/TeamRemoveSecondCoachService.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_DrovoUpdateCheck.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "NetworkTestSupport.hpp"
#include "Platform/ObjectStore/FaultInjection.hpp"
#include "support/DatabaseFaults.hpp"
#include "support/FixturesDir.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

std::string fixtureText(const std::string& name) {
    std::ifstream in(std::string(drovo::test::fixturesDir()) + "/records/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// League 12's profile.
const char* kLeague = R"({"id":12,"nome":"Lega","anno_fondazione":"2010","alias":"L","presidente":"P","logo":"l.png",
  "parola_ordine":true,"parola":"pw","tipo":2,
  "completamento":{"info_principali":true,"tre_confermati":false,"regolamento":true,"mercato_creato":false},
  "admins":[{"id":3,"tipo":1,"nome":"Ada"}],"competizioni":[],"mer":[]})";

std::string teamJson(std::int64_t id, const std::string& name) {
    return R"({"id":)" + std::to_string(id) + R"(,"idu":3,"n":")" + name +
           R"(","nu":"mario","l":"x.png","m":"m.png","ms":"","cal":"1;2","cs":"5;7","c":true,
   "st":"ok","cr":120,"d":"A","all":[{"id":345,"t":0,"nl":true,"n":"Anna"}]})";
}

// The options fixture, filed under another league.
std::string optionsJson(std::int64_t league) {
    std::string text = fixtureText("league-options.json");
    const std::string from = "\"id_lega\":9", to = "\"id_lega\":" + std::to_string(league);
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

const char* kLeagueEntry = R"({"id":12,"nome":"Lega","alias":"L","ordine":1,"ordine_comp":"","visibile":true,"link":"",
  "logo":"","token":"lt","id_squadra":7,"tipo_lega":0,"jwt":"j"})";

std::string envelope(bool update, double state, const std::string& data) {
    std::string out =
        std::string(R"({"success":true,"update":)") + (update ? "true" : "false") + R"(,"state":)" + std::to_string(state);
    if (!data.empty()) out += R"(,"data":)" + data;
    return out + "}";
}

LeagueProfileService profileService(std::int64_t league) {
    LeagueProfileService service;
    service.currentLeagueIdentifier = league;
    return service;
}
LeagueOptionsService optionsService(std::int64_t league) {
    LeagueOptionsService service;
    service.currentLeagueIdentifier = league;
    return service;
}

class LeagueHooksTest : public NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        odb::FaultInjection::reset();
    }

    static void storeStamps(std::int64_t league, double version) {
        auto stamps = std::make_shared<RLM_DrovoUpdateCheck>();
        stamps->id_lega = league;
        stamps->profilo = version;
        stamps->rose = version;
        stamps->opzioni = version;
        RealmManager::shared().saveObject(stamps);
    }
    struct Versions {
        double profilo, rose, opzioni;
        bool operator==(const Versions&) const = default;
    };
    static std::optional<Versions> versions(std::int64_t league) {
        auto stamps = RLM_DrovoUpdateCheck::find(league);
        if (!stamps) return std::nullopt;
        return Versions{stamps->profilo(), stamps->rose(), stamps->opzioni()};
    }
    static void storeLoginOfLeague(std::int64_t league) {
        ASSERT_TRUE(RLM_Login::replace(1, "mario", "user-tok", "sb"));
        auto realm = RealmManager::shared().realm();
        ASSERT_TRUE(realm);
        auto login = RLM_Login::current(realm);
        RealmManager::updateFields(*realm, [&] { login->id_lega = league; });
    }
    template <class T>
    static void storeRecord(const std::string& json) {
        auto record = decodeRecord<T>(std::string_view(json));
        ASSERT_TRUE(record.isSuccess()) << record.error().domain();
        RealmManager::shared().saveObject(record.value());
    }
    static void storeTeams(std::int64_t league, const std::string& json) {
        auto parsed = parseJson(json);
        ASSERT_TRUE(parsed.isSuccess());
        auto teams = RLM_Fantasquadre::decodeList(parsed.value(), league);
        ASSERT_TRUE(teams.isSuccess());
        for (const auto& team : teams.value()) RealmManager::shared().saveObject(team);
    }
    template <class T>
    static std::size_t count() {
        auto realm = RealmManager::shared().realm();
        return realm ? realm->objects<T>().size() : 0;
    }

    void reply(const std::string& path, const std::string& body) {
        server.route("/" + path, Route(200, {{"timestamp", "1700000000"}}, body, "application/json"));
    }
    template <class Service>
    static std::string urlOf(const Service& service) {
        return service.makeURLRequest().value().urlString();
    }

    // Every write of the class's rows fails inside the database, as a full
    // disk would make it, while other classes still write.
    static std::filesystem::path databaseFile() {
        return fnd::FileManager::defaultManager().documentsDirectory() / RealmManager::fileName;
    }
    void failWritesOf(const std::string& table) {
        refuseOnDatabaseFile(databaseFile(), "refuse_insert", "INSERT", table);
        refuseOnDatabaseFile(databaseFile(), "refuse_update", "UPDATE", table);
    }
    void allowWrites() {
        allowOnDatabaseFile(databaseFile(), "refuse_insert");
        allowOnDatabaseFile(databaseFile(), "refuse_update");
    }
};

// ---- new replies

TEST_F(LeagueHooksTest, NewReplyStoresWhatItsServiceKeeps) {
    storeLoginOfLeague(12);
    storeStamps(12, 1);
    storeStamps(40, 1);
    storeStamps(9, 1);
    struct Case {
        std::string name;
        std::string path;
        std::string body;
        std::function<std::optional<std::string>()> run; // the URL, when it succeeded
        std::function<void()> stored;
        bool bodyCached;
    };
    auto runs = [this](auto service) {
        return [this, service]() -> std::optional<std::string> {
            auto result = run(service);
            if (!result || result->isFailure()) return std::nullopt;
            return urlOf(service);
        };
    };
    const std::vector<Case> cases = {
        {"user profile", "v1_utente/profilo",
         envelope(true, 3,
                  R"({"utente":)" + fixtureText("user.json") + R"(,"sendbird_token":"sb-1","drovo":[)" + kLeagueEntry + "]}"),
         runs(UserProfileService()),
         [] {
             auto realm = RealmManager::shared().realm();
             auto user = realm->object<RLM_Utenti>(odb::PropertyValue(std::int64_t(3)));
             ASSERT_TRUE(user);
             EXPECT_EQ(user->sendbirdToken(), "sb-1");
             ASSERT_EQ(user->drovo().size(), 1u);
             EXPECT_EQ(user->drovo()[0]->token(), "lt");
             EXPECT_EQ(versions(12), (Versions{1, 1, 1}));
         },
         true},
        {"second coach removal", "v1_legaSquadra/eliminaAllenatoreInSeconda",
         envelope(true, 3, "[" + teamJson(7, "Rossi FC") + "]"), runs(TeamRemoveSecondCoachService(40)),
         [] {
             auto team = RLM_Fantasquadre::find(7);
             ASSERT_TRUE(team);
             EXPECT_EQ(team->id_lega(), 40);
             EXPECT_EQ(team->coachName(), "Anna");
             EXPECT_EQ(versions(40), (Versions{1, 1, 1}));
         },
         false},
        {"league teams", "v1_lega/squadre", envelope(true, 12.75, "[" + teamJson(8, "Verdi FC") + "]"),
         runs(LeagueTeamsService(40, "t")),
         [] {
             auto team = RLM_Fantasquadre::find(8);
             ASSERT_TRUE(team);
             EXPECT_EQ(team->id_lega(), 40);
             EXPECT_EQ(versions(40), (Versions{1, 12.75, 1}));
         },
         false},
        {"league profile", "v1_lega/profilo", envelope(true, 9.5, std::string(R"({"lega":)") + kLeague + "}"),
         runs(profileService(12)),
         [] {
             auto league = RLM_Lega::current();
             ASSERT_TRUE(league);
             EXPECT_EQ(league->nome(), "Lega");
             EXPECT_EQ(versions(12), (Versions{9.5, 1, 1}));
         },
         false},
        {"league options", "v1_lega/opzioni", envelope(true, 7.25, fixtureText("league-options.json")), runs(optionsService(9)),
         [] {
             EXPECT_TRUE(RLM_DrovoOpzioni::find(9));
             EXPECT_EQ(versions(9), (Versions{1, 1, 7.25}));
         },
         false},
        {"league check", "v1_lega/update",
         envelope(true, 2, R"({"id_lega":77,"profilo":50,"rose":51,"opzioni":52,"mercato":53})"), runs(LeagueCheckService()),
         [] {
             EXPECT_FALSE(RLM_DrovoUpdateCheck::find(77));
             EXPECT_EQ(versions(12), (Versions{9.5, 1, 1})) << "as the profile left them";
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reply(c.path, c.body);
        auto url = c.run();
        ASSERT_TRUE(url);
        c.stored();
        EXPECT_EQ(storedState(*url) != nullptr, c.bodyCached);
    }
    auto sent = server.requests();
    ASSERT_EQ(sent.size(), cases.size());
    EXPECT_EQ(sent[1].method, "DELETE");
}

TEST_F(LeagueHooksTest, StoredVersionGoesOutWithTheNextRequest) {
    storeStamps(40, 1);
    reply("v1_lega/squadre", envelope(true, 12.75, "[" + teamJson(8, "Verdi FC") + "]"));
    ASSERT_TRUE(run(LeagueTeamsService(40, "")));
    ASSERT_TRUE(run(LeagueTeamsService(40, "")));
    auto sent = server.requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].header("state"), "1");
    EXPECT_EQ(sent[1].header("state"), "12");
}

TEST_F(LeagueHooksTest, WithoutVersionRecordTheDataAreStoredAlone) {
    reply("v1_lega/profilo", envelope(true, 9.5, std::string(R"({"lega":)") + kLeague + "}"));
    auto result = run(profileService(12));
    ASSERT_TRUE(result && result->isSuccess());
    EXPECT_EQ(count<RLM_Lega>(), 1u);
    EXPECT_EQ(count<RLM_DrovoUpdateCheck>(), 0u);
}

// ---- versions only with their data

class LeagueVersionsTest : public LeagueHooksTest {
protected:
    struct Download {
        std::string name;
        std::string path;
        std::string table; // the stored class of the data
        std::string data;  // the data of a new reply
        std::function<bool(LeagueVersionsTest&)> run;
        std::function<bool()> dataStored;
        double Versions::*version;
    };
    // League 12 is the current league, so the teams are asked for below 1.
    std::vector<Download> downloads() {
        return {
            {"profile", "v1_lega/profilo", "RLM_Lega", std::string(R"({"lega":)") + kLeague + "}",
             [](LeagueVersionsTest& t) { return succeeds(t.run(profileService(12))); },
             [] { return RLM_Lega::current() != nullptr; }, &Versions::profilo},
            {"teams", "v1_lega/squadre", "RLM_Fantasquadre", "[" + teamJson(8, "Verdi FC") + "]",
             [](LeagueVersionsTest& t) { return succeeds(t.run(LeagueTeamsService(0, ""))); },
             [] { return RLM_Fantasquadre::find(8) != nullptr; }, &Versions::rose},
            {"options", "v1_lega/opzioni", "RLM_DrovoOpzioni", optionsJson(12),
             [](LeagueVersionsTest& t) { return succeeds(t.run(optionsService(12))); },
             [] { return RLM_DrovoOpzioni::find(12) != nullptr; }, &Versions::opzioni},
        };
    }
    template <class R>
    static bool succeeds(const std::optional<R>& result) {
        return result && result->isSuccess();
    }
};

TEST_F(LeagueVersionsTest, FailedDataWriteKeepsTheOldVersionAndTheNextRequestAsksAgain) {
    storeLoginOfLeague(12);
    for (const auto& d : downloads()) {
        SCOPED_TRACE(d.name);
        storeStamps(12, 4);
        crash->clear();
        reply(d.path, envelope(true, 9, d.data));
        failWritesOf(d.table);
        // The reply still reaches the caller; the store keeps its old state.
        EXPECT_TRUE(d.run(*this));
        EXPECT_FALSE(d.dataStored());
        ASSERT_TRUE(versions(12));
        EXPECT_EQ((*versions(12)).*d.version, 4);
        EXPECT_FALSE(crash->errors().empty()) << "the failed write is reported";

        allowWrites();
        EXPECT_TRUE(d.run(*this));
        auto sent = server.requests();
        EXPECT_EQ(sent.back().header("state"), "4") << "the version still names the old data";
        EXPECT_TRUE(d.dataStored());
        EXPECT_EQ((*versions(12)).*d.version, 9);
    }
}

TEST_F(LeagueVersionsTest, FailedCommitKeepsBothDataAndVersion) {
    storeLoginOfLeague(12);
    for (const auto& d : downloads()) {
        SCOPED_TRACE(d.name);
        storeStamps(12, 4);
        reply(d.path, envelope(true, 9, d.data));
        odb::FaultInjection::failNextCommit();
        EXPECT_TRUE(d.run(*this));
        odb::FaultInjection::reset();
        EXPECT_FALSE(d.dataStored());
        EXPECT_EQ((*versions(12)).*d.version, 4);
    }
}

TEST_F(LeagueVersionsTest, NewReplyWithoutDataLeavesTheVersion) {
    storeLoginOfLeague(12);
    storeStamps(12, 4);
    storeTeams(12, "[" + teamJson(5, "Bianchi FC") + "]");
    const std::vector<std::pair<std::string, std::string>> replies = {
        {"v1_lega/profilo", envelope(true, 9, "")}, {"v1_lega/profilo", envelope(true, 9, "null")},
        {"v1_lega/opzioni", envelope(true, 9, "")}, {"v1_lega/opzioni", envelope(true, 9, "null")},
        {"v1_lega/squadre", envelope(true, 9, "")}, {"v1_lega/squadre", envelope(true, 9, "[]")},
    };
    for (const auto& [path, body] : replies) {
        SCOPED_TRACE(path + " " + body);
        reply(path, body);
        bool ok = path == "v1_lega/profilo"   ? succeeds(run(profileService(0)))
                  : path == "v1_lega/opzioni" ? succeeds(run(optionsService(0)))
                                              : succeeds(run(LeagueTeamsService(0, "")));
        EXPECT_TRUE(ok);
        EXPECT_EQ(versions(12), (Versions{4, 4, 4}));
    }
    EXPECT_TRUE(RLM_Fantasquadre::find(5)) << "an empty list removes nothing";
    EXPECT_EQ(count<RLM_Lega>(), 0u);
    EXPECT_EQ(count<RLM_DrovoOpzioni>(), 0u);
}

// ---- "nothing changed"

TEST_F(LeagueHooksTest, UnchangedLeagueRepliesAnswerTheStoredData) {
    storeLoginOfLeague(12);
    storeStamps(12, 4);
    storeRecord<RLM_Lega>(kLeague);
    storeRecord<RLM_DrovoOpzioni>(optionsJson(12));
    storeTeams(12, "[" + teamJson(5, "Bianchi FC") + "," + teamJson(6, "Azzurri FC") + "]");
    // Data in the unchanged replies, and cached bodies: neither is used nor stored.
    std::string otherLeague = kLeague;
    otherLeague.replace(otherLeague.find("\"Lega\""), 6, "\"Altra\"");
    reply("v1_lega/profilo", envelope(false, 99, R"({"lega":)" + otherLeague + "}"));
    reply("v1_lega/squadre", envelope(false, 99, "[" + teamJson(9, "Neri FC") + "]"));
    reply("v1_lega/opzioni", envelope(false, 99, "null"));
    for (const auto& url : {urlOf(profileService(12)), urlOf(LeagueTeamsService(12, "")), urlOf(optionsService(12))})
        storeState(url, 5, envelope(true, 5, "null"));

    auto expectNotChanged = [](const auto& envelope) {
        EXPECT_TRUE(envelope.success);
        EXPECT_FALSE(envelope.update);
        EXPECT_EQ(envelope.state, 0);
        EXPECT_EQ(envelope.token, "");
        EXPECT_TRUE(envelope.errorMessages.empty());
    };
    for (std::int64_t league : {std::int64_t(12), std::int64_t(0)}) {
        SCOPED_TRACE(league);
        auto profile = run(profileService(league));
        ASSERT_TRUE(profile && profile->isSuccess());
        expectNotChanged(profile->value());
        ASSERT_TRUE(profile->value().data && profile->value().data->league);
        EXPECT_EQ(profile->value().data->league->nome(), "Lega");
        EXPECT_FALSE(profile->value().data->league->isManaged());

        auto teams = run(LeagueTeamsService(league, ""));
        ASSERT_TRUE(teams && teams->isSuccess());
        expectNotChanged(teams->value());
        ASSERT_TRUE(teams->value().data);
        std::vector<std::string> names;
        for (const auto& team : *teams->value().data) names.push_back(team->nome());
        EXPECT_EQ(names, (std::vector<std::string>{"Azzurri FC", "Bianchi FC"}));

        auto options = run(optionsService(league));
        ASSERT_TRUE(options && options->isSuccess());
        expectNotChanged(options->value());
        ASSERT_TRUE(options->value().data && *options->value().data);
        EXPECT_EQ((*options->value().data)->id_lega(), 12);
    }
    EXPECT_EQ(versions(12), (Versions{4, 4, 4}));
    EXPECT_EQ(RLM_Lega::current()->nome(), "Lega");
    EXPECT_FALSE(RLM_Fantasquadre::find(9));
}

TEST_F(LeagueHooksTest, UnchangedLeagueRepliesForALeagueNotStoredAnswerNone) {
    storeLoginOfLeague(12);
    storeRecord<RLM_Lega>(kLeague);
    storeTeams(12, "[" + teamJson(5, "Bianchi FC") + "]");
    reply("v1_lega/profilo", envelope(false, 1, ""));
    reply("v1_lega/squadre", envelope(false, 1, ""));
    reply("v1_lega/opzioni", envelope(false, 1, ""));

    auto profile = run(profileService(30));
    ASSERT_TRUE(profile && profile->isSuccess());
    ASSERT_TRUE(profile->value().data);
    EXPECT_FALSE(profile->value().data->league);
    auto teams = run(LeagueTeamsService(30, ""));
    ASSERT_TRUE(teams && teams->isSuccess());
    ASSERT_TRUE(teams->value().data);
    EXPECT_TRUE(teams->value().data->empty());
    auto options = run(optionsService(30));
    ASSERT_TRUE(options && options->isSuccess());
    EXPECT_FALSE(options->value().data);
}

TEST_F(LeagueHooksTest, UnchangedRepliesOfTheOtherServicesAnswerTheCachedBody) {
    storeLoginOfLeague(12);
    storeStamps(12, 4);
    const std::string user = R"({"utente":)" + fixtureText("user.json") + R"(,"sendbird_token":"sb-1","drovo":[]})";
    reply("v1_utente/profilo", envelope(false, 1, user));
    reply("v1_lega/update", envelope(false, 1, R"({"id_lega":12,"profilo":50,"rose":51,"opzioni":52,"mercato":53})"));
    storeState(urlOf(UserProfileService()), 5, envelope(true, 5, user));
    storeState(urlOf(LeagueCheckService()), 5,
               envelope(true, 5, R"({"id_lega":12,"profilo":6,"rose":6,"opzioni":6,"mercato":6})"));

    auto profile = run(UserProfileService());
    ASSERT_TRUE(profile && profile->isSuccess());
    ASSERT_TRUE(profile->value().data && profile->value().data->user);
    EXPECT_EQ(profile->value().data->user->sendbirdToken(), "sb-1");
    auto check = run(LeagueCheckService());
    ASSERT_TRUE(check && check->isSuccess());
    ASSERT_TRUE(check->value().data && *check->value().data);
    EXPECT_EQ((*check->value().data)->profilo(), 6);

    EXPECT_EQ(count<RLM_Utenti>(), 0u);
    EXPECT_EQ(count<RLM_Fantasquadre>(), 0u);
    EXPECT_EQ(versions(12), (Versions{4, 4, 4}));
}

TEST_F(LeagueHooksTest, LeagueProfileStoredWhenNewAndServedWhenUnchanged) {
    storeLoginOfLeague(12);
    storeStamps(12, 4);
    reply("v1_lega/profilo", envelope(true, 9.5, std::string(R"({"lega":)") + kLeague + "}"));
    auto fresh = run(profileService(12));
    ASSERT_TRUE(fresh && fresh->isSuccess());
    EXPECT_EQ(RLM_Lega::current()->nome(), "Lega");
    EXPECT_EQ(versions(12)->profilo, 9.5);

    std::string renamed = kLeague;
    renamed.replace(renamed.find("\"Lega\""), 6, "\"Altra\"");
    reply("v1_lega/profilo", envelope(false, 11, R"({"lega":)" + renamed + "}"));
    auto unchanged = run(profileService(12));
    ASSERT_TRUE(unchanged && unchanged->isSuccess());
    ASSERT_TRUE(unchanged->value().data && unchanged->value().data->league);
    EXPECT_EQ(unchanged->value().data->league->nome(), "Lega");
    EXPECT_EQ(server.requests().back().header("state"), "9");
    EXPECT_EQ(RLM_Lega::current()->nome(), "Lega");
    EXPECT_EQ(versions(12)->profilo, 9.5);
}

} // namespace
