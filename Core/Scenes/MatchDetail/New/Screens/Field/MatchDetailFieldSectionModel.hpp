#pragma once
// The pitch section's model: how to draw each team (a formation of one game
// mode by its stored, undashed code, or the placeholder block) and the
// picture under the players with its sponsor. Read by the pitch layout and
// the share picture.
#include <optional>
#include <string>

#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldSponsorViewModel.hpp"
#include "Platform/Foundation/URL.hpp"

namespace drovo {

struct MatchDetailFieldLayoutFormationState {
    enum class Kind { velandraAvailable, classicAvailable, unavailable };
    Kind kind = Kind::unavailable;
    // The formation as the line-up stores it ("343").
    std::string formation{};
    bool operator==(const MatchDetailFieldLayoutFormationState&) const = default;

    static MatchDetailFieldLayoutFormationState velandraAvailable(std::string code) {
        return {Kind::velandraAvailable, std::move(code)};
    }
    static MatchDetailFieldLayoutFormationState classicAvailable(std::string code) {
        return {Kind::classicAvailable, std::move(code)};
    }
    static MatchDetailFieldLayoutFormationState unavailable() { return {}; }
};

struct MatchDetailFieldSectionModel {
    MatchDetailFieldSponsorViewModel fieldSponsorViewModel;
    MatchDetailFieldLayoutFormationState homeLayoutState{};
    // None on a one-team pitch.
    std::optional<MatchDetailFieldLayoutFormationState> awayLayoutState{};
};

} // namespace drovo
