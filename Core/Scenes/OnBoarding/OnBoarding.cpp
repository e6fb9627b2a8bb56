#include "Core/Scenes/OnBoarding/OnBoarding.hpp"

#include "Core/Scenes/OnBoarding/OnBoardingCoordinator.hpp"
#include "Core/Scenes/OnBoarding/OnBoardingRoute.hpp"

namespace drovo {

std::shared_ptr<void> startOnBoarding(const std::shared_ptr<ui::ViewController>& root,
                                      std::shared_ptr<ui::ViewController> screenToLoad, bool fade) {
    auto coordinator = std::make_shared<OnBoardingCoordinator>(root);
    coordinator->trigger(OnBoardingRoute::main(std::move(screenToLoad), fade));
    return coordinator;
}

} // namespace drovo
