#pragma once
// The routes of the probable line-ups: a player's card, a tapped club (no
// transition), a match's news, and the screen itself.
#include <cstdint>
#include <optional>

#include "Core/Network/Services/Players/ProbableLineups.hpp"

namespace drovo {

struct ProbableLineupsRoute {
    enum class Kind { player, team, news, main };
    Kind kind = Kind::main;
    std::int64_t playerId = 0;
    std::int64_t teamId = 0;
    std::optional<ProbableLineupsNews> model;

    static ProbableLineupsRoute player(std::int64_t playerId) { return {Kind::player, playerId, 0, std::nullopt}; }
    static ProbableLineupsRoute team(std::int64_t teamId) { return {Kind::team, 0, teamId, std::nullopt}; }
    static ProbableLineupsRoute news(ProbableLineupsNews model) { return {Kind::news, 0, 0, std::move(model)}; }
    static ProbableLineupsRoute main() { return {}; }
    bool operator==(const ProbableLineupsRoute&) const = default;
};

} // namespace drovo
