// Requests of both back-ends through the whole pipeline against the loopback
// server: the wire form, the envelope and error records, failure reports,
// the response cache and delivery.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <thread>

#include "Core/Helper/Text/CredentialMask.hpp"
#include "Core/Network/ErrorItem.hpp"
#include "Core/Network/Services/Account/UserProfileService.hpp"
#include "Core/Persistence/DatabaseNotices.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "NetworkTestSupport.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Http/URLError.hpp"
#include "support/SmallDisk.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// Runs services of both back-ends against canned replies and checks what the server saw, what the
// completion got, what crash reporting recorded and what the object store kept. A test puts
// session, login or stored state in place first, since the request takes its headers from them,
// then registers a reply, runs the service and inspects the outcome. Reports and stored records
// pile up within a test, so the tables that count reports clear them between cases. Some tests
// skip the exchange and call a step of NetworkPipeline directly, to reach input the loopback
// server cannot produce.
class PipelineTest : public NetworkTest {
protected:
    // Answers of the test's main-service path.
    void answer(const std::string& path, int status, const std::string& body,
                std::vector<std::pair<std::string, std::string>> headers = {}) {
        // The path is the one the server sees, so markets callers include /ms/market/. Tests that
        // answer a path several times rely on the newest reply taking the place of the earlier
        // one.
        server.route(path, Route(status, std::move(headers), body, "application/json"));
    }
    std::vector<fnd::Error> reports() const { return crash->errors(); }
    std::size_t profileNotifications() const { return profilePosts; }

    void SetUp() override {
        NetworkTest::SetUp();
        // The callback counts in a member of this fixture object, and googletest builds a new
        // object for each test, so the count starts at zero every time.
        profileToken = fnd::NotificationCenter::defaultCenter().addObserver(
            NetworkError::updatedProfileErrorNotification, nullptr, [this](const fnd::Notification&) { ++profilePosts; });
    }

    fnd::NotificationCenter::ObserverToken profileToken;
    std::size_t profilePosts = 0;
};

const std::string teamPath = "/v1_squadre/squadra";

TEST_F(PipelineTest, RequestOnTheWire) {
    UserSessionManager::shared().setToken("user-secret");
    storeLogin("league-secret", "jwt-secret");
    ConfigurableService service;
    service.httpMethod = http::HTTPMethod::put;
    service.body = LoginBody{"mario", "pw"};
    service.query = SearchQuery{"a b", 3, false, {"P"}, std::nullopt};
    // State records are keyed by the full address including the query, so the query has to be set
    // before the address is computed here. The stored 4242.7 is expected in the state header as
    // 4242: the fraction is cut off, as rounding would give 4243.
    storeState(service.makeURLRequest().value().urlString(), 4242.7, R"({"success":true})");
    answer(teamPath, 200, R"({"success":true,"update":true,"data":{"name":"Roma"}})");

    auto result = run(service);
    ASSERT_TRUE(result && result->isSuccess());
    EXPECT_EQ(result->value().data->name, "Roma");
    auto sent = server.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "PUT");
    EXPECT_EQ(sent[0].path, teamPath);
    // Keys go out in alphabetical order, not in the declared order q, page, live, roles. The space
    // becomes %20, the list's key gains an escaped [] and the unset code is left out.
    EXPECT_EQ(sent[0].query, "live=false&page=3&q=a%20b&roles%5B%5D=P");
    // Unlike the query, the body keeps the declared field order: username comes before password.
    EXPECT_EQ(sent[0].body, R"({"username":"mario","password":"pw"})");
    EXPECT_EQ(sent[0].header("Content-Type"), "application/json");
    EXPECT_EQ(sent[0].header("Content-Lenght"), std::to_string(sent[0].body.size()));
    EXPECT_EQ(sent[0].header("app_key"), testAppKey);
    EXPECT_EQ(sent[0].header("user_token"), "user-secret");
    EXPECT_EQ(sent[0].header("lega_token"), "league-secret");
    EXPECT_EQ(sent[0].header("state"), "4242");
    // The login stored above does hold a JWT, but it goes to the markets host only; the markets
    // test below checks the reverse for the user and league tokens.
    EXPECT_FALSE(sent[0].hasHeader("Authorization"));
}

TEST_F(PipelineTest, MarketsRequestOnTheWire) {
    storeLogin("league-secret", "jwt-secret");
    answer("/ms/market/v1/token/action/purchase/", 200, R"({"id":"m1","credits":12})");
    auto result = run(MarketService());
    ASSERT_TRUE(result && result->isSuccess());
    EXPECT_EQ(result->value().id, "m1");
    auto sent = server.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].header("Authorization"), "Bearer jwt-secret");
    EXPECT_FALSE(sent[0].hasHeader("user_token"));
    EXPECT_FALSE(sent[0].hasHeader("lega_token"));
}

