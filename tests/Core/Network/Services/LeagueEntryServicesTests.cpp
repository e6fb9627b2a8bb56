// The league entry, invitation, order and credits endpoints against the
// loopback server: what goes on the wire, how the replies decode, and what is
// stored.
#include <gtest/gtest.h>

#include <map>

#include "Core/Network/NetworkTestSupport.hpp"
#include "Core/Network/Services/Account/ResendRegistrationMailService.hpp"
#include "Core/Network/Services/League/EnterLeagueCodeService.hpp"
#include "Core/Network/Services/League/EnterLeaguePassphraseService.hpp"
#include "Core/Network/Services/League/EnterOpenLeagueService.hpp"
#include "Core/Network/Services/League/InviteServices.hpp"
#include "Core/Network/Services/League/LeagueOrderService.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Platform/Foundation/PercentEncoding.hpp"

namespace drovo::test {
namespace {

// Canned replies are served to the league services, and each test checks some of three things: the
// recorded request, the decoded value and the stored user. Helpers assemble the JSON from small
// pieces, so a case can leave out or alter a single key. The fixture logs in first, which supplies
// the league token seen in the headers. Requests that are only built never reach the server's log,
// so they don't disturb the checks that count requests.
const char* kEntryUser = R"({"id":3,"username":"mario","email":"m@example.org","confermato":1,"utente_token":"tok",
  "squadra":"Club","provincia":"RM","nascita":"1990","data_c":"2020-01-01","data_m":"2021-01-01","marketing":0,"social":[]})";

// Name and token are derived from the id, so 9 gives "Lega 9" and "t9", and entries in a list can
// be told apart. The team id is 70 in each of them.
std::string entryLeagueJson(std::int64_t id) {
    return R"({"id":)" + std::to_string(id) + R"(,"nome":"Lega )" + std::to_string(id) +
           R"(","alias":"L","ordine":1,"ordine_comp":"","visibile":true,"link":"","logo":"","token":"t)" + std::to_string(id) +
           R"(","id_squadra":70,"jwt":"j","tipo_lega":0})";
}

// The second argument is raw JSON members, not an object: it is put after "meta" behind a comma.
// When empty, the comma goes too and "data" holds "meta" alone.
std::string entryReply(const std::string& meta, const std::string& userAndLeagues) {
    return R"({"success":true,"update":true,"state":1,"data":{"meta":)" + meta +
           (userAndLeagues.empty() ? "" : "," + userAndLeagues) + "}}";
}

