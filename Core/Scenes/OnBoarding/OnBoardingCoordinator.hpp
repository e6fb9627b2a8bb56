#pragma once
// The onboarding flow on a navigation stack, as far as the screens that
// start it need: `main` makes the onboarding's first screen the root of the
// stack and, when the stack is not on screen yet, the stack the key window's
// root (faded when asked). Login and registration come with the account feature.
#include <memory>
#include <optional>

#include "Core/Scenes/OnBoarding/OnBoardingRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class CORE_EXPORT OnBoardingCoordinator : public ui::Coordinator<OnBoardingRoute> {
public:
    explicit OnBoardingCoordinator(std::shared_ptr<ui::ViewController> root,
                                   std::optional<OnBoardingRoute> initialRoute = std::nullopt);
    ui::Transition prepareTransition(OnBoardingRoute route) override;
};

} // namespace drovo
