// The program behind a hostile network: a fault proxy between it and the
// sample back-end spoils a seeded share of the replies. Once the faults stop,
// every screen the tour visited comes back by its own retry or a refresh,
// the tab bar answers, no list stays on its loading rows, no raw error text
// is shown and the line-up saved before is still the user's.
#include "FaultProxy.hpp"
#include "TourSupport.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "support/LoopbackServer.hpp"

namespace drovo::tour {
namespace fault_proxy_tour {

// What a client reads of one GET through the proxy: everything up to the end of the connection.
struct Fetched {
    bool connected = false;
    std::string head;
    std::string body;
    // The body's announced length; -1 when none.
    long announced = -1;
};

Fetched fetch(int port, const std::string& target) {
    Fetched out;
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        if (fd >= 0) ::close(fd);
        return out;
    }
    out.connected = true;
    const std::string request = "GET " + target + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string all;
    char buffer[16384];
    for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) all.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    const auto end = all.find("\r\n\r\n");
    out.head = all.substr(0, end);
    if (end != std::string::npos) out.body = all.substr(end + 4);
    const auto length = out.head.find("Content-Length: ");
    if (length != std::string::npos) out.announced = std::stol(out.head.substr(length + 16));
    return out;
}

int depthOf(const std::string& text) {
    int depth = 0, deepest = 0;
    for (char c : text) {
        if (c == '[') deepest = std::max(deepest, ++depth);
        if (c == ']') --depth;
    }
    return deepest;
}

} // namespace fault_proxy_tour

using fault_proxy_tour::depthOf;
using fault_proxy_tour::fetch;

