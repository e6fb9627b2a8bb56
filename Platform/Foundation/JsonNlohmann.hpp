#pragma once
// Conversions between nlohmann::json and fnd::Value, for code that already holds one.
// Only the forward declarations of nlohmann are pulled in here.
#include <nlohmann/json_fwd.hpp>

#include "FoundationExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Foundation/Value.hpp"

namespace fnd::json {

FOUNDATION_EXPORT nlohmann::json toNlohmann(const Value& value);

// Unsigned integers above the signed 64-bit range become numbers (doubles); binary values
// and non-finite numbers have no JSON form and fail with a 4864 error.
FOUNDATION_EXPORT Result<Value> fromNlohmann(const nlohmann::json& json);

} // namespace fnd::json
