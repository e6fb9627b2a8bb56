#pragma once
// The medical list of the user's own players who are unavailable, in doubt or
// banned, entered from the side menu, the dashboard and the line-up editor:
// `list` pushes the list (its use cases hold this coordinator through a
// strong router), `detail` pushes a stored player's card, `back` pops.
#include <memory>
#include <optional>

#include "Core/Scenes/ProbableLineups/Medical/MedicalDIContainer.hpp"
#include "Core/Scenes/ProbableLineups/Medical/MedicalRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/OpenersStackCoordinator.hpp"

namespace drovo {

class CORE_EXPORT MedicalCoordinator : public ui::OpenersStackCoordinator<MedicalRoute> {
public:
    MedicalCoordinator(std::shared_ptr<MedicalDIContainer> container, std::shared_ptr<ui::ViewController> root,
                       std::optional<MedicalRoute> initialRoute = std::nullopt);
    ui::Transition prepareTransition(MedicalRoute route) override;

    const std::shared_ptr<MedicalDIContainer> diContainer;
};

} // namespace drovo
