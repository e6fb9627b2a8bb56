#pragma once
// The chat profile's state: the nickname field, whether the picture changed,
// and the save. The done button is enabled by a new picture, or by a trimmed
// nickname longer than 5 characters that differs from the saved one (during
// the first set-up it need not differ). A save runs one at a time; after it
// the first set-up goes on to the channel list, later saves show a toast.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Chat/Profile/ChatProfileUseCases.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct ChatProfileState {
    enum class Kind { error, loading, loaded };
    Kind kind = Kind::loading;
    std::optional<fnd::Error> error;
};

class CORE_EXPORT ChatProfileViewModelInput {
public:
    virtual ~ChatProfileViewModelInput();
    virtual rx::BehaviorRelay<std::string> nameText() const = 0;
    virtual rx::PublishRelay<rx::Void> doneButtonTap() const = 0;
    virtual rx::BehaviorRelay<bool> imageUpdated() const = 0;
    virtual void sendUpdates(const std::optional<fnd::Data>& imageData) = 0;
};

class CORE_EXPORT ChatProfileViewModelOutput {
public:
    virtual ~ChatProfileViewModelOutput();
    virtual rx::Observable<fnd::Error> error() const = 0;
    virtual rx::Driver<bool> isLoading() const = 0;
    virtual rx::Driver<bool> needToShowSuccessToast() const = 0;
    virtual rx::Observable<bool> isDoneButtonEnabled() const = 0;
    virtual std::optional<std::string> imageProfileURL() const = 0;
};

class CORE_EXPORT ChatProfileViewModelDependencies {
public:
    virtual ~ChatProfileViewModelDependencies();
    virtual std::shared_ptr<ChatProfileUseCases> useCases() const = 0;
    virtual bool afterDoneHasToDismiss() const = 0;
};

class CORE_EXPORT ChatProfileViewModel : public ChatProfileViewModelInput,
                                         public ChatProfileViewModelOutput,
                                         public ChatProfileViewModelDependencies {
public:
    using State = ChatProfileState;

    ChatProfileViewModel(std::shared_ptr<ChatProfileUseCases> useCases, std::optional<std::string> imageProfileURL,
                         std::string nickname, bool afterDoneHasToDismiss);
    ~ChatProfileViewModel() override;

    rx::BehaviorRelay<std::string> nameText() const override;
    rx::PublishRelay<rx::Void> doneButtonTap() const override;
    rx::BehaviorRelay<bool> imageUpdated() const override;
    // Ignored while a save is running.
    void sendUpdates(const std::optional<fnd::Data>& imageData) override;

    rx::Observable<fnd::Error> error() const override;
    rx::Driver<bool> isLoading() const override;
    rx::Driver<bool> needToShowSuccessToast() const override;
    rx::Observable<bool> isDoneButtonEnabled() const override;
    std::optional<std::string> imageProfileURL() const override;

    std::shared_ptr<ChatProfileUseCases> useCases() const override;
    bool afterDoneHasToDismiss() const override;

    rx::PublishRelay<State> stateRelay() const;
    rx::BehaviorRelay<std::string> nicknameRelay() const;

    static bool doneEnabled(const std::string& name, const std::string& savedNickname, bool imageUpdated, bool firstSetUp);

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

} // namespace drovo
