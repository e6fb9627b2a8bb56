#pragma once
// The routes of the what-if simulator: `main` (match detail's entry, with the
// match and the first result), `editVotes` (the results screen's own relay of
// the current result), `editPlayer` (one player and the edit screen's actions
// relay) and `back`.
#include <memory>
#include <optional>

#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Core/Scenes/Shared/Projections/ProjectionsInfoPlayer.hpp"
#include "Core/Scenes/Shared/Projections/ProjectionsInfoResult.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorActions.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct MatchDetailSimulatorRoute {
    enum class Kind { main, editVotes, editPlayer, back };
    Kind kind = Kind::back;
    MatchDetailStaticModel model{};
    // `main`.
    std::shared_ptr<const ProjectionsInfoResult> response;
    // `editVotes`: the same relay object the results screen holds.
    std::optional<rx::BehaviorRelay<ProjectionsInfoResult>> responseRelay;
    // `editPlayer`.
    ProjectionsInfoPlayer player{};
    std::optional<rx::PublishRelay<MatchDetailSimulatorEditActions>> actions;

    static MatchDetailSimulatorRoute main(MatchDetailStaticModel model, ProjectionsInfoResult response) {
        MatchDetailSimulatorRoute route;
        route.kind = Kind::main;
        route.model = std::move(model);
        route.response = std::make_shared<const ProjectionsInfoResult>(std::move(response));
        return route;
    }
    static MatchDetailSimulatorRoute editVotes(rx::BehaviorRelay<ProjectionsInfoResult> response, MatchDetailStaticModel model) {
        MatchDetailSimulatorRoute route;
        route.kind = Kind::editVotes;
        route.responseRelay = std::move(response);
        route.model = std::move(model);
        return route;
    }
    static MatchDetailSimulatorRoute editPlayer(ProjectionsInfoPlayer player,
                                                rx::PublishRelay<MatchDetailSimulatorEditActions> actions) {
        MatchDetailSimulatorRoute route;
        route.kind = Kind::editPlayer;
        route.player = std::move(player);
        route.actions = std::move(actions);
        return route;
    }
    static MatchDetailSimulatorRoute back() { return {}; }
};

} // namespace drovo