// The proxy itself: it forwards with the back-end's address made its own,
// spoils the share of replies it is told, in every way, and the same ones for
// the same seed.
TEST(FaultProxy, ForwardsWithItsOwnAddressAndSpoilsASeededShareInEveryWay) {
    test::LoopbackServer backend;
    const std::string reply = R"({"success":true,"data":{"check":")" + backend.url("/v1/x") +
                              R"(","squadre":[{"id":7,"nome":"Demo FC","crediti":120.5}],"ok":true}})";
    backend.route("/league.json", test::Route(200, {}, reply, "application/json"));

    FaultProxy::Options options;
    FaultProxy proxy(backend.port(), options);
    const auto clean = fetch(proxy.port(), "/league.json?x=1");
    ASSERT_TRUE(clean.connected);
    EXPECT_NE(clean.head.find("HTTP/1.1 200"), std::string::npos) << clean.head;
    // The reply as a proxy on that port hands it on.
    auto through = [&](int port) {
        auto out = reply;
        const auto from = "127.0.0.1:" + std::to_string(backend.port());
        return out.replace(out.find(from), from.size(), "127.0.0.1:" + std::to_string(port));
    };
    const auto expected = through(proxy.port());
    EXPECT_EQ(clean.body, expected);
    ASSERT_EQ(backend.requestCount(), 1u);
    EXPECT_EQ(backend.requests().front().query, "x=1");

    // The choice: about the share asked, every fault among them, the same for the same seed and another for another.
    options.share = 0.3;
    std::map<Fault, int> kinds;
    int spoiled = 0, differ = 0;
    for (std::uint64_t n = 0; n < 3000; ++n) {
        const auto fault = FaultProxy::choose(options, "GET", "v1_lega/squadre", n);
        EXPECT_EQ(fault, FaultProxy::choose(options, "GET", "v1_lega/squadre", n));
        auto other = options;
        other.seed += 1;
        differ += fault != FaultProxy::choose(other, "GET", "v1_lega/squadre", n);
        if (fault != Fault::none) ++spoiled, ++kinds[fault];
    }
    EXPECT_NEAR(spoiled, 900, 90);
    EXPECT_EQ(kinds.size(), 9u);
    EXPECT_GT(differ, 300);
    options.share = 0;
    EXPECT_EQ(FaultProxy::choose(options, "GET", "v1_lega/squadre", 5), Fault::none);

    // Each way of spoiling, on the reply above.
    options.longStringBytes = 5000;
    options.arrayDepth = 3000;
    const FaultProxy::Reply real{200, "application/json", expected};
    auto spoil = [&](Fault fault) { return FaultProxy::spoil(options, fault, real, 1); };
    auto parsed = [](const FaultProxy::Reply& r) { return nlohmann::json::parse(r.body, nullptr, false); };

    EXPECT_EQ(spoil(Fault::none).body, expected);
    EXPECT_EQ(spoil(Fault::cutBody).body, expected);
    EXPECT_LT(spoil(Fault::cutBody).sendBytes, expected.size());
    EXPECT_TRUE(parsed(spoil(Fault::randomBytes)).is_discarded());
    EXPECT_EQ(spoil(Fault::randomBytes).body, spoil(Fault::randomBytes).body) << "seeded";
    EXPECT_EQ(spoil(Fault::serverErrorPage).status, 500);
    EXPECT_EQ(spoil(Fault::serverErrorPage).contentType, "text/html");
    const auto shape = parsed(spoil(Fault::wrongShape));
    ASSERT_TRUE(shape.is_object()) << spoil(Fault::wrongShape).body;
    EXPECT_TRUE(shape["success"].is_boolean()) << "the envelope stays";
    EXPECT_TRUE(shape["data"]["squadre"].is_object()) << shape.dump();
    EXPECT_TRUE(shape["data"]["check"].is_number()) << shape.dump();
    EXPECT_TRUE(shape["data"]["ok"].is_string()) << shape.dump();
    const auto arrays = parsed(spoil(Fault::objectsAsArrays));
    ASSERT_TRUE(arrays.is_object()) << spoil(Fault::objectsAsArrays).body;
    EXPECT_TRUE(arrays["data"].is_object()) << "the data stays a record, the records in it do not";
    EXPECT_EQ(arrays["data"]["squadre"], nlohmann::json::parse(R"([[120.5, 7, "Demo FC"]])")) << arrays.dump();
    EXPECT_EQ(arrays["data"]["ok"], true);
    const auto huge = spoil(Fault::hugeNumber).body;
    EXPECT_NE(huge.find(R"("id":1e400)"), std::string::npos) << huge;
    EXPECT_NE(huge.find(R"("crediti":1e400)"), std::string::npos) << huge;
    EXPECT_EQ(depthOf(spoil(Fault::deepArray).body), 3000);
    const auto lengthened = parsed(spoil(Fault::longString));
    ASSERT_TRUE(lengthened.is_object());
    EXPECT_GE(lengthened["data"]["check"].get<std::string>().size(), 5000u) << "the first text";
    EXPECT_EQ(lengthened["data"]["squadre"][0]["nome"], "Demo FC");
    // A picture spoiled as JSON is a JSON reply.
    const FaultProxy::Reply png{200, "image/png", std::string("\x89PNG\r\n\x1a\n", 8)};
    EXPECT_EQ(FaultProxy::spoil(options, Fault::hugeNumber, png, 1).contentType, "application/json");
    EXPECT_NE(FaultProxy::spoil(options, Fault::hugeNumber, png, 1).body.find("1e400"), std::string::npos);

    // On the wire: a cut body is announced whole and ends short; a dropped
    // connection answers nothing and never reaches the back-end.
    for (const Fault fault : {Fault::cutBody, Fault::dropConnection}) {
        SCOPED_TRACE(faultName(fault));
        FaultProxy::Options always;
        always.share = 1;
        always.kinds = {fault};
        FaultProxy faulty(backend.port(), always);
        const auto before = backend.requestCount();
        const auto got = fetch(faulty.port(), "/league.json");
        ASSERT_TRUE(got.connected);
        if (fault == Fault::cutBody) {
            const auto whole = through(faulty.port());
            EXPECT_EQ(got.announced, static_cast<long>(whole.size())) << got.head;
            EXPECT_EQ(got.body, whole.substr(0, whole.size() / 2));
            EXPECT_EQ(backend.requestCount(), before + 1);
        } else {
            EXPECT_TRUE(got.head.empty() && got.body.empty()) << got.head;
            EXPECT_EQ(backend.requestCount(), before);
        }
        ASSERT_EQ(faulty.served().size(), 1u);
        EXPECT_EQ(faulty.served().front().fault, fault);
        EXPECT_EQ(faulty.faultCounts()[fault], 1);
    }
}