TEST_F(PipelineTest, EnvelopeTable) {
    struct Case {
        const char* name;
        std::string body;
        std::optional<std::string> domain; // none: success
        long code = 0;
        // None means that the error has no identifier entry, while an empty text means an entry
        // that is empty; the last case tells the two apart.
        std::optional<std::string> identifier;
    };
    // The first message makes the error: its descrizione becomes the domain and its id the
    // identifier, with code 0, so E2 leaves no trace. Without messages a fixed text and 404 are
    // used. A missing success key counts as failure, and a true one makes the messages irrelevant.
    const Case cases[] = {
        {"success", R"({"success":true,"data":{"name":"Roma"},"error_msgs":[{"id":"X","descrizione":"ignored"}]})", std::nullopt,
         0, std::nullopt},
        {"failure with messages",
         R"({"success":false,"error_msgs":[{"id":"E1","descrizione":"Squadra non trovata"},{"id":"E2","descrizione":"altro"}]})",
         "Squadra non trovata", 0, "E1"},
        {"failure without messages", R"({"success":false,"error_msgs":null})", "Errore nella ricezione dei dati", 404,
         std::nullopt},
        {"no key at all", R"({})", "Errore nella ricezione dei dati", 404, std::nullopt},
        {"empty identifier", R"({"error_msgs":[{"id":"","descrizione":"d"}]})", "d", 0, ""},
    };
    for (const auto& c : cases) {
        answer(teamPath, 200, c.body);
        // The count of one report below is meant per case, so the records of the case before must
        // go.
        crash->clear();
        auto result = run(TeamService());
        ASSERT_TRUE(result) << c.name;
        if (!c.domain) {
            ASSERT_TRUE(result->isSuccess()) << c.name;
            // The reply names none of these three keys, so this pins their defaults: -1, false and
            // an empty text.
            EXPECT_EQ(result->value().state, -1);
            EXPECT_FALSE(result->value().update);
            EXPECT_EQ(result->value().token, "");
            continue;
        }
        ASSERT_TRUE(result->isFailure()) << c.name;
        EXPECT_EQ(result->error().domain(), *c.domain) << c.name;
        EXPECT_EQ(result->error().code(), c.code) << c.name;
        EXPECT_EQ(NetworkError::responseWrapperErrorIdentifier(result->error()), c.identifier) << c.name;
        // The identifier is the sole entry, so the size is 1 even when the identifier is empty,
        // and 0 when no message was sent.
        EXPECT_EQ(result->error().userInfo().size(), c.identifier ? 1u : 0u) << c.name;
        EXPECT_FALSE(http::URLError::mayHaveArrived(result->error())) << c.name << ": the server's own refusal";
        EXPECT_EQ(reports().size(), 1u) << c.name;
    }
}

TEST_F(PipelineTest, ListsOfRecords) {
    // The same body means different things to the two hosts. For the main back-end an empty list
    // gives the same domain and 404 as a reply without data, so its caller cannot tell the two
    // apart.
    answer("/v1_players/list", 200, "[]");
    auto main = run(PlayerListService());
    ASSERT_TRUE(main && main->isFailure());
    EXPECT_EQ(main->error().domain(), "Errore nella ricezione dei dati");
    EXPECT_EQ(main->error().code(), 404);

    answer("/ms/market/v1/list/", 200, "[]");
    auto markets = run(MarketListService());
    ASSERT_TRUE(markets && markets->isSuccess()) << "an empty markets list is an answer";
    EXPECT_TRUE(markets->value().empty());
}

