#pragma once
// A message with one confirm button, from the layout file named after the
// class. Whoever presents it sets the text and the completion before its view
// loads; the completion runs once the popup is gone.
#include <functional>
#include <memory>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace ui {
class Label;
}

namespace drovo {

class CORE_EXPORT GenericPopupController : public BaseXIBController {
public:
    std::weak_ptr<ui::Label> descriptionLabel;
    std::string textDescription;
    std::function<void()> completion;

    std::optional<std::string> screenName() const override { return "confirm_popup"; }
    void viewDidLoad() override;
    void confirmButtonPressed();

    static void registerLayout();
};

} // namespace drovo
