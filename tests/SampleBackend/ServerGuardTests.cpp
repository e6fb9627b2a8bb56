// The sample back-end as a server facing anyone on the network: sessions are
// the logins' own, documents go only to their league, request bodies are
// bounded and let go, connections that send nothing hold no worker, and a
// route answers only its own methods.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define DROVO_TEST_SANITIZED_HEAP 1
#endif
#elif defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define DROVO_TEST_SANITIZED_HEAP 1
#endif
#ifdef DROVO_TEST_SANITIZED_HEAP
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "SampleBackend/SampleBackend.hpp"

namespace drovo::test {
namespace {

using nlohmann::json;
using sample::SampleBackend;

httplib::Headers mainHeaders(const std::string& user, const std::string& league = "token-7") {
    httplib::Headers out{{"app_key", SampleBackend::apiKey}};
    if (!user.empty()) out.emplace("user_token", user);
    if (!league.empty()) out.emplace("lega_token", league);
    return out;
}

json login(SampleBackend& backend, const std::string& username, const std::string& password) {
    httplib::Client client("127.0.0.1", backend.server().port());
    auto reply = client.Post("/v1_utente/login", mainHeaders("", ""), json{{"username", username}, {"password", password}}.dump(),
                             "application/json");
    return reply ? json::parse(reply->body, nullptr, false) : json();
}

std::string errorId(const json& envelope) {
    if (!envelope.is_object() || envelope.value("success", true) || envelope["error_msgs"].empty()) return "";
    return envelope["error_msgs"][0].value("id", "");
}

// A connection to the back-end from one of the loopback's addresses (another client than 127.0.0.1).
int connectFrom(const char* from, int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, from, &local.sin_addr);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<std::uint16_t>(port));
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        ::connect(fd, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
        if (fd >= 0) ::close(fd);
        return -1;
    }
    return fd;
}

// Whether the server answered or closed the connection (within `ms`).
bool endedByServer(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, ms) > 0;
}

