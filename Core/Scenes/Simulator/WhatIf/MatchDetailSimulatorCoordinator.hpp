#pragma once
// The what-if simulator's navigation, on match detail's own navigation
// stack (made without an initial route; match detail routes `main`). `main`
// pushes the results screen, `editVotes` the edit screen, `editPlayer`
// presents the set-vote popup over the full screen with a cross-dissolve,
// `back` pops the top screen. Only the results screen holds it strongly, so
// the flow ends when that screen is popped. The stack belongs to match detail's
// opener, so the coordinator refers to it weakly: a stack let go with the
// results on it takes screens and coordinator along.
#include <functional>
#include <memory>
#include <optional>

#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/OpenersStackCoordinator.hpp"

namespace drovo {

class MatchDetailSimulatorDIContainer;

class CORE_EXPORT MatchDetailSimulatorCoordinator : public ui::OpenersStackCoordinator<MatchDetailSimulatorRoute> {
public:
    MatchDetailSimulatorCoordinator(const std::shared_ptr<ui::ViewController>& rootViewController,
                                    std::shared_ptr<MatchDetailSimulatorDIContainer> diContainer,
                                    std::optional<MatchDetailSimulatorRoute> initialRoute = std::nullopt);
    ~MatchDetailSimulatorCoordinator() override;
    ui::Transition prepareTransition(MatchDetailSimulatorRoute route) override;

    const std::shared_ptr<MatchDetailSimulatorDIContainer> diContainer;
};

} // namespace drovo