TEST_F(PipelineTest, BadRepliesFailAndStoreNothing) {
    struct Case {
        const char* name;
        std::string body;
        // Number of body bytes after which the server closes the connection; none sends the body
        // whole.
        std::optional<std::size_t> cut;
        long code;
        std::string domain = "NSCocoaErrorDomain";
        double delay = 0;
    };
    // The last brace closes data but not the outer object, so the fault shows only at the very
    // end, after the parser has gone through all 10 MB.
    std::string big = R"({"success":true,"update":true,"data":{"name":")" + std::string(10 * 1024 * 1024, 'x') + "\"}";
    const std::string deep = std::string(10000, '[') + std::string(10000, ']');
    // Decodes when it arrives whole, so the case that uses it fails because of the cut at 30 bytes
    // and nothing else.
    const std::string sound = R"({"success":true,"update":true,"data":{"name":"Roma","players":[{"id":7,"name":"Totti"}]}})";
    // Two decoding codes are told apart. 4864 goes with text that does not parse and with values
    // of the wrong type or out of range, such as 1e400 for a double. 4865 goes with a required
    // value that is null or absent, as when descrizione is spelled description. A connection cut
    // short never gets as far as decoding and fails in the URL-loading domain instead.
    const Case cases[] = {
        {"not JSON", "<html>oops</html>", std::nullopt, 4864},
        {"a list for an object", "[1,2]", std::nullopt, 4864},
        {"zero bytes", "", std::nullopt, 4864},
        {"10 MB body not closed", big, std::nullopt, 4864},
        {"state as text", R"({"success":true,"update":true,"state":"1"})", std::nullopt, 4864},
        {"success as number", R"({"success":1,"update":true})", std::nullopt, 4864},
        {"message with description key", R"({"error_msgs":[{"id":"A","description":"x"}]})", std::nullopt, 4865},
        {"truncated", R"({"success":true,"update":true,"data":{"name":"Roma"}})", 20, -1005, fnd::Error::urlErrorDomain},
        {"truncated and late", sound, 30, -1005, fnd::Error::urlErrorDomain, 0.3},
        {"null for the reply", "null", std::nullopt, 4865},
        {"1e400 for the state", R"({"success":true,"update":true,"state":1e400})", std::nullopt, 4864},
        {"a list for the team", R"({"success":true,"update":true,"data":["Roma",[]]})", std::nullopt, 4864},
        {"a text for a player's number",
         R"({"success":true,"update":true,"data":{"name":"Roma","players":[{"id":"7","name":"T"}]}})", std::nullopt, 4864},
        {"null for a player", R"({"success":true,"update":true,"data":{"name":"Roma","players":[null]}})", std::nullopt, 4865},
        {"a list 10,000 deep for the team", R"({"success":true,"update":true,"data":)" + deep + "}", std::nullopt, 4864},
        {"a 5 MB text for a number",
         R"({"success":true,"update":true,"data":{"name":"Roma","players":[{"id":")" + std::string(5 << 20, '7') +
             R"(","name":"T"}]}})",
         std::nullopt, 4864},
    };
    for (const auto& c : cases) {
        // The stamp of 100 is one that would be stored with a good reply, so the missing record
        // below is due to the failure and not to a missing timestamp.
        Route route(200, {{"timestamp", "100"}}, c.body, "application/json");
        route.closeAfterBytes = c.cut;
        route.delaySeconds = c.delay;
        server.route(teamPath, route);
        auto result = run(TeamService());
        ASSERT_TRUE(result && result->isFailure()) << c.name;
        EXPECT_EQ(result->error().domain(), c.domain) << c.name;
        EXPECT_EQ(result->error().code(), c.code) << c.name;
        // The opposite of the readable refusals in EnvelopeTable: a reply that is cut or cannot be
        // read leaves open whether the server carried out the request.
        EXPECT_TRUE(http::URLError::mayHaveArrived(result->error())) << c.name << ": the server may have done it";
        EXPECT_FALSE(storedState(server.url(teamPath))) << c.name;
    }
}

TEST_F(PipelineTest, ReplyWithoutBodyIsCode199) {
    // The client hands a body over with every HTTP reply (zero bytes are a
    // body); "no body" comes from a reply handed to the handler without one.
    TeamService service;
    auto request = service.makeURLRequest().value();
    http::DataResponse reply;
    reply.request = request;
    reply.response = http::HTTPURLResponse(request.urlString(), 200, {});
    std::vector<fnd::Result<ResponseWrapper<SampleTeam>>> results;
    // Enters the pipeline just after the HTTP client, with only request and response filled in.
    // The result still travels through the main queue, so the lanes have to be pumped as for a
    // real exchange.
    NetworkPipeline::handleReply(service.makeCall([&](fnd::Result<ResponseWrapper<SampleTeam>> r) { results.push_back(r); }),
                                 reply, request, dispatch::Queue::main());
    ASSERT_TRUE(pumpUntil([&] { return !results.empty(); }));
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0].isFailure());
    // The 200 status does not help: without a body the call fails with a code of its own.
    EXPECT_EQ(results[0].error(), fnd::Error("Server Error", 199));
    ASSERT_EQ(reports().size(), 1u);
    // The entry is left out altogether; reports of replies that had a body carry its text under
    // this key.
    EXPECT_FALSE(reports()[0].userInfo().count("Data"));
}

TEST_F(PipelineTest, UnusableURLFailsWithoutTraffic) {
    ConfigurableService service;
    // An empty text is still a set optional, so url() returns it and does not fall back to the
    // address built by DrovoService.
    service.urlText = "";
    service.declined = [](const fnd::Error&) { return true; };
    auto result = run(service);
    ASSERT_TRUE(result && result->isFailure());
    EXPECT_EQ(result->error(), fnd::Error("URL not valid: ", 404));
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(reports().size(), 1u) << "a build failure is recorded even when the service declines errors";
}

