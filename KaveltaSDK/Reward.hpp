#pragma once
// The prize of a quiz.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "KaveltaSDK/Media.hpp"
#include "KaveltaSDK/PartyUrl.hpp"
#include "KaveltaSDK/RewardType.hpp"

namespace kavelta {

struct KAVELTASDK_EXPORT Reward {
    std::int64_t id = 0;
    RewardType rewardType = RewardType::no;
    std::int64_t winnersCount = 0;
    std::string tvRightsRelease;
    std::optional<Media> media;
    // All or nothing: one element that cannot be read empties the list.
    std::vector<PartyUrl> partyUrls;

    bool operator==(const Reward&) const = default;

    // Lenient, key by key; only a value that is not an object fails.
    static fnd::Result<Reward> fromValue(const fnd::Value& value);
    fnd::Value toValue() const;
};

} // namespace kavelta