// The query's parameters, decoded.
std::map<std::string, std::string> leagueEntryQueryOf(const RecordedRequest& request) {
    // Being a map, it ignores the order of parameters, and a repeated key keeps its last value.
    std::map<std::string, std::string> out;
    std::size_t start = 0;
    // An empty query skips the loop and gives an empty map. The start may equal the length, so a
    // trailing "&" still yields one entry with an empty key.
    while (start <= request.query.size() && !request.query.empty()) {
        auto end = request.query.find('&', start);
        auto piece = request.query.substr(start, end == std::string::npos ? std::string::npos : end - start);
        auto equals = piece.find('=');
        auto key = piece.substr(0, equals);
        // A piece without "=" counts as a key with an empty value. Values are percent-decoded, and
        // kept as they are if that fails; keys are not decoded.
        auto value = equals == std::string::npos ? "" : piece.substr(equals + 1);
        out[key] = fnd::PercentEncoding::decode(value).value_or(value);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

class LeagueEntryServicesTest : public NetworkTest {
protected:
    // The base set-up runs first, then the login is stored. "stored-league" is the value the tests
    // later expect in the "lega_token" header.
    void SetUp() override {
        NetworkTest::SetUp();
        storeLogin("stored-league", "jwt");
    }
    // Expects exactly one request since the test began, so it fits only before a second one is
    // sent. EXPECT is used because ASSERT can't stand in a function that returns a value; with an
    // empty log a blank record is returned, and the caller's own checks fail instead of reading
    // past the end.
    const RecordedRequest& onlyRequest() {
        auto all = server.requests();
        EXPECT_EQ(all.size(), 1u);
        last = all.empty() ? RecordedRequest{} : all.back();
        return last;
    }
    // Keeps the record alive after onlyRequest returns, as the list it came from is a local copy.
    // The next call overwrites it, and with it whatever an earlier reference showed.
    RecordedRequest last;
};

TEST_F(LeagueEntryServicesTest, TheCodeGoesAsTypedAndTheAnswersUserIsStored) {
    const std::string url = server.url("/") + "v3_lega/UnisciLegaCodice";
    // A state of 77 is planted under the full URL, which makes two faults visible: a "state"
    // header on the way out, and a reply saved over it on the way back. The reply carries other
    // numbers, 90 in its header and 1 in its envelope.
    storeState(url, 77, "{}");
    server.route("/v3_lega/UnisciLegaCodice",
                 Route(200, {{"timestamp", "90"}},
                       entryReply(R"({"nome_lega":"Lega 7","id_lega":7,"id_squadra":70,"invito":true})",
                                  std::string(R"("utente":)") + kEntryUser + R"(,"drovo":[)" + entryLeagueJson(9) + "," +
                                      entryLeagueJson(7) + "]"),
                       "application/json"));
    auto result = run(EnterLeagueCodeService("AB CD-EF.G"));
    ASSERT_TRUE(result && result->isSuccess()) << (result ? result->error().domain() : "no answer");
    const auto& request = onlyRequest();
    EXPECT_EQ(request.method, "POST");
    // Spaces, hyphen, dot and capitals arrive unchanged: the service does not tidy up the code.
    EXPECT_EQ(request.body, R"({"codice":"AB CD-EF.G"})");
    EXPECT_EQ(request.header("lega_token"), "stored-league");
    EXPECT_FALSE(request.hasHeader("state")) << "an entry never sends a stored reply's state";

    const auto& data = *result->value().data;
    EXPECT_EQ(data.meta.leagueId, 7);
    EXPECT_TRUE(data.meta.invite);
    EXPECT_EQ(data.meta.teamId, 70);
    auto realm = RealmManager::shared().realm();
    ASSERT_TRUE(realm);
    auto stored = realm->object<RLM_Utenti>(std::int64_t{3});
    ASSERT_TRUE(stored);
    // The leagues are stored in the reply's order, 9 before 7. They are not sorted, and the league
    // just entered is not moved to the front.
    ASSERT_EQ(stored->drovo().size(), 2u);
    EXPECT_EQ(stored->drovo()[0]->id(), 9);
    EXPECT_EQ(stored->drovo()[1]->id(), 7);
    EXPECT_EQ(storedState(url)->state(), 77) << "the reply is not kept";
}

TEST_F(LeagueEntryServicesTest, TheEntryPayloadDecodesStrictlyWhereItMust) {
    // `hasUser` and `leagues` matter only for a body that decodes, and `leagues` only when there
    // is a user; the other rows fill them with false and 0.
    struct Case {
        const char* name;
        std::string body;
        bool decodes;
        bool hasUser;
        std::size_t leagues;
    };
    const std::string user = std::string(R"("utente":)") + kEntryUser;
    // The first three rows must fail: a number is not taken for a boolean, and both "meta" and its
    // "id_lega" are required. The last two leave out "nome_lega" and "id_squadra" and still
    // decode, so those keys are optional.
    const std::vector<Case> cases = {
        {"\"invito\" as 1", entryReply(R"({"id_lega":7,"invito":1})", user), false, false, 0},
        {"no meta", R"({"success":true,"update":true,"data":{"utente":null}})", false, false, 0},
        {"meta without id", entryReply(R"({"invito":true})", ""), false, false, 0},
        {"a league list beside a null user is ignored",
         entryReply(R"({"id_lega":7,"invito":true})", R"("utente":null,"drovo":[)" + entryLeagueJson(7) + "]"), true, false, 0},
        {"a user without league list has none", entryReply(R"({"id_lega":7,"invito":false})", user), true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("/v3_lega/UnisciLegaCodice", Route(200, {}, c.body, "application/json"));
        auto result = run(EnterLeagueCodeService("ABCDEFGHIJ"));
        ASSERT_TRUE(result);
        // Has to be an ASSERT: if a body expected to decode did not, the lines below would read a
        // value that isn't there.
        ASSERT_EQ(result->isSuccess(), c.decodes) << (result->isFailure() ? result->error().domain() : "");
        if (!c.decodes) continue;
        const auto& data = *result->value().data;
        ASSERT_EQ(data.user != nullptr, c.hasUser);
        if (data.user) {
            EXPECT_EQ(data.user->drovo().size(), c.leagues);
        }
    }
}

TEST_F(LeagueEntryServicesTest, PassphraseOpenLeagueAndNameCheckBodies) {
    // Only built, like the open-league request after it, so the search further down is still the
    // first request the server records.
    auto passphrase = EnterLeaguePassphraseService(EnterLeaguePassphraseService::joinEndpoint, http::HTTPMethod::post,
                                                   EnterLeaguePassphraseRequest{"abcde", "Amici Miei"})
                          .makeURLRequest();
    ASSERT_TRUE(passphrase.isSuccess());
    EXPECT_EQ(std::string(passphrase.value().httpBody()->begin(), passphrase.value().httpBody()->end()),
              R"({"parola_ordine":"abcde","nome_lega":"Amici Miei"})");

    auto open =
        EnterOpenLeagueService(EnterOpenLeagueService::joinEndpoint, http::HTTPMethod::post, EnterOpenLeagueRequest{44, "Aperta"})
            .makeURLRequest();
    ASSERT_TRUE(open.isSuccess());
    EXPECT_EQ(open.value().url()->absoluteString(), server.url("/") + "v3_lega/unisciLegaOpen");
    EXPECT_EQ(std::string(open.value().httpBody()->begin(), open.value().httpBody()->end()),
              R"({"id_lega":44,"nome_lega":"Aperta"})");

    server.route("/v1_lega/cerca", Route(200, {}, R"({"success":true,"update":true,"data":false})", "application/json"));
    // Success means that the reply arrived and decoded. The answer itself is the plain boolean in
    // "data", here false.
    auto found = run(FindLeagueService("Lega Uno"));
    ASSERT_TRUE(found && found->isSuccess());
    EXPECT_EQ(found->value().data, false);
    EXPECT_EQ(leagueEntryQueryOf(onlyRequest()), (std::map<std::string, std::string>{{"nome_lega", "Lega Uno"}}));
    // `last` was filled by the onlyRequest call just above, so this check has to come after it.
    EXPECT_EQ(last.method, "GET");
}

TEST_F(LeagueEntryServicesTest, InvitationsTravelInTheQueryWithoutBody) {
    server.route(
        "/v2_lega/invita",
        Route(200, {}, R"({"success":true,"update":true,"data":{"id":5,"codice":"C0DE","email":"a@b.it"}})", "application/json"));
    auto sent = run(SendInviteService("a.b+c@ex.it"));
    ASSERT_TRUE(sent && sent->isSuccess()) << sent->error().domain();
    EXPECT_EQ(sent->value().data->code, "C0DE");
    // Taken as a copy and before the next invitation is sent. From then on the log holds more than
    // one request, and the test reads requests().back() instead.
    auto request = onlyRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, "");
    // A first invitation still sends all four parameters, with an empty code and id 0 as fillers.
    // The resend below uses the same path and differs by "resend" true and the real code and id.
    EXPECT_EQ(leagueEntryQueryOf(request),
              (std::map<std::string, std::string>{{"email", "a.b+c@ex.it"}, {"resend", "false"}, {"code", ""}, {"id", "0"}}));
    EXPECT_EQ(request.header("lega_token"), "stored-league");

    server.route("/v2_lega/invita", Route(200, {}, R"({"success":true,"update":true,"data":false})", "application/json"));
    auto resent = run(ResendInviteService("x@y.it", "K1", 9));
    ASSERT_TRUE(resent && resent->isSuccess());
    EXPECT_EQ(resent->value().data, false);
    EXPECT_EQ(leagueEntryQueryOf(server.requests().back()),
              (std::map<std::string, std::string>{{"email", "x@y.it"}, {"resend", "true"}, {"code", "K1"}, {"id", "9"}}));

    server.route("/v2_lega/eliminaInvito", Route(200, {}, R"({"success":true,"update":true,"data":true})", "application/json"));
    // The id travels in the query here as well, and the method alone marks the request as a
    // deletion.
    auto deleted = run(DeleteInviteService(9));
    ASSERT_TRUE(deleted && deleted->isSuccess());
    EXPECT_EQ(server.requests().back().method, "DELETE");
    EXPECT_EQ(server.requests().back().query, "id=9");
}

// "adminSecondario" is the one false flag among three, and "shirt" and "crest" name different
// pictures, so a field read from the wrong key shows up.
const char* kAccepted = R"({"id":3,"username":"mario","firstname":"M","lastname":"R","email":"m@x.it","id_squadra":70,
  "team":"Zeta","shirt":"s.png","crest":"c.png","admin":true,"adminSecondario":false,"main":true,"invite":2})";

