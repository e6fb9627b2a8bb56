#include "KaveltaSDK/RewardType.hpp"

#include <array>
#include <utility>

namespace kavelta {

namespace {
constexpr std::array<std::pair<RewardType, const char*>, 3> rewardTypeTable{
    {{RewardType::party, "party"}, {RewardType::other, "other"}, {RewardType::no, "no"}}};
} // namespace

std::string toRaw(RewardType type) {
    for (const auto& [t, raw] : rewardTypeTable)
        if (t == type) return raw;
    return "no";
}

std::optional<RewardType> rewardTypeFromRaw(const std::string& raw) {
    for (const auto& [t, text] : rewardTypeTable)
        if (raw == text) return t;
    return std::nullopt;
}

bool fromRaw(const std::string& raw, RewardType& out) {
    auto type = rewardTypeFromRaw(raw);
    if (type) out = *type;
    return type.has_value();
}

} // namespace kavelta
