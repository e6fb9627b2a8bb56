#pragma once
// A point in time: seconds since the reference date 2001-01-01 00:00:00 UTC.
#include <compare>

#include "FoundationExport.hpp"
#include "Platform/Dispatch/Dispatch.hpp"

namespace fnd {

class FOUNDATION_EXPORT Date {
public:
    // Seconds from 1970-01-01 to 2001-01-01 (UTC).
    static constexpr double timeIntervalBetween1970AndReferenceDate = 978307200.0;

    // The reference date itself.
    constexpr Date() = default;

    static constexpr Date fromTimeIntervalSinceReferenceDate(double seconds) { return Date(seconds); }
    static constexpr Date fromTimeIntervalSince1970(double seconds) {
        return Date(seconds - timeIntervalBetween1970AndReferenceDate);
    }
    // The present moment of the system's one clock (virtual in test mode).
    // The only place that asks the clock for wall time.
    static Date now() { return fromTimeIntervalSince1970(dispatch::Clock::now()); }

    constexpr double timeIntervalSinceReferenceDate() const { return seconds_; }
    constexpr double timeIntervalSince1970() const { return seconds_ + timeIntervalBetween1970AndReferenceDate; }
    constexpr double timeIntervalSince(const Date& other) const { return seconds_ - other.seconds_; }
    constexpr Date addingTimeInterval(double seconds) const { return Date(seconds_ + seconds); }

    constexpr Date operator+(double seconds) const { return addingTimeInterval(seconds); }
    constexpr Date operator-(double seconds) const { return addingTimeInterval(-seconds); }
    constexpr double operator-(const Date& other) const { return timeIntervalSince(other); }
    Date& operator+=(double seconds) {
        seconds_ += seconds;
        return *this;
    }
    Date& operator-=(double seconds) {
        seconds_ -= seconds;
        return *this;
    }

    constexpr auto operator<=>(const Date&) const = default;
    constexpr bool operator==(const Date&) const = default;

private:
    constexpr explicit Date(double seconds) : seconds_(seconds) {}
    double seconds_ = 0;
};

} // namespace fnd
