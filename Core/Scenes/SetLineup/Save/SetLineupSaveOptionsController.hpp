#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace ui {
class Button;
class ImageView;
class Switch;
} // namespace ui

namespace drovo {

class SetLineupSaveOptionsViewModel;

// The save options sheet: visibility to the opponents and saving for every
// competition, each a row with its switch, box colour and icon; a row whose
// option is not offered is hidden. Identifiers "SetLineupSaveOptionsController.<outlet>".
class CORE_EXPORT SetLineupSaveOptionsController : public BaseViewController {
public:
    static constexpr const char* typeName = "SetLineupSaveOptionsController";
    static std::shared_ptr<SetLineupSaveOptionsController> make(std::shared_ptr<SetLineupSaveOptionsViewModel> viewModel);
    ~SetLineupSaveOptionsController() override;
    const std::shared_ptr<SetLineupSaveOptionsViewModel>& viewModel() const { return viewModel_; }
    std::optional<std::string> screenName() const override { return "lineup_creation_save_with_options"; }
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;

    std::weak_ptr<ui::View> visibleContainer, allCompetitionsContainer, visibilityView, competitionsView;
    std::weak_ptr<ui::ImageView> visibileImageView, allCompetitionsImageView;
    std::weak_ptr<ui::Switch> visibilitySwitch, competitionsSwitch;
    std::weak_ptr<ui::Button> saveButton;

private:
    explicit SetLineupSaveOptionsController(std::shared_ptr<SetLineupSaveOptionsViewModel> viewModel);
    std::shared_ptr<SetLineupSaveOptionsViewModel> viewModel_;
};

} // namespace drovo
