/*
 * Checks the login before the code, so a logged-out user gets the toast even when the link has no
 * code.
 */
#include "Core/Scenes/League/InvitationLink.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Scenes/League/Enter/EnterLeagueController.hpp"

namespace drovo {

std::shared_ptr<ui::ViewController> enterLeagueScreenForInvitation(const std::map<std::string, std::string>& parameters) {
    if (UserSessionManager::shared().identifier() == 0) {
        ToastPresenter::shared()->show(localizedString("not_logged_error"), ToastStyle::legacyError);
        return nullptr;
    }
    auto code = parameters.find("code");
    // Just a missing key stops here; an empty code is still handed to the entry screen.
    if (code == parameters.end()) return nullptr;
    return std::make_shared<EnterLeagueController>(std::nullopt, code->second);
}

} // namespace drovo
