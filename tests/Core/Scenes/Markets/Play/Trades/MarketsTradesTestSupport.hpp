/*
 * Gives the trades tests a prepared store, a scripted host and ways to wait for asynchronous
 * results. A test sets an answer for a path, runs a stream or a screen, and then reads the
 * requests the host received or the routes the recorder kept. Paths are given without the market
 * prefix, which is added in one place for both answers and lookups. The server clock belongs to a
 * shared manager, so it is cleared before and after each test. The record decoder and the item
 * builders need no fixture state.
 */
#pragma once
// Fixture of the trades market's tests: the markets store fixture (real
// database file in a temporary folder, loopback markets host under
// "/ms/market/", the virtual clock) with a login, the texts the outcomes
// read, the server clock cleared, and helpers that decode records, answer a
// path, list the requests to it, take the first value of a stream and build
// running items and proposals.
#include <optional>
#include <string>
#include <vector>

#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Scenes/Markets/List/MarketsListScreenTestSupport.hpp"
#include "Core/Scenes/Markets/MarketsKitResources.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRoute.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo::test {

// Keeps every route it is asked for.
class MarketsTradesRouteRecorder : public ui::Router<MarketsPlayTradesRoute> {
public:
    // Stores the route first and then runs the completion at once, so a caller waiting for it goes
    // on without any navigation taking place.
    void trigger(MarketsPlayTradesRoute route, std::function<void()> completion = {}) override {
        routes.push_back(std::move(route));
        if (completion) completion();
    }
    // There is no controller behind this router, so code that asks for one gets null.
    std::shared_ptr<ui::ViewController> viewController() const override { return nullptr; }
    std::vector<MarketsPlayTradesRoute> routes;
};

class MarketsTradesTest : public MarketsScreenTest {
protected:
    void SetUp() override {
        MarketsScreenTest::SetUp();
        registerMarketsPlayResources();
        clearServerClock();
        fnd::LocalizationTable::main().addTexts({
            {"markets.error_message", "Errore %@"},
            {"general.error", "Errore generico"},
            {"markets_play.rules.free.value", "Libero"},
            {"markets_play.rules.max_trades_number.title", "Scambi massimi"},
            {"markets_play.empty.closed_generic", "Mercato chiuso"},
            {"markets_play.empty.paused_generic", "Mercato in pausa"},
            {"markets_play.no_movements_available", "Nessun movimento"},
            {"markets_play.trades.proposal_list.outgoing", "Inviate"},
            {"markets_play.trades.proposal_list.incoming", "Ricevute"},
        });
        storeLogin("league", "T");
    }
    void TearDown() override {
        // The timer manager outlives the test, so a server date left in it would shift the time
        // seen by the next one.
        clearServerClock();
        MarketsScreenTest::TearDown();
    }

    ui::StrongRouter<MarketsPlayTradesRoute> router() { return ui::StrongRouter<MarketsPlayTradesRoute>(recorder); }
    std::shared_ptr<MarketsTradesRouteRecorder> recorder = std::make_shared<MarketsTradesRouteRecorder>();

    // The server date and the uptime it relates to are cleared together, so that neither is left
    // without the other.
    static void clearServerClock() {
        TimerManager::shared().setServerDate(std::nullopt);
        TimerManager::shared().setServerDateRelativeUptime(std::nullopt);
    }

    // Keeps the first value and ignores later ones. If the wait ends without a value the result is
    // empty. The callback writes to a local variable, so the subscription is disposed before the
    // function returns.
    template <class T>
    std::optional<T> first(rx::Observable<T> stream) {
        std::optional<T> got;
        auto subscription = stream.subscribe([&](const T& value) {
            if (!got) got = value;
        });
        pumpUntil([&] { return got.has_value(); });
        subscription.dispose();
        return got;
    }
    // Waits for an error, but a value ends the wait too. An empty result therefore means that the
    // stream delivered something or that nothing came in time.
    template <class T>
    std::optional<fnd::Error> endedWith(rx::Observable<T> stream) {
        std::optional<fnd::Error> error;
        bool delivered = false;
        auto subscription = stream.subscribe([&](const T&) { delivered = true; }, [&](const fnd::Error& e) { error = e; });
        pumpUntil([&] { return error.has_value() || delivered; });
        subscription.dispose();
        return error;
    }

    static std::string marketPath(const std::string& path) { return "/ms/market/" + path; }
    void answer(const std::string& path, int status, const std::string& body) {
        server.route(marketPath(path), Route(status, {}, body, "application/json"));
    }
    // Returns copies in the order the host recorded them, matched on the whole path.
    std::vector<RecordedRequest> requestsTo(const std::string& path) const {
        std::vector<RecordedRequest> out;
        for (const auto& r : server.requests())
            if (r.path == marketPath(path)) out.push_back(r);
        return out;
    }

    // Teams 7 ("Rossoneri", user's) and 40 ("I Rossi") in division A, players 10 to 12 without 11.
    void storeLeague(std::int64_t userTeam = 7, std::optional<std::int64_t> adminKind = std::nullopt) {
        storeTeam(7, "Rossoneri", "A", {"Mario"});
        storeTeam(40, "I Rossi", "A", {"Luigi"});
        // Team 50 is the only one of division B, for cases where a team outside the market's
        // division matters.
        storeTeam(50, "Zebre", "B", {"Anna"});
        storePlayer(10, "Dieci", "A", 30);
        storePlayer(12, "Dodici", "D", 20);
        logIn(userTeam, adminKind);
    }

public:
    // A market of division A, running until a week from now unless said.
    static MarketsPlayTradesItem runningItem(const std::string& id = "m1", const std::string& division = "A", bool paused = false,
                                             double endsIn = 7 * 86400) {
        MarketsPlayTradesItem item;
        item.id = id;
        item.name = "Scambi " + id;
        item.color = "#1e90ff";
        item.division = division;
        // The market started a day ago; endsIn is in seconds from now, so a negative value gives
        // one that has already ended.
        item.startDate = fnd::Date::now().addingTimeInterval(-86400);
        item.endDate = fnd::Date::now().addingTimeInterval(endsIn);
        item.isPaused = paused;
        return item;
    }
    // Sets just the id, the teams and the players; the status, dates and credits keep the defaults
    // of the type.
    static MarketsPlayTradesItemProposal itemProposal(const std::string& id, std::int64_t sender, std::int64_t receiver,
                                                      std::vector<std::int64_t> offered = {},
                                                      std::vector<std::int64_t> requested = {}) {
        MarketsPlayTradesItemProposal proposal;
        proposal.id = id;
        proposal.senderTeamId = sender;
        proposal.receiverTeamId = receiver;
        proposal.playersOfferedId = std::move(offered);
        proposal.playersRequestedId = std::move(requested);
        return proposal;
    }
};

// A failed decode is reported with its JSON, and a default value is returned so the caller can go
// on. EXPECT is used because ASSERT cannot leave a function that returns a value.
template <class T>
T decodeTradesRecord(const std::string& json) {
    auto decoded = fnd::json::decode<T>(json);
    EXPECT_TRUE(decoded.isSuccess()) << json;
    return decoded.isSuccess() ? decoded.value() : T{};
}

} // namespace drovo::test
