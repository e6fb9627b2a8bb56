/*
 * Shows one of two notices, with the type fixed at construction deciding the screen name, text,
 * button title and action, and whether the screen can be swiped away. The registered builder
 * creates the views and sets the outlets, viewDidLoad fills in the words, and the button's action
 * leads back to logOutTapped.
 */
#include "Core/ViewControllers/Popups/WarningController.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check.hpp"
#include "Core/View/Components/Buttons/AzureButton.hpp"
#include "Core/View/Components/Navigation/AppStorePage.hpp"
#include "Core/View/Components/Popups/CentredBox.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

WarningController::WarningController(WarningType t, const std::shared_ptr<WarningControllerDelegate>& d) : delegate(d), type(t) {
    // The forced update leaves no way past it; the profile notice closes by its button.
    isModalInPresentation = t == WarningType::appUpdate;
}

std::optional<std::string> WarningController::screenName() const {
    return type == WarningType::appUpdate ? "update_app" : "logout_required";
}

// Reads the database afresh on each call and stops at the first entry whose platform is exactly
// "IOS". Each missing step ends in an empty text, so the notice then appears with its button but
// no message.
std::string WarningController::appUpdateMessage() {
    auto realm = RealmManager::shared().realm();
    if (!realm) return {};
    auto check = RLM_Check::stored(realm);
    if (!check) return {};
    for (const auto& entry : check->update_version.get())
        if (entry->platform() == "IOS") return entry->message();
    return {};
}

void WarningController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    auto label = descriptionLabel.lock();
    auto button = actionButton.lock();
    const bool update = type == WarningType::appUpdate;
    if (label) label->setText(update ? appUpdateMessage() : localizedString("warning_controller.profile_update_desc"));
    if (button)
        button->setTitle(localizedString(update ? "warning_controller.app_update_button_title"
                                                : "warning_controller.profile_update_button_title"),
                         ui::controlStateNormal);
}

// Serves the single button for both types; neither branch ends the user's session.
void WarningController::logOutTapped() {
    if (type == WarningType::appUpdate)
        openAppStorePage(ConfigurationValues::shared().string(ConfigurationKey::drovoAppIdentifier));
    else dismiss(true);
}

void WarningController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<WarningController>("WarningController", [](WarningController& owner) {
        // The action lives in a button that the controller's own view holds. A strong capture
        // would close a cycle and keep the controller alive.
        std::weak_ptr<ui::ViewController> weak = owner.weak_from_this();
        auto root = std::make_shared<ui::View>(ui::fromNib);
        root->setBackgroundColor(ui::Color::white());
        auto label = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{24, 320, 342, 120});
        label->accessibilityIdentifier = "Warning.description";
        label->font = latoFont(LatoFace::medium, 16);
        // Zero means no line limit, so a stored message of unknown length can wrap.
        label->numberOfLines = 0;
        label->textAlignment = ui::TextAlignment::center;
        auto button = std::make_shared<AzureButton>(ui::fromNib, ui::Rect{60, 470, 270, 48});
        button->accessibilityIdentifier = "Warning.action";
        // Dark on the azure, which a white title does not read on.
        button->setTitleColor(ui::Color(25 / 255.0, 28 / 255.0, 36 / 255.0), ui::controlStateNormal);
        button->addAction(ui::touchUpInside, [weak](ui::Control&) {
            // The cast is valid because the pointer came from a WarningController. Once the screen
            // is gone the lock gives null and the tap does nothing.
            if (auto screen = std::static_pointer_cast<WarningController>(weak.lock())) screen->logOutTapped();
        });
        // The text just above the middle of the screen, the button under it.
        placeCentred(*root, label, -42);
        // The offsets -42 and 72 lie 114 apart, like the centres of the two frames above (380 and
        // 494). With heights of 120 and 48 that leaves 30 points between text and button, so
        // change them together.
        placeCentred(*root, button, 72);
        owner.descriptionLabel = label;
        owner.actionButton = button;
        return root;
    });
}

} // namespace drovo
