#pragma once
// Helpers of the market-creation tests: the hand-written wire fixtures and
// dates given as UTC or zoned wall-clock texts.
#include <string>

#include "Platform/Foundation/DateFormatter.hpp"
#include "support/FixtureFiles.hpp"

namespace drovo::test {

inline std::string marketsCreateFixture(const std::string& name) {
    auto bytes = fixtureBytes("Markets/Create/" + name);
    return {bytes.begin(), bytes.end()};
}

// "2026-03-01 10:15:00" read in the zone (UTC unless named).
inline fnd::Date marketsCreateDate(const std::string& text, const char* zone = nullptr) {
    fnd::DateFormatter formatter("yyyy-MM-dd HH:mm:ss", zone ? *fnd::TimeZone::named(zone) : fnd::TimeZone::utc(),
                                 fnd::Locale("en_US_POSIX"));
    return *formatter.date(text);
}

} // namespace drovo::test
