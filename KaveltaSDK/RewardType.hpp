#pragma once
// The kind of a quiz's prize, travelling as its text.
#include <optional>
#include <string>

#include "KaveltaSDKExport.hpp"

namespace kavelta {

enum class RewardType { party, other, no };

KAVELTASDK_EXPORT std::string toRaw(RewardType type);
KAVELTASDK_EXPORT std::optional<RewardType> rewardTypeFromRaw(const std::string& raw);
// The JSON layer's form.
KAVELTASDK_EXPORT bool fromRaw(const std::string& raw, RewardType& out);

} // namespace kavelta
