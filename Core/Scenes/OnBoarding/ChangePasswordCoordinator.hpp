#pragma once
// The password flow on a navigation stack: `main` pushes the screen for a
// kind (its view model holding this coordinator's router), `logout` asks for
// the logout confirmation over the stack, `pop` closes the screen.
#include <memory>
#include <optional>

#include "Core/Scenes/OnBoarding/ChangePasswordRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class CORE_EXPORT ChangePasswordCoordinator : public ui::Coordinator<ChangePasswordRoute> {
public:
    explicit ChangePasswordCoordinator(std::shared_ptr<ui::ViewController> root,
                                       std::optional<ChangePasswordRoute> initialRoute = std::nullopt);
    ui::Transition prepareTransition(ChangePasswordRoute route) override;
};

} // namespace drovo
