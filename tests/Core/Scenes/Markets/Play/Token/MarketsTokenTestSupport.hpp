#pragma once
// Fixture of the token market's tests: the markets store fixture
// (real database file in a temporary folder, loopback markets host under
// "/ms/market/", the virtual clock) with helpers that decode records, take
// the first value of a stream and set the server clock.
#include <optional>
#include <string>

#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Scenes/Markets/MarketsTestSupport.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo::test {

inline void marketsTokenClearServerClock() {
    TimerManager::shared().setServerDate(std::nullopt);
    TimerManager::shared().setServerDateRelativeUptime(std::nullopt);
}

// The server's now is `date` at this moment, and moves on with the virtual uptime.
inline void marketsTokenSetServerNow(fnd::Date date) {
    TimerManager::shared().setServerDate(date);
    TimerManager::shared().setServerDateRelativeUptime(deviceUptime());
}

class MarketsTokenTest : public MarketsStoreTest {
protected:
    void SetUp() override {
        MarketsStoreTest::SetUp();
        clearServerClock();
    }
    void TearDown() override {
        clearServerClock();
        MarketsStoreTest::TearDown();
    }

    static void clearServerClock() { marketsTokenClearServerClock(); }
    static void setServerNow(fnd::Date date) { marketsTokenSetServerNow(date); }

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

    // The market route's path under the loopback markets host.
    static std::string marketPath(const std::string& path) { return "/ms/market/" + path; }
    void answer(const std::string& path, int status, const std::string& body) {
        server.route(marketPath(path), Route(status, {}, body, "application/json"));
    }
};

template <class T>
T decodeTokenRecord(const std::string& json) {
    auto decoded = fnd::json::decode<T>(json);
    EXPECT_TRUE(decoded.isSuccess()) << json;
    return decoded.isSuccess() ? decoded.value() : T{};
}

} // namespace drovo::test
