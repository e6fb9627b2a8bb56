#pragma once
// Fixture of the match-detail scene tests: the match-detail data fixture
// (real database file, loopback main and live hosts, virtual time) with the
// scene's resources, a stored competition 7 whose league day 12 (Serie A day
// 20) holds the matches "m1" (teams 1 and 2), "m2" (3 and 4) and "m3" (5 and
// 6), and a router that records the routes it is asked for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/MatchDetail/MatchDetailTestSupport.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailRoute.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailSceneResources.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo::test {

class RecordingMatchDetailRouter : public ui::Router<MatchDetailRoute> {
public:
    void trigger(MatchDetailRoute route, std::function<void()> completion = {}) override {
        routes.push_back(std::move(route));
        if (completion) completion();
    }
    std::shared_ptr<ui::ViewController> viewController() const override { return controller; }
    std::vector<MatchDetailRoute::Kind> kinds() const {
        std::vector<MatchDetailRoute::Kind> out;
        for (const auto& route : routes) out.push_back(route.kind);
        return out;
    }

    std::vector<MatchDetailRoute> routes;
    std::shared_ptr<ui::ViewController> controller;
};

inline constexpr const char* matchDetailLineupsPath = "/v2_legaFormazioni/formazioniLive";

class MatchDetailSceneTest : public MatchDetailTest {
protected:
    void SetUp() override {
        MatchDetailTest::SetUp();
        registerMatchDetailSceneResources();
        router = std::make_shared<RecordingMatchDetailRouter>();
    }
    void TearDown() override {
        router.reset();
        MatchDetailTest::TearDown();
    }

    ui::StrongRouter<MatchDetailRoute> strongRouter() const { return ui::StrongRouter<MatchDetailRoute>(router); }

    static void storeScene(bool calculated = false) {
        storeCompetition(
            7, CompetitionType::calendar, 12,
            {StoredDay(12, 20, calculated, {StoredMatch("m1", 1, 2), StoredMatch("m2", 3, 4), StoredMatch("m3", 5, 6)})});
        makeCurrent(7, CompetitionType::calendar);
    }

    // A line-ups answer for league day 12 with a one-player team on each side of the three matches.
    void serveLineups(int status = 200) {
        std::vector<std::string> matches;
        for (const auto& [id, home, away] :
             std::vector<std::tuple<std::string, std::int64_t, std::int64_t>>{{"1", 1, 2}, {"2", 3, 4}, {"3", 5, 6}})
            matches.push_back(lineupMatchJson(id, {LineupTeamJson{home, "343", 1, 0, 0, 0, {LineupPlayerJson{home * 10}}},
                                                   LineupTeamJson{away, "442", 1, 0, 0, 0, {LineupPlayerJson{away * 10}}}}));
        server.route(matchDetailLineupsPath, Route(status, {}, lineupsReply(matches), "application/json"));
    }

    std::shared_ptr<RecordingMatchDetailRouter> router;
};

} // namespace drovo::test
