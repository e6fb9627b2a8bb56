#pragma once
// After a shirt is saved: the invitation to buy it in the shop. The shop
// button closes the popup and then fires the editor's buy relay; close only
// closes it. Each logs its analytics event once the popup has gone.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Teams/Shirt/SaveShirtPopupViewModel.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Color.hpp"

namespace ui {
class Button;
class ImageView;
class Label;
} // namespace ui

namespace drovo {

class CORE_EXPORT SaveShirtPopupController : public BaseXIBController {
public:
    static constexpr const char* typeName = "SaveShirtPopupController";
    explicit SaveShirtPopupController(std::shared_ptr<SaveShirtPopupViewModel> viewModel);
    ~SaveShirtPopupController() override;

    std::weak_ptr<ui::Button> goToStoreButton;
    std::weak_ptr<ui::Label> descriptionLabel;
    std::weak_ptr<ui::ImageView> image;
    std::weak_ptr<ui::Button> closeButton;
    std::weak_ptr<ui::View> contentView;
    std::shared_ptr<SaveShirtPopupViewModel> viewModel;

    std::optional<std::string> screenName() const override { return "buy_shirt_after_save"; }
    void loadView() override;
    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;
};

} // namespace drovo