TEST_F(PipelineTest, ServerErrorStatusOfTheMainBackEnd) {
    // LA22 in a 200 reply would post the profile notification, as ProfileErrorNotification shows.
    // Here the status decides first, so the body serves only as the Data text of the report.
    answer(teamPath, 500, R"({"success":false,"error_msgs":[{"id":"LA22","descrizione":"x"}]})");
    auto result = run(TeamService());
    ASSERT_TRUE(result && result->isFailure());
    EXPECT_EQ(result->error().domain(), http::validationErrorDomain);
    EXPECT_EQ(result->error().code(), 500);
    EXPECT_FALSE(http::URLError::mayHaveArrived(result->error())) << "a refusal the server could say";
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(*reports()[0].userInfo().at("Data").asString(),
              R"({"success":false,"error_msgs":[{"id":"LA22","descrizione":"x"}]})");
    EXPECT_EQ(profileNotifications(), 0u) << "the envelope of a rejected reply is not read";
}

TEST_F(PipelineTest, MarketsErrorBodies) {
    struct Case {
        const char* name;
        std::string body;
        // Both must be set wherever decodes is true, because the comparison below dereferences
        // them; with decodes false they are not read.
        std::optional<std::string> code, message;
        bool decodes = true;
        std::size_t posts = 0;
    };
    // Missing keys are filled in, code with "0" and message with "No message", so an empty object
    // still gives a proper server error. A code that is a number does not decode, and the failure
    // then comes from the decoder.
    const Case cases[] = {
        {"code and message", R"({"code":"MK01","message":"Crediti insufficienti"})", "MK01", "Crediti insufficienti"},
        {"empty object", "{}", "0", "No message"},
        {"profile code", R"({"code":"LA22"})", "LA22", "No message", true, 1},
        {"not an object", "<html></html>", std::nullopt, std::nullopt, false},
        {"numeric code", R"({"code":7})", std::nullopt, std::nullopt, false},
    };
    for (const auto& c : cases) {
        answer("/ms/market/v1/token/action/purchase/", 400, c.body);
        crash->clear();
        // The observer's counter runs on through the whole test, so it is set back for posts to
        // hold for this case alone.
        profilePosts = 0;
        auto result = run(MarketService());
        ASSERT_TRUE(result && result->isFailure()) << c.name;
        if (c.decodes) {
            // The HTTP status becomes the error's code, while the code from the body stays a text
            // in the user info. For MK01 that gives 400 outside and "MK01" inside.
            EXPECT_EQ(result->error(),
                      fnd::Error("Server error", 400, {{"code", fnd::Value(*c.code)}, {"message", fnd::Value(*c.message)}}))
                << c.name;
        } else {
            EXPECT_EQ(result->error().domain(), "NSCocoaErrorDomain") << c.name;
        }
        EXPECT_EQ(http::URLError::mayHaveArrived(result->error()), !c.decodes)
            << c.name << ": only a reply that could not be read";
        ASSERT_EQ(reports().size(), 1u) << c.name;
        // The raw body is recorded whether or not it could be decoded, so a report on an
        // unreadable reply still shows what came.
        EXPECT_EQ(*reports()[0].userInfo().at("Data").asString(), c.body) << c.name;
        EXPECT_EQ(profileNotifications(), c.posts) << c.name;
    }
}

TEST_F(PipelineTest, ProfileErrorNotification) {
    answer(teamPath, 200, R"({"success":false,"error_msgs":[{"id":"LA22","descrizione":"Aggiorna il profilo"}]})");
    auto result = run(TeamService());
    ASSERT_TRUE(result && result->isFailure());
    EXPECT_EQ(profileNotifications(), 1u);
    answer(teamPath, 200, R"({"success":false,"error_msgs":[{"id":"la22","descrizione":"x"}]})");
    run(TeamService());
    EXPECT_EQ(profileNotifications(), 1u) << "letter case counts";
    // The error names the code under both keys, the main back-end's and the markets host's. If
    // each match posted by itself the count would go from 1 to 3; 2 shows that they share one
    // post.
    NetworkError::postUpdatedProfileErrorIfNeeded(
        fnd::Error("d", 0, {{"responseWrapperErrorIdentifier", fnd::Value("LA22")}, {"code", fnd::Value("LA22")}}));
    EXPECT_EQ(profileNotifications(), 2u) << "once per call";
}

