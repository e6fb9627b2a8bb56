#pragma once
// The account data form: the username and the e-mail address, each checked
// by its rule at once and then with the server (an answer for a value the
// field no longer holds is dropped), its status and reason line, when save
// and cancel are possible, and the save (taps while sending are ignored).
#include <memory>
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Color.hpp"

namespace rx {
struct Void;
}

namespace drovo {

class CORE_EXPORT SettingsUserAccountViewModelInput {
public:
    virtual ~SettingsUserAccountViewModelInput();
    virtual rx::Observable<bool> isSaveActive() const = 0;
    virtual rx::Observable<bool> isCancelActive() const = 0;
    virtual rx::PublishRelay<rx::Void> saveButtonTapped() const = 0;
    virtual rx::PublishRelay<rx::Void> cancelButtonTapped() const = 0;
};

class CORE_EXPORT SettingsUserAccountViewModelOutput {
public:
    enum class Status { unchanged, success, error };
    virtual ~SettingsUserAccountViewModelOutput();
    virtual rx::BehaviorRelay<Status> userStatus() const = 0;
    virtual rx::BehaviorRelay<std::optional<std::string>> userName() const = 0;
    virtual rx::BehaviorRelay<std::string> userReason() const = 0;
    virtual rx::BehaviorRelay<Status> mailStatus() const = 0;
    virtual rx::BehaviorRelay<std::optional<std::string>> mail() const = 0;
    virtual rx::BehaviorRelay<std::string> mailReason() const = 0;
};

class CORE_EXPORT SettingsUserAccountViewModel : public SettingsUserAccountViewModelInput,
                                                 public SettingsUserAccountViewModelOutput {
public:
    using Status = SettingsUserAccountViewModelOutput::Status;
    // "Successo" tinted 61, 179, 158; "Errore" 225, 88, 77; none and clear for unchanged.
    static std::optional<std::string> imageName(Status status);
    static ui::Color tint(Status status);

    // Reads the stored user once: its username and e-mail ("" without one).
    SettingsUserAccountViewModel();
    ~SettingsUserAccountViewModel() override;

    rx::Observable<bool> isSaveActive() const override;
    rx::Observable<bool> isCancelActive() const override;
    rx::PublishRelay<rx::Void> saveButtonTapped() const override;
    rx::PublishRelay<rx::Void> cancelButtonTapped() const override;
    rx::BehaviorRelay<Status> userStatus() const override;
    rx::BehaviorRelay<std::optional<std::string>> userName() const override;
    rx::BehaviorRelay<std::string> userReason() const override;
    rx::BehaviorRelay<Status> mailStatus() const override;
    rx::BehaviorRelay<std::optional<std::string>> mail() const override;
    rx::BehaviorRelay<std::string> mailReason() const override;

    std::string currentUser() const;
    std::string currentMail() const;

    static bool isUsernameFormat(const std::optional<std::string>& text);
    static bool isMailFormat(const std::optional<std::string>& text);

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
