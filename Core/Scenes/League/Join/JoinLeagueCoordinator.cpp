/*
 * Turns a join-league route into a navigation step on the root it was given. The join, choice and
 * mail screens come back as transitions for the base class to carry out. League creation, the
 * public leagues, the enter flow and the logout popup are started on the same root instead, and
 * the answer is then an empty transition. The screens' view models receive this coordinator's
 * router, so a tap on the join screen returns here as a new route.
 */
#include "Core/Scenes/League/Join/JoinLeagueCoordinator.hpp"

#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Scenes/CreateLeague/CreateLeague.hpp"
#include "Core/Scenes/League/Enter/EnterLeagueCoordinator.hpp"
#include "Core/Scenes/League/Join/JoinChoiceController.hpp"
#include "Core/Scenes/League/Join/JoinChoiceViewModel.hpp"
#include "Core/Scenes/League/Join/JoinLeagueController.hpp"
#include "Core/Scenes/League/Join/JoinLeagueViewModel.hpp"
#include "Core/Scenes/League/League.hpp"
#include "Core/Scenes/Shared/Account/ConfirmationMailController.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupCoordinator.hpp"

namespace drovo {

JoinLeagueCoordinator::JoinLeagueCoordinator(std::shared_ptr<ui::ViewController> root,
                                             std::optional<JoinLeagueRoute> initialRoute)
    : ui::OpenersStackCoordinator<JoinLeagueRoute>(root, std::move(initialRoute)) {}

ui::Transition JoinLeagueCoordinator::prepareTransition(JoinLeagueRoute route) {
    using Kind = JoinLeagueRoute::Kind;
    switch (route.kind) {
    case Kind::main: {
        auto screen = std::make_shared<JoinLeagueController>(std::make_shared<JoinLeagueViewModel>(strongRouter()));
        // The origin decides what lies beneath the screen: login and registration replace the
        // whole stack, so there is no way back to the sign-in screens, while the side menu pushes
        // and keeps the back button.
        switch (route.origin) {
        case JoinLeagueRoute::Origin::login: return ui::Transition::set({screen});
        case JoinLeagueRoute::Origin::sideMenu: return ui::Transition::push(screen);
        case JoinLeagueRoute::Origin::register_: {
            // The notice names the address the new account's mail went to.
            const auto user = RLM_Utenti::current();
            // Without a stored user the notice is still built, with an empty address.
            auto mail = std::make_shared<ConfirmationMailController>(
                ConfirmMailViewModel{confirmMailText(ConfirmMailType::confirmMail, user ? user->email() : std::string())});
            // The order matters: the join screen becomes the stack's content first, then the
            // notice is presented over it.
            return ui::Transition::multiple({ui::Transition::set({screen}), ui::Transition::present(mail)});
        }
        }
        // Reached only if the origin matches none of the cases above; the screen just built is
        // then dropped.
        return ui::Transition::none();
    }
    case Kind::choice:
        return ui::Transition::push(
            std::make_shared<JoinChoiceController>(std::make_shared<JoinChoiceViewModel>(strongRouter(), route.method)));
    case Kind::create: {
        startCreateLeague(rootViewController(), route.isPublic);
        return ui::Transition::none();
    }
    case Kind::enter: {
        if (route.isPublic) {
            openLeaguesShowcase(rootViewController());
        } else {
            // The enter flow does its own navigation on the shared root, so returning a transition
            // here as well would navigate twice.
            auto entering = std::make_shared<EnterLeagueCoordinator>(rootViewController());
            entering->trigger(EnterLeagueRoute::main(""));
        }
        return ui::Transition::none();
    }
    case Kind::confirmMail:
        return ui::Transition::present(
            std::make_shared<ConfirmationMailController>(ConfirmMailViewModel{confirmMailText(route.type, route.mail)}));
    case Kind::logout: {
        auto popup = std::make_shared<GenericConfirmPopupCoordinator>(rootViewController());
        popup->trigger(GenericConfirmPopupRoute::logout());
        return ui::Transition::none();
    }
    }
    return ui::Transition::none();
}

void startJoinLeague(const std::shared_ptr<ui::ViewController>& root, JoinLeagueOrigin origin) {
    std::make_shared<JoinLeagueCoordinator>(root)->trigger(JoinLeagueRoute::main(origin));
}

} // namespace drovo