TEST_F(LeagueEntryServicesTest, InvitationListsDecodeEveryKeyStrictly) {
    server.route("/v2_lega/invitiAccettati",
                 Route(200, {}, std::string(R"({"success":true,"update":true,"data":[)") + kAccepted + "]}", "application/json"));
    auto accepted = run(AcceptedInvitesService());
    ASSERT_TRUE(accepted && accepted->isSuccess()) << accepted->error().domain();
    const auto& first = accepted->value().data->front();
    EXPECT_TRUE(first.superAdmin) << "\"admin\" is the main administrator";
    EXPECT_FALSE(first.admin);
    // The logo is taken from "crest", not from "shirt", and the number 2 in "invite" maps to the
    // passphrase kind.
    EXPECT_EQ(first.logo, "c.png");
    EXPECT_EQ(first.invite, InviteType::passphrase);

    // Works on its own copy, so kAccepted stays intact for both variants. `from` must occur in the
    // text: otherwise find returns npos and replace throws std::out_of_range.
    auto replace = [](std::string text, const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // One variant lacks the key "main", the other has an "invite" number that is not accepted.
    // Each follows a good entry in the list, so the failure can only come from the second one.
    for (const auto& broken : {replace(kAccepted, R"("main":true,)", ""), replace(kAccepted, R"("invite":2)", R"("invite":4)")}) {
        server.route("/v2_lega/invitiAccettati",
                     Route(200, {}, R"({"success":true,"update":true,"data":[)" + std::string(kAccepted) + "," + broken + "]}",
                           "application/json"));
        auto failed = run(AcceptedInvitesService());
        ASSERT_TRUE(failed);
        EXPECT_TRUE(failed->isFailure()) << "one bad entry fails the whole list";
    }

    server.route(
        "/v2_lega/invitiInAttesa",
        Route(
            200, {},
            R"({"success":true,"update":true,"data":[{"id":9,"id_user":0,"id_lega":12,"email":"a@b.it","accettato":false,"codice":"K1"}]})",
            "application/json"));
    auto waiting = run(WaitingInvitesService());
    ASSERT_TRUE(waiting && waiting->isSuccess());
    // Compares the whole entry in field order: id 9, user id 0, league id 12, then address,
    // accepted flag and code. A user id of 0 decodes like any other number.
    EXPECT_EQ(waiting->value().data->front(), (WaitingInvite{9, 0, 12, "a@b.it", false, "K1"}));
}

TEST_F(LeagueEntryServicesTest, OrderCreditsAndConfirmationMailRequests) {
    // The body is a bare JSON array in the order given, 12 before 7, because the order of the
    // entries is the information being sent. Sorting by id would lose it.
    auto order = LeagueOrderService({{12, true}, {7, false}}).makeURLRequest();
    ASSERT_TRUE(order.isSuccess());
    EXPECT_EQ(order.value().httpMethod(), "POST");
    EXPECT_EQ(std::string(order.value().httpBody()->begin(), order.value().httpBody()->end()),
              R"([{"id":12,"visibile":true},{"id":7,"visibile":false}])");
    EXPECT_EQ(order.value().url()->absoluteString(), server.url("/") + "v1_lega/ordina");

    server.route("/v1_legaSquadra/squadra", Route(200, {}, R"({"success":true,"update":true,"data":250})", "application/json"));
    // "data" is a bare number here, with no object around it. onlyRequest still holds, as the
    // order request above was built but not sent.
    auto credits = run(LeagueTeamCreditsService(70));
    ASSERT_TRUE(credits && credits->isSuccess());
    EXPECT_EQ(credits->value().data, 250);
    EXPECT_EQ(onlyRequest().query, "id=70");

    server.route("/v1_utente/reinviaemailregistrazione",
                 Route(200, {}, R"({"success":true,"update":true,"data":"m@example.org"})", "application/json"));
    // Takes no arguments, and the reply's "data" is a plain string, the third shape of payload
    // after a boolean and a number.
    auto mail = run(ResendRegistrationMailService());
    ASSERT_TRUE(mail && mail->isSuccess());
    EXPECT_EQ(mail->value().data, "m@example.org");
}

} // namespace
} // namespace drovo::test
