#pragma once
// The password form, for a change or a link's reset: the three fields'
// validity (an empty field shows no error before the first proceed), the
// checks in order (old password, new password, repetition), the request and
// what a success does: a change asks to log in again ("change_pass_logout";
// confirming logs out and opens the onboarding), a reset closes the screen.
// A proceed during an attempt is ignored. After a change whose reply never
// came, the server refusing the same current password sent again is told as
// the earlier change having maybe gone through.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Core/Scenes/OnBoarding/ChangePasswordRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace rx {
struct Void;
}
namespace ui {
class ViewController;
}

namespace drovo {

class CORE_EXPORT ChangePasswordViewModel {
public:
    using RouterType = std::optional<ui::StrongRouter<ChangePasswordRoute>>;
    using ServiceResult = std::pair<bool, std::optional<fnd::Error>>;

    // The snapshot of the three fields; absent texts are empty.
    struct InputModel {
        std::string currentPassword;
        bool isValidCurrentPassword = false;
        std::string newPassword;
        bool isValidNewPassword = false;
        std::string confirmPassword;
        bool isValidConfirmPassword = false;
    };

    ChangePasswordViewModel(ChangePasswordType type, RouterType router = std::nullopt);
    ~ChangePasswordViewModel();

    const ChangePasswordType& type() const;

    // Inputs.
    rx::BehaviorRelay<std::optional<std::string>> currentPassword() const;
    rx::BehaviorRelay<std::optional<std::string>> newPassword() const;
    rx::BehaviorRelay<std::optional<std::string>> confirmPassword() const;
    rx::PublishRelay<rx::Void> proceedTapped() const;

    // Outputs.
    rx::Observable<std::string> title() const;
    rx::Observable<bool> isCurrentPasswordHidden() const;
    rx::Observable<bool> currentPasswordState() const;
    rx::Observable<bool> newPasswordState() const;
    rx::Observable<bool> confirmPasswordState() const;
    rx::Observable<ServiceResult> serviceResult() const;
    rx::Observable<fnd::Error> error() const;

    // The screen, set when its view loads.
    void setReferenceController(const std::shared_ptr<ui::ViewController>& controller);
    std::shared_ptr<ui::ViewController> referenceController() const;

    // The confirmation after a change: confirming logs out and opens the
    // onboarding on the screen's stack.
    void showLogoutPopup();

    InputModel input() const;
    // The first failing rule as an error (domain the text, code 0), none when all pass.
    static std::optional<fnd::Error> validate(const ChangePasswordType& type, const InputModel& input);
    static bool isValidCurrentPassword(const std::optional<std::string>& text);
    static bool isValidNewPassword(const std::optional<std::string>& text);
    static bool isValidConfirmPassword(const std::optional<std::string>& text, const std::optional<std::string>& newPassword);

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
