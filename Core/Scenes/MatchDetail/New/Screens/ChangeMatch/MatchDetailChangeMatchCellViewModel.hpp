#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace drovo {

struct MatchDetailChangeMatchCellViewModel {
    // The match's primary identifier.
    std::string id{};
    std::string homeTeamName{};
    // None for a one-team match.
    std::optional<std::string> awayTeamName{};
    bool isOneTeam = false;
    // The match on screen.
    bool isSelected = false;
    std::optional<std::int64_t> battleRoyaleTeamId{};
};

} // namespace drovo
