// One record per registered account: login, the profile and its changes, the
// password and the chat's people all read and write the signed-in account's.
#include <gtest/gtest.h>

#include <httplib.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "SampleBackend/SampleBackend.hpp"
#include "support/TempDir.hpp"

namespace drovo::test {
namespace {

using nlohmann::json;
using sample::SampleBackend;

class AccountRecords : public ::testing::Test {
protected:
    json call(SampleBackend& backend, const std::string& method, const std::string& path, const json& body = nullptr,
              const std::string& token = "") {
        httplib::Client client("127.0.0.1", backend.server().port());
        httplib::Headers with{{"app_key", SampleBackend::apiKey}};
        if (!token.empty()) with.emplace("user_token", token);
        const auto text = body.is_null() ? std::string() : body.dump();
        auto reply = method == "GET"   ? client.Get(path, with)
                     : method == "PUT" ? client.Put(path, with, text, "application/json")
                                       : client.Post(path, with, text, "application/json");
        return reply ? json::parse(reply->body, nullptr, false) : json();
    }
    static std::string errorOf(const json& envelope) {
        return envelope.value("success", false) ? "" : envelope["error_msgs"][0].value("descrizione", "?");
    }
    json login(SampleBackend& backend, const std::string& username, const std::string& password) {
        return call(backend, "POST", "/v1_utente/login", {{"username", username}, {"password", password}});
    }
    // A confirmed account made through registration and its code.
    void registerAccount(SampleBackend& backend, const std::string& username, const std::string& email,
                         const std::string& password) {
        const auto made = call(backend, "POST", "/v1_utente/registra",
                               {{"username", username}, {"email", email}, {"password", password}, {"squadra", "Nuova FC"}});
        ASSERT_EQ(errorOf(made), "") << made.dump();
        std::string code;
        for (const auto& a : backend.state().get(json::json_pointer("/accounts"), json::array()))
            if (a.value("username", "") == username) code = a.value("codice", "");
        const auto confirmed =
            call(backend, "POST", "/v1_utente/confermaregistrazione", {{"username", username}, {"codice", code}});
        ASSERT_EQ(errorOf(confirmed), "") << confirmed.dump();
    }
    TempDir dir;
};

TEST_F(AccountRecords, ARenamedUserLogsInWithTheNewNameAndTheNewPassword) {
    SampleBackend backend;
    auto signedIn = login(backend, "demo", "demo1234");
    ASSERT_EQ(errorOf(signedIn), "");
    const auto token = signedIn["data"]["utente"].value("utente_token", "");
    auto renamed = call(backend, "PUT", "/v2_utente/modificaUsernameEmail",
                        {{"username", "demo.nuovo"}, {"email", "demo@example.org"}}, token);
    ASSERT_EQ(errorOf(renamed), "") << renamed.dump();
    EXPECT_EQ(renamed["data"]["utente"]["username"], "demo.nuovo");
    // The current password is the account's own.
    EXPECT_EQ(errorOf(call(backend, "PUT", "/v1_utente/modificaPassword",
                           {{"password", "wrong-one"}, {"nuova_password", "nuova-parola"}}, token)),
              "La password attuale non è corretta");
    const auto changed = call(backend, "PUT", "/v1_utente/modificaPassword",
                              {{"password", "demo1234"}, {"nuova_password", "nuova-parola"}}, token);
    ASSERT_EQ(errorOf(changed), "") << changed.dump();

    struct Case {
        const char* who;
        const char* password;
        bool accepted;
    } cases[] = {{"demo.nuovo", "nuova-parola", true},
                 {"demo@example.org", "nuova-parola", true},
                 {"demo.nuovo", "demo1234", false},
                 {"demo", "demo1234", false},
                 {"demo", "nuova-parola", false}};
    for (const auto& c : cases) {
        const auto reply = login(backend, c.who, c.password);
        EXPECT_EQ(errorOf(reply).empty(), c.accepted) << c.who << " / " << c.password << ": " << reply.dump();
        if (c.accepted) {
            EXPECT_EQ(reply["data"]["utente"]["username"], "demo.nuovo");
        }
    }
    // The name is taken now; the old one is free again.
    EXPECT_EQ(call(backend, "GET", "/v1_utente/verificaUsername?username=demo.nuovo")["data"], false);
    EXPECT_EQ(call(backend, "GET", "/v1_utente/verificaUsername?username=demo")["data"], true);
}

TEST_F(AccountRecords, ANewUsernameFollowsRegistrationsRuleAndARefusedOneChangesNothing) {
    SampleBackend backend;
    const auto token = backend.openSession(SampleBackend::memberUsername)->userToken;
    const auto rename = [&](const std::string& username, const std::string& email = "membro@example.org") {
        return call(backend, "PUT", "/v2_utente/modificaUsernameEmail", {{"username", username}, {"email", email}}, token);
    };
    const struct {
        const char* username;
        const char* refusal;
    } refused[] = {
        {"", "Inserisci uno username"},
        {"   ", "Inserisci uno username"},
        {"corto", "Username troppo corto: servono almeno 6 caratteri"},
        {"nome lungo ventuno ok", "Username non valido: usa solo lettere, numeri, punto, trattino e trattino basso"},
        {"nome.lungo.ventuno.x1", "Username troppo lungo: al massimo 20 caratteri"},
        {"membr\xc3\xb2", "Username non valido: usa solo lettere, numeri, punto, trattino e trattino basso"},
        {"nome/../x", "Username non valido: usa solo lettere, numeri, punto, trattino e trattino basso"},
        {"DEMO", "Username già in uso"},
    };
    for (const auto& c : refused) {
        const auto before = backend.state().snapshot();
        const auto reply = rename(c.username);
        EXPECT_EQ(errorOf(reply), c.refusal) << c.username << ": " << reply.dump();
        EXPECT_TRUE(backend.state().snapshot() == before) << c.username << ": the refusal changed the state";
    }
    // A name another account holds, in any letter case.
    call(backend, "PUT", "/v2_utente/modificaUsernameEmail", {{"username", "squadra.uno"}, {"email", "demo@example.org"}},
         backend.openSession(SampleBackend::demoUsername)->userToken);
    for (const char* held : {"squadra.uno", "Squadra.UNO"}) {
        const auto before = backend.state().snapshot();
        EXPECT_EQ(errorOf(rename(held)), "Username già in uso") << held;
        EXPECT_TRUE(backend.state().snapshot() == before) << held;
    }
    // The account's own name in other letters, then a new one: each holds at once.
    for (const char* allowed : {"Membro", "membro.nuovo_2-x"}) {
        const auto reply = rename(allowed);
        ASSERT_EQ(errorOf(reply), "") << allowed << ": " << reply.dump();
        EXPECT_EQ(reply["data"]["utente"]["username"], allowed);
    }
    EXPECT_EQ(errorOf(login(backend, "membro.nuovo_2-x", SampleBackend::memberPassword)), "");
}

TEST_F(AccountRecords, TheNameHeldNowGoesUnchangedWithANewAddressWhateverRuleItWasMadeUnder) {
    SampleBackend backend;
    const auto token = backend.openSession(SampleBackend::demoUsername)->userToken;
    // "demo" is shorter than a new name may be: the e-mail correction sends it as it is.
    const auto reply =
        call(backend, "PUT", "/v2_utente/modificaUsernameEmail", {{"username", "demo"}, {"email", "nuova@example.org"}}, token);
    ASSERT_EQ(errorOf(reply), "") << reply.dump();
    EXPECT_EQ(reply["data"]["utente"]["username"], "demo");
    const auto before = backend.state().snapshot();
    EXPECT_EQ(errorOf(call(backend, "PUT", "/v2_utente/modificaUsernameEmail",
                           {{"username", "demo"}, {"email", "senza-chiocciola"}}, token)),
              "Username o email non validi");
    EXPECT_TRUE(backend.state().snapshot() == before);
}

TEST_F(AccountRecords, EachAccountSeesItsOwnRecordAndNoPasswordIsKeptInTheClear) {
    SampleBackend backend(SampleBackend::Options{dir.path() / "state.json"});
    registerAccount(backend, "marco.bianchi", "marco@example.org", "marco-segreta");
    const auto marco = login(backend, "marco.bianchi", "marco-segreta");
    const auto demo = login(backend, "demo", "demo1234");
    ASSERT_EQ(errorOf(marco), "");
    ASSERT_EQ(errorOf(demo), "");
    const auto marcoToken = marco["data"]["utente"].value("utente_token", "");
    const auto demoToken = demo["data"]["utente"].value("utente_token", "");
    // Another login does not take the first one's name: each profile is its own account's.
    for (const auto& [token, name, email] :
         {std::tuple{marcoToken, "marco.bianchi", "marco@example.org"}, std::tuple{demoToken, "demo", "demo@example.org"}}) {
        const auto profile = call(backend, "GET", "/v1_utente/profilo", nullptr, token);
        EXPECT_EQ(profile["data"]["utente"]["username"], name);
        EXPECT_EQ(profile["data"]["utente"]["email"], email);
    }
    // A profile change is the signed-in account's only.
    ASSERT_EQ(errorOf(call(backend, "PUT", "/v1_utente/ModificaProfilo",
                           {{"id", 3}, {"squadra", "Marco United"}, {"provincia", "MI"}, {"nascita", "1988"}}, marcoToken)),
              "");
    EXPECT_EQ(call(backend, "GET", "/v1_utente/profilo", nullptr, marcoToken)["data"]["utente"]["squadra"], "Marco United");
    EXPECT_EQ(call(backend, "GET", "/v1_utente/profilo", nullptr, demoToken)["data"]["utente"]["squadra"], "Demo FC");
    // The chat knows the signed-in user by the account's name.
    httplib::Client client("127.0.0.1", backend.server().port());
    auto chat = client.Post("/chat/v1/connect",
                            json{{"user_id", "3"}, {"access_token", marco["data"].value("sendbird_token", "")}}.dump(),
                            "application/json");
    ASSERT_TRUE(chat);
    EXPECT_EQ(json::parse(chat->body)["user"]["nickname"], "marco.bianchi") << chat->body;

    std::ifstream in(dir.path() / "state.json");
    const std::string saved((std::istreambuf_iterator<char>(in)), {});
    for (const char* secret : {"marco-segreta", "demo1234"}) EXPECT_EQ(saved.find(secret), std::string::npos) << secret;
    EXPECT_EQ(saved.find(marcoToken), std::string::npos) << "a session token kept in the clear";
}

// The profile's three facts are each optional: a birth year chosen while no
// favourite club is set is kept, as is clearing one; a call without a
// session or without one of the facts changes nothing.
TEST_F(AccountRecords, EachProfileFactIsKeptOnItsOwnAndAnEmptyOneIsAnAnswer) {
    SampleBackend backend;
    const auto signedIn = login(backend, "demo", "demo1234");
    ASSERT_EQ(errorOf(signedIn), "");
    const auto token = signedIn["data"]["utente"].value("utente_token", "");
    struct Case {
        const char* what;
        json body;
        std::string token;
        bool kept;
    } cases[] = {
        {"a birth year without a favourite club",
         {{"id", 3}, {"squadra", ""}, {"provincia", ""}, {"nascita", "1987"}},
         token,
         true},
        {"a club with the year", {{"id", 3}, {"squadra", "Roma"}, {"provincia", "RM"}, {"nascita", "1987"}}, token, true},
        {"the club cleared again", {{"id", 3}, {"squadra", ""}, {"provincia", "RM"}, {"nascita", "1987"}}, token, true},
        {"no session", {{"id", 3}, {"squadra", "Lazio"}, {"provincia", "RM"}, {"nascita", "1950"}}, "", false},
        {"a fact left out", {{"id", 3}, {"provincia", "TO"}, {"nascita", "1950"}}, token, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = backend.state().snapshot().dump();
        const auto reply = call(backend, "PUT", "/v1_utente/ModificaProfilo", c.body, c.token);
        if (!c.kept) {
            EXPECT_NE(errorOf(reply), "") << reply.dump();
            EXPECT_EQ(backend.state().snapshot().dump(), before);
            continue;
        }
        ASSERT_EQ(errorOf(reply), "") << reply.dump();
        const auto profile = call(backend, "GET", "/v1_utente/profilo", nullptr, token)["data"]["utente"];
        EXPECT_EQ(profile["squadra"], c.body["squadra"]);
        EXPECT_EQ(profile["provincia"], c.body["provincia"]);
        EXPECT_EQ(profile["nascita"], c.body["nascita"]);
    }
}

TEST_F(AccountRecords, AnOlderStatesClearPasswordsAndProfileEditsCarryOver) {
    const auto file = dir.path() / "state.json";
    std::ofstream(file) << json{{"user", {{"squadra", "Vecchia FC"}, {"provincia", "TO"}}},
                                {"accounts", json::array({{{"username", "luisa"},
                                                           {"email", "luisa@example.org"},
                                                           {"password", "luisa-parola"},
                                                           {"confermato", true}}})}}
                               .dump();
    SampleBackend backend(SampleBackend::Options{file});
    const auto luisa = login(backend, "luisa", "luisa-parola");
    ASSERT_EQ(errorOf(luisa), "") << luisa.dump();
    EXPECT_EQ(luisa["data"]["utente"]["email"], "luisa@example.org");
    const auto demo = login(backend, "demo", "demo1234");
    ASSERT_EQ(errorOf(demo), "");
    EXPECT_EQ(demo["data"]["utente"]["squadra"], "Vecchia FC");
    std::ifstream in(file);
    const std::string saved((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(saved.find("luisa-parola"), std::string::npos);
}

// A new account's name follows the program's own rule (letters, digits, ".",
// "_" and "-", 6 to 20 of them) and is nobody's already, letter case aside:
// names that only look like another, or show nothing, are refused in words
// the program shows, and nothing is kept of them.
TEST_F(AccountRecords, ARegisteredNameFollowsTheProgramsRuleAndIsNobodysInAnyCase) {
    SampleBackend backend;
    const auto accountCount = [&backend] { return backend.state().get(json::json_pointer("/accounts"), json::array()).size(); };
    const auto before = accountCount();
    const auto registerAs = [&](const std::string& username, const std::string& mailbox) {
        return call(
            backend, "POST", "/v1_utente/registra",
            {{"username", username}, {"email", mailbox + "@example.org"}, {"password", "password1"}, {"squadra", "Nuova FC"}});
    };
    const auto accepted = registerAs("mario.rossi_90", "mario");
    ASSERT_EQ(errorOf(accepted), "") << accepted.dump();
    EXPECT_EQ(accepted["data"]["utente"].value("username", ""), "mario.rossi_90");

    constexpr const char* badCharacter = "Username non valido: usa solo lettere, numeri, punto, trattino e trattino basso";
    constexpr const char* taken = "Username già in uso";
    struct Case {
        const char* what;
        std::string username;
        const char* message;
    } cases[] = {
        {"an escape", "mario\x1b[2Jrossi", badCharacter},
        {"a bell", "mario\arossi", badCharacter},
        {"a NUL", std::string("mario\0rossi", 11), badCharacter},
        {"a blank inside", "mario rossi", badCharacter},
        {"a tab", "mario\trossi", badCharacter},
        {"only spaces", "        ", "Inserisci uno username"},
        {"nothing", "", "Inserisci uno username"},
        {"only zero-width spaces", "\u200b\u200b\u200b\u200b\u200b\u200b", badCharacter},
        {"a zero-width joiner inside", "mario\u200drossi", badCharacter},
        {"demo with a trailing space", "demo ", badCharacter},
        {"demo in capitals", "DEMO", taken},
        {"demo with a Cyrillic e", "d\u0435mo", badCharacter},
        {"a taken name in other capitals", "Mario.Rossi_90", taken},
        {"a taken name with a Cyrillic a", "m\u0430rio.rossi_90", badCharacter},
        {"five characters", "abcde", "Username troppo corto: servono almeno 6 caratteri"},
        {"twenty-one characters", std::string(21, 'a'), "Username troppo lungo: al massimo 20 caratteri"},
    };
    int mailbox = 0;
    for (const auto& c : cases) {
        const auto refused = registerAs(c.username, "altro" + std::to_string(++mailbox));
        EXPECT_EQ(errorOf(refused), c.message) << c.what;
    }
    // Six and twenty characters of the rule are names too.
    for (const auto& name : {std::string("a.b_c-"), std::string(20, 'z')})
        EXPECT_EQ(errorOf(registerAs(name, "limite" + std::to_string(name.size()))), "") << name;
    // Only the three accepted ones were made; the program's check agrees with the refusal of case.
    EXPECT_EQ(accountCount(), before + 3);
    EXPECT_EQ(call(backend, "GET", "/v1_utente/verificaUsername?username=MARIO.ROSSI_90")["data"], false);
    EXPECT_EQ(call(backend, "GET", "/v1_utente/verificaUsername?username=giulia.verdi")["data"], true);
}

} // namespace
} // namespace drovo::test
