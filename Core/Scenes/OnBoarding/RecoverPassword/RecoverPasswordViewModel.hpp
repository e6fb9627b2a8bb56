#pragma once
// The password-recovery form: an e-mail address or a username, checked as
// typed, sent on the tap (a tap during a request is ignored); the address the
// server mailed opens the confirmation-mail screen.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Core/Scenes/OnBoarding/OnBoardingRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace rx {
struct Void;
}

namespace drovo {

enum class RecoverMethod { mail = 0, username = 1 };

class CORE_EXPORT RecoverPasswordViewModel {
public:
    using RouterType = std::optional<ui::StrongRouter<OnBoardingRoute>>;
    using RecoverResult = std::pair<std::optional<std::string>, std::optional<fnd::Error>>;

    explicit RecoverPasswordViewModel(RouterType router);
    ~RecoverPasswordViewModel();

    // Inputs.
    rx::BehaviorRelay<RecoverMethod> methodSelected() const;
    rx::BehaviorRelay<std::optional<std::string>> text() const;
    rx::PublishRelay<rx::Void> recoverTapped() const;

    // Outputs.
    rx::Observable<bool> isValidText() const;
    rx::Observable<bool> isRecoverEnabled() const;
    rx::Observable<bool> textStatus() const;
    rx::Observable<std::string> placeHolder() const;
    rx::Observable<RecoverResult> recoverResult() const;
    rx::Observable<fnd::Error> error() const;

    static bool isValid(const std::string& text, RecoverMethod method);
    // The text as a query value: everything but letters, digits and "-._~" percent-encoded.
    static std::string encodedQueryValue(const std::string& text);

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