// The resident set of this process, in bytes.
std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// The heap's bytes in use now. Unlike the resident size it leaves out what a
// sanitizer's quarantine and the allocator's caches still hold, so it does not
// move with how busy the machine is.
std::size_t liveHeapBytes() {
#ifdef DROVO_TEST_SANITIZED_HEAP
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

TEST(SampleBackendSessions, EachLoginHasATokenOfItsOwnAndTheOldConstantOneOpensNothing) {
    SampleBackend backend;
    const auto first = login(backend, SampleBackend::demoUsername, SampleBackend::demoPassword);
    const auto second = login(backend, SampleBackend::demoUsername, SampleBackend::demoPassword);
    ASSERT_TRUE(first.value("success", false)) << first.dump();
    const auto token = first["data"]["utente"].value("utente_token", "");
    const auto chat = first["data"].value("sendbird_token", "");
    EXPECT_GE(token.size(), 32u);
    EXPECT_NE(token, second["data"]["utente"].value("utente_token", "")) << "a token per login";
    EXPECT_NE(token, "demo-token");
    EXPECT_NE(chat, "demo-chat");
    EXPECT_NE(chat, token);

    httplib::Client client("127.0.0.1", backend.server().port());
    struct Case {
        const char* what;
        std::string user;
        std::string expected;
    } cases[] = {{"the login's token", token, ""},
                 {"no token", "", "AU01"},
                 {"the old constant token", "demo-token", "AU01"},
                 {"a guessed token", std::string(token.size(), 'a'), "AU01"}};
    for (const auto& c : cases) {
        for (const char* path : {"/v1_utente/profilo", "/v1_lega/squadre", "/v1_legaDocumenti/lista"}) {
            auto reply = client.Get(path, mainHeaders(c.user));
            ASSERT_TRUE(reply) << c.what;
            const auto body = json::parse(reply->body, nullptr, false);
            EXPECT_EQ(errorId(body), c.expected) << c.what << " " << path << ": " << reply->body;
            if (c.expected.empty() && std::string(path) == "/v1_utente/profilo") {
                EXPECT_EQ(body["data"].value("sendbird_token", ""), chat) << "the profile hands the session's chat token";
                EXPECT_FALSE(body["data"]["drovo"].empty());
            }
        }
    }
    // The chat takes only a session's chat token.
    for (const auto& [what, given, status] : std::vector<std::tuple<std::string, std::string, int>>{
             {"the login's chat token", chat, 200}, {"the old constant one", "demo-chat", 401}, {"none", "", 401}}) {
        auto reply = client.Post("/chat/v1/connect", json{{"user_id", "3"}, {"access_token", given}}.dump(), "application/json");
        ASSERT_TRUE(reply) << what;
        EXPECT_EQ(reply->status, status) << what << ": " << reply->body;
    }
}

// The markets host's bearer token comes with a login, one per league, and
// opens only that league's markets; the old constants and forgeries open nothing.
TEST(SampleBackendSessions, TheMarketsTokenIsTheLoginsOwnForOneLeague) {
    SampleBackend backend;
    const auto tokensOf = [&backend](const json& loggedIn) {
        httplib::Client client("127.0.0.1", backend.server().port());
        auto reply = client.Get("/v1_utente/profilo", mainHeaders(loggedIn["data"]["utente"].value("utente_token", "")));
        std::map<int, std::string> tokens;
        if (!reply) return tokens;
        // The parsed reply lives past the loop: the loop's range is a part of it.
        const auto profile = json::parse(reply->body, nullptr, false);
        for (const auto& league : profile["data"]["drovo"]) tokens[league.value("id", 0)] = league.value("jwt", "");
        return tokens;
    };
    const auto first = tokensOf(login(backend, SampleBackend::demoUsername, SampleBackend::demoPassword));
    const auto second = tokensOf(login(backend, SampleBackend::demoUsername, SampleBackend::demoPassword));
    ASSERT_GE(first.size(), 2u);
    const auto [league, token] = *first.begin();
    const auto other = std::next(first.begin())->second;
    EXPECT_NE(token, second.at(league)) << "a token per login";
    EXPECT_NE(token, other) << "a token per league";
    EXPECT_GE(token.size(), 32u);

    auto currents = [&backend](const std::string& bearer) {
        httplib::Client client("127.0.0.1", backend.server().port());
        httplib::Headers with{{"app_key", SampleBackend::apiKey}};
        if (!bearer.empty()) with.emplace("Authorization", "Bearer " + bearer);
        auto reply = client.Get("/ms/market/v1/currents/A", with);
        return reply ? std::pair{reply->status, json::parse(reply->body, nullptr, false)} : std::pair{0, json()};
    };
    const auto dot = token.find('.');
    ASSERT_NE(dot, std::string::npos);
    struct Case {
        const char* what;
        std::string bearer;
        int status;
    } cases[] = {{"the login's token", token, 200},
                 {"the next login's token", second.at(league), 200},
                 {"the old constant token", "jwt-" + std::to_string(league), 401},
                 {"the token moved to another league", "m" + std::to_string(league + 1) + token.substr(dot), 401},
                 {"a guessed token", token.substr(0, dot + 1) + std::string(token.size() - dot - 1, 'a'), 401},
                 {"no token", "", 401}};
    for (const auto& c : cases) {
        const auto [status, body] = currents(c.bearer);
        EXPECT_EQ(status, c.status) << c.what << ": " << body.dump();
        if (c.status == 401) {
            EXPECT_EQ(body.value("code", ""), "AU01") << c.what;
        }
    }
}

TEST(SampleBackendDocuments, ADocumentGoesOnlyToItsLeaguesMembers) {
    SampleBackend backend;
    const auto session = backend.openSession(SampleBackend::demoUsername);
    ASSERT_TRUE(session);
    httplib::Client client("127.0.0.1", backend.server().port());
    // An upload to league 7, and the link its list gives.
    httplib::MultipartFormDataItems form{
        {"payload", json{{"titolo", "Quote"}, {"testo", "Le quote"}, {"nome_allegato", "quote"}, {"formato", "pdf"}}.dump(), "",
         "application/json"},
        {"file", "%PDF-1.4 segreto della lega", "quote.pdf", "application/pdf"}};
    auto uploaded = client.Put("/v1_legaDocumenti/set", mainHeaders(session->userToken), form);
    ASSERT_TRUE(uploaded);
    ASSERT_EQ(errorId(json::parse(uploaded->body, nullptr, false)), "") << uploaded->body;
    auto list = client.Get("/v1_legaDocumenti/lista", mainHeaders(session->userToken));
    ASSERT_TRUE(list);
    std::string link;
    const auto listed = json::parse(list->body);
    for (const auto& d : listed["data"]["docs"])
        if (d.value("nome_allegato", "") == "quote") link = d.value("link", "");
    ASSERT_FALSE(link.empty()) << list->body;
    const auto path = link.substr(backend.base().size());
    const auto bare = path.substr(0, path.find('?'));

    // League 9's key, as its members' list gives it.
    auto other = client.Get("/v1_legaDocumenti/lista", mainHeaders(session->userToken, "token-9"));
    ASSERT_TRUE(other);
    std::string otherKey;
    const auto otherListed = json::parse(other->body);
    for (const auto& d : otherListed["data"]["docs"]) {
        const auto l = d.value("link", "");
        otherKey = l.substr(l.find("?k=") + 3);
    }
    ASSERT_FALSE(otherKey.empty()) << other->body;
    // League 9's own rules, and a paper stored there: its members' only.
    std::string otherLink;
    for (const auto& d : otherListed["data"]["docs"])
        if (d.value("link", "").find("regolamento") != std::string::npos) otherLink = d.value("link", "");
    ASSERT_FALSE(otherLink.empty()) << other->body;
    const auto otherRules = otherLink.substr(backend.base().size(), otherLink.substr(backend.base().size()).find('?'));
    httplib::MultipartFormDataItems otherForm{
        {"payload", json{{"titolo", "Premi"}, {"testo", "I premi"}, {"nome_allegato", "premi"}, {"formato", "pdf"}}.dump(), "",
         "application/json"},
        {"file", "%PDF-1.4 segreto della lega", "premi.pdf", "application/pdf"}};
    auto storedThere = client.Put("/v1_legaDocumenti/set", mainHeaders(session->userToken, "token-9"), otherForm);
    ASSERT_TRUE(storedThere);
    ASSERT_EQ(errorId(json::parse(storedThere->body, nullptr, false)), "") << storedThere->body;
    std::string storedLink;
    auto otherAgain = client.Get("/v1_legaDocumenti/lista", mainHeaders(session->userToken, "token-9"));
    ASSERT_TRUE(otherAgain);
    const auto otherNow = json::parse(otherAgain->body);
    for (const auto& d : otherNow["data"]["docs"])
        if (d.value("nome_allegato", "") == "premi") storedLink = d.value("link", "");
    ASSERT_FALSE(storedLink.empty()) << otherAgain->body;
    const auto storedThereBare = storedLink.substr(backend.base().size(), storedLink.substr(backend.base().size()).find('?'));
    // The plain member plays league 7 only.
    const auto member = backend.openSession(SampleBackend::memberUsername);
    ASSERT_TRUE(member);

    struct Case {
        const char* what;
        std::string target;
        httplib::Headers with;
        int status;
    } cases[] = {
        {"the list's link", path, {}, 200},
        {"a member's session", bare, mainHeaders(session->userToken), 200},
        {"no session and no key", bare, {}, 403},
        {"another league's key", bare + "?k=" + otherKey, {}, 403},
        {"another league's token with a session", bare, mainHeaders(session->userToken, "token-9"), 403},
        {"the old constant token", bare, mainHeaders("demo-token"), 403},
        {"a member of the league, its own token", bare, mainHeaders(member->userToken), 200},
        {"league 9's rules, its member's session", otherRules, mainHeaders(session->userToken, "token-9"), 200},
        {"league 9's rules, a session of another league's", otherRules, mainHeaders(member->userToken, "token-9"), 403},
        {"league 9's stored paper, a session of another league's", storedThereBare, mainHeaders(member->userToken, "token-9"),
         403},
        {"league 9's stored paper, its member's session", storedThereBare, mainHeaders(session->userToken, "token-9"), 200},
    };
    for (const auto& c : cases) {
        auto reply = client.Get(c.target, c.with);
        ASSERT_TRUE(reply) << c.what;
        EXPECT_EQ(reply->status, c.status) << c.what;
        if (c.status == 200) {
            EXPECT_NE(reply->body.find("%PDF-1.4"), std::string::npos) << c.what;
        } else {
            EXPECT_EQ(reply->body.find("%PDF"), std::string::npos) << c.what;
        }
    }
}

TEST(SampleBackendRequests, UploadsAreLetGoAndBodiesOverTheLimitRefused) {
    SampleBackend backend;
    const auto token = backend.openSession(SampleBackend::demoUsername)->userToken;
    httplib::Client client("127.0.0.1", backend.server().port());
    // One connection, as the application's client keeps it.
    client.set_keep_alive(true);
    const std::string megabyte(1024 * 1024, 'x');
    auto upload = [&](int i) {
        httplib::MultipartFormDataItems form{
            {"payload",
             json{{"titolo", "Grande"}, {"testo", std::to_string(i)}, {"nome_allegato", "grande"}, {"formato", "pdf"}}.dump(), "",
             "application/json"},
            {"file", megabyte, "grande.pdf", "application/pdf"}};
        auto reply = client.Put("/v1_legaDocumenti/set", mainHeaders(token), form);
        ASSERT_TRUE(reply) << i;
        ASSERT_EQ(errorId(json::parse(reply->body, nullptr, false)), "") << i << ": " << reply->body;
    };
    // The first half lets the server's own buffers and records reach their size.
    for (int i = 0; i < 50; ++i) upload(i);
    const auto settled = liveHeapBytes();
    for (int i = 50; i < 100; ++i) upload(i);
    const auto after = liveHeapBytes();
    // Fifty more megabytes uploaded: kept for good, they would be tens of megabytes more.
    EXPECT_LT(after, settled + 12 * 1024 * 1024) << "from " << settled / 1024 / 1024 << " MB to " << after / 1024 / 1024 << " MB";
    EXPECT_LE(backend.server().requests().size(), 4096u);
    for (const auto& r : backend.server().requests()) {
        EXPECT_LE(r.body.size(), 64u * 1024);
        for (const auto& part : r.form) EXPECT_LE(part.content.size(), 64u * 1024);
    }
    // A body over the largest upload is refused before it is read whole.
    auto huge =
        client.Post("/v1_legaComunicazioni/inserisci", mainHeaders(token), std::string(9 * 1024 * 1024, ' '), "application/json");
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->status, 413);
}

