#pragma once
// What the links that open the application need of the features they lead
// to: the screens they open (joining a league by invitation, resetting a
// password), whether a screen is one waiting for the account confirmation,
// and the two confirmation requests. The account feature installs the
// implementation (Core/Scenes/OnBoarding); without one a link opens and
// sends nothing. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"

namespace ui {
class ViewController;
}

namespace drovo {

class CORE_EXPORT DynamicLinkActions {
public:
    // No error: confirmed.
    using ConfirmationCompletion = std::function<void(std::optional<fnd::Error>)>;
    // The server's flag, or the failure.
    using EmailChangeCompletion = std::function<void(std::optional<bool> confirmed, std::optional<fnd::Error>)>;

    virtual ~DynamicLinkActions();

    virtual std::shared_ptr<ui::ViewController> makeEnterLeague(const std::string& invitationCode) = 0;
    virtual std::shared_ptr<ui::ViewController> makeChangePassword(const std::optional<std::string>& username,
                                                                   const std::optional<std::string>& code) = 0;
    // The confirmation-mail and account-confirmation screens.
    virtual bool isAwaitingConfirmation(const ui::ViewController& controller) const = 0;
    // Both answer on the main queue. A confirmed e-mail change answers once the
    // profile has been asked again, so that the stored user holds the new address.
    virtual void confirmRegistration(const std::string& username, const std::string& code, ConfirmationCompletion completion) = 0;
    virtual void confirmEmailChange(const std::string& email, const std::string& code, EmailChangeCompletion completion) = 0;

    static std::shared_ptr<DynamicLinkActions> shared();
    static void setShared(std::shared_ptr<DynamicLinkActions> actions);
};

} // namespace drovo