namespace fault_proxy_tour {

// Texts a person should never read: the names of error domains and types,
// the decoders' and the network layer's English, raw error codes.
bool isRawErrorText(const std::string& text) {
    static const char* const pieces[] = {
        "Domain",        "HttpResponseValidation",
        "URL not valid", "std::",
        "nlohmann",      "Code=",
        "Optional(",     "couldn",
        "could not",     "The operation",
        "The data",      "The request",
        "The network",   "timed out",
        "not valid",     "exception",
        "nexpected",     "parse error",
        "syntax error",  "keyNotFound",
        "typeMismatch",  "valueNotFound",
        "dataCorrupted", "Expected to",
        "No value",      "at the top level",
        "errore -",      "Errore -",
        "error -",       "Error:",
        "codingPath",    "debugDescription",
        "HTTP ",         "status code",
        "1e400",         "codice di stato",
        "URL non",       "Not valid",
    };
    for (const char* piece : pieces)
        if (text.find(piece) != std::string::npos) return true;
    // A type's name (URLError, DecodingError) or the English word.
    for (std::size_t at = text.find("Error"); at != std::string::npos; at = text.find("Error", at + 1)) {
        const bool endsWord = at + 5 == text.size() || !std::isalpha(static_cast<unsigned char>(text[at + 5]));
        if (endsWord) return true;
    }
    for (std::size_t at = text.find("error"); at != std::string::npos; at = text.find("error", at + 1)) {
        const bool endsWord = at + 5 == text.size() || !std::isalpha(static_cast<unsigned char>(text[at + 5]));
        if (endsWord) return true;
    }
    // A number given as the error ("errore 4864", "errore (-1011)").
    for (const char* word : {"errore ", "Errore "})
        for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
            const auto next = at + 7 < text.size() ? text[at + 7] : ' ';
            if (std::isdigit(static_cast<unsigned char>(next)) || next == '-' || next == '(') return true;
        }
    // A field's name in quotes, as a server's refusal names it ("message" è troppo lungo).
    for (std::size_t open = text.find('"'); open != std::string::npos; open = text.find('"', open + 1)) {
        const auto close = text.find('"', open + 1);
        if (close == std::string::npos) break;
        const auto name = text.substr(open + 1, close - open - 1);
        const bool identifier = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || c == '_' || std::isdigit(static_cast<unsigned char>(c));
        });
        if (identifier && (text.compare(close + 1, 4, " non") == 0 || text.compare(close + 1, 3, " \xc3\xa8") == 0)) return true;
    }
    // A negative code of the network layer (-1000 to -1999).
    for (std::size_t at = text.find("-1"); at != std::string::npos; at = text.find("-1", at + 1))
        if (at + 5 <= text.size() &&
            std::all_of(text.begin() + static_cast<long>(at) + 2, text.begin() + static_cast<long>(at) + 5,
                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            return true;
    return false;
}

std::vector<std::string> rawErrorTexts(const Screen& screen) {
    std::vector<std::string> out;
    for (const auto& text : screen.texts())
        // A picture's name ("[image markets_placeholder_error]") is not read by a person.
        if (text.rfind("[image ", 0) != 0 && isRawErrorText(text)) out.push_back(text);
    return out;
}

// A place of the tour: a tab, or an entry of the side menu.
struct Place {
    std::string label;
    bool tab = false;
    // The top screen once it is open.
    std::string screen;
    // What it shows once its data came.
    std::vector<std::string> texts;
};

class FaultProxyTour : public TourTest {
protected:
    FaultProxyTour() : proxy_(backend().server().port(), FaultProxy::Options{}) {
        // Every address of the configuration (the check's first) leads through the proxy.
        auto configuration = backend().configurationJson();
        const auto from = backend().base(), to = proxy_.base();
        for (auto at = configuration.find(from); at != std::string::npos; at = configuration.find(from, at + to.size()))
            configuration.replace(at, from.size(), to);
        std::ofstream(configFile()) << configuration;
    }

    FaultProxy& proxy() { return proxy_; }

    static const std::vector<Place>& places() {
        static const std::vector<Place> all{
            {"Home", true, "MainTabBarController", {"Lega Demo", "Campionato Demo", "Demo FC", "Giornata precedente"}},
            {"Squadre", true, "MainTabBarController", {"Demo FC", "Atletico Bar Sport"}},
            {"Calendario", true, "MainTabBarController", {"20ª giornata (20ª Serie A)", "Demo FC"}},
            {"Classifica", true, "MainTabBarController", {"Demo FC", "Atletico Bar Sport", "28"}},
            {"Video", true, "MainTabBarController", {"Gol", "Highlights"}},
            {"Partecipanti", false, "ParticipantsController", {}},
            {"Lista giocatori", false, "PlayersListController", {}},
            {"Registro attività", false, "AdminLogController", {}},
            {"Infermeria", false, "MedicalListController", {}},
            {"Mercati", false, "MarketsListContainerController", {"Mercato di settembre"}},
            {"Rose", false, "MarketsPlayRosterHomeController", {"Rosa completa", "Atletico Bar Sport"}},
        };
        return all;
    }

    // A console line whose refusal the tour allows (under faults a tab or an
    // entry may say no); never a raw error text.
    Screen attempt(const std::string& line) {
        Screen screen{program().run(line)};
        const auto raw = rawErrorTexts(screen);
        EXPECT_TRUE(raw.empty()) << "> " << line << ": " << ::testing::PrintToString(raw) << "\n"
                                 << screen.text << "\nfaults:\n"
                                 << proxy_.faultLog();
        return screen;
    }

    // Back on the tab bar, whatever was presented or pushed.
    void backToTheTabBar() {
        for (int i = 0; i < 5; ++i) {
            if (attempt("dump").name() == "MainTabBarController") return;
            attempt("back");
            attempt("wait 1");
        }
    }

    Screen open(const Place& place) {
        if (place.tab) {
            attempt("tap " + place.label);
            return attempt("wait 2");
        }
        attempt("tap MainTabBar.sideMenu");
        auto menu = attempt("wait 1");
        if (!menu.shows(place.label)) attempt("scroll SideMenu.table 2000");
        attempt("tap " + place.label);
        return attempt("wait 3");
    }

    // Pulls the screen's list down to refresh it, when it has a refresh control.
    Screen pullToRefresh(const Screen& screen) {
        const auto lines = screen.shownLines();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto indent = lines[i].find_first_not_of(' ');
            if (lines[i].compare(indent, 14, "RefreshControl") != 0) continue;
            for (std::size_t j = i; j-- > 0;) {
                if (lines[j].find_first_not_of(' ') >= indent) continue;
                const auto hash = lines[j].find(" #");
                if (hash == std::string::npos) break;
                const auto id = lines[j].substr(hash + 2, lines[j].find(' ', hash + 2) - hash - 2);
                attempt("scroll " + id + " 0 -300");
                return attempt("wait 3");
            }
        }
        return screen;
    }

    static bool showsAll(const Screen& screen, const Place& place) {
        return std::all_of(place.texts.begin(), place.texts.end(), [&](const auto& text) { return screen.shows(text); });
    }

    // The place as a person finds it once the network is sound again: open,
    // selected, its data shown (after a refresh at most), no loading rows.
    void expectRecovered(const Place& place) {
        SCOPED_TRACE(place.label);
        auto screen = open(place);
        if (!showsAll(screen, place) || screen.hasView("LoadingCell")) screen = pullToRefresh(screen);
        EXPECT_EQ(screen.name(), place.screen) << screen.text;
        if (place.tab) {
            const auto bar = screen.linesWith("MainTabBar (");
            ASSERT_FALSE(bar.empty()) << screen.text;
            EXPECT_NE(bar.front().find("\"[" + place.label + "]\""), std::string::npos) << "the tab is not selected\n"
                                                                                        << screen.text;
        }
        for (const auto& text : place.texts) EXPECT_TRUE(screen.shows(text)) << "\"" << text << "\"\n" << screen.text;
        EXPECT_FALSE(screen.hasView("LoadingCell")) << "loading rows\n" << screen.text;
        EXPECT_FALSE(screen.hasView("ActivityIndicatorView")) << "still loading\n" << screen.text;
        EXPECT_FALSE(screen.hasView("EmptyTableView")) << screen.text;
        for (const auto& id : screen.identifiers())
            EXPECT_FALSE(id.ends_with(".noData") || id.ends_with(".emptyView")) << id << "\n" << screen.text;
        EXPECT_FALSE(screen.showsError()) << screen.text;
        if (!place.tab) backToTheTabBar();
    }

    // Under faults: every place opened and refreshed; what it shows is not checked, but for raw error texts.
    void visitUnderFaults() {
        for (const auto& place : places()) {
            SCOPED_TRACE(place.label);
            pullToRefresh(open(place));
            attempt("wait 1");
            if (!place.tab) backToTheTabBar();
        }
    }

    // The line-up editor from the home tab.
    Screen openLineupEditor() {
        attempt("tap Home");
        attempt("wait 1");
        attempt("scroll DashboardController.collectionView -2000");
        attempt("scroll DashboardController.collectionView 300");
        attempt("wait 1");
        attempt("tap Schiera la formazione");
        return attempt("wait 3");
    }

    // The saved line-up's starters in the back-end.
    nlohmann::json savedStarters() {
        const auto& season = backend().season();
        int teamId = 0;
        for (const auto& team : season.league(7)->teams)
            if (team.name == "Demo FC") teamId = team.id;
        return backend().state().get(nlohmann::json::json_pointer("/lineups/7/" + std::to_string(teamId) + "/" +
                                                                  std::to_string(sample::Season::currentDay) + "/titolari"));
    }

    static std::vector<std::string> textsOf(const Screen& screen, const std::string& identifier) {
        std::vector<std::string> out;
        for (const auto& line : screen.linesWith("#" + identifier + " ")) {
            Screen one{line};
            for (auto& text : one.texts()) out.push_back(std::move(text));
        }
        return out;
    }

private:
    FaultProxy proxy_;
};

} // namespace fault_proxy_tour

