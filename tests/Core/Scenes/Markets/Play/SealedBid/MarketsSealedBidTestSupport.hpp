#pragma once
// Fixture of the sealed-bid market's tests: the play screens' fixture (real
// database file in a temporary folder, loopback markets host under
// "/ms/market/", the virtual clock, a key window) with a server clock that
// the tests set, a router that records the routes, and builders of items,
// rounds and free agents.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Scenes/Markets/Play/MarketsBidTestSupport.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayTestSupport.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRoute.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo::test {

class MarketsSealedBidRouter : public ui::Router<MarketsPlaySealedBidRoute> {
public:
    void trigger(MarketsPlaySealedBidRoute route, std::function<void()> completion = {}) override {
        routes.push_back(std::move(route));
        if (completion) completion();
    }
    std::shared_ptr<ui::ViewController> viewController() const override { return nullptr; }
    std::vector<MarketsPlaySealedBidRoute::Kind> kinds() const {
        std::vector<MarketsPlaySealedBidRoute::Kind> out;
        for (const auto& route : routes) out.push_back(route.kind);
        return out;
    }
    std::vector<MarketsPlaySealedBidRoute> routes;
};

class MarketsSealedBidTest : public MarketsPlayScreenTest {
protected:
    void SetUp() override {
        MarketsPlayScreenTest::SetUp();
        clearServerClock();
    }
    void TearDown() override {
        clearServerClock();
        MarketsPlayScreenTest::TearDown();
    }

    static void clearServerClock() { clearMarketsBidServerClock(); }
    // The server's now is `date` at this moment, and moves on with the virtual uptime.
    static void setServerNow(fnd::Date date) { setMarketsBidServerNow(date); }
    static fnd::Date serverNow() { return TimerManager::shared().serverNow().value_or(fnd::Date::now()); }

    template <class T>
    std::optional<T> firstValue(rx::Observable<T> stream) {
        return firstMarketsBidValue(std::move(stream));
    }

    static std::string marketPath(const std::string& path) { return "/ms/market/" + path; }
    void answerMarket(const std::string& path, const std::string& body, int status = 200, double delay = 0) {
        auto route = Route(status, {}, body, "application/json");
        route.delaySeconds = delay;
        server.route(marketPath(path), route);
    }
    // Requests to that market path; with a "?" the query must match too.
    std::size_t requestCount(const std::string& path) const {
        const auto full = marketPath(path);
        std::size_t count = 0;
        for (const auto& r : server.requests()) {
            const auto seen = full.find('?') == std::string::npos ? r.path : r.path + "?" + r.query;
            if (seen == full) ++count;
        }
        return count;
    }

    // A round from `startIn` to `endIn` seconds after the server's now, with these roles.
    static MarketsCreateSealedBidRound round(const std::string& id, double startIn, double endIn,
                                             std::set<MarketsPlayerRole> roles = {MarketsPlayerRole::Difensore}) {
        return {id, serverNow().addingTimeInterval(startIn), serverNow().addingTimeInterval(endIn), std::move(roles)};
    }
    // Market m1 of division A running for a week, round r1 in progress for a day.
    static MarketsPlaySealedBidItem sealedMarket(std::vector<MarketsCreateSealedBidRound> rounds = {}) {
        auto value = item<MarketsPlaySealedBidItem>("m1", "A", MarketsType::sealedBid);
        value.endDate = serverNow().addingTimeInterval(7 * 86400);
        value.rounds = rounds.empty() ? std::vector{round("r1", -3600, 86400)} : std::move(rounds);
        value.remainingCredits = 100;
        return value;
    }
    static MarketsPlayGenericFreeAgent agent(std::int64_t id = 101, std::int64_t quotation = 25, std::int64_t xev = 9) {
        MarketsPlayGenericFreeAgent player;
        player.id = id;
        player.playerName = "Rossi";
        player.teamName = "Roma";
        player.teamAbbreviation = "ROM";
        player.classicRoles = {MarketsPlayerRole::Difensore};
        player.velandraRoles = {MarketsPlayerRole::Dc};
        player.currentQuotation = quotation;
        player.xevQuotation = xev;
        player.playedGames = 12;
        player.averageFantasyMark = 6.5;
        player.age = 22;
        return player;
    }
};

template <class T>
T decodeSealedBidRecord(const std::string& json) {
    return decodeMarketsBidRecord<T>(json);
}

} // namespace drovo::test
