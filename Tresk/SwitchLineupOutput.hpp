/*
 * A value type without setters: the constructor fills both fields, const accessors read them, and
 * equality, hash and text take both into account.
 */
#pragma once
// Answer of a line-up build: the eleven starter identifiers in line-up order,
// or an error code.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TreskExport.hpp"

namespace tresk {

class TRESK_EXPORT SwitchLineupOutput {
public:
    // The fields are not checked against each other; with no arguments both stay absent.
    explicit SwitchLineupOutput(std::optional<std::vector<std::int32_t>> data = std::nullopt,
                                std::optional<std::string> errorCode = std::nullopt)
        : data_(std::move(data)), errorCode_(std::move(errorCode)) {}

    static SwitchLineupOutput error(std::string_view code) { return SwitchLineupOutput(std::nullopt, std::string(code)); }

    // The reference points into this object and must not outlive it.
    const std::optional<std::vector<std::int32_t>>& data() const { return data_; }
    const std::optional<std::string>& errorCode() const { return errorCode_; }

    // Both fields come from the arguments; nothing is carried over from this object.
    SwitchLineupOutput copy(std::optional<std::vector<std::int32_t>> data, std::optional<std::string> errorCode) const {
        return SwitchLineupOutput(std::move(data), std::move(errorCode));
    }
    bool equals(const SwitchLineupOutput& other) const { return *this == other; }
    bool operator==(const SwitchLineupOutput& other) const = default;
    std::int32_t hashCode() const;
    std::string toString() const;

private:
    std::optional<std::vector<std::int32_t>> data_;
    std::optional<std::string> errorCode_;
};

} // namespace tresk
