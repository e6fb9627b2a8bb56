#pragma once
// The engine's working form of a player in the Velandra build: his roles as
// table entries. Internal to the library.
#include <cstdint>
#include <string>
#include <vector>

#include "Tresk/RoleTresk.hpp"

namespace tresk {

class SoccerPlayerTresk;

class SoccerPlayer {
public:
    SoccerPlayer(std::int32_t id, std::vector<RoleTresk> roles) : id_(id), roles_(std::move(roles)) {}
    // Unknown role identifiers are dropped, so a player may end up with no roles.
    static SoccerPlayer from(const SoccerPlayerTresk& player);

    std::int32_t id() const { return id_; }
    const std::vector<RoleTresk>& roles() const { return roles_; }

    bool operator==(const SoccerPlayer& other) const = default;
    std::string toString() const;

private:
    std::int32_t id_;
    std::vector<RoleTresk> roles_;
};

} // namespace tresk
