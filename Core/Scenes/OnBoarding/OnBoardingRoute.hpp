#pragma once
// The routes of the onboarding. `main` shows the onboarding's first screen as
// the root of the coordinator's stack (with a fade when asked); the loaded
// controller is the screen to open once the user has logged in. `joinLeague`
// hands over to the join-league flow, `dashboard` replaces the stack with the
// main tab bar.
#include <memory>
#include <string>

#include "Core/Scenes/League/League.hpp"
#include "Core/Scenes/Shared/Account/ConfirmMailType.hpp"

namespace ui {
class ViewController;
}

namespace drovo {

struct OnBoardingRoute {
    enum class Kind { main, login, register_, recoverPassword, confirmMail, joinLeague, dashboard };
    Kind kind = Kind::main;
    std::shared_ptr<ui::ViewController> loadedController;    // main
    bool shouldFade = false;                                 // main
    JoinLeagueOrigin origin = JoinLeagueOrigin::login;       // joinLeague
    std::string mail;                                        // confirmMail
    ConfirmMailType mailType = ConfirmMailType::confirmMail; // confirmMail

    static OnBoardingRoute main(std::shared_ptr<ui::ViewController> loadedController, bool shouldFade) {
        OnBoardingRoute route;
        route.loadedController = std::move(loadedController);
        route.shouldFade = shouldFade;
        return route;
    }
    static OnBoardingRoute login() { return of(Kind::login); }
    static OnBoardingRoute registration() { return of(Kind::register_); }
    static OnBoardingRoute recoverPassword() { return of(Kind::recoverPassword); }
    static OnBoardingRoute confirmMail(std::string mail, ConfirmMailType type) {
        auto route = of(Kind::confirmMail);
        route.mail = std::move(mail);
        route.mailType = type;
        return route;
    }
    static OnBoardingRoute joinLeague(JoinLeagueOrigin origin) {
        auto route = of(Kind::joinLeague);
        route.origin = origin;
        return route;
    }
    static OnBoardingRoute dashboard() { return of(Kind::dashboard); }

private:
    static OnBoardingRoute of(Kind kind) {
        OnBoardingRoute route;
        route.kind = kind;
        return route;
    }
};

} // namespace drovo
