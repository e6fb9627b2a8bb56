#pragma once
// One way the other starters fit a formation: their chosen role codes, the
// code of the one position left free and the formation. Internal to the library.
#include <cstdint>
#include <string>
#include <vector>

namespace tresk {

struct AvailableCombination {
    std::vector<std::string> combination;
    std::string missingRole;
    std::string tactic;

    bool operator==(const AvailableCombination& other) const = default;
    std::int32_t hashCode() const;
    std::string toString() const;
};

} // namespace tresk