using fault_proxy_tour::FaultProxyTour;
using fault_proxy_tour::isRawErrorText;

TEST(FaultProxy, TheRawErrorTextCheckKnowsTheProgramsOwnWordsFromTheLayersText) {
    for (const char* raw :
         {"The operation couldn’t be completed. (NSCocoaErrorDomain error 4864.)", "HttpResponseValidation",
          "URL not valid: ", "errore -1000", "URLError", "DecodingError.typeMismatch",
          "The data couldn’t be read because it isn’t in the correct format.", "Request failed: error", "-1001",
          "Operazione non riuscita (errore 4864)", "Operazione non riuscita (errore -1005)", "URL non valido.",
          "\"message\" \u00e8 troppo lungo", "Il server ha risposto con il codice di stato 500.", "Not valide message"})
        EXPECT_TRUE(isRawErrorText(raw)) << raw;
    for (const char* own :
         {"Errore", "Si è verificato un errore, riprova", "Impossibile caricare i dati", "Demo FC", "20ª giornata (20ª Serie A)",
          "Nessun dato disponibile", "71.0 - 62.5", "Informazioni", "Il testo del messaggio \u00e8 troppo lungo.",
          "Risposta del server non valida.", "Il \"Fantacalcio\" non si ferma"})
        EXPECT_FALSE(isRawErrorText(own)) << own;
}

