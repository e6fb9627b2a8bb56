// The sample back-end lets no one in without a password: every code is the
// mail's own (read here from the back-end's outbox, as a person reads its
// log), wrong passwords and codes are slowed on the back-end's clock, a
// logout or a password reset ends sessions, one account's logins never end
// another's session, and the recovery tells nothing of who has an account.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SampleBackend/SampleBackend.hpp"
#include "support/TempDir.hpp"

namespace drovo::test {
namespace {

using nlohmann::json;
using sample::SampleBackend;

// Gives each test a back-end of its own with a hand-driven clock. The tests speak to it over HTTP
// through call(), and read its state directly for what no reply shows, such as the mailed codes.
class AccessGuard : public ::testing::Test {
protected:
    AccessGuard() {
        SampleBackend::Options options;
        // The back-end reads the fixture's clock through this, so time moves only when a test adds
        // to it and waits can be checked without sleeping.
        options.clock = [this] { return clock.load(); };
        backend = std::make_unique<SampleBackend>(options);
    }

    // A missing reply gives a null json and an unreadable one a discarded json, without a throw,
    // so errorId() can turn both into "no reply". A GET leaves the body out, and a method other
    // than GET or PUT goes as a POST.
    json call(const std::string& method, const std::string& path, const json& body = nullptr, const std::string& token = "") {
        httplib::Client client("127.0.0.1", backend->server().port());
        httplib::Headers with{{"app_key", SampleBackend::apiKey}};
        if (!token.empty()) with.emplace("user_token", token);
        // A null body is sent as no text at all; dump() would make it the four letters "null".
        const auto text = body.is_null() ? std::string() : body.dump();
        auto reply = method == "GET"   ? client.Get(path, with)
                     : method == "PUT" ? client.Put(path, with, text, "application/json")
                                       : client.Post(path, with, text, "application/json");
        return reply ? json::parse(reply->body, nullptr, false) : json();
    }
    // An empty string means success. A reply without "success" counts as refused, and a refused
    // one must carry at least one entry in error_msgs, since the first is read unchecked.
    static std::string errorId(const json& envelope) {
        if (!envelope.is_object()) return "no reply";
        return envelope.value("success", false) ? "" : envelope["error_msgs"][0].value("id", "?");
    }
    // Gives an empty string when a level on the way to the token is absent, so a test can compare
    // with "" to show that no session was opened.
    static std::string tokenOf(const json& envelope) {
        if (!envelope.is_object() || !envelope.contains("data") || !envelope["data"].is_object()) return "";
        const auto& data = envelope["data"];
        return data.contains("utente") ? data["utente"].value("utente_token", "") : "";
    }
    json login(const std::string& username, const std::string& password) {
        return call("POST", "/v1_utente/login", {{"username", username}, {"password", password}});
    }
    // Probes whether a session still lives: empty while the token is accepted, "AU01" once it is
    // ended.
    std::string profileError(const std::string& token) { return errorId(call("GET", "/v1_utente/profilo", nullptr, token)); }
    // The code of the latest mail to the address, as the back-end's log shows it.
    std::string mailedCode(const std::string& to) {
        // New mails stand at the end of the outbox, so the walk from the back finds the latest
        // one. With no mail to the address the result is empty, which is why tests check for a
        // length of 6 before they use a code.
        const auto outbox = backend->state().get(json::json_pointer("/outbox"), json::array());
        for (auto it = outbox.rbegin(); it != outbox.rend(); ++it)
            if (it->value("to", "") == to) return it->value("code", "");
        return "";
    }
    // A code that is not `code`.
    static std::string otherThan(const std::string& code) { return code == "123456" ? "654321" : "123456"; }
    // `who` may be a username or an email, while `address` is where the mail is expected. The
    // check is an EXPECT because an ASSERT can't be used in a function that returns a value.
    std::string resetCode(const std::string& who, const std::string& address) {
        const auto asked = call("GET", "/v1_utente/recuperapassword?username_or_email=" + who);
        EXPECT_EQ(errorId(asked), "") << asked.dump();
        return mailedCode(address);
    }
    // The values go into the query as they are, so callers must pass text that needs no escaping:
    // a '&' in a password would cut it short.
    json reset(const std::string& username, const std::string& password, const std::string& code) {
        return call("GET", "/v1_utente/resettaPassword?username=" + username + "&password=" + password + "&codice=" + code);
    }