TEST(SampleBackendConnections, AClientIsServedWhileManyConnectionsSendNothing) {
    SampleBackend backend;
    std::vector<int> idle;
    for (int i = 0; i < 130; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<std::uint16_t>(backend.server().port()));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        idle.push_back(fd);
    }
    // A client that gives up after two seconds (the hanging connections once held it for six).
    httplib::Client client("127.0.0.1", backend.server().port());
    client.set_connection_timeout(2);
    client.set_read_timeout(2);
    for (int i = 0; i < 5; ++i) {
        auto reply = client.Get("/v1_lega/squadre", mainHeaders(backend.openSession(SampleBackend::demoUsername)->userToken));
        ASSERT_TRUE(reply) << "request " << i << " not served while 130 connections hang";
        EXPECT_EQ(reply->status, 200);
    }
    // The connections that said nothing are closed by the server, well before a minute.
    std::size_t closed = 0;
    for (int fd : idle) {
        pollfd p{fd, POLLIN, 0};
        char byte;
        if (::poll(&p, 1, 10000) > 0 && ::recv(fd, &byte, 1, 0) <= 0) ++closed;
        ::close(fd);
    }
    EXPECT_EQ(closed, idle.size());
}

// Slow senders (a body a byte at a time, headers never finished), from the
// probe's own address too (on a shared machine every local client is
// 127.0.0.1), hold no worker the probe needs, and each is cut off once its
// request's time is up however often it sends a byte.
TEST(SampleBackendConnections, SlowSendersLeaveAProbeAnsweredWithinASecond) {
    SampleBackend backend;
    // A short request time, so the test sees the cut-off soon.
    backend.server().guardClients({5, 2, 128 * 1024, 32, 256});
    const int port = backend.server().port();
    const auto token = backend.openSession(SampleBackend::demoUsername)->userToken;
    std::vector<int> slow, halfOpen;
    for (int i = 0; i < 130; ++i) {
        const int fd = connectFrom("127.0.0.1", port);
        ASSERT_GE(fd, 0);
        const std::string start =
            "POST /v1_utente/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
            "Content-Length: 1000\r\n\r\n{";
        ASSERT_EQ(::send(fd, start.data(), start.size(), MSG_NOSIGNAL), static_cast<ssize_t>(start.size()));
        slow.push_back(fd);
    }
    for (int i = 0; i < 300; ++i) {
        const int fd = connectFrom(i % 2 ? "127.0.0.1" : "127.0.0.2", port);
        ASSERT_GE(fd, 0);
        const std::string start = "GET /v1_utente/profilo HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        ASSERT_EQ(::send(fd, start.data(), start.size(), MSG_NOSIGNAL), static_cast<ssize_t>(start.size()));
        halfOpen.push_back(fd);
    }
    httplib::Client probe("127.0.0.1", port);
    probe.set_connection_timeout(1);
    probe.set_read_timeout(1);
    // Three seconds of a byte every half second from each slow sender, a probe between.
    for (int round = 0; round < 6; ++round) {
        for (int fd : slow) (void)!::send(fd, " ", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        const auto asked = std::chrono::steady_clock::now();
        auto reply = probe.Get("/v1_lega/squadre", mainHeaders(token));
        ASSERT_TRUE(reply) << "probe " << round << " not answered within a second";
        EXPECT_EQ(reply->status, 200);
        const auto left = std::chrono::milliseconds(500) - (std::chrono::steady_clock::now() - asked);
        if (left.count() > 0) {
            pollfd none{-1, 0, 0};
            ::poll(&none, 0, static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(left).count()));
        }
    }
    // Each was cut off once its two seconds were up, bytes or not.
    std::size_t ended = 0;
    for (int fd : slow) ended += endedByServer(fd, 0) ? 1 : 0;
    for (int fd : halfOpen) ended += endedByServer(fd, 0) ? 1 : 0;
    EXPECT_EQ(ended, slow.size() + halfOpen.size());
    for (int fd : slow) ::close(fd);
    for (int fd : halfOpen) ::close(fd);
}

