#pragma once
// Fixture of the public-league showcase: the league-creation fixture (key
// window, navigation stack, loopback server, real database file) with the
// showcase's pages and the league records as JSON, and the list opened on
// the stack with its tutorial already seen.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/CreateLeague/CreateLeagueTestSupport.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseCoordinator.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseListController.hpp"
#include "Platform/Foundation/UserDefaults.hpp"

namespace drovo::test {

// One league of a page; `extra` replaces whole members ("\"tM\":6").
struct ShowcaseLeagueJson {
    std::string id = "s1";
    std::int64_t leagueId = 501;
    std::string title = "Lega Aperta";
    std::int64_t current = 4, maximum = 10;
    std::int64_t gameType = 1, marketType = 1;
    std::string lineup = "[3,8,8,6]";
    std::string coordinate = R"({"lat":45.46,"lon":9.19})";
    std::string city = "milano";

    std::string text() const {
        return R"({"id":")" + id + R"(","idL":)" + std::to_string(leagueId) + R"(,"n":")" + title +
               R"(","d":"Descrizione","coo":)" + coordinate + R"(,"cR":)" + lineup + R"(,"eI":18,"eF":40,"tM":)" +
               std::to_string(marketType) + R"(,"dIM":1700000000.5,"g":3,"nI":)" + std::to_string(current) + R"(,"nP":)" +
               std::to_string(maximum) + R"(,"tG":)" + std::to_string(gameType) + R"(,"cU":1,"c":")" + city + R"(","fV":2})";
    }
};

// A page envelope with its leagues.
inline std::string showcasePage(std::int64_t total, std::int64_t page, const std::vector<std::string>& leagues) {
    std::string list;
    for (const auto& league : leagues) list += (list.empty() ? "" : ",") + league;
    return R"({"success":true,"update":true,"data":{"totale":)" + std::to_string(total) + R"(,"pagina":)" + std::to_string(page) +
           R"(,"drovo":[)" + list + "]}}";
}

// `count` leagues with identifiers "p<page>-<n>".
inline std::vector<std::string> showcaseLeagues(std::int64_t page, int count) {
    std::vector<std::string> out;
    for (int n = 0; n < count; ++n) {
        ShowcaseLeagueJson league;
        league.id = "p" + std::to_string(page) + "-" + std::to_string(n);
        league.leagueId = 1000 + page * 100 + n;
        league.title = "Lega " + league.id;
        out.push_back(league.text());
    }
    return out;
}

inline const char* showcasePath = "/v3_lega/drovopubbliche";

class ShowcaseScreenTest : public CreateLeagueScreenTest {
protected:
    void SetUp() override {
        CreateLeagueScreenTest::SetUp();
        fnd::UserDefaults::standard().set(LeaguesShowcaseCoordinator::tutorialShownKey, fnd::Value(true));
    }
    void TearDown() override {
        showcase.reset();
        fnd::UserDefaults::standard().removeObject(LeaguesShowcaseCoordinator::tutorialShownKey);
        CreateLeagueScreenTest::TearDown();
    }

    void answerPages(const std::string& body, int status = 200) {
        server.route(showcasePath, Route(status, {}, body, "application/json"));
    }

    // Opens the list and waits for its first page.
    std::shared_ptr<LeaguesShowcaseListController> openList() {
        showcase = std::make_shared<LeaguesShowcaseCoordinator>(navigation);
        showcase->trigger(LeaguesShowcaseRoute::list());
        settle();
        waitForPages(1);
        return list();
    }

    std::shared_ptr<LeaguesShowcaseListController> list() const {
        for (const auto& screen : navigation->viewControllers())
            if (auto found = std::dynamic_pointer_cast<LeaguesShowcaseListController>(screen)) return found;
        return nullptr;
    }

    std::vector<RecordedRequest> pages() const { return sent(showcasePath); }

    // Waits until the server has seen `count` page requests and their answers are shown.
    void waitForPages(std::size_t count) {
        pumpUntil([&] { return pages().size() >= count; }, 10);
        pumpUntil([] { return false; }, 0.2);
        settle(0.1);
    }

    // Lets a short while pass on both clocks, for requests that should not come.
    void idle() {
        settle(0.5);
        pumpUntil([] { return false; }, 0.2);
        settle(0.1);
    }

    static std::map<std::string, std::string> queryOf(const RecordedRequest& request) {
        std::map<std::string, std::string> out;
        std::size_t start = 0;
        while (start <= request.query.size()) {
            auto end = request.query.find('&', start);
            if (end == std::string::npos) end = request.query.size();
            auto pair = request.query.substr(start, end - start);
            auto eq = pair.find('=');
            if (eq != std::string::npos) out[pair.substr(0, eq)] = pair.substr(eq + 1);
            start = end + 1;
        }
        return out;
    }

    std::shared_ptr<LeaguesShowcaseCoordinator> showcase;
};

} // namespace drovo::test
