/*
 * Answers the links that open the application by building screens and sending confirmation
 * requests. One instance is put in the shared `DynamicLinkActions` slot during static
 * initialization, and callers reach it through that base class. The two screen makers hand the
 * link's values straight to the new screen. The two confirmations send a request and report
 * through a completion, where an error means failure. The e-mail change can chain a second request
 * before it reports.
 */
#include "Core/Scenes/OnBoarding/OnBoardingLinkActions.hpp"

#include "Core/Network/Services/Account/UserProfileService.hpp"
#include "Core/Scenes/League/League.hpp"
#include "Core/Scenes/OnBoarding/ChangePasswordController.hpp"
#include "Core/Scenes/OnBoarding/ConfirmAccountController.hpp"
#include "Core/Scenes/OnBoarding/ConfirmEmailChangeService.hpp"
#include "Core/Scenes/OnBoarding/ConfirmRegistrationService.hpp"
#include "Core/Scenes/Shared/Account/ConfirmationMailController.hpp"

namespace drovo {

namespace {

// The links reach the account feature from the moment the library is loaded.
const bool onBoardingLinkActionsInstalled = [] {
    // The slot is filled when it is empty, so an instance installed earlier stays in place.
    if (!DynamicLinkActions::shared()) DynamicLinkActions::setShared(std::make_shared<OnBoardingLinkActions>());
    return true;
}();

} // namespace

// The discarded read counts as a use of the installation constant, which has no other reader.
std::shared_ptr<ui::ViewController> OnBoardingLinkActions::makeEnterLeague(const std::string& invitationCode) {
    (void)onBoardingLinkActionsInstalled;
    return makeEnterLeagueScreen(invitationCode);
}

std::shared_ptr<ui::ViewController> OnBoardingLinkActions::makeChangePassword(const std::optional<std::string>& username,
                                                                              const std::optional<std::string>& code) {
    return std::make_shared<ChangePasswordController>(username, code);
}

// The test goes by the controller's dynamic type, so a class derived from either screen matches
// too. Another controller gives false.
bool OnBoardingLinkActions::isAwaitingConfirmation(const ui::ViewController& controller) const {
    return dynamic_cast<const ConfirmationMailController*>(&controller) != nullptr ||
           dynamic_cast<const ConfirmAccountController*>(&controller) != nullptr;
}

void OnBoardingLinkActions::confirmRegistration(const std::string& username, const std::string& code,
                                                ConfirmationCompletion completion) {
    ConfirmRegistrationService(ConfirmRegistrationRequest{username, code})
        .request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                 [completion = std::move(completion)](fnd::Result<ResponseWrapper<UserProfileResponse>> result) {
                     // An empty completion is allowed: the request has been sent by then and its
                     // outcome is dropped.
                     if (!completion) return;
                     if (result.isFailure()) completion(result.error());
                     else completion(std::nullopt);
                 });
}

// Three outcomes reach the completion: no value with an error when the request fails, false
// without an error when the server refuses, and otherwise the server's value after the profile
// request has ended.
void OnBoardingLinkActions::confirmEmailChange(const std::string& email, const std::string& code,
                                               EmailChangeCompletion completion) {
    ConfirmEmailChangeService(http::HTTPMethod::post, ConfirmEmailChangeRequest{email, code})
        .request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                 [completion = std::move(completion)](fnd::Result<ResponseWrapper<bool>> result) {
                     if (result.isFailure()) {
                         if (completion) completion(std::nullopt, result.error());
                         return;
                     }
                     const auto confirmed = result.value().data;
                     // A missing value does not equal false, so it takes the path of a confirmed
                     // change and is passed on still empty.
                     if (confirmed == false) {
                         if (completion) completion(confirmed, std::nullopt);
                         return;
                     }
                     // The confirmation carries no user: the profile is asked again, so the
                     // stored user the account screens read holds the new address before the
                     // change is told. A failed refresh leaves the change confirmed all the same.
                     UserProfileService().request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                                                  [completion, confirmed](const fnd::Result<UserProfileService::ResponseModel>&) {
                                                      if (completion) completion(confirmed, std::nullopt);
                                                  });
                 });
}

} // namespace drovo
