#pragma once
// The shirt editor's state: the selection in one relay per part, the
// choices of the section on screen, which of them show selected, the model
// to draw (after the selection settles for 10 ms), the save (then the
// league's teams reload and the shop popup shows), the reset to the team's
// shirt as the editor found it, the sponsors a team without one may pick
// (asked again after failures, 1 s doubling to 60 s between attempts) and
// the purchase of the saved shirt.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/Scenes/Teams/Editor/ShirtLogoEditorCellViewModel.hpp"
#include "Core/Scenes/Teams/Editor/ShirtLogoEditorTypes.hpp"
#include "Core/Scenes/Teams/Editor/ShirtLogoElementType.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class EditTeamShirtController;
class RLM_Fantasquadre;
struct ShirtModel;

class CORE_EXPORT EditTeamShirtViewModelInput {
public:
    virtual ~EditTeamShirtViewModelInput() = default;
    // 1: patches; anything else: the other badge.
    virtual rx::BehaviorRelay<int> selectedBadgeTab() const = 0;
    // 1, 2, 3: the colour the palette sets; anything else: none.
    virtual rx::BehaviorRelay<int> selectedColorTab() const = 0;
    virtual rx::BehaviorRelay<ShirtLogoElementType> selectedSection() const = 0;
    virtual rx::PublishRelay<ShirtLogoEditorCellViewModel> deselectedItem() const = 0;
    virtual rx::PublishRelay<ShirtLogoEditorCellViewModel> selectedItem() const = 0;
    virtual rx::PublishRelay<rx::Void> doneButtonPressed() const = 0;
    virtual rx::PublishRelay<rx::Void> resetButtonPressed() const = 0;
    virtual std::string doneDescription() const = 0;
    virtual rx::PublishRelay<rx::Void> buyShirtTapped() const = 0;
};

class CORE_EXPORT EditTeamShirtViewModelOutput {
public:
    virtual ~EditTeamShirtViewModelOutput() = default;
    virtual rx::Observable<std::vector<ShirtLogoEditorSection>> collectionData() const = 0;
    virtual rx::Observable<bool> isBuyShirtEnabled() const = 0;
    virtual rx::Observable<bool> isBuyShirtHidden() const = 0;
    virtual rx::Observable<std::set<std::string>> selectedItems() const = 0;
    virtual rx::Observable<ShirtModel> shirtImageModel() const = 0;
};

class CORE_EXPORT EditTeamShirtViewModel : public EditTeamShirtViewModelInput, public EditTeamShirtViewModelOutput {
public:
    // A frozen copy of the user's team, or none (the defaults; sponsors asked).
    explicit EditTeamShirtViewModel(std::shared_ptr<RLM_Fantasquadre> team);
    ~EditTeamShirtViewModel() override;
    EditTeamShirtViewModel(const EditTeamShirtViewModel&) = delete;
    EditTeamShirtViewModel& operator=(const EditTeamShirtViewModel&) = delete;

    rx::BehaviorRelay<int> selectedBadgeTab() const override;
    rx::BehaviorRelay<int> selectedColorTab() const override;
    rx::BehaviorRelay<ShirtLogoElementType> selectedSection() const override;
    rx::PublishRelay<ShirtLogoEditorCellViewModel> deselectedItem() const override;
    rx::PublishRelay<ShirtLogoEditorCellViewModel> selectedItem() const override;
    rx::PublishRelay<rx::Void> doneButtonPressed() const override;
    rx::PublishRelay<rx::Void> resetButtonPressed() const override;
    std::string doneDescription() const override;
    rx::PublishRelay<rx::Void> buyShirtTapped() const override;

    rx::Observable<std::vector<ShirtLogoEditorSection>> collectionData() const override;
    rx::Observable<bool> isBuyShirtEnabled() const override;
    rx::Observable<bool> isBuyShirtHidden() const override;
    rx::Observable<std::set<std::string>> selectedItems() const override;
    rx::Observable<ShirtModel> shirtImageModel() const override;

    const std::shared_ptr<RLM_Fantasquadre>& team() const;
    void setReferenceController(const std::shared_ptr<EditTeamShirtController>& controller);
    // The pause before the next sponsor-list attempt after `failures` failures in a row.
    static double sponsorRetryDelay(int failures);
    // Sponsor-list failures in a row so far (0 once a list arrives).
    int sponsorFailureCount() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
