#pragma once
// The probable line-ups' navigation over the opening screen's stack: `main`
// pushes the screen (its view model holds this coordinator through a strong
// router), `player` pushes a stored player's card (nothing without him),
// `news` presents the match's news, `team` opens nothing.
#include <memory>
#include <optional>

#include "Core/Scenes/ProbableLineups/ProbableLineups.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/OpenersStackCoordinator.hpp"

namespace drovo {

class CORE_EXPORT ProbableLineupsCoordinator : public ui::OpenersStackCoordinator<ProbableLineupsRoute> {
public:
    explicit ProbableLineupsCoordinator(const std::shared_ptr<ui::ViewController>& root,
                                        std::optional<ProbableLineupsRoute> initialRoute = std::nullopt);
    ui::Transition prepareTransition(ProbableLineupsRoute route) override;
};

} // namespace drovo
