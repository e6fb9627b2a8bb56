#pragma once
// A language and region for formatting ("it_IT", "en_US_POSIX").
#include <string>

#include "FoundationExport.hpp"

namespace fnd {

class FOUNDATION_EXPORT Locale {
public:
    explicit Locale(std::string identifier) : identifier_(std::move(identifier)) {}

    // Italian (Italy): the language of the application.
    static Locale italian() { return Locale("it_IT"); }
    // The fixed locale for machine-readable dates.
    static Locale posix() { return Locale("en_US_POSIX"); }
    // The device's locale: Italian unless the program sets another.
    static Locale current();
    static void setCurrent(const Locale& locale);

    const std::string& identifier() const { return identifier_; }
    bool operator==(const Locale&) const = default;

private:
    std::string identifier_;
};

} // namespace fnd
