#pragma once
// A choice between one or two labelled options, from the layout file named
// after the class; the second option's row hides without a second model.
// Choosing runs the option's block once the popup is gone; closing runs nothing.
#include <memory>
#include <optional>

#include "Core/View/Components/Popups/PopupChooseModel.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace ui {
class Button;
}

namespace drovo {

class CORE_EXPORT PopupChooseController : public BaseXIBController {
public:
    std::weak_ptr<ui::View> firstButtonView;
    std::weak_ptr<ui::Button> firstButton;
    std::weak_ptr<ui::View> secondButtonView;
    std::weak_ptr<ui::Button> secondButton;
    std::optional<PopupChooseModel> firstModel;
    std::optional<PopupChooseModel> secondModel;

    void viewDidLoad() override;
    void firstButtonPressed();
    void secondButtonPressed();
    void closeButtonPressed();

    static void registerLayout();

private:
    void choose(const std::optional<PopupChooseModel>& model);
};

} // namespace drovo
