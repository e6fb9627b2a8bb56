#pragma once
// The line-ups of a competition's league day as the main API answers them,
// as far as they are read so far: the matches under "formazioni", each with
// its "id" and teams ("sq"), each team's "id" and its players ("pl": "id"
// and club "id_s"). Other keys are left unread.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// One player of a fantasy team's line-up: the real player and his club.
struct MatchDetailPlayer {
    std::int64_t id = 0;
    std::int64_t championshipTeamId = 0;
    static auto fields() {
        using namespace fnd::json;
        return std::tuple{required("id", &MatchDetailPlayer::id), required("id_s", &MatchDetailPlayer::championshipTeamId)};
    }
    bool operator==(const MatchDetailPlayer&) const = default;
};

// One fantasy team's line-up for a match (starters first, then the bench).
struct MatchDetailTeam {
    std::int64_t id = 0;
    std::vector<MatchDetailPlayer> players{};
    static auto fields() {
        using namespace fnd::json;
        return std::tuple{required("id", &MatchDetailTeam::id), defaulted("pl", &MatchDetailTeam::players)};
    }
    bool operator==(const MatchDetailTeam&) const = default;
};

// One match of the day: two teams, or one for a match of a single team.
struct MatchDetail {
    std::string id;
    std::vector<MatchDetailTeam> teams{};
    static auto fields() {
        using namespace fnd::json;
        return std::tuple{required("id", &MatchDetail::id), required("sq", &MatchDetail::teams)};
    }
    bool operator==(const MatchDetail&) const = default;
};

// Every match of a competition's league day with its line-ups.
struct FormationResponse {
    std::vector<MatchDetail> formations{};
    static auto fields() {
        using namespace fnd::json;
        return std::tuple{required("formazioni", &FormationResponse::formations)};
    }
    bool operator==(const FormationResponse&) const = default;
};

} // namespace drovo
