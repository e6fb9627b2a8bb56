#pragma once
// A player as the application hands him to the engine: identifier and role
// identifiers in the caller's order (duplicates kept, may be empty).
#include <cstdint>
#include <string>
#include <vector>

#include "TreskExport.hpp"

namespace tresk {

class TRESK_EXPORT SoccerPlayerTresk {
public:
    SoccerPlayerTresk(std::int32_t id, std::vector<std::int32_t> roles) : id_(id), roles_(std::move(roles)) {}

    std::int32_t id() const { return id_; }
    const std::vector<std::int32_t>& roles() const { return roles_; }

    SoccerPlayerTresk copy(std::int32_t id, std::vector<std::int32_t> roles) const {
        return SoccerPlayerTresk(id, std::move(roles));
    }
    bool equals(const SoccerPlayerTresk& other) const { return *this == other; }
    bool operator==(const SoccerPlayerTresk& other) const = default;
    std::int32_t hashCode() const;
    std::string toString() const;

private:
    std::int32_t id_;
    std::vector<std::int32_t> roles_;
};

} // namespace tresk
