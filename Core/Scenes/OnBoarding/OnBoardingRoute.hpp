#pragma once
// The routes of the onboarding. `main` shows the onboarding's first screen as
// the root of the coordinator's stack (with a fade when asked); the loaded
// controller is the screen to open once the user has logged in.
#include <memory>

namespace ui {
class ViewController;
}

namespace drovo {

struct OnBoardingRoute {
    enum class Kind { main };
    Kind kind = Kind::main;
    std::shared_ptr<ui::ViewController> loadedController; // main
    bool shouldFade = false;                              // main

    static OnBoardingRoute main(std::shared_ptr<ui::ViewController> loadedController, bool shouldFade) {
        return {Kind::main, std::move(loadedController), shouldFade};
    }
};

} // namespace drovo
