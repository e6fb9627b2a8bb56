#pragma once
// The screens the line-up editor's model presents, each made with its view
// model, which it takes as its `referenceController`. Their views are laid
// out by the line-up screens; here they hold their model and close or push
// through the editor's navigation.
#include <memory>
#include <optional>

#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace ui {
class Image;
}

namespace drovo {

class SetLineupViewModel;
class SetLineupChoosePlayerViewModel;
class SetLineupSaveOptionsViewModel;
class SetLineupShareViewModel;
class SetLineupBenchInfoViewModel;
class SetLineupSwitchPlayerSelectionViewModel;
class DFSuggestFormationViewModel;
class SetLineupChooseFormationViewModel;
struct SetLineupConfirmPopupModel;

// The editor.
class CORE_EXPORT SetLineupController : public BaseViewController {
public:
    static std::shared_ptr<SetLineupController> make(std::shared_ptr<SetLineupViewModel> viewModel);
    ~SetLineupController() override;
    const std::shared_ptr<SetLineupViewModel>& viewModel() const { return viewModel_; }
    // The pitch and bench as a picture, for sharing; none when it cannot be drawn.
    virtual std::shared_ptr<ui::Image> renderedLineupImage();
    std::optional<std::string> screenName() const override { return "inserimento_formazione"; }
    void viewDidAppear(bool animated) override;

protected:
    explicit SetLineupController(std::shared_ptr<SetLineupViewModel> viewModel);

private:
    std::shared_ptr<SetLineupViewModel> viewModel_;
};

class CORE_EXPORT SetLineupChoosePlayerController : public BaseViewController {
public:
    static std::shared_ptr<SetLineupChoosePlayerController> make(std::shared_ptr<SetLineupChoosePlayerViewModel> viewModel);
    ~SetLineupChoosePlayerController() override;
    const std::shared_ptr<SetLineupChoosePlayerViewModel>& viewModel() const { return viewModel_; }

private:
    explicit SetLineupChoosePlayerController(std::shared_ptr<SetLineupChoosePlayerViewModel> viewModel);
    std::shared_ptr<SetLineupChoosePlayerViewModel> viewModel_;
};

class CORE_EXPORT SetLineupSaveOptionsController : public BaseViewController {
public:
    static std::shared_ptr<SetLineupSaveOptionsController> make(std::shared_ptr<SetLineupSaveOptionsViewModel> viewModel);
    ~SetLineupSaveOptionsController() override;
    const std::shared_ptr<SetLineupSaveOptionsViewModel>& viewModel() const { return viewModel_; }

private:
    explicit SetLineupSaveOptionsController(std::shared_ptr<SetLineupSaveOptionsViewModel> viewModel);
    std::shared_ptr<SetLineupSaveOptionsViewModel> viewModel_;
};

class CORE_EXPORT SetLineupShareController : public BaseViewController {
public:
    static std::shared_ptr<SetLineupShareController> make(std::shared_ptr<SetLineupShareViewModel> viewModel);
    ~SetLineupShareController() override;
    const std::shared_ptr<SetLineupShareViewModel>& viewModel() const { return viewModel_; }

private:
    explicit SetLineupShareController(std::shared_ptr<SetLineupShareViewModel> viewModel);
    std::shared_ptr<SetLineupShareViewModel> viewModel_;
};

class CORE_EXPORT SetLineupSwitchPlayerSelectionController : public BaseViewController {
public:
    static std::shared_ptr<SetLineupSwitchPlayerSelectionController> make(
        std::shared_ptr<SetLineupSwitchPlayerSelectionViewModel> viewModel);
    ~SetLineupSwitchPlayerSelectionController() override;
    const std::shared_ptr<SetLineupSwitchPlayerSelectionViewModel>& viewModel() const { return viewModel_; }

private:
    explicit SetLineupSwitchPlayerSelectionController(std::shared_ptr<SetLineupSwitchPlayerSelectionViewModel> viewModel);
    std::shared_ptr<SetLineupSwitchPlayerSelectionViewModel> viewModel_;
};

class CORE_EXPORT DFSuggestedFormationController : public BaseViewController {
public:
    static std::shared_ptr<DFSuggestedFormationController> make(std::shared_ptr<DFSuggestFormationViewModel> viewModel);
    ~DFSuggestedFormationController() override;
    const std::shared_ptr<DFSuggestFormationViewModel>& viewModel() const { return viewModel_; }

private:
    explicit DFSuggestedFormationController(std::shared_ptr<DFSuggestFormationViewModel> viewModel);
    std::shared_ptr<DFSuggestFormationViewModel> viewModel_;
};

class CORE_EXPORT SetLineupChooseFormationController : public BaseViewController {
public:
    static std::shared_ptr<SetLineupChooseFormationController> make(std::shared_ptr<SetLineupChooseFormationViewModel> viewModel);
    ~SetLineupChooseFormationController() override;
    const std::shared_ptr<SetLineupChooseFormationViewModel>& viewModel() const { return viewModel_; }

private:
    explicit SetLineupChooseFormationController(std::shared_ptr<SetLineupChooseFormationViewModel> viewModel);
    std::shared_ptr<SetLineupChooseFormationViewModel> viewModel_;
};

class CORE_EXPORT SetLineupBenchInfoController : public BaseViewController {
public:
    explicit SetLineupBenchInfoController(std::shared_ptr<SetLineupBenchInfoViewModel> viewModel);
    ~SetLineupBenchInfoController() override;
    const std::shared_ptr<SetLineupBenchInfoViewModel>& viewModel() const { return viewModel_; }

private:
    std::shared_ptr<SetLineupBenchInfoViewModel> viewModel_;
};

// The popup after a successful save: the sponsor's picture (hidden without
// an image address).
class CORE_EXPORT SetLineupConfirmPopupController : public BaseViewController {
public:
    SetLineupConfirmPopupController(const SetLineupConfirmPopupModel& model, std::shared_ptr<ui::Image> image);
    ~SetLineupConfirmPopupController() override;
    const SetLineupConfirmPopupModel& model() const { return *model_; }
    const std::shared_ptr<ui::Image>& image() const { return image_; }
    bool isImageHidden() const;

private:
    std::unique_ptr<SetLineupConfirmPopupModel> model_;
    std::shared_ptr<ui::Image> image_;
};

} // namespace drovo
