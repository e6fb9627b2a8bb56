#pragma once
// The contest a quiz belongs to. Read strictly: every member is optional, but
// one present with the wrong type fails the whole contest (inside a quiz the
// contest is then absent). Written with its present members only.
#include <cstdint>
#include <optional>
#include <string>

#include "KaveltaSDKExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Foundation/Value.hpp"

namespace kavelta {

struct KAVELTASDK_EXPORT Contest {
    std::optional<std::int64_t> id;
    std::optional<std::string> name;
    std::optional<std::string> startTs;
    std::optional<std::string> endTs;
    std::optional<bool> isLive;
    std::optional<std::string> rulesURL;
    std::optional<bool> hasPrizes;

    bool operator==(const Contest&) const = default;

    static fnd::Result<Contest> fromValue(const fnd::Value& value);
    fnd::Value toValue() const;
};

} // namespace kavelta
