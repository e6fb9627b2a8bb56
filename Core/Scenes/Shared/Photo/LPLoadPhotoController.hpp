#pragma once
// The logo-confirmation screen: the cropped photo in a circle, the user's team
// name and coaches, and the confirm button that uploads it.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace ui {
class Button;
class ImageView;
class Label;
} // namespace ui

namespace drovo {

class LPLoadPhotoViewModel;

class CORE_EXPORT LPLoadPhotoController : public BaseXIBController {
public:
    explicit LPLoadPhotoController(std::shared_ptr<LPLoadPhotoViewModel> viewModel);
    ~LPLoadPhotoController() override;

    std::optional<std::string> screenName() const override { return "lega_conferma_nuovo_logo"; }
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;

    std::weak_ptr<ui::Label> teamNameLabel;
    std::weak_ptr<ui::Label> coachNameLabel;
    std::weak_ptr<ui::View> circleView;
    std::weak_ptr<ui::Button> confirmButton;
    std::weak_ptr<ui::ImageView> leagueImage;
    std::shared_ptr<LPLoadPhotoViewModel> viewModel;
};

} // namespace drovo
