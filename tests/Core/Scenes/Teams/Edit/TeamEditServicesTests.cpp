// The requests of edit-my-team and the second coach's removal against the
// loopback server: bodies, methods and paths on the wire, no stored state
// sent or kept, and what a reply stores.
#include <gtest/gtest.h>

#include "Core/Network/NetworkTestSupport.hpp"
#include "Core/Network/Services/League/TeamRemoveSecondCoachService.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Teams/Edit/TeamEditServices.hpp"
#include "support/JsonValues.hpp"

namespace drovo::test {
namespace {

// The coach list is pasted in as raw text, so callers pass comma-separated JSON objects without
// the surrounding brackets. The other fields stay fixed, which leaves the id and the coaches as
// the differences between two replies.
std::string teamEditTeamJson(std::int64_t id, const std::string& coaches) {
    return R"({"id":)" + std::to_string(id) + R"(,"idu":3,"n":"Rossi FC","nu":"mario","l":"x.png","m":"m.png","ms":"",
      "cal":"1;2","cs":"5;7","c":true,"st":"ok","cr":120,"d":"A","all":[)" +
           coaches + "]}";
}

// The data argument is inserted unquoted and must already be valid JSON: "true" becomes a boolean
// and a bracketed string an array. The state is fixed at 1, so it can be told apart from the 77
// that a test stores beforehand.
std::string teamEditEnvelope(bool update, const std::string& data) {
    return std::string(R"({"success":true,"update":)") + (update ? "true" : "false") + R"(,"state":1,"data":)" + data + "}";
}

class TeamEditServicesTest : public NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        storeLogin("stored-league", "jwt");
        auto realm = RealmManager::shared().realm();
        // The team JSON carries no league id, so the 12 written here is what the invitation test
        // later finds on the stored team. It has to follow storeLogin, because the current login
        // is dereferenced without a check.
        RealmManager::updateFields(*realm, [&] { RLM_Login::current(realm)->id_lega = 12; });
    }
    // Paths are passed without a leading slash, as in url(). Calling this again for the same path
    // replaces the earlier answer, which the removal test uses to serve first an old and then a
    // new reply.
    void reply(const std::string& path, const std::string& body) {
        server.route("/" + path, Route(200, {{"timestamp", "90"}}, body, "application/json"));
    }
    // The one request sent since the last call.
    RecordedRequest onlyRequest() {
        // The server's list grows for the whole test, so the check is made against the count at
        // the previous call. For example, with seen at 1 the list must now hold 2. Afterwards seen
        // takes the real size, so one wrong count does not spoil the next call. With no request at
        // all an empty record is returned, and the caller's expectations fail instead of reading
        // past the list.
        auto all = server.requests();
        EXPECT_EQ(all.size(), seen + 1);
        seen = all.size();
        return all.empty() ? RecordedRequest{} : all.back();
    }
    std::size_t seen = 0;
    std::string url(const std::string& path) { return server.url("/") + path; }
};

TEST_F(TeamEditServicesTest, NameAndCoachRequestsSendTheirOneKeyUnchanged) {
    struct Case {
        std::string path;
        std::function<std::optional<bool>()> run;
        std::string body;
    };
    // Quotes, an accented letter and a character outside the 16-bit range show that the name is
    // neither altered nor cut. The four bytes F0 9F A6 85 are U+1F985, which the expected JSON
    // writes as the surrogate pair d83e dd85. Both sides are parsed before comparison, so the way
    // characters are escaped does not matter.
    const std::string name = "Aquile \"Nere\" \u00e8 \xF0\x9F\xA6\x85";
    std::vector<Case> cases = {
        {"v1_legasquadra/nome",
         [&]() -> std::optional<bool> {
             // An absent result or a failure becomes nullopt, which keeps it distinct from a
             // successful reply whose data is false.
             auto result = run(EditTeamNameService(EditTeamNameRequest{name}));
             if (!result || result->isFailure()) return std::nullopt;
             return result->value().data;
         },
         std::string(R"({"nome_squadra":"Aquile \"Nere\" \u00e8 \ud83e\udd85"})")},
        {"v1_legasquadra/fantaallenatore",
         [&]() -> std::optional<bool> {
             auto result = run(EditCoachNameService(EditCoachNameRequest{"Capitano"}));
             if (!result || result->isFailure()) return std::nullopt;
             return result->value().data;
         },
         R"({"displayname":"Capitano"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // A state and an answer are stored for this URL before the request. The stored data is
        // false and the server's is true, so an answer taken from the store would show. The stored
        // 77 also gives the missing state header its meaning: there was a state that could have
        // been sent.
        storeState(url(c.path), 77, teamEditEnvelope(true, "false"));
        reply(c.path, teamEditEnvelope(true, "true"));
        auto answer = c.run();
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer, std::optional<bool>(true));
        auto request = onlyRequest();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path, "/" + c.path);
        EXPECT_EQ(json(request.body), json(c.body));
        EXPECT_EQ(request.header("lega_token"), "stored-league");
        EXPECT_FALSE(request.hasHeader("state"));
        auto kept = storedState(url(c.path));
        ASSERT_TRUE(kept);
        // The reply carries state 1, so finding 1 here would mean that it had overwritten the
        // stored entry.
        EXPECT_EQ(kept->state(), 77) << "the reply is not kept by URL";
    }
}

