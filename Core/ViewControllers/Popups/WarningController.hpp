#pragma once
// A full-screen notice with a text and one button, from the layout file named
// after the class. The forced update shows the message stored with the server
// configuration (the first "IOS" version entry of the stored check; empty
// without one) and its button opens the application's store page, the notice
// staying; the profile update's button closes the notice.
#include <memory>
#include <optional>
#include <string>

#include "Core/View/Components/Popups/WarningType.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace ui {
class Label;
}

namespace drovo {

class AzureButton;
class WarningControllerDelegate;

class CORE_EXPORT WarningController : public BaseXIBController {
public:
    WarningController(WarningType type, const std::shared_ptr<WarningControllerDelegate>& delegate);

    std::weak_ptr<WarningControllerDelegate> delegate;
    const WarningType type;
    std::weak_ptr<ui::Label> descriptionLabel;
    std::weak_ptr<AzureButton> actionButton;

    std::optional<std::string> screenName() const override;
    void viewDidLoad() override;
    void logOutTapped();

    // The stored forced-update message: "" without a database, a check or an "IOS" entry.
    static std::string appUpdateMessage();

    static void registerLayout();
};

} // namespace drovo