    // Milliseconds: adding 1000 is one second. It is atomic because the server reads it on its own
    // thread while the test moves it.
    std::atomic<std::int64_t> clock{1'800'000'000'000};
    // Declared after the clock, so it is destroyed first and its callback never reads a clock that
    // is gone. It is a pointer because the options must be filled in before the back-end is built.
    std::unique_ptr<SampleBackend> backend;
};

// The refusals run while a confirmation code and an address code are both outstanding. The true
// codes are used last, which also shows that the wrong tries did not use them up.
TEST_F(AccessGuard, NoCodeRouteLetsInWithoutThePassword) {
    // A new account waits for its mailed code.
    const auto made =
        call("POST", "/v1_utente/registra",
             {{"username", "nuovoutente"}, {"email", "nuovo@example.org"}, {"password", "password1"}, {"squadra", "Nuova FC"}});
    ASSERT_EQ(errorId(made), "") << made.dump();
    const auto confirmation = mailedCode("nuovo@example.org");
    ASSERT_EQ(confirmation.size(), 6u);
    // The demo account is confirmed already, so its password alone opens a session; the token is
    // needed for the address change.
    const auto demo = tokenOf(login("demo", "demo1234"));
    ASSERT_FALSE(demo.empty());
    // Demo asks for a new address: its code goes to that address.
    ASSERT_EQ(
        errorId(call("PUT", "/v2_utente/modificaUsernameEmail", {{"username", "demo"}, {"email", "altro@example.org"}}, demo)),
        "");
    const auto addressCode = mailedCode("altro@example.org");
    ASSERT_EQ(addressCode.size(), 6u);

    // One request and the error it must be refused with. An empty token sends the request without
    // a session.
    struct Case {
        const char* what;
        std::string method, path;
        json body;
        std::string token;
        std::string refusal;
    } cases[] = {
        {"a confirmed account with the old constant code",
         "POST",
         "/v1_utente/confermaregistrazione",
         {{"username", "demo"}, {"codice", "123456"}},
         "",
         "UT31"},
        {"a confirmed account with no code",
         "POST",
         "/v1_utente/confermaregistrazione",
         {{"username", "demo"}, {"codice", ""}},
         "",
         "UT31"},
        {"a waiting account with another code",
         "POST",
         "/v1_utente/confermaregistrazione",
         {{"username", "nuovoutente"}, {"codice", otherThan(confirmation)}},
         "",
         "UT31"},
        {"a new address with another code",
         "POST",
         "/v2_utente/aggiornaemail",
         {{"email", "altro@example.org"}, {"code", otherThan(addressCode)}},
         demo,
         "UT13"},
        {"a new address nobody asked for, with its code",
         "POST",
         "/v2_utente/aggiornaemail",
         {{"email", "nuovo@example.org"}, {"code", addressCode}},
         demo,
         "UT13"},
        {"a reset nobody asked for", "GET", "/v1_utente/resettaPassword?username=demo&password=presa12345&codice=123456", nullptr,
         "", "UT32"},
        {"a reset of nobody", "GET", "/v1_utente/resettaPassword?username=nessuno&password=presa12345&codice=123456", nullptr, "",
         "UT32"},
    };
    for (const auto& c : cases) {
        const auto reply = c.method == "GET" ? call("GET", c.path, nullptr, c.token) : call(c.method, c.path, c.body, c.token);
        EXPECT_EQ(errorId(reply), c.refusal) << c.what << ": " << reply.dump();
        // Checked apart from the error id, so a refusal that still handed out a token would fail.
        EXPECT_EQ(tokenOf(reply), "") << c.what << " opened a session";
    }
    // The password both reset cases tried to set must not open the demo account.
    EXPECT_EQ(errorId(login("demo", "presa12345")), "UT01") << "no reset took the password";
    // Asking for a new address, and the two wrong confirmations of it, must leave the stored
    // address as it was.
    const auto account = backend->state().get(json::json_pointer("/accounts/0"));
    EXPECT_EQ(account.value("email", ""), "demo@example.org");

    // Each true code does its one thing, once (after the second the wrong tries above earned).
    clock += 1000;
    const auto confirmed =
        call("POST", "/v1_utente/confermaregistrazione", {{"username", "nuovoutente"}, {"codice", confirmation}});
    EXPECT_EQ(errorId(confirmed), "") << confirmed.dump();
    EXPECT_FALSE(tokenOf(confirmed).empty());
    EXPECT_EQ(errorId(call("POST", "/v1_utente/confermaregistrazione", {{"username", "nuovoutente"}, {"codice", confirmation}})),
              "UT31")
        << "a used code opens nothing";
    // The same code was refused above for another address, and a wrong code for this one; the
    // right pair still works afterwards.
    EXPECT_EQ(errorId(call("POST", "/v2_utente/aggiornaemail", {{"email", "altro@example.org"}, {"code", addressCode}}, demo)),
              "");
    EXPECT_EQ(backend->state().get(json::json_pointer("/accounts/0")).value("email", ""), "altro@example.org");
}

// An account of an older state that waits without a code of its own is
// confirmed by none until its login mails it one.
TEST(AccessGuardOlderState, AWaitingAccountWithoutACodeGetsOneByMail) {
    // Declared before the back-end, so it outlives it.
    TempDir dir;
    const auto file = dir.path() / "state.json";
    // The stream is a temporary, closed at the end of this statement, so the whole state is on
    // disk before the back-end is built from it. The account is unconfirmed and has no field for a
    // code.
    std::ofstream(file) << json{{"accounts", json::array({{{"key", 2},
                                                           {"username", "vecchio"},
                                                           {"email", "vecchio@example.org"},
                                                           {"password", "password1"},
                                                           {"confermato", false}}})}}
                               .dump();
    SampleBackend::Options options;
    options.stateFile = file;
    SampleBackend backend(options);
    httplib::Client client("127.0.0.1", backend.server().port());
    const httplib::Headers with{{"app_key", SampleBackend::apiKey}};
    auto post = [&](const std::string& path, const json& body) {
        auto reply = client.Post(path, with, body.dump(), "application/json");
        const auto parsed = reply ? json::parse(reply->body, nullptr, false) : json();
        return parsed.is_object() && !parsed.value("success", false) ? parsed["error_msgs"][0].value("id", "?") : std::string();
    };
    EXPECT_EQ(post("/v1_utente/confermaregistrazione", {{"username", "vecchio"}, {"codice", "123456"}}), "UT31");
    // The password is right, yet the login is refused with UT02 because the account is
    // unconfirmed; this refused login is what sends the code.
    EXPECT_EQ(post("/v1_utente/login", {{"username", "vecchio"}, {"password", "password1"}}), "UT02");
    const auto outbox = backend.state().get(json::json_pointer("/outbox"), json::array());
    // Exactly one mail: neither loading the state nor the refused confirmation above sent any.
    ASSERT_EQ(outbox.size(), 1u);
    EXPECT_EQ(outbox[0].value("to", ""), "vecchio@example.org");
    EXPECT_EQ(post("/v1_utente/confermaregistrazione", {{"username", "vecchio"}, {"codice", outbox[0].value("code", "")}}), "");
    // The same login as before now opens, so only the confirmation was wanting.
    EXPECT_EQ(post("/v1_utente/login", {{"username", "vecchio"}, {"password", "password1"}}), "");
}

TEST_F(AccessGuard, MailedCodesAreEachRequestsOwnAndExpire) {
    const auto first = resetCode("demo", "demo@example.org");
    const auto second = resetCode("demo", "demo@example.org");
    ASSERT_EQ(first.size(), 6u);
    // Two codes may be equal by chance, and then the first would rightly be accepted, so the check
    // runs only when they differ.
    if (first != second) {
        EXPECT_EQ(errorId(reset("demo", "nuovapass1", first)), "UT32") << "a newer request's code holds";
    }
    // An hour on, on the back-end's clock, the code is void.
    clock += 61 * 60 * 1000;
    // This is the newest code and was never used, so only its age, 61 minutes, can refuse it.
    EXPECT_EQ(errorId(reset("demo", "nuovapass1", second)), "UT32");
    const auto third = resetCode("demo", "demo@example.org");
    // A password that is too short is refused with its own error and does not use up the code: the
    // next line succeeds with the same one.
    EXPECT_EQ(errorId(reset("demo", "corta", third)), "UT15");
    EXPECT_EQ(errorId(reset("demo", "nuovapass1", third)), "");
    // It tries another password on purpose: if this reset had taken effect, the login below with
    // nuovapass1 would fail.
    EXPECT_EQ(errorId(reset("demo", "nuovapass2", third)), "UT32") << "a code serves once";
    EXPECT_EQ(errorId(login("demo", "nuovapass1")), "");
}

TEST_F(AccessGuard, WrongPasswordsAndCodesAreSlowedOnTheBackEndsClock) {
    // A few wrong passwords are free; then even the right one waits.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(errorId(login("demo", "sbagliata" + std::to_string(i))), "UT01") << i;
    // Five wrong tries came before, so this sixth is held with UT40 although the password is
    // right.
    const auto held = login("demo", "demo1234");
    EXPECT_EQ(errorId(held), "UT40") << held.dump();
    EXPECT_EQ(tokenOf(held), "");
    // The program's clock in a request moves nothing.
    httplib::Client client("127.0.0.1", backend->server().port());
    // The header claims a time one hour ahead, far past the wait, and the login is still held.
    auto forged = client.Post("/v1_utente/login",
                              {{"app_key", SampleBackend::apiKey}, {"Drovo-Clock", std::to_string(clock.load() + 3'600'000)}},
                              json{{"username", "demo"}, {"password", "demo1234"}}.dump(), "application/json");
    ASSERT_TRUE(forged);
    EXPECT_EQ(errorId(json::parse(forged->body, nullptr, false)), "UT40");
    clock += 1000;
    EXPECT_EQ(errorId(login("demo", "demo1234")), "") << "after its wait the right password opens";
    // Each wrong try past the free ones doubles the wait.
    for (int i = 0; i < 5; ++i) login("demo", "sbagliata");
    // A held try gets UT40 whatever its password, and does not lengthen the wait. Counted from the
    // fifth wrong try: at 1000 ms a wrong one is judged again (UT01) and earns two seconds, at
    // 2000 the right one is held, at 3000 it opens. That the wait starts at one second again shows
    // that the successful login cleared the count.
    EXPECT_EQ(errorId(login("demo", "sbagliata")), "UT40");
    clock += 1000;
    EXPECT_EQ(errorId(login("demo", "sbagliata")), "UT01");
    clock += 1000;
    EXPECT_EQ(errorId(login("demo", "demo1234")), "UT40") << "two seconds after the second wrong try";
    clock += 1000;
    EXPECT_EQ(errorId(login("demo", "demo1234")), "");

    // Reset codes alike: the mailed code itself waits after wrong ones.
    const auto code = resetCode("demo", "demo@example.org");
    // otherThan() makes sure that none of the five is right by chance.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(errorId(reset("demo", "nuovapass1", otherThan(code))), "UT32") << i;
    EXPECT_EQ(errorId(reset("demo", "nuovapass1", code)), "UT40");
    clock += 1000;
    // Being held did not use up the code; it works once the second has passed.
    EXPECT_EQ(errorId(reset("demo", "nuovapass1", code)), "");
    EXPECT_EQ(errorId(login("demo", "nuovapass1")), "");
}

// A raw request from one of the loopback's addresses: the reply's text.
std::string requestFrom(const char* from, int port, const std::string& request) {
    // A plain socket lets the test choose its source address, which is how the back-end can tell
    // one client from another here. The port stays zero, so the system picks a free one.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, from, &local.sin_addr);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<std::uint16_t>(port));
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reply;
    // If a step fails the rest is skipped and the reply stays empty, which fails the callers'
    // searches for an expected text. MSG_NOSIGNAL makes a closed connection an error of send() and
    // not a signal that ends the test program.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
        ::connect(fd, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0 &&
        ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        char buffer[4096];
        pollfd p{fd, POLLIN, 0};
        // The five seconds bound each wait for more data, not the whole exchange.
        while (::poll(&p, 1, 5000) > 0) {
            const auto n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            reply.append(buffer, static_cast<std::size_t>(n));
            // The headers have ended and the JSON body closes with a brace, so there is no need to
            // wait for the server to close.
            if (reply.find("\r\n\r\n") != std::string::npos && reply.back() == '}') break;
        }
    }
    ::close(fd);
    return reply;
}

// Content-Length is taken from the dumped body itself, so the two agree whatever the name and
// password.
std::string loginRequest(const std::string& username, const std::string& password) {
    const auto body = json{{"username", username}, {"password", password}}.dump();
    return "POST /v1_utente/login HTTP/1.1\r\nHost: 127.0.0.1\r\napp_key: " + std::string(SampleBackend::apiKey) +
           "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

TEST_F(AccessGuard, OneClientsManyWrongTriesSlowThatClientOnly) {
    const int port = backend->server().port();
    // Wrong passwords for many names from one address, a few each.
    for (int i = 0; i < 20; ++i) {
        // Each name gets a single wrong try, well under the five an account has free, so a later
        // hold can come only from the address.
        const auto reply = requestFrom("127.0.0.2", port, loginRequest("utente" + std::to_string(i), "sbagliata"));
        EXPECT_NE(reply.find("UT01"), std::string::npos) << i << ": " << reply;
    }
    // The 21st try from this address is held although name and password are right and demo had no
    // wrong try of its own.
    const auto held = requestFrom("127.0.0.2", port, loginRequest("demo", "demo1234"));
    EXPECT_NE(held.find("UT40"), std::string::npos) << held;
    EXPECT_EQ(held.find("utente_token"), std::string::npos);
    // Another client is not held by it.
    const auto other = requestFrom("127.0.0.3", port, loginRequest("demo", "demo1234"));
    // The same name and password open from another address, so the hold was not put on the
    // account.
    EXPECT_NE(other.find("utente_token"), std::string::npos) << other;
}

TEST_F(AccessGuard, ALogoutAndAResetEndSessionsAndOneAccountsLoginsNoOthers) {
    const auto made = call("POST", "/v1_utente/registra",
                           {{"username", "secondo"}, {"email", "secondo@example.org"}, {"password", "password2"}});
    ASSERT_EQ(errorId(made), "");
    ASSERT_EQ(errorId(call("POST", "/v1_utente/confermaregistrazione",
                           {{"username", "secondo"}, {"codice", mailedCode("secondo@example.org")}})),
              "");
    // The whole reply is kept because the chat token stands beside the user's data, where
    // tokenOf() does not look.
    const auto other = login("secondo", "password2");
    const auto otherToken = tokenOf(other);
    const auto otherChat = other["data"].value("sendbird_token", "");
    ASSERT_FALSE(otherToken.empty());

    // 205 logins of the demo end only the demo's own oldest sessions.
    const auto firstDemo = backend->openSession("demo")->userToken;
    std::string lastDemo;
    for (int i = 0; i < 205; ++i) lastDemo = backend->openSession("demo")->userToken;
    EXPECT_EQ(profileError(otherToken), "") << "another account's session outlives them";
    EXPECT_EQ(profileError(lastDemo), "");
    EXPECT_EQ(profileError(firstDemo), "AU01");

    // A logout ends its session (and its chat token), not the account's others.
    const auto second = tokenOf(login("secondo", "password2"));
    httplib::Client client("127.0.0.1", backend->server().port());
    // Gives the HTTP status, or 0 without a reply. The chat route takes its token in the body, so
    // no app_key or user_token is sent.
    auto chat = [&](const std::string& token) {
        auto reply = client.Post("/chat/v1/connect", json{{"user_id", "3"}, {"access_token", token}}.dump(), "application/json");
        return reply ? reply->status : 0;
    };
    // Accepted before the logout, so the 401 below is the logout's doing.
    EXPECT_EQ(chat(otherChat), 200);
    EXPECT_EQ(errorId(call("POST", "/v1_utente/logout", json::object(), otherToken)), "");
    EXPECT_EQ(profileError(otherToken), "AU01");
    EXPECT_EQ(chat(otherChat), 401);
    // An ended session can't be logged out again; its token is refused as on other routes.
    EXPECT_EQ(errorId(call("POST", "/v1_utente/logout", json::object(), otherToken)), "AU01");
    EXPECT_EQ(profileError(second), "");

    // A reset ends every session of the account, and the old password.
    const auto code = resetCode("secondo@example.org", "secondo@example.org");
    ASSERT_EQ(errorId(reset("secondo", "nuovapass2", code)), "");
    EXPECT_EQ(profileError(second), "AU01");
    EXPECT_EQ(profileError(lastDemo), "") << "another account's session outlives the reset";
    EXPECT_EQ(errorId(login("secondo", "password2")), "UT01");
    EXPECT_EQ(errorId(login("secondo", "nuovapass2")), "");
}

TEST_F(AccessGuard, RecoveryAnswersTheSameWhetherAnAccountExists) {
    for (const std::string asked : {"demo", "demo@example.org", "nessuno", "nessuno@example.org"}) {
        const auto reply = call("GET", "/v1_utente/recuperapassword?username_or_email=" + asked);
        EXPECT_EQ(errorId(reply), "") << asked << ": " << reply.dump();
        // A reply without "data" gives null here, which is not equal to the text and so fails.
        EXPECT_EQ(reply.value("data", json()), json(asked)) << "the text asked for, nothing of the account";
    }
    // Only an account's own address gets the mail, with the reset link.
    const auto outbox = backend->state().get(json::json_pointer("/outbox"), json::array());
    // Four requests, two mails: demo by name and by address. The two for nessuno sent nothing, and
    // only the outbox shows that difference, not the replies.
    ASSERT_EQ(outbox.size(), 2u) << outbox.dump();
    for (const auto& mail : outbox) {
        EXPECT_EQ(mail.value("to", ""), "demo@example.org");
        EXPECT_NE(mail.value("link", "").find("reimposta-password"), std::string::npos) << mail.dump();
    }
}

} // namespace
} // namespace drovo::test