// The user saves a line-up, then uses the program a while with three replies
// in ten spoiled; once the network is sound again every place comes back and
// the line-up is still the saved one.
TEST_F(FaultProxyTour, EveryPlaceRecoversOnceTheFaultsStopAndTheSavedLineupStays) {
    login();
    // A starter swapped and the line-up saved, on a sound network.
    const auto before = textsOf(openLineupEditor(), "SetLineupFieldPlayerCell.name");
    ASSERT_GE(before.size(), 11u) << program().transcript();
    const auto out = before[1];
    run("tap " + out);
    const auto offered = textsOf(run("wait 2"), "SetLineupChoosePlayerCell.name");
    ASSERT_FALSE(offered.empty());
    const auto in = offered.front();
    run("tap " + in);
    run("wait 2");
    run("tap Salva formazione");
    run("wait 2");
    run("tap SetLineupSaveOptionsController.saveButton");
    EXPECT_FALSE(run("wait 3").showsError());
    const auto saved = savedStarters();
    ASSERT_TRUE(saved.is_array()) << backend().state().snapshot().dump();
    backToTheTabBar();

    // A new launch, and every place opened and pulled to refresh, with faults.
    proxy().setShare(0.3);
    restart();
    attempt("wait 6");
    visitUnderFaults();
    openLineupEditor();
    backToTheTabBar();
    visitUnderFaults();

    // The network sound again: every place comes back, in the same run of the program.
    proxy().setShare(0);
    attempt("wait 10");
    for (const auto& place : fault_proxy_tour::FaultProxyTour::places()) expectRecovered(place);
    const auto editor = openLineupEditor();
    EXPECT_EQ(editor.name(), "SetLineupController") << editor.text;
    const auto after = textsOf(editor, "SetLineupFieldPlayerCell.name");
    EXPECT_NE(std::find(after.begin(), after.end(), in), after.end()) << in << "\n" << editor.text;
    EXPECT_EQ(std::find(after.begin(), after.end(), out), after.end()) << out << "\n" << editor.text;
    EXPECT_EQ(savedStarters(), saved) << "the back-end's line-up";
    backToTheTabBar();

    // The faults were there, of every kind.
    const auto counts = proxy().faultCounts();
    int spoiled = 0;
    for (const auto& [fault, count] : counts) spoiled += count;
    EXPECT_GE(spoiled, 30) << proxy().faultLog();
    EXPECT_EQ(counts.size(), 9u) << proxy().faultLog();
}

