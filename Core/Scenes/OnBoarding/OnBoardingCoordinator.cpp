#include "Core/Scenes/OnBoarding/OnBoardingCoordinator.hpp"

#include "Core/Scenes/OnBoarding/OnBoardingChoiceController.hpp"
#include "Core/View/Components/ViewHelpers.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo {

OnBoardingCoordinator::OnBoardingCoordinator(std::shared_ptr<ui::ViewController> root,
                                             std::optional<OnBoardingRoute> initialRoute)
    : ui::Coordinator<OnBoardingRoute>(std::move(root), std::move(initialRoute)) {}

ui::Transition OnBoardingCoordinator::prepareTransition(OnBoardingRoute route) {
    auto first = std::make_shared<OnBoardingChoiceController>();
    first->loadedController = route.loadedController;
    std::vector<ui::Transition> steps{ui::Transition::set({first}, false)};
    auto root = rootViewController();
    auto window = ui::Application::shared().keyWindow();
    const bool onScreen = root->viewIfLoaded() && root->viewIfLoaded()->window();
    if (window && !onScreen) {
        if (route.shouldFade) fadeTransition(*window, 0.3);
        steps.push_back(ui::Transition::setWindowRoot(window, root));
    }
    return ui::Transition::multiple(std::move(steps));
}

} // namespace drovo
