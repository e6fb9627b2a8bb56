#pragma once
// Internal to the Foundation library: fnd::Value to and from nlohmann::json.
// Not for other libraries (it pulls in the JSON header).
#include <nlohmann/json.hpp>

#include "Platform/Foundation/Value.hpp"

namespace fnd::detail {

nlohmann::json valueToJson(const Value& value);
// Integers stay integers (unsigned ones above the signed range become doubles),
// fractional and exponent numbers are doubles.
Value valueFromJson(const nlohmann::json& json);

} // namespace fnd::detail