// Three hundred senders, each from an address of its own (no client share
// holds them back), trickle their bodies a byte every two seconds: small
// ones, ones of megabytes and chunked ones, some waiting for "100 Continue".
// None holds a worker, so a probe from another address is answered within a
// second every time; and what they held is let go once they are gone.
TEST(SampleBackendConnections, SlowSendersFromManyAddressesLeaveAProbeAnsweredWithinASecond) {
    SampleBackend backend;
    const int port = backend.server().port();
    const auto token = backend.openSession(SampleBackend::demoUsername)->userToken;
    httplib::Client probe("127.0.0.1", port);
    probe.set_connection_timeout(1);
    probe.set_read_timeout(1);
    ASSERT_TRUE(probe.Get("/v1_lega/squadre", mainHeaders(token)));
    const auto heapBefore = liveHeapBytes();

    constexpr int senders = 300;
    std::vector<int> slow;
    for (int i = 0; i < senders; ++i) {
        const std::string from = "127.0." + std::to_string(1 + i / 250) + "." + std::to_string(1 + i % 250);
        const int fd = connectFrom(from.c_str(), port);
        ASSERT_GE(fd, 0) << from;
        std::string start =
            "POST /v1_legaComunicazioni/inserisci HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n";
        switch (i % 4) {
        case 0: start += "Content-Length: 1000\r\n\r\n{"; break;
        case 1: start += "Content-Length: 4000000\r\n\r\n{"; break;
        case 2: start += "Transfer-Encoding: chunked\r\n\r\n400\r\n{"; break;
        case 3: start += "Content-Length: 2000000\r\nExpect: 100-continue\r\n\r\n"; break;
        }
        ASSERT_EQ(::send(fd, start.data(), start.size(), MSG_NOSIGNAL), static_cast<ssize_t>(start.size()));
        slow.push_back(fd);
    }
    for (int round = 0; round < 3; ++round) {
        const auto began = std::chrono::steady_clock::now();
        for (int fd : slow) (void)!::send(fd, " ", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        const auto asked = std::chrono::steady_clock::now();
        auto reply = probe.Get("/v1_lega/squadre", mainHeaders(token));
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - asked);
        ASSERT_TRUE(reply) << "probe " << round << " not answered within a second";
        EXPECT_EQ(reply->status, 200);
        EXPECT_LT(waited.count(), 1000) << "probe " << round;
        const auto left = std::chrono::seconds(2) - (std::chrono::steady_clock::now() - began);
        if (left.count() > 0) {
            pollfd none{-1, 0, 0};
            ::poll(&none, 0, static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(left).count()));
        }
    }
    // The ones that asked for the go-ahead were given it; none was answered otherwise.
    std::size_t toldToGoOn = 0;
    for (std::size_t i = 3; i < slow.size(); i += 4) {
        char said[64] = {};
        if (::recv(slow[i], said, sizeof said - 1, MSG_DONTWAIT) > 0 &&
            std::string(said).rfind("HTTP/1.1 100 Continue\r\n\r\n", 0) == 0)
            ++toldToGoOn;
    }
    EXPECT_EQ(toldToGoOn, slow.size() / 4);
    for (int fd : slow) ::close(fd);
    // Gone: the server lets go of their connections and what arrived of them, soon.
    auto heap = liveHeapBytes();
    for (int i = 0; i < 50 && heap > heapBefore + 2 * 1024 * 1024; ++i) {
        pollfd none{-1, 0, 0};
        ::poll(&none, 0, 100);
        heap = liveHeapBytes();
    }
    EXPECT_LT(heap, heapBefore + 2 * 1024 * 1024) << "from " << heapBefore / 1024 << " kB to " << heap / 1024 << " kB";
    EXPECT_TRUE(probe.Get("/v1_lega/squadre", mainHeaders(token)));
}

