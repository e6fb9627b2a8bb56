#pragma once
// A player of a fantasy team's roster as every line-up screen shows him:
// identity, roles, his club's probable line-up, form figures, next match and
// photo. Equal when every field is equal; the line-up models compare players
// by `id` only. Its wire form is the line-up feature's
// (Core/Scenes/SetLineup/Services/FormationPlayerCoding.hpp).
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Model/Lineup/FormationPlayerStatus.hpp"
#include "Core/Model/Lineup/PlayerRole.hpp"

namespace drovo {

struct FormationPlayer {
    std::int64_t id = 0;
    std::string name;
    // In the order the server lists them; the first is the main role.
    std::vector<PlayerRole> roles;
    // Place in his club's probable line-up: 1-11 starter, above 11 substitute, 0 unknown.
    std::int64_t teamIndex = 0;
    std::int64_t playingPercentual = 0;
    std::string realTeam;
    std::int64_t teamIdentifier = 0;
    FormationPlayerStatus status = FormationPlayerStatus::noInfo;
    double averageVote = 0;
    double averageFantavote = 0;
    // Abbreviations of the two clubs of his next match.
    std::string teamA;
    std::string teamB;
    bool isOfTeamA = false;
    std::string sampleImageName;
    // The higher, the better his prospects.
    double compareValue = 0;
    std::string version;

    bool operator==(const FormationPlayer&) const = default;
    // Lists and collections tell players apart by their identifier.
    std::int64_t identity() const { return id; }
};

} // namespace drovo
