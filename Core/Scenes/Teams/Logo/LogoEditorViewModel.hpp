#pragma once
// The logo editor's state for a team's or the league's logo: the six values
// being composed, the section and colour slot on screen, the choices, the
// preview (at most one drawing per 20 ms), the upload bar, the reset to the
// starting logo and the save (a "payload" upload, then the teams or the
// league profile reload, then a toast and the way back). Taps on save are
// ignored while one runs.
#include <memory>
#include <string>
#include <vector>

#include "Core/Network/Services/League/EditLogoService.hpp"
#include "Core/Scenes/Teams/Editor/ShirtLogoEditorCellViewModel.hpp"
#include "Core/Scenes/Teams/Editor/ShirtLogoEditorTypes.hpp"
#include "Core/Scenes/Teams/Editor/ShirtLogoElementType.hpp"
#include "Core/Scenes/Teams/Logo/LogoModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

class LogoEditorController;

class CORE_EXPORT LogoEditorViewModelInput {
public:
    virtual ~LogoEditorViewModelInput() = default;
    virtual rx::BehaviorRelay<int> selectedColorTab() const = 0;
    virtual rx::BehaviorRelay<ShirtLogoElementType> selectedSection() const = 0;
    virtual rx::PublishRelay<ShirtLogoEditorCellViewModel> selectedItem() const = 0;
    virtual rx::PublishRelay<rx::Void> doneButtonPressed() const = 0;
    virtual rx::PublishRelay<rx::Void> resetButtonPressed() const = 0;
};

class CORE_EXPORT LogoEditorViewModelOutput {
public:
    virtual ~LogoEditorViewModelOutput() = default;
    virtual rx::Observable<std::vector<ShirtLogoEditorSection>> collectionData() const = 0;
    virtual std::string doneDescription() const = 0;
    virtual rx::Observable<ui::ImagePtr> logoImage() const = 0;
    virtual rx::Observable<std::string> selectedItems() const = 0;
};

class CORE_EXPORT LogoEditorViewModel : public LogoEditorViewModelInput, public LogoEditorViewModelOutput {
public:
    LogoEditorViewModel(LogoModel model, EditLogoService::ServiceType type);
    ~LogoEditorViewModel() override;
    LogoEditorViewModel(const LogoEditorViewModel&) = delete;
    LogoEditorViewModel& operator=(const LogoEditorViewModel&) = delete;

    rx::BehaviorRelay<int> selectedColorTab() const override;
    rx::BehaviorRelay<ShirtLogoElementType> selectedSection() const override;
    rx::PublishRelay<ShirtLogoEditorCellViewModel> selectedItem() const override;
    rx::PublishRelay<rx::Void> doneButtonPressed() const override;
    rx::PublishRelay<rx::Void> resetButtonPressed() const override;
    rx::Observable<std::vector<ShirtLogoEditorSection>> collectionData() const override;
    std::string doneDescription() const override;
    rx::Observable<ui::ImagePtr> logoImage() const override;
    rx::Observable<std::string> selectedItems() const override;
    rx::Observable<float> uploadProgress() const;
    rx::Observable<bool> uploadProgressHidden() const;

    EditLogoService::ServiceType type() const;
    // The logo as composed now.
    LogoModel currentLogo() const;
    void setReferenceController(const std::shared_ptr<LogoEditorController>& controller);

    static std::vector<ShirtLogoEditorCellViewModel> logoShapeItems();
    static std::vector<ShirtLogoEditorCellViewModel> logoPatternItems(const std::string& shape);
    static std::vector<ShirtLogoEditorCellViewModel> logoSymbolItems();

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
