#pragma once
// The league passphrase tab: the state the stored league profile gives (on
// with its passphrase, off with or without one), the colours and buttons
// that follow it, saving a typed passphrase (5 characters at least; saving
// switches it on), switching the stored one on or off (off asks first) and
// sharing it while it is on. The state changes only with the server's
// answer; taps that would send are ignored while a request is under way.
#include <memory>
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Color.hpp"

namespace rx {
struct Void;
}

namespace ui {
class ViewController;
}

namespace drovo {

class RLM_Lega;

struct PassphraseState {
    enum class Kind { disabled, enabled };
    Kind kind = Kind::disabled;
    std::optional<std::string> passphrase;

    static PassphraseState disabled(std::optional<std::string> passphrase) { return {Kind::disabled, std::move(passphrase)}; }
    static PassphraseState enabled(std::string passphrase) { return {Kind::enabled, std::move(passphrase)}; }
    // From a league profile: none is off without passphrase; "parola_ordine"
    // on is on with "parola"; otherwise off with "parola" unless it is empty.
    static PassphraseState from(const RLM_Lega* league);
    bool isEnabled() const { return kind == Kind::enabled; }
    bool operator==(const PassphraseState&) const = default;
};

class CORE_EXPORT PassphraseViewModel {
public:
    static constexpr int minimumLength = 5;

    PassphraseViewModel();
    ~PassphraseViewModel();

    // Inputs.
    rx::BehaviorRelay<bool> isTextFieldEditing() const;
    rx::BehaviorRelay<std::optional<std::string>> passphrase() const;
    rx::PublishRelay<rx::Void> setButtonTapped() const;
    rx::PublishRelay<rx::Void> enableButtonTapped() const;
    rx::PublishRelay<rx::Void> shareButtonTapped() const;

    // Outputs.
    rx::Driver<bool> isEnableButtonEnabling() const;
    rx::Driver<bool> isEnableButtonEnabled() const;
    rx::Driver<bool> isShareButtonEnabled() const;
    rx::Driver<bool> isSetPasshphraseButtonHidden() const;
    rx::Driver<bool> isStateIndicatorHidden() const;
    rx::Driver<ui::Color> stateIndicatorColor() const;
    rx::Driver<ui::Color> passphraseColor() const;

    PassphraseState state() const;
    const std::string& leagueName() const;
    // The screen the popups and the share sheet are presented on (held weakly).
    void setReferenceController(const std::shared_ptr<ui::ViewController>& controller);

    static ui::Color enabledIndicatorColor() { return ui::Color(57.0 / 255, 161.0 / 255, 143.0 / 255, 1); }
    static ui::Color disabledIndicatorColor() { return ui::Color(227.0 / 255, 114.0 / 255, 115.0 / 255, 1); }
    static ui::Color enabledTextColor() { return ui::Color(72.0 / 255, 137.0 / 255, 200.0 / 255, 1); }
    static ui::Color disabledTextColor() { return ui::Color(188.0 / 255, 210.0 / 255, 238.0 / 255, 1); }

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