// The login itself and the first sync after it through the faults, from a
// fresh data folder; once they stop, every place comes back in the same run.
TEST_F(FaultProxyTour, ALoginThroughFaultsLeavesNoPlaceBrokenOnceTheyStop) {
    proxy().setShare(0.3);
    start();
    attempt("wait 6");
    // A person tries again while the login fails.
    Screen screen = attempt("dump");
    for (int tries = 0; tries < 8 && screen.name() != "MainTabBarController"; ++tries) {
        if (screen.name() == "OnBoardingChoiceController") {
            attempt("tap OnBoardingChoice.login");
            attempt("wait 1");
        }
        if (attempt("dump").name() == "LoginController") {
            attempt(std::string("type Login.username.field ") + sample::SampleBackend::demoUsername);
            attempt(std::string("type Login.password.field ") + sample::SampleBackend::demoPassword);
            attempt("tap Login.login");
        } else {
            attempt("back");
        }
        screen = attempt("wait 4");
    }
    ASSERT_EQ(screen.name(), "MainTabBarController") << program().transcript() << "\nfaults:\n" << proxy().faultLog();
    visitUnderFaults();

    proxy().setShare(0);
    attempt("wait 10");
    for (const auto& place : fault_proxy_tour::FaultProxyTour::places()) expectRecovered(place);
    EXPECT_GE(proxy().faultCounts().size(), 5u) << proxy().faultLog();
}

