#pragma once
// Fixture of the smart-auction market's tests: the markets store fixture
// (real database file in a temporary folder, loopback markets host under
// "/ms/market/", the virtual clock) with helpers that decode records, take
// the first value of a stream and set the server clock.
#include <optional>
#include <string>

#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Scenes/Markets/MarketsTestSupport.hpp"
#include "Core/Scenes/Markets/Play/MarketsBidTestSupport.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo::test {

class MarketsSmartAuctionTest : public MarketsStoreTest {
protected:
    void SetUp() override {
        MarketsStoreTest::SetUp();
        clearServerClock();
    }
    void TearDown() override {
        clearServerClock();
        MarketsStoreTest::TearDown();
    }

    static void clearServerClock() { clearMarketsBidServerClock(); }
    // The server's now is `date` at this moment, and moves on with the virtual uptime.
    static void setServerNow(fnd::Date date) { setMarketsBidServerNow(date); }

    template <class T>
    std::optional<T> first(rx::Observable<T> stream) {
        return firstMarketsBidValue(std::move(stream));
    }

    // The market route's path under the loopback markets host.
    static std::string marketPath(const std::string& path) { return "/ms/market/" + path; }
    void answer(const std::string& path, int status, const std::string& body) {
        server.route(marketPath(path), Route(status, {}, body, "application/json"));
    }
};

template <class T>
T decodeSmartAuctionRecord(const std::string& json) {
    return decodeMarketsBidRecord<T>(json);
}

} // namespace drovo::test