TEST(SampleBackendRequests, ABodyLengthThatIsNoNumberIsAnsweredAtOnce) {
    SampleBackend backend;
    for (const char* length : {"-5", "5x", "99999999999999999999999", "5, 5"}) {
        const int fd = connectFrom("127.0.0.1", backend.server().port());
        ASSERT_GE(fd, 0);
        const std::string request =
            std::string("POST /v1_utente/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: ") + length + "\r\n\r\n";
        ASSERT_EQ(::send(fd, request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));
        // Well before a read would give up on the body.
        ASSERT_TRUE(endedByServer(fd, 1000)) << length;
        char reply[64] = {};
        ASSERT_GT(::recv(fd, reply, sizeof reply - 1, 0), 0) << length;
        EXPECT_EQ(std::string(reply).rfind("HTTP/1.1 400", 0), 0u) << length << ": " << reply;
        ::close(fd);
    }
}

// Two lengths of one body that differ are refused at once, whichever is the
// larger, and the change the body asks for is not made; the same length twice
// is one length.
TEST(SampleBackendRequests, TwoBodyLengthsThatDifferAreRefusedAtOnce) {
    SampleBackend backend;
    const auto token = backend.openSession(SampleBackend::demoUsername)->userToken;
    const std::string body = json{{"id", 3}, {"squadra", ""}, {"provincia", "RM"}, {"nascita", "1990"}}.dump();
    const auto size = body.size();
    struct Case {
        const char* what;
        std::size_t first, second;
        int status;
    } cases[] = {
        {"the last length larger", size, size + 20, 400},
        {"the first length larger", size + 20, size, 400},
        {"the same length twice", size, size, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = backend.state().snapshot().dump();
        const int fd = connectFrom("127.0.0.1", backend.server().port());
        ASSERT_GE(fd, 0);
        const std::string request =
            "POST /v1_utente/ModificaProfilo HTTP/1.1\r\nHost: 127.0.0.1\r\napp_key: " + std::string(SampleBackend::apiKey) +
            "\r\nuser_token: " + token + "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(c.first) +
            "\r\nContent-Length: " + std::to_string(c.second) + "\r\n\r\n" + body;
        ASSERT_EQ(::send(fd, request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));
        // Well before a read would give up on the missing bytes.
        ASSERT_TRUE(endedByServer(fd, 1000));
        char reply[64] = {};
        ASSERT_GT(::recv(fd, reply, sizeof reply - 1, 0), 0);
        EXPECT_EQ(std::string(reply).rfind("HTTP/1.1 " + std::to_string(c.status), 0), 0u) << reply;
        ::close(fd);
        if (c.status == 400) {
            EXPECT_EQ(backend.state().snapshot().dump(), before) << "nothing changed";
        } else {
            EXPECT_NE(backend.state().snapshot().dump(), before) << "the profile was saved";
        }
    }
}

// Five hundred megabytes of bodies (no session: each refused once read) leave
// the memory near where it was once the server is idle.
TEST(SampleBackendRequests, TheMemoryOfLargeBodiesGoesBackWhenIdle) {
    SampleBackend backend;
    httplib::Client client("127.0.0.1", backend.server().port());
    client.set_keep_alive(true);
    const std::string body(5 * 1024 * 1024, 'x');
    ASSERT_TRUE(client.Get("/v1_utente/profilo", mainHeaders("")));
    const auto start = residentBytes();
    for (int i = 0; i < 100; ++i) {
        auto reply = client.Post("/v1_lega/squadre", mainHeaders(""), body, "application/json");
        ASSERT_TRUE(reply) << i;
        EXPECT_EQ(reply->status, 200) << i;
    }
    // Idle: the server gives the memory back soon after; looked at for at most ten seconds.
    auto resident = residentBytes();
    for (int i = 0; i < 100 && resident > start + 100 * 1024 * 1024; ++i) {
        pollfd none{-1, 0, 0};
        ::poll(&none, 0, 100);
        resident = residentBytes();
    }
    EXPECT_LT(resident, start + 100 * 1024 * 1024)
        << "from " << start / 1024 / 1024 << " MB to " << resident / 1024 / 1024 << " MB";
}

TEST(SampleBackendMethods, ARouteAnswersOnlyItsOwnMethods) {
    SampleBackend backend;
    const auto token = backend.openSession(SampleBackend::demoUsername)->userToken;
    httplib::Client client("127.0.0.1", backend.server().port());
    const auto with = mainHeaders(token);
    struct Case {
        const char* what;
        std::string method, path;
        int status;
    } cases[] = {
        {"a read with GET", "GET", "/v1_lega/squadre", 200},
        {"a read with DELETE", "DELETE", "/v1_lega/squadre", 405},
        {"a read with PUT", "PUT", "/v1_utente/profilo", 405},
        {"a read with OPTIONS", "OPTIONS", "/v1_lega/profilo", 405},
        {"a change with GET", "GET", "/v1_legasquadra/nome", 405},
        {"a change with OPTIONS", "OPTIONS", "/v1_legasquadra/nome", 405},
        {"a file with DELETE", "DELETE", "/docs/7/regolamento.pdf?k=" + backend.documentKey(7), 405},
        {"a file with GET", "GET", "/docs/7/regolamento.pdf?k=" + backend.documentKey(7), 200},
    };
    for (const auto& c : cases) {
        httplib::Request request;
        request.method = c.method;
        request.path = c.path;
        request.headers = with;
        auto reply = client.send(request);
        ASSERT_TRUE(reply) << c.what;
        EXPECT_EQ(reply->status, c.status) << c.what << ": " << reply->body;
        if (c.status == 405) {
            EXPECT_TRUE(reply->has_header("Allow")) << c.what;
            EXPECT_EQ(reply->body.find("\"data\""), std::string::npos) << c.what << " gave data: " << reply->body;
        }
    }
}

} // namespace
} // namespace drovo::test