namespace {

// One reply spoiled at the first sync after the login.
struct FirstSyncFault {
    const char* name;
    const char* path;
    Fault fault;
};

class OneBadReplyAtTheFirstSync : public fault_proxy_tour::FaultProxyTour,
                                  public ::testing::WithParamInterface<FirstSyncFault> {};

// The league's profile, its competitions' details, its options, its team list
// (a name of pages and pages): each spoiled once, then a sound network, and
// every feature works again in the same run, the line-up editor included.
TEST_P(OneBadReplyAtTheFirstSync, EveryFeatureRecoversWithoutARelaunch) {
    const auto& spoiled = GetParam();
    proxy().spoilNext(spoiled.path, spoiled.fault);
    login();
    attempt("wait 8");

    for (const auto& place : fault_proxy_tour::FaultProxyTour::places()) expectRecovered(place);
    const auto editor = openLineupEditor();
    EXPECT_EQ(editor.name(), "SetLineupController") << editor.text;
    EXPECT_FALSE(editor.showsError()) << editor.text;
    backToTheTabBar();
    // The spoiled reply was the one meant, and the only one.
    EXPECT_EQ(proxy().faultLog(), std::string("GET ") + spoiled.path + ": " + faultName(spoiled.fault) + "\n");
}

// Every reply of a launch with a stored login spoiled once, each path's first
// (the check and its data sets, the players list, both statistics, the server
// clock, the video categories, the clubs, the league's refresh, what the tabs
// ask), each fault in turn: with the network sound again, every place is back
// within 20 virtual seconds, without a relaunch.
struct StartupFaults {
    const char* name;
    std::vector<Fault> faults;
};

class EveryStartupReplySpoiledOnce : public fault_proxy_tour::FaultProxyTour,
                                     public ::testing::WithParamInterface<StartupFaults> {};

TEST_P(EveryStartupReplySpoiledOnce, EveryPlaceRecoversWithin20SecondsOfASoundNetwork) {
    // A first launch (the check and everything it downloads) and the login
    // with its first sync, every path's first reply spoiled.
    proxy().spoilFirstOfEach(GetParam().faults);
    start();
    attempt("wait 6");
    Screen screen = attempt("dump");
    for (int tries = 0; tries < 6 && screen.name() != "MainTabBarController"; ++tries) {
        if (screen.name() == "OnBoardingChoiceController") {
            attempt("tap OnBoardingChoice.login");
            attempt("wait 1");
        }
        if (attempt("dump").name() == "LoginController") {
            attempt("clear Login.username.field");
            attempt("clear Login.password.field");
            attempt(std::string("type Login.username.field ") + sample::SampleBackend::demoUsername);
            attempt(std::string("type Login.password.field ") + sample::SampleBackend::demoPassword);
            attempt("tap Login.login");
        } else {
            attempt("back");
        }
        screen = attempt("wait 4");
    }
    ASSERT_EQ(screen.name(), "MainTabBarController") << program().transcript() << "\nfaults:\n" << proxy().faultLog();
    // From now on the network is sound.
    proxy().spoilFirstOfEach({});
    const auto spoiled = proxy().faultLog();
    for (const char* path : {"/v1_calciatori/lista", "/data/video-categories.json", "/mini.json", "/check.json",
                             "/v1_lega/profilo", "/v1_lega/squadre"})
        EXPECT_NE(spoiled.find(std::string(" ") + path + ": "), std::string::npos) << path << " was not spoiled\n" << spoiled;
    attempt("wait 20");
    for (const auto& place : fault_proxy_tour::FaultProxyTour::places()) expectRecovered(place);
    // And the places gated by the check's addresses and the players list.
    const fault_proxy_tour::Place gated[] = {
        {"Svincolati", false, "PlayersListController", {}},
        {"Regolamento", false, "WebViewController", {"Bonus e malus"}},
        {"Divisioni", false, "WebViewController", {"Divisione A"}},
        {"Competizioni", false, "CompetitionsController", {"Campionato Demo"}},
    };
    for (const auto& place : gated) expectRecovered(place);
}

// A launch under a network that spoils every reply, long enough for the
// check's own retries to be spent: once the network is sound, the first tab
// shown asks again, and the places that need the check's addresses (the
// rules, the divisions, the markets, the competitions) and its lists are
// back within 20 virtual seconds, without a relaunch.
TEST_F(FaultProxyTour, AfterALaunchUnderEveryFaultTheGatedPlacesFollowTheFirstGoodReply) {
    login();
    ASSERT_TRUE(program().quit()) << program().transcript();
    proxy().setShare(1);
    start();
    attempt("wait 45");
    proxy().setShare(0);
    backToTheTabBar();
    attempt("tap Home");
    attempt("wait 8");
    const fault_proxy_tour::Place gated[] = {
        {"Regolamento", false, "WebViewController", {"Bonus e malus"}},
        {"Divisioni", false, "WebViewController", {"Divisione A"}},
        {"Mercati", false, "MarketsListContainerController", {"Mercato di settembre"}},
        {"Competizioni", false, "CompetitionsController", {"Campionato Demo"}},
        {"Lista giocatori", false, "PlayersListController", {}},
    };
    for (const auto& place : gated) expectRecovered(place);
    for (const auto& place : fault_proxy_tour::FaultProxyTour::places()) expectRecovered(place);
}

// Every players download spoiled from the login on, long enough for the
// synchronisation's own retries to be spent: once the network answers again,
// the players are asked for again without a person opening anything, and the
// released players read as players, not as none.
TEST_F(FaultProxyTour, ThePlayersAreAskedForAgainOnceTheNetworkAnswers) {
    proxy().spoilNext("/v1_calciatori/lista", Fault::randomBytes, 1000);
    login();
    attempt("wait 40");
    ASSERT_GE(proxy().faultCounts()[Fault::randomBytes], 5) << "the retries were spent\n" << proxy().faultLog();
    proxy().spoilNext("/v1_calciatori/lista", Fault::none, 0);
    const auto before = proxy().served().size();

    // A screen of the league that asks the network for its own list: its answer
    // brings the players' download back, with nothing of theirs opened.
    open({"Partecipanti", false, "ParticipantsController", {}});
    attempt("wait 3");
    backToTheTabBar();
    const auto served = proxy().served();
    const bool askedAgain = std::any_of(served.begin() + static_cast<long>(before), served.end(), [](const auto& one) {
        return one.path == "/v1_calciatori/lista" && one.fault == Fault::none && one.status == 200;
    });
    EXPECT_TRUE(askedAgain) << proxy().faultLog();

    // The released players read as players, at the first opening.
    Screen released = open({"Svincolati", false, "PlayersListController", {}});
    for (int i = 0; i < 5 && !released.hasView("PlayersListCell"); ++i) released = attempt("wait 1");
    EXPECT_EQ(released.name(), "PlayersListController") << released.text;
    EXPECT_TRUE(released.hasView("PlayersListCell")) << released.text;
    EXPECT_FALSE(released.shows("Nessun risultato")) << released.text;
}

INSTANTIATE_TEST_SUITE_P(FaultProxy, EveryStartupReplySpoiledOnce,
                         ::testing::Values(StartupFaults{"CutDropped", {Fault::cutBody, Fault::dropConnection}},
                                           StartupFaults{"ErrorPagesAndWrongShapes",
                                                         {Fault::serverErrorPage, Fault::wrongShape, Fault::hugeNumber,
                                                          Fault::randomBytes}}),
                         [](const ::testing::TestParamInfo<StartupFaults>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(FaultProxy, OneBadReplyAtTheFirstSync,
                         ::testing::Values(FirstSyncFault{"LeagueProfile", "/v1_lega/profilo", Fault::cutBody},
                                           FirstSyncFault{"CompetitionDetail", "/v2_legaCompetizioni/completa",
                                                          Fault::wrongShape},
                                           FirstSyncFault{"LeagueOptions", "/v1_lega/opzioni", Fault::serverErrorPage},
                                           FirstSyncFault{"TeamList", "/v1_lega/squadre", Fault::longString}),
                         [](const ::testing::TestParamInfo<FirstSyncFault>& info) { return std::string(info.param.name); });

} // namespace

} // namespace drovo::tour
