#pragma once
// One contest's upload policy as the page hands it over ("contestPoliciesHandler").
// Read strictly: "url", "contest_id" and the object "fields" with all six of
// its texts are required.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "KaveltaSDK/ContestPolicyFields.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Foundation/Value.hpp"

namespace kavelta {

struct KAVELTASDK_EXPORT ContestPolicyPayload {
    std::string url;
    std::int64_t contestId = 0;
    // Absent only when a caller clears it; written as null then.
    std::optional<ContestPolicyFields> fields;

    ContestPolicyPayload() = default;
    ContestPolicyPayload(std::string url, std::int64_t contestId, ContestPolicyFields fields)
        : url(std::move(url)), contestId(contestId), fields(std::move(fields)) {}

    bool operator==(const ContestPolicyPayload&) const = default;

    static fnd::Result<ContestPolicyPayload> fromJSON(std::string_view json);
    static fnd::Result<ContestPolicyPayload> fromValue(const fnd::Value& value);
    fnd::Value toValue() const;
    std::string toJSON() const;
};

} // namespace kavelta
