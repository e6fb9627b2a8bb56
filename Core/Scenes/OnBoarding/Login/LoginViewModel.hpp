#pragma once
// The login form: the two fields' validity (shown only once the button was
// tapped or the text is long enough), the login request, and the
// synchronisation after it (session, push preferences, server clock, chat
// token, notification permission, first visible league) that ends on the
// main tab bar or the join-league screen. A tap during an attempt is ignored.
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

class RLM_Utenti;

class CORE_EXPORT LoginViewModel {
public:
    using RouterType = std::optional<ui::StrongRouter<OnBoardingRoute>>;
    using LoginResult = std::pair<std::shared_ptr<RLM_Utenti>, std::optional<fnd::Error>>;
    // The tag of the chat lines.
    static constexpr const char* logFile = "Core/Scenes/OnBoarding/Login/LoginViewModel";

    explicit LoginViewModel(RouterType router);
    ~LoginViewModel();

    // Inputs.
    rx::BehaviorRelay<std::optional<std::string>> username() const;
    rx::BehaviorRelay<std::optional<std::string>> password() const;
    rx::PublishRelay<rx::Void> loginTapped() const;
    rx::PublishRelay<rx::Void> recoverLoginTapped() const;

    // Outputs.
    rx::Observable<bool> usernameState() const;
    rx::Observable<bool> passwordState() const;
    rx::Observable<fnd::Error> error() const;
    rx::Observable<LoginResult> loginResult() const;

    static bool isValidUsername(const std::optional<std::string>& text);
    static bool isValidPassword(const std::optional<std::string>& text);

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