// The main back-end refusing the session a request carried is handed on with
// that request's token and the refusal its completion gets; other refusals, a
// request without a session and the markets host's own code are not.
TEST_F(PipelineTest, ARefusedSessionIsHandedOnWithTheRequestsToken) {
    std::vector<std::string> refused;
    std::vector<std::string> refusals;
    // The handler stays registered beyond a single request and writes to local vectors by
    // reference, so one registration collects from all the runs below.
    NetworkError::setSessionRefusedHandler([&](const std::string& token, const fnd::Error& refusal) {
        refused.push_back(token);
        refusals.push_back(refusal.domain());
    });
    const std::string ended =
        R"({"success":false,"error_msgs":[{"id":"AU01","descrizione":"Sessione scaduta: accedi di nuovo"}]})";
    // Has to be set before the run, as the handler is given the token that the request carried.
    UserSessionManager::shared().setToken("user-secret");
    answer(teamPath, 200, ended);
    auto result = run(TeamService());
    ASSERT_TRUE(result && result->isFailure());
    EXPECT_EQ(result->error().domain(), "Sessione scaduta: accedi di nuovo");
    EXPECT_EQ(refused, std::vector<std::string>{"user-secret"});
    EXPECT_EQ(refusals, std::vector<std::string>{"Sessione scaduta: accedi di nuovo"});

    // From here on no refusal may reach the handler. In this one the first message has the code in
    // lower case and the second has it right, so the case also shows that a later message is not
    // consulted.
    answer(teamPath, 200, R"({"success":false,"error_msgs":[{"id":"au01","descrizione":"x"},{"id":"AU01","descrizione":"y"}]})");
    run(TeamService());
    answer(teamPath, 200, R"({"success":false,"error_msgs":[{"id":"LA22","descrizione":"Lega non trovata"}]})");
    run(TeamService());
    storeLogin("league-secret", "jwt-secret");
    answer("/ms/market/v1/token/action/purchase/", 401, R"({"code":"AU01","message":"Sessione scaduta"})");
    run(MarketService());
    // The reply is the one that did trigger the handler above; without a user token there is no
    // session to refuse, so the count stays at 1.
    UserSessionManager::shared().setToken("");
    answer(teamPath, 200, ended);
    run(TeamService());
    EXPECT_EQ(refused.size(), 1u);
    // The lambda refers to vectors that die with this test, so it must not stay registered for the
    // tests that follow.
    NetworkError::setSessionRefusedHandler(nullptr);
}

TEST_F(PipelineTest, NotUpdatedReplyIsAnsweredFromTheStore) {
    const std::string stored = R"({"success":true,"update":true,"state":5,"data":{"name":"Stored"}})";
    // The record's stamp, 77, and the state inside the body, 5, are separate values; the stamp is
    // the one checked further down.
    storeState(server.url(teamPath), 77, stored);
    answer(teamPath, 200, R"({"success":true,"update":false})", {{"timestamp", "99"}});
    auto result = run(TeamService());
    ASSERT_TRUE(result && result->isSuccess());
    EXPECT_EQ(result->value().data->name, "Stored");
    // The stored body is decoded as a whole and replaces the reply, so update reads true although
    // the server has just sent false.
    EXPECT_TRUE(result->value().update);
    auto record = storedState(server.url(teamPath));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->state(), 77) << "a reply that is not new is not stored";

    ConfigurableService withFallback;
    // The copy named "Stored" is still kept for this same address, so getting "Fallback" shows
    // that the service's own fallback comes before the store.
    withFallback.fallback = ResponseWrapper<SampleTeam>{};
    withFallback.fallback->data = SampleTeam{"Fallback", {}};
    result = run(withFallback);
    ASSERT_TRUE(result && result->isSuccess());
    EXPECT_EQ(result->value().data->name, "Fallback");

    // A text for success makes the stored body undecodable. That is neither a failure for the
    // caller nor a report: the empty list at the end covers all three runs.
    storeState(server.url(teamPath), 77, R"({"success":"corrupt"})");
    result = run(TeamService());
    ASSERT_TRUE(result && result->isSuccess());
    EXPECT_FALSE(result->value().data) << "a stored body that no longer decodes: the reply itself";
    EXPECT_TRUE(reports().empty());
}

TEST_F(PipelineTest, NotUpdatedWithoutStoredBody) {
    // With nothing stored, a reply marked as not updated is delivered with its own data. It is
    // still not saved, even though it has a usable timestamp.
    answer(teamPath, 200, R"({"success":true,"update":false,"data":{"name":"Fresh"}})", {{"timestamp", "99"}});
    auto result = run(TeamService());
    ASSERT_TRUE(result && result->isSuccess());
    EXPECT_EQ(result->value().data->name, "Fresh");
    EXPECT_FALSE(storedState(server.url(teamPath)));
}

TEST_F(PipelineTest, UpdatedReplyIsStoredAfterDelivery) {
    const std::string body = R"({"success":true,"update":true,"data":{"name":"Roma"}})";
    // The record's state comes from this header, not from the body, which has no state here.
    answer(teamPath, 200, body, {{"timestamp", "42.5"}});
    auto result = run(TeamService());
    ASSERT_TRUE(result && result->isSuccess());
    // The cache write is only queued when the completion runs; the drain at the end of run carries
    // it out, so the record can be read at this point.
    auto record = storedState(server.url(teamPath));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->state(), 42.5);
    EXPECT_EQ(http::toString(record->value()), body);

    // The next request to the address carries the stamp back.
    run(TeamService());
    // The store keeps 42.5, but the header carries the whole part only.
    EXPECT_EQ(server.requests().back().header("state"), "42");

    ConfigurableService notCaching;
    notCaching.caches = false;
    // Updated, and with a newer stamp: everything needed for storing is there except the service's
    // consent, so the old 42.5 has to survive.
    answer(teamPath, 200, R"({"success":true,"update":true,"data":{"name":"Other"}})", {{"timestamp", "50"}});
    run(notCaching);
    EXPECT_EQ(storedState(server.url(teamPath))->state(), 42.5) << "the service does not cache";
}

