#include "Core/Scenes/SetLineup/SetLineupScreens.hpp"

#include "Core/Scenes/SetLineup/DFSuggestFormationViewModel.hpp"
#include "Core/Scenes/SetLineup/SetLineupBenchInfoViewModel.hpp"
#include "Core/Scenes/SetLineup/SetLineupChoosePlayerViewModel.hpp"
#include "Core/Scenes/SetLineup/SetLineupSaveOptionsViewModel.hpp"
#include "Core/Scenes/SetLineup/SetLineupSwitchViewModel.hpp"
#include "Core/Scenes/SetLineup/SetLineupViewModel.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

SetLineupController::SetLineupController(std::shared_ptr<SetLineupViewModel> viewModel)
    : BaseViewController(ClassName("SetLineupController")), viewModel_(std::move(viewModel)) {}

std::shared_ptr<SetLineupController> SetLineupController::make(std::shared_ptr<SetLineupViewModel> viewModel) {
    std::shared_ptr<SetLineupController> screen(new SetLineupController(viewModel));
    if (viewModel) viewModel->setReferenceController(screen);
    return screen;
}

SetLineupController::~SetLineupController() = default;

std::shared_ptr<ui::Image> SetLineupController::renderedLineupImage() { return nullptr; }

void SetLineupController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    if (viewModel_) viewModel_->didAppear().accept(rx::Void{});
}

SetLineupChoosePlayerController::SetLineupChoosePlayerController(std::shared_ptr<SetLineupChoosePlayerViewModel> viewModel)
    : BaseViewController(ClassName("SetLineupChoosePlayerController")), viewModel_(std::move(viewModel)) {}

std::shared_ptr<SetLineupChoosePlayerController> SetLineupChoosePlayerController::make(
    std::shared_ptr<SetLineupChoosePlayerViewModel> viewModel) {
    std::shared_ptr<SetLineupChoosePlayerController> screen(new SetLineupChoosePlayerController(viewModel));
    if (viewModel) viewModel->setReferenceController(screen);
    return screen;
}

SetLineupChoosePlayerController::~SetLineupChoosePlayerController() = default;

SetLineupSaveOptionsController::SetLineupSaveOptionsController(std::shared_ptr<SetLineupSaveOptionsViewModel> viewModel)
    : BaseViewController(ClassName("SetLineupSaveOptionsController")), viewModel_(std::move(viewModel)) {}

std::shared_ptr<SetLineupSaveOptionsController> SetLineupSaveOptionsController::make(
    std::shared_ptr<SetLineupSaveOptionsViewModel> viewModel) {
    std::shared_ptr<SetLineupSaveOptionsController> screen(new SetLineupSaveOptionsController(viewModel));
    if (viewModel) viewModel->setReferenceController(screen);
    return screen;
}

SetLineupSaveOptionsController::~SetLineupSaveOptionsController() = default;

SetLineupShareController::SetLineupShareController(std::shared_ptr<SetLineupShareViewModel> viewModel)
    : BaseViewController(ClassName("SetLineupShareController")), viewModel_(std::move(viewModel)) {}

std::shared_ptr<SetLineupShareController> SetLineupShareController::make(std::shared_ptr<SetLineupShareViewModel> viewModel) {
    return std::shared_ptr<SetLineupShareController>(new SetLineupShareController(std::move(viewModel)));
}

SetLineupShareController::~SetLineupShareController() = default;

SetLineupSwitchPlayerSelectionController::SetLineupSwitchPlayerSelectionController(
    std::shared_ptr<SetLineupSwitchPlayerSelectionViewModel> viewModel)
    : BaseViewController(ClassName("SetLineupSwitchPlayerSelectionController")), viewModel_(std::move(viewModel)) {}

std::shared_ptr<SetLineupSwitchPlayerSelectionController> SetLineupSwitchPlayerSelectionController::make(
    std::shared_ptr<SetLineupSwitchPlayerSelectionViewModel> viewModel) {
    std::shared_ptr<SetLineupSwitchPlayerSelectionController> screen(new SetLineupSwitchPlayerSelectionController(viewModel));
    if (viewModel) viewModel->setReferenceController(screen);
    return screen;
}

SetLineupSwitchPlayerSelectionController::~SetLineupSwitchPlayerSelectionController() = default;

DFSuggestedFormationController::DFSuggestedFormationController(std::shared_ptr<DFSuggestFormationViewModel> viewModel)
    : BaseViewController(ClassName("DFSuggestedFormationController")), viewModel_(std::move(viewModel)) {}

std::shared_ptr<DFSuggestedFormationController> DFSuggestedFormationController::make(
    std::shared_ptr<DFSuggestFormationViewModel> viewModel) {
    std::shared_ptr<DFSuggestedFormationController> screen(new DFSuggestedFormationController(viewModel));
    if (viewModel) viewModel->referenceController = screen;
    return screen;
}

DFSuggestedFormationController::~DFSuggestedFormationController() = default;

SetLineupChooseFormationController::SetLineupChooseFormationController(
    std::shared_ptr<SetLineupChooseFormationViewModel> viewModel)
    : BaseViewController(ClassName("SetLineupChooseFormationController")), viewModel_(std::move(viewModel)) {}

std::shared_ptr<SetLineupChooseFormationController> SetLineupChooseFormationController::make(
    std::shared_ptr<SetLineupChooseFormationViewModel> viewModel) {
    std::shared_ptr<SetLineupChooseFormationController> screen(new SetLineupChooseFormationController(viewModel));
    if (viewModel) viewModel->setReferenceController(screen);
    return screen;
}

SetLineupChooseFormationController::~SetLineupChooseFormationController() = default;

SetLineupBenchInfoController::SetLineupBenchInfoController(std::shared_ptr<SetLineupBenchInfoViewModel> viewModel)
    : BaseViewController(ClassName("SetLineupBenchInfoController")), viewModel_(std::move(viewModel)) {}

SetLineupBenchInfoController::~SetLineupBenchInfoController() = default;

SetLineupConfirmPopupController::SetLineupConfirmPopupController(const SetLineupConfirmPopupModel& model,
                                                                 std::shared_ptr<ui::Image> image)
    : BaseViewController(ClassName("SetLineupConfirmPopupController")),
      model_(std::make_unique<SetLineupConfirmPopupModel>(model)), image_(std::move(image)) {
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
}

SetLineupConfirmPopupController::~SetLineupConfirmPopupController() = default;

bool SetLineupConfirmPopupController::isImageHidden() const { return !model_->imageURL; }

} // namespace drovo
