#pragma once
// The registration form: the inputs hold the fields' texts and evaluate
// them (the username and the address also on the server, the latest text
// only), the outputs turn them into the pickers' rows and the fields' look,
// and the view model sends the registration on a tap, then starts the
// session and opens the join-league flow. A tap during an attempt, or while
// the form is not valid, is ignored.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/OnBoarding/OnBoardingRoute.hpp"
#include "Core/Scenes/OnBoarding/Register/RegisterModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace rx {
struct Void;
}

namespace drovo {

class RLM_Utenti;

class CORE_EXPORT RegisterViewModelInputs {
public:
    // The flag, and the message to show when it is false.
    using Validity = std::pair<bool, std::optional<std::string>>;

    RegisterViewModelInputs();
    ~RegisterViewModelInputs();

    rx::BehaviorRelay<std::optional<std::string>> username() const;
    rx::BehaviorRelay<std::optional<std::string>> mail() const;
    rx::BehaviorRelay<std::optional<std::string>> password() const;
    rx::BehaviorRelay<std::optional<std::string>> confirmPassword() const;
    rx::BehaviorRelay<std::optional<std::string>> year() const;
    rx::BehaviorRelay<std::optional<std::string>> province() const;
    rx::BehaviorRelay<std::optional<std::string>> team() const;
    rx::BehaviorRelay<bool> consent() const;

    // Each replays its latest value.
    rx::Observable<Validity> isValidUsername() const;
    rx::Observable<Validity> isValidMail() const;
    rx::Observable<bool> isValidPassword() const;
    rx::Observable<bool> isValidConfirmPassword() const;
    rx::Observable<bool> isValidYear() const;
    rx::Observable<bool> isValidProvince() const;
    rx::Observable<bool> isValidTeam() const;
    rx::Observable<bool> isAllValid() const;

    // What the username and mail fields show: valid while blank, else the
    // validity computed for the very text the field holds.
    rx::Observable<Validity> usernameStatus() const;
    rx::Observable<Validity> mailStatus() const;
    bool allValid() const;

    static bool isMailFormat(const std::string& text);
    static bool isValidPasswordText(const std::optional<std::string>& text);

private:
    struct State;
    std::shared_ptr<State> state_;
};

class CORE_EXPORT RegisterViewModelOutputs {
public:
    using Rows = std::vector<std::optional<std::string>>;
    explicit RegisterViewModelOutputs(const RegisterViewModelInputs& inputs);
    ~RegisterViewModelOutputs();

    rx::Observable<Rows> years() const;
    rx::Observable<Rows> provinces() const;
    rx::Observable<Rows> teams() const;
    rx::Observable<bool> isSignupEnabled() const;
    rx::Observable<RegisterViewModelInputs::Validity> usernameStatus() const;
    rx::Observable<RegisterViewModelInputs::Validity> mailStatus() const;
    rx::Observable<bool> passwordStatus() const;
    rx::Observable<bool> confirmPasswordStatus() const;
    rx::Observable<bool> yearStatus() const;
    rx::Observable<bool> provinceStatus() const;
    rx::Observable<bool> teamStatus() const;

    // An empty row first, then the years from the one 16 years before now
    // down to 1920.
    static Rows yearRows();

private:
    struct State;
    std::shared_ptr<State> state_;
};

class CORE_EXPORT RegisterViewModel {
public:
    using RouterType = std::optional<ui::StrongRouter<OnBoardingRoute>>;
    using SignupResult = std::pair<std::shared_ptr<RLM_Utenti>, std::optional<fnd::Error>>;

    explicit RegisterViewModel(RouterType router);
    ~RegisterViewModel();

    const RegisterViewModelInputs& inputs() const;
    const RegisterViewModelOutputs& outputs() const;
    rx::PublishRelay<rx::Void> saveTapped() const;
    rx::Observable<fnd::Error> error() const;
    // One value per finished attempt.
    rx::Observable<SignupResult> signupResult() const;

    // The form as the inputs hold it now.
    RegisterModel makeModel() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
