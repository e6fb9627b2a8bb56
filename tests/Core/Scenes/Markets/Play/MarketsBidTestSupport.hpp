#pragma once
// What the bid markets' fixtures (smart auction, sealed bid) share: the
// server clock they set and clear around each test, and the strict decoding
// of a wire record that a test writes by hand, the first value of a stream.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Core/Manager/Timer/TimerManager.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Rx/Observable.hpp"
#include "support/DispatchTestMode.hpp"

namespace drovo::test {

inline void clearMarketsBidServerClock() {
    TimerManager::shared().setServerDate(std::nullopt);
    TimerManager::shared().setServerDateRelativeUptime(std::nullopt);
}

// The server's now is `date` at this moment, and moves on with the virtual uptime.
inline void setMarketsBidServerNow(fnd::Date date) {
    TimerManager::shared().setServerDate(date);
    TimerManager::shared().setServerDateRelativeUptime(deviceUptime());
}

// The record the JSON text decodes to; a failure fails the test and gives the empty record.
template <class T>
T decodeMarketsBidRecord(const std::string& json) {
    auto decoded = fnd::json::decode<T>(json);
    EXPECT_TRUE(decoded.isSuccess()) << json;
    return decoded.isSuccess() ? decoded.value() : T{};
}

// The first value the stream sends, the virtual clock pumped until it comes (none if it never does).
template <class T>
std::optional<T> firstMarketsBidValue(rx::Observable<T> stream) {
    std::optional<T> got;
    auto subscription = stream.subscribe([&](const T& value) {
        if (!got) got = value;
    });
    pumpUntil([&] { return got.has_value(); });
    subscription.dispose();
    return got;
}

} // namespace drovo::test
