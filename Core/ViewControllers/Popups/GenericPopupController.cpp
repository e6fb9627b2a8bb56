/*
 * Shows one message over a dimmed background and runs a callback after its only button has closed
 * it. The layout's builder connects the label, `viewDidLoad` writes the text into it, and the
 * button's action leads through `confirmButtonPressed` to the dismissal and then the callback.
 */
#include "Core/ViewControllers/Popups/GenericPopupController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Popups/CentredBox.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

void GenericPopupController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    // The text is read once, here; changing `textDescription` later doesn't reach the label.
    if (auto label = descriptionLabel.lock()) label->setText(textDescription);
}

void GenericPopupController::confirmButtonPressed() {
    // Copied, so the callback survives in the closure without keeping the popup alive. It is the
    // one set at the time of the tap, and an empty one just closes the popup.
    auto done = completion;
    dismiss(true, [done] {
        if (done) done();
    });
}

void GenericPopupController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<GenericPopupController>(
        "GenericPopupController", [](GenericPopupController& owner) {
            // Weak, because the button that holds the action belongs to the view the controller
            // owns.
            std::weak_ptr<ui::ViewController> weak = owner.weak_from_this();
            auto root = std::make_shared<ui::View>(ui::fromNib);
            root->setBackgroundColor(ui::Color(0, 0, 0, 0.5));
            auto box = std::make_shared<ui::View>(ui::fromNib, ui::Rect{24, 327, 342, 190});
            box->setBackgroundColor(ui::Color::white());
            box->layer().cornerRadius = 10;
            auto description = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{16, 16, 310, 94});
            description->accessibilityIdentifier = "GenericPopup.description";
            description->font = latoFont(LatoFace::medium, 15);
            description->numberOfLines = 0;
            description->textAlignment = ui::TextAlignment::center;
            // Centred in the box: 96 + 150 leaves 96 of its 342 points on the right.
            auto confirm = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{96, 130, 150, 44});
            confirm->accessibilityIdentifier = "GenericPopup.confirm";
            confirm->setTitle("OK");
            confirm->setBackgroundColor(assetColor("azul"));
            confirm->setTitleColor(ui::Color::white());
            // Half the height of 44, which makes the button's ends round.
            confirm->layer().cornerRadius = 22;
            confirm->addAction(ui::touchUpInside, [weak](ui::Control&) {
                if (auto popup = std::static_pointer_cast<GenericPopupController>(weak.lock())) popup->confirmButtonPressed();
            });
            box->addSubview(description);
            box->addSubview(confirm);
            placeCentred(*root, box);
            owner.descriptionLabel = description;
            return root;
        });
}

} // namespace drovo
