/*
 * Turns a join-league route into a change of the navigation stack, a presented mail screen, or a
 * hand-off to another coordinator. The screens built for the main and choice routes get this
 * coordinator's router through their view models, so what they trigger comes back through
 * prepareTransition. Creating, entering and logging out start another coordinator on the same root
 * controller. In those cases the returned transition is none, because the started coordinator does
 * the navigating.
 */
#include "Core/Scenes/League/JoinLeagueCoordinator.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/CreateLeague/CreateLeagueCoordinator.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseCoordinator.hpp"
#include "Core/Scenes/League/EnterLeagueCoordinator.hpp"
#include "Core/Scenes/League/JoinChoiceController.hpp"
#include "Core/Scenes/League/JoinChoiceViewModel.hpp"
#include "Core/Scenes/League/JoinLeagueController.hpp"
#include "Core/Scenes/League/JoinLeagueViewModel.hpp"
#include "Core/Scenes/OnBoarding/ConfirmationMailController.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupCoordinator.hpp"

namespace drovo {

JoinLeagueCoordinator::JoinLeagueCoordinator(std::shared_ptr<ui::ViewController> root,
                                             std::optional<JoinLeagueRoute> initialRoute)
    : ui::Coordinator<JoinLeagueRoute>(std::move(root), std::move(initialRoute)) {}

std::string JoinLeagueCoordinator::confirmMailText(ConfirmMailType type, const std::string& mail) {
    std::string text = localizedString(type == ConfirmMailType::passwordRecovery ? "resend_password_mail"
                                                                                 : "resend_confirmation_mail");
    const std::string placeholder = "emailAddress";
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + mail.size()))
        text.replace(at, placeholder.size(), mail);
    return text;
}

ui::Transition JoinLeagueCoordinator::prepareTransition(JoinLeagueRoute route) {
    using Kind = JoinLeagueRoute::Kind;
    switch (route.kind) {
    case Kind::main: {
        auto screen = std::make_shared<JoinLeagueController>(std::make_shared<JoinLeagueViewModel>(strongRouter()));
        // The origin decides what lies beneath the screen: from login it becomes the whole stack,
        // from the side menu it is pushed, so the user can go back.
        switch (route.origin) {
        case JoinLeagueRoute::Origin::login: return ui::Transition::set({screen});
        case JoinLeagueRoute::Origin::sideMenu: return ui::Transition::push(screen);
        case JoinLeagueRoute::Origin::register_: {
            // The route's address is not used after registration; the empty string cuts the
            // placeholder out of the message.
            auto mail = std::make_shared<ConfirmationMailController>(
                ConfirmMailViewModel{confirmMailText(ConfirmMailType::confirmMail, "")});
            return ui::Transition::multiple({ui::Transition::set({screen}), ui::Transition::present(mail)});
        }
        }
        return ui::Transition::none();
    }
    case Kind::choice:
        return ui::Transition::push(
            std::make_shared<JoinChoiceController>(std::make_shared<JoinChoiceViewModel>(strongRouter(), route.method)));
    case Kind::create: {
        auto creation = std::make_shared<CreateLeagueCoordinator>(rootViewController());
        creation->trigger(route.isPublic ? CreateLeagueRoute::openLeagueData() : CreateLeagueRoute::leagueData());
        return ui::Transition::none();
    }
    case Kind::enter: {
        // A public league is picked from the showcase list, a private one goes through the
        // entering flow.
        if (route.isPublic) {
            auto showcase = std::make_shared<LeaguesShowcaseCoordinator>(rootViewController());
            showcase->trigger(LeaguesShowcaseRoute::list());
        } else {
            auto entering = std::make_shared<EnterLeagueCoordinator>(rootViewController());
            entering->trigger(EnterLeagueRoute::main(""));
        }
        return ui::Transition::none();
    }
    case Kind::confirmMail:
        return ui::Transition::present(std::make_shared<ConfirmationMailController>(
            ConfirmMailViewModel{confirmMailText(route.type, route.mail)}));
    case Kind::logout: {
        auto popup = std::make_shared<GenericConfirmPopupCoordinator>(rootViewController());
        popup->trigger(GenericConfirmPopupRoute::logout());
        return ui::Transition::none();
    }
    }
    return ui::Transition::none();
}

} // namespace drovo