TEST_F(PipelineTest, TimestampsThatAreNotStored) {
    // A stamp that is not accepted costs only the caching, and the reply is still a success. As no
    // case may store anything, all of them can share one address.
    const std::vector<std::optional<std::string>> stamps = {
        std::nullopt, "0", "-5", "abc", "12a", "nan", "inf", "1e400", "9223372036854775808", "0x10", ""};
    for (const auto& stamp : stamps) {
        std::vector<std::pair<std::string, std::string>> headers;
        // None sends no header at all, whereas the empty text in the list sends the header with an
        // empty value.
        if (stamp) headers.emplace_back("timestamp", *stamp);
        answer(teamPath, 200, R"({"success":true,"update":true})", headers);
        auto result = run(TeamService());
        ASSERT_TRUE(result && result->isSuccess());
        EXPECT_FALSE(storedState(server.url(teamPath))) << stamp.value_or("(none)");
    }
}

TEST(Timestamp, OnlyWholeDecimalNumbersAboveZeroAndBelowTwoToThe63) {
    // The number must fill the entire text, so a space on either side, a bare exponent or
    // hexadecimal is refused, while a plus sign, a fraction and a full exponent pass. The last two
    // rows bracket the upper limit: 9223372036854775808 is 2 to the 63 and refused;
    // 9223372036854774784 is 1024 less, the largest double below it, and accepted.
    const std::pair<std::string, std::optional<double>> cases[] = {
        {"1700000000", 1700000000.0},
        {"42.5", 42.5},
        {"+3.25", 3.25},
        {"1e3", 1000.0},
        {" 12", std::nullopt},
        {"12 ", std::nullopt},
        {"0", std::nullopt},
        {"-1", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"0x10", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {"1e", std::nullopt},
        {"9223372036854775808", std::nullopt},
        {"9223372036854774784", 9223372036854774784.0},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(NetworkPipeline::parseTimestamp(text), expected) << text;
}

TEST_F(PipelineTest, FailuresAreRecordedOnceWithCredentialsMasked) {
    UserSessionManager::shared().setToken("user-secret");
    storeLogin("league-secret", "jwt-secret");
    ConfigurableService service;
    service.httpMethod = http::HTTPMethod::post;
    service.body = LoginBody{"mario", "pw-secret"};
    service.query = SearchQuery{"x", 1, true, {}, "code-secret"};
    // The reply has to be a failure, or nothing would be recorded. sendbirdToken is not a field of
    // SampleTeam, so it can reach the report only through the raw body text, which must therefore
    // be masked as well.
    answer(teamPath, 200,
           R"({"success":false,"token":"reply-secret","data":{"name":"n","sendbirdToken":"sb-secret"},)"
           R"("error_msgs":[{"id":"E","descrizione":"d"}]})");
    auto result = run(service);
    ASSERT_TRUE(result && result->isFailure());
    auto recorded = reports();
    ASSERT_EQ(recorded.size(), 1u);
    const auto& info = recorded[0].userInfo();
    // Joins the user info and the log lines into one text, so a secret is found wherever it ends
    // up. Entries that are not texts, such as the Headers object, are dumped to take in their
    // nested values.
    std::string everything;
    for (const auto& [k, v] : info) everything += k + "=" + (v.asString() ? *v.asString() : v.dump()) + "\n";
    for (const auto& line : crash->lines()) everything += line + "\n";
    for (const char* secret :
         {"user-secret", "league-secret", testAppKey, "pw-secret", "code-secret", "reply-secret", "sb-secret"}) {
        EXPECT_EQ(everything.find(secret), std::string::npos) << secret << " in\n" << everything;
    }
    const auto* headers = info.at("Headers").asObject();
    ASSERT_TRUE(headers);
    // Masking replaces the value and keeps the key, and it leaves ordinary values readable: the
    // content type here and live=true in the address below.
    EXPECT_EQ(*headers->at("user_token").asString(), CredentialMask::maskText);
    EXPECT_EQ(*headers->at("Content-Type").asString(), "application/json");
    EXPECT_NE(info.at("URL").asString()->find("live=true"), std::string::npos);
    EXPECT_TRUE(info.count("LocalizedDescription"));
    EXPECT_TRUE(info.count("NSErrorDescription"));
    EXPECT_EQ(recorded[0].domain(), "d");
}

TEST_F(PipelineTest, ConnectionLossAndDeclinedFailuresAreNotRecorded) {
    ConfigurableService service;
    // Declining affects the report only; the failure still reaches the caller.
    service.declined = [](const fnd::Error& e) {
        return NetworkError::responseWrapperErrorIdentifier(e) == std::optional<std::string>("CALB01");
    };
    answer(teamPath, 200, R"({"error_msgs":[{"id":"CALB01","descrizione":"x"}]})");
    auto result = run(service);
    ASSERT_TRUE(result && result->isFailure());
    EXPECT_TRUE(reports().empty());

    // Built without a completion, because recordError is called directly and nothing is delivered.
    const auto call = service.makeCall({});
    // -1009 and -1005 leave no report, while -1001 in the same domain does. -1005 is also what the
    // truncated replies in BadRepliesFailAndStoreNothing end with.
    for (long code : {-1009L, -1005L, -1001L}) {
        crash->clear();
        NetworkPipeline::recordError(*call, fnd::Error(fnd::Error::urlErrorDomain, code), service.makeURLRequest().value(),
                                     std::nullopt);
        EXPECT_EQ(reports().size(), code == -1001 ? 1u : 0u) << code;
    }
    crash->clear();
    NetworkPipeline::recordError(*call, fnd::Error("Server error", -1009), service.makeURLRequest().value(), std::nullopt);
    EXPECT_EQ(reports().size(), 1u) << "the code counts only in the URL-loading domain";

    // A refused connection: a transport failure, delivered and recorded.
    ConfigurableService unreachable;
    // Nothing is expected to listen on this loopback port, so connecting fails at once and without
    // the test server taking part.
    unreachable.urlText = "http://127.0.0.1:1/x";
    crash->clear();
    result = run(unreachable);
    ASSERT_TRUE(result && result->isFailure());
    EXPECT_EQ(result->error().domain(), fnd::Error::urlErrorDomain);
    EXPECT_EQ(reports().size(), 1u);
}

TEST_F(PipelineTest, CompletionQueueIsTheCallersAndRunsOnceEach) {
    answer(teamPath, 200, R"({"success":true,"update":true})");
    auto queue = dispatch::Queue::makeSerial("test.completions");
    // A plain vector is enough, since both completions run on the one serial queue.
    std::vector<int> calls;
    bool returned = false;
    TeamService service;
    for (int i = 0; i < 2; ++i) {
        service.request(dispatch::Queue::global(dispatch::QoS::utility), queue,
                        [&, i](fnd::Result<ResponseWrapper<SampleTeam>> r) {
                            EXPECT_TRUE(returned);
                            EXPECT_TRUE(queue->isCurrent());
                            EXPECT_TRUE(r.isSuccess());
                            calls.push_back(i);
                        });
    }
    // Set only after both calls, so a completion running inside either of them would see false and
    // fail its check.
    returned = true;
    // Only the number of calls is awaited; the order of the two replies is left open.
    ASSERT_TRUE(pumpUntil([&] { return calls.size() == 2; }));
    EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(PipelineTest, CompletionOutlivesItsCaller) {
    answer(teamPath, 200, R"({"success":true,"update":true})");
    auto captured = std::make_shared<int>(7);
    std::weak_ptr<int> watch = captured;
    bool ran = false;
    // The service is a temporary that is gone when this statement ends, so the pending call has to
    // keep alive by itself whatever it still needs, the completion included.
    TeamService().request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                          [captured, &ran](fnd::Result<ResponseWrapper<SampleTeam>>) { ran = *captured == 7; });
    // Leaves the copy inside the completion as the owner, so the weak pointer now shows how long
    // the pipeline holds on to it.
    captured.reset();
    EXPECT_FALSE(watch.expired());
    ASSERT_TRUE(pumpUntil([&] { return ran; }));
    // The completion may be released a little after it ran, so this allows up to a second. The
    // result is ignored because the next line does the judging.
    pumpUntil([&] { return watch.expired(); }, 1);
    EXPECT_TRUE(watch.expired());
}

TEST_F(PipelineTest, ReactiveForms) {
    answer(teamPath, 200, R"({"success":true,"update":true,"data":{"name":"Roma"}})");
    auto utility = dispatch::Queue::global(dispatch::QoS::utility);
    auto stream = TeamService().requestObservable(utility, dispatch::Queue::main());
    std::vector<std::string> events;
    auto first = stream.subscribe([&](const ResponseWrapper<SampleTeam>& r) { events.push_back(r.data->name); },
                                  [&](const fnd::Error&) { events.push_back("error"); }, [&] { events.push_back("completed"); });
    auto disposed = stream.subscribe([&](const ResponseWrapper<SampleTeam>&) { events.push_back("disposed got it"); });
    disposed.dispose();
    // Two subscriptions to one stream make two requests, even though the second was disposed right
    // away.
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 2 && !events.empty(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    dispatch::TestMode::runUntilIdle();
    // The absence of "completed" is part of the check: the stream stays open after its value.
    EXPECT_EQ(events, std::vector<std::string>{"Roma"});
    EXPECT_TRUE(storedState(server.url(teamPath)) == nullptr) << "no timestamp, nothing stored";

    ConfigurableService broken;
    broken.urlText = "";
    std::vector<std::string> results;
    // One failure in two forms: the plain observable ends in an error event, while the result form
    // below wraps the failure in an ordinary element, with no error or completion event.
    broken.requestObservable(utility, dispatch::Queue::main())
        .subscribe([&](const ResponseWrapper<SampleTeam>&) { results.push_back("value"); },
                   [&](const fnd::Error& e) { results.push_back("error " + e.domain()); });
    broken.requestResultObservable(utility, dispatch::Queue::main())
        .subscribe(
            [&](const fnd::Result<ResponseWrapper<SampleTeam>>& r) {
                results.push_back(r.isFailure() ? "failure " + r.error().domain() : "success");
            },
            [&](const fnd::Error&) { results.push_back("error event"); }, [&] { results.push_back("completed"); });
    EXPECT_TRUE(results.empty()) << "events come after the subscription returns";
    ASSERT_TRUE(pumpUntil([&] { return results.size() == 2; }));
    EXPECT_EQ(results, (std::vector<std::string>{"error URL not valid: ", "failure URL not valid: "}));
    // Ended while the vector its handlers write to still exists.
    first.dispose();
}

// A disk without room: a new reply's stored object cannot be written, and
// the reply still reaches the caller with what it holds; the refusal is a
// full disk's, and the copy stored before stays, in the file as it was.
TEST_F(PipelineTest, OnAFullDiskANewReplyIsDeliveredWithWhatItHoldsAndTheStoredCopyStays) {
    namespace fs = std::filesystem;
    const fs::path folder = dir.path() / "small";
    SmallDisk disk(folder, 16);
    if (!disk.mounted()) GTEST_SKIP() << "no small file system can be mounted here (root's right to mount)";
    // Moves the database onto the small disk before anything is saved. The next test is not
    // affected, since SetUp sets a data folder each time.
    ASSERT_TRUE(fnd::FileManager::defaultManager().setDataFolder(folder));
    const auto file = fnd::FileManager::defaultManager().documentsDirectory() / RealmManager::fileName;
    // Gives the user id 3, the key of the record saved below, so storing the reply would have to
    // overwrite that record.
    const auto userJson = [](const std::string& name) {
        return R"({"id":3,"username":")" + name +
               R"(","email":"m@example.org","confermato":1,"utente_token":"tok",)"
               R"("squadra":"Club","provincia":"RM","nascita":"1990","data_c":"2020-01-01","data_m":"2021-01-01",)"
               R"("marketing":0,"social":[]})";
    };
    // The copy stored before, its handle closed with its thread: no log stays.
    std::thread([&] {
        auto stored = std::make_shared<RLM_Utenti>();
        stored->id = 3;
        stored->username = "vecchio";
        stored->utente_token = "tok";
        RealmManager::shared().saveObject(stored);
    }).join();
    // SQLite may keep committed rows in this side file. Its absence means that the old row is in
    // the main file, which is the one read directly at the end.
    ASSERT_FALSE(fs::exists(file.string() + "-wal"));
    // Filled only once the old copy is in place, so that the lack of room meets the new write
    // alone.
    disk.fill();
    // Discards a refusal left from earlier, so that the one read after the request stems from that
    // request.
    takeLastStorageRefusal();

    answer("/v1_utente/profilo", 200,
           R"({"success":true,"update":true,"state":1,"data":{"utente":)" + userJson("nuovo") +
               R"(,"sendbird_token":"sb","drovo":[]}})",
           {{"timestamp", "100"}});
    auto result = run(UserProfileService());
    ASSERT_TRUE(result && result->isSuccess()) << (result ? result->error().localizedDescription() : "no result");
    ASSERT_TRUE(result->value().data && result->value().data->user);
    // The new name arrives although its write failed, so the caller's object is built from the
    // reply and not read back from the store.
    EXPECT_EQ(result->value().data->user->username(), "nuovo");
    EXPECT_EQ(takeLastStorageRefusal(), StorageRefusal::full);
    // This is the view through the database layer; the SQLite query below checks the file on disk
    // independently of it.
    auto kept = RealmManager::shared().realm()->object<RLM_Utenti>(odb::PropertyValue(std::int64_t{3}));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->username(), "vecchio");

    disk.free();
    sqlite3* db = nullptr;
    // Read-only, so the check itself cannot change the file.
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    std::string name;
    // A failed query or a missing row leaves name empty, so the last comparison catches both. The
    // callback turns an SQL NULL, which arrives as a null pointer, into an empty text.
    sqlite3_exec(
        db, "SELECT username FROM \"RLM_Utenti\" WHERE id = 3",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] ? values[0] : "";
            // Anything but zero would make sqlite3_exec stop with an abort.
            return 0;
        },
        &name, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(name, "vecchio");
}

} // namespace
