#pragma once
// A geopolitical time zone known by its identifier ("Europe/Rome", "UTC").
#include <optional>
#include <string>
#include <string_view>

#include "FoundationExport.hpp"
#include "Platform/Foundation/Date.hpp"

namespace fnd {

class FOUNDATION_EXPORT TimeZone {
public:
    // None for an identifier the time-zone database does not know.
    static std::optional<TimeZone> named(std::string_view identifier);
    static TimeZone utc();
    // The device's zone: the one set by setCurrent, else the host's (TZ, /etc/localtime).
    static TimeZone current();
    // Sets (or, with none, clears) the device's zone for the whole process.
    static void setCurrent(std::optional<TimeZone> zone);

    const std::string& identifier() const { return identifier_; }
    int secondsFromGMT(const Date& date) const;
    bool isDaylightSavingTime(const Date& date) const;

    bool operator==(const TimeZone&) const = default;

private:
    explicit TimeZone(std::string identifier) : identifier_(std::move(identifier)) {}
    std::string identifier_;
};

} // namespace fnd
