#pragma once
// The account feature's side of the links that open the application: the
// screens they open and the two confirmation requests (utility queue, main
// queue answers). Installed as the process-wide `DynamicLinkActions` when
// the application's library loads.
#include "Core/Manager/Links/DynamicLinkActions.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT OnBoardingLinkActions : public DynamicLinkActions {
public:
    std::shared_ptr<ui::ViewController> makeEnterLeague(const std::string& invitationCode) override;
    std::shared_ptr<ui::ViewController> makeChangePassword(const std::optional<std::string>& username,
                                                           const std::optional<std::string>& code) override;
    bool isAwaitingConfirmation(const ui::ViewController& controller) const override;
    void confirmRegistration(const std::string& username, const std::string& code, ConfirmationCompletion completion) override;
    void confirmEmailChange(const std::string& email, const std::string& code, EmailChangeCompletion completion) override;
};

} // namespace drovo
