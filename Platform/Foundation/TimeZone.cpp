#include "Platform/Foundation/TimeZone.hpp"

#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <memory>
#include <mutex>

namespace fnd {

namespace time_zone_detail {
std::mutex& currentMutex() {
    static std::mutex m;
    return m;
}
std::optional<TimeZone>& currentOverride() {
    static std::optional<TimeZone> zone;
    return zone;
}

std::unique_ptr<icu::TimeZone> icuZone(const std::string& identifier) {
    return std::unique_ptr<icu::TimeZone>(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(identifier)));
}
} // namespace time_zone_detail

std::optional<TimeZone> TimeZone::named(std::string_view identifier) {
    using namespace time_zone_detail;
    if (identifier.empty()) return std::nullopt;
    std::string id(identifier);
    auto zone = icuZone(id);
    icu::UnicodeString unknown(UCAL_UNKNOWN_ZONE_ID, -1, US_INV);
    if (!zone) return std::nullopt;
    icu::UnicodeString found;
    if (zone->getID(found) == unknown) return std::nullopt;
    return TimeZone(std::move(id));
}

TimeZone TimeZone::utc() { return TimeZone("UTC"); }

TimeZone TimeZone::current() {
    using namespace time_zone_detail;
    {
        std::lock_guard lock(currentMutex());
        if (currentOverride()) return *currentOverride();
    }
    std::unique_ptr<icu::TimeZone> host(icu::TimeZone::detectHostTimeZone());
    if (host) {
        icu::UnicodeString id;
        host->getID(id);
        std::string text;
        id.toUTF8String(text);
        if (auto zone = named(text)) return *zone;
    }
    return utc();
}

void TimeZone::setCurrent(std::optional<TimeZone> zone) {
    using namespace time_zone_detail;
    std::lock_guard lock(currentMutex());
    currentOverride() = std::move(zone);
}

int TimeZone::secondsFromGMT(const Date& date) const {
    using namespace time_zone_detail;
    auto zone = icuZone(identifier_);
    int32_t raw = 0, dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    zone->getOffset(date.timeIntervalSince1970() * 1000.0, false, raw, dst, status);
    if (U_FAILURE(status)) return 0;
    return (raw + dst) / 1000;
}

bool TimeZone::isDaylightSavingTime(const Date& date) const {
    using namespace time_zone_detail;
    auto zone = icuZone(identifier_);
    int32_t raw = 0, dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    zone->getOffset(date.timeIntervalSince1970() * 1000.0, false, raw, dst, status);
    return U_SUCCESS(status) && dst != 0;
}

} // namespace fnd
