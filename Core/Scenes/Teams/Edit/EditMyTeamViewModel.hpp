#pragma once
// Edit my team: the stored team watched, its name, the user's coach name,
// the second coach (invited by e-mail or removed after a confirmation), its
// logo and shirt pictures, one request per save button (taps ignored while
// it runs), the confirmed values written back to the store, and the ways to
// the logo editor, the photo library and the shirt editor.
#include <memory>
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

class EditMyTeamController;
class RLM_Fantasquadre;

class CORE_EXPORT EditMyTeamViewModelInput {
public:
    virtual ~EditMyTeamViewModelInput() = default;
    virtual rx::PublishRelay<rx::Void> editCoachNameButtonPressed() const = 0;
    virtual rx::PublishRelay<rx::Void> editTeamNameButtonPressed() const = 0;
    virtual rx::PublishRelay<rx::Void> editLogoButtonPressed() const = 0;
    virtual rx::PublishRelay<rx::Void> editShirtButtonPressed() const = 0;
    virtual rx::PublishRelay<rx::Void> secondCoachButtonPressed() const = 0;
    virtual rx::PublishRelay<std::optional<std::string>> teamCoachText() const = 0;
    virtual rx::PublishRelay<std::optional<std::string>> teamNameText() const = 0;
};

class CORE_EXPORT EditMyTeamViewModelOutput {
public:
    virtual ~EditMyTeamViewModelOutput() = default;
    virtual rx::Observable<bool> editTeamCoachButtonIsEnabled() const = 0;
    virtual rx::Observable<bool> editTeamNameButtonIsEnabled() const = 0;
    virtual rx::Observable<std::string> teamCoachName() const = 0;
    virtual rx::Observable<std::optional<fnd::URL>> teamLogoImageURL() const = 0;
    virtual rx::Observable<std::string> teamName() const = 0;
    virtual rx::Observable<bool> teamSecondCoachEditable() const = 0;
    virtual rx::Observable<ui::ImagePtr> teamSecondCoachImage() const = 0;
    virtual rx::Observable<std::string> teamSecondCoachName() const = 0;
    virtual rx::Observable<bool> teamSecondCoachHidden() const = 0;
    virtual rx::Observable<std::optional<fnd::URL>> teamShirtImageURL() const = 0;
};

class CORE_EXPORT EditMyTeamViewModel : public EditMyTeamViewModelInput, public EditMyTeamViewModelOutput {
public:
    // None for an absent team or one deleted from the store.
    static std::shared_ptr<EditMyTeamViewModel> make(std::shared_ptr<RLM_Fantasquadre> team);
    ~EditMyTeamViewModel() override;
    EditMyTeamViewModel(const EditMyTeamViewModel&) = delete;
    EditMyTeamViewModel& operator=(const EditMyTeamViewModel&) = delete;

    rx::PublishRelay<rx::Void> editCoachNameButtonPressed() const override;
    rx::PublishRelay<rx::Void> editTeamNameButtonPressed() const override;
    rx::PublishRelay<rx::Void> editLogoButtonPressed() const override;
    rx::PublishRelay<rx::Void> editShirtButtonPressed() const override;
    rx::PublishRelay<rx::Void> secondCoachButtonPressed() const override;
    rx::PublishRelay<std::optional<std::string>> teamCoachText() const override;
    rx::PublishRelay<std::optional<std::string>> teamNameText() const override;
    rx::PublishRelay<std::optional<std::string>> secondCoachEmailText() const;

    rx::Observable<bool> editTeamCoachButtonIsEnabled() const override;
    rx::Observable<bool> editTeamNameButtonIsEnabled() const override;
    rx::Observable<std::string> teamCoachName() const override;
    rx::Observable<std::optional<fnd::URL>> teamLogoImageURL() const override;
    rx::Observable<std::string> teamName() const override;
    rx::Observable<bool> teamSecondCoachEditable() const override;
    rx::Observable<ui::ImagePtr> teamSecondCoachImage() const override;
    rx::Observable<std::string> teamSecondCoachName() const override;
    rx::Observable<bool> teamSecondCoachHidden() const override;
    rx::Observable<std::optional<fnd::URL>> teamShirtImageURL() const override;

    void setReferenceController(const std::shared_ptr<EditMyTeamController>& controller);
    // The whole text is an address: a local part, "@", a domain, a dot and two letters or more.
    static bool isValidEmail(const std::string& text);

private:
    EditMyTeamViewModel();
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
