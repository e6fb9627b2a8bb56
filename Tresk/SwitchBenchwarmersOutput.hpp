/*
 * Holds the answer as two independent optional fields, each filled at construction and read
 * through const accessors. Nothing enforces that exactly one is set, so readers must test each
 * field before using it.
 */
#pragma once
// Answer of a bench-player listing: the allowed bench players with the
// formations each allows, or an error code.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tresk/TacticSet.hpp"
#include "TreskExport.hpp"

namespace tresk {

class TRESK_EXPORT SwitchBenchwarmersOutput {
public:
    // One bench player with his formations; equality and hash use both fields.
    class TRESK_EXPORT AvailableBenchwarmer {
    public:
        AvailableBenchwarmer(std::int32_t id, TacticSet tactics) : id_(id), tactics_(std::move(tactics)) {}

        std::int32_t id() const { return id_; }
        const TacticSet& tactics() const { return tactics_; }

        // Takes nothing from the current object: both values come from the arguments, so pass the
        // old value for a field that should stay.
        AvailableBenchwarmer copy(std::int32_t id, TacticSet tactics) const {
            return AvailableBenchwarmer(id, std::move(tactics));
        }
        bool equals(const AvailableBenchwarmer& other) const { return *this == other; }
        bool operator==(const AvailableBenchwarmer& other) const = default;
        std::int32_t hashCode() const;
        std::string toString() const;

    private:
        std::int32_t id_;
        TacticSet tactics_;
    };

    // With no arguments both fields are absent. Being explicit, it keeps a bare list from turning
    // into an answer unnoticed.
    explicit SwitchBenchwarmersOutput(std::optional<std::vector<AvailableBenchwarmer>> data = std::nullopt,
                                      std::optional<std::string> errorCode = std::nullopt)
        : data_(std::move(data)), errorCode_(std::move(errorCode)) {}

    // Copies the code into a string of its own, so the view need only last for the call.
    static SwitchBenchwarmersOutput error(std::string_view code) {
        return SwitchBenchwarmersOutput(std::nullopt, std::string(code));
    }

    // The references point into this object and must not outlive it.
    const std::optional<std::vector<AvailableBenchwarmer>>& data() const { return data_; }
    const std::optional<std::string>& errorCode() const { return errorCode_; }

    // Replaces both fields; passing nullopt clears one rather than keeping its current value.
    SwitchBenchwarmersOutput copy(std::optional<std::vector<AvailableBenchwarmer>> data,
                                  std::optional<std::string> errorCode) const {
        return SwitchBenchwarmersOutput(std::move(data), std::move(errorCode));
    }
    bool equals(const SwitchBenchwarmersOutput& other) const { return *this == other; }
    // List order counts, and an absent list is not equal to an empty one.
    bool operator==(const SwitchBenchwarmersOutput& other) const = default;
    std::int32_t hashCode() const;
    std::string toString() const;

private:
    // Empty means that no player was listed; absent means that the answer carries no list.
    std::optional<std::vector<AvailableBenchwarmer>> data_;
    std::optional<std::string> errorCode_;
};

} // namespace tresk