TEST_F(TeamEditServicesTest, InvitationSendsAddressAndTeamNameAndStoresTheReturnedCoaches) {
    reply("v1_legaSquadra/allenatoreInSeconda",
          teamEditEnvelope(
              true,
              "[" + teamEditTeamJson(7, R"({"id":1,"t":0,"nl":true,"n":"Mario"},{"id":9,"t":1,"nl":true,"n":"Luigi"})") + "]"));
    // The spaces and capitals in the address are deliberate input: the body expected below has
    // them unchanged, so trimming or lower-casing would fail the test.
    auto result = run(TeamAddSecondCoachService::forCurrentLeague({" Vice@Example.org ", "Rossi FC"}));
    ASSERT_TRUE(result && result->isSuccess());
    auto request = onlyRequest();
    EXPECT_EQ(request.method, "PUT");
    EXPECT_EQ(request.path, "/v1_legaSquadra/allenatoreInSeconda");
    EXPECT_EQ(json(request.body), json(R"({"email":" Vice@Example.org ","squadra":"Rossi FC"})"));
    EXPECT_FALSE(request.hasHeader("state"));
    auto team = RLM_Fantasquadre::find(7);
    ASSERT_TRUE(team);
    EXPECT_EQ(team->id_lega(), 12);
    // In the reply Mario has t 0 and Luigi t 1, and the name returned is that of the second entry.
    EXPECT_EQ(team->secondCoachName(), "Luigi");
    // Nothing was stored for this URL beforehand, so an entry found here could come only from the
    // reply.
    EXPECT_FALSE(storedState(url("v1_legaSquadra/allenatoreInSeconda")));
}

TEST_F(TeamEditServicesTest, RemovalReplacesTheCoachListOnlyWhenTheReplyIsNew) {
    const std::string both = R"({"id":1,"t":0,"nl":true,"n":"Mario"},{"id":9,"t":1,"nl":true,"n":"Luigi"})";
    const std::string alone = R"({"id":1,"t":0,"nl":true,"n":"Mario"})";
    reply("v1_legaSquadra/allenatoreInSeconda", teamEditEnvelope(true, "[" + teamEditTeamJson(7, both) + "]"));
    // The invitation puts the team with both coaches into the store, giving the removal something
    // to change.
    ASSERT_TRUE(run(TeamAddSecondCoachService::forCurrentLeague({"v@example.org", "Rossi FC"})));
    ASSERT_EQ(RLM_Fantasquadre::find(7)->secondCoachName(), "Luigi");
    // The invitation above was not read through onlyRequest(). Without moving the counter here,
    // the next call would find two new requests instead of one.
    seen = server.requests().size();

    // Not new: nothing is stored and the second coach stays.
    reply("v1_legaSquadra/eliminaAllenatoreInSeconda", teamEditEnvelope(false, "[" + teamEditTeamJson(7, alone) + "]"));
    // The reply already lists Mario alone but has update false. The call still succeeds, and Luigi
    // must remain in the store.
    auto unchanged = run(TeamRemoveSecondCoachService::forCurrentLeague());
    ASSERT_TRUE(unchanged && unchanged->isSuccess());
    auto request = onlyRequest();
    EXPECT_EQ(request.method, "DELETE");
    EXPECT_TRUE(request.body.empty());
    EXPECT_FALSE(request.hasHeader("state"));
    EXPECT_EQ(RLM_Fantasquadre::find(7)->secondCoachName(), "Luigi");

    // The body is the same as before except that update is now true, so the flag alone accounts
    // for the different outcome.
    reply("v1_legaSquadra/eliminaAllenatoreInSeconda", teamEditEnvelope(true, "[" + teamEditTeamJson(7, alone) + "]"));
    auto removed = run(TeamRemoveSecondCoachService::forCurrentLeague());
    ASSERT_TRUE(removed && removed->isSuccess());
    auto team = RLM_Fantasquadre::find(7);
    ASSERT_TRUE(team);
    // One entry means the stored list was replaced; merging the reply into it would have left two.
    EXPECT_EQ(team->all().size(), 1u);
    EXPECT_EQ(team->secondCoachName(), "");
    EXPECT_FALSE(storedState(url("v1_legaSquadra/eliminaAllenatoreInSeconda")));
}

} // namespace
} // namespace drovo::test
