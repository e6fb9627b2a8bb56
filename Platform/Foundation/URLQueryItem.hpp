#pragma once
// One name/value pair of a URL query; the value is absent for "name" without "=".
#include <optional>
#include <string>

namespace fnd {

struct URLQueryItem {
    std::string name;
    std::optional<std::string> value;

    bool operator==(const URLQueryItem&) const = default;
};

} // namespace fnd
