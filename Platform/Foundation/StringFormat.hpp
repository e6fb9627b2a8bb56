#pragma once
// printf-style formatting as the platform's format strings have it: "%@" for
// an object or text, "%d", "%ld", "%f", "%.2f", "%g", "%x", "%02lX", "%%",
// flags, width, precision and positional arguments ("%1$@", "%2$d").
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "FoundationExport.hpp"

namespace fnd {

class FOUNDATION_EXPORT StringFormat {
public:
    // One argument: a text, an integer or a floating-point number.
    class Argument {
    public:
        Argument(const char* text) : value_(std::string(text ? text : "")) {}
        Argument(std::string text) : value_(std::move(text)) {}
        Argument(std::string_view text) : value_(std::string(text)) {}
        Argument(int v) : value_(static_cast<std::int64_t>(v)) {}
        Argument(long v) : value_(static_cast<std::int64_t>(v)) {}
        Argument(long long v) : value_(static_cast<std::int64_t>(v)) {}
        Argument(unsigned v) : value_(static_cast<std::int64_t>(v)) {}
        Argument(unsigned long v) : value_(static_cast<std::int64_t>(v)) {}
        Argument(double v) : value_(v) {}
        const std::variant<std::string, std::int64_t, double>& value() const { return value_; }

    private:
        std::variant<std::string, std::int64_t, double> value_;
    };

    // Arguments are taken in order (or by position). A placeholder whose
    // argument is missing writes nothing; an argument of another kind is
    // converted (a number for "%@" writes its decimal form, a text for a
    // number placeholder counts as 0); an unknown conversion is copied as it is.
    static std::string format(std::string_view format, const std::vector<Argument>& arguments);
};

} // namespace fnd
