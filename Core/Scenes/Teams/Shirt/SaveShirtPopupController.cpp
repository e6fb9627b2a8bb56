/*
 * Puts up a card on a dimmed background, fills it from the view model and turns its two buttons
 * into dismissals. loadView creates the views in code and keeps only weak references to them,
 * since the view tree owns them; viewDidLoad then locks those references to set texts and actions.
 * The gradient is left to the layout pass. Both buttons do their real work in the dismissal's
 * completion.
 */
#include "Core/Scenes/Teams/Shirt/SaveShirtPopupController.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/View/Components/Buttons/AzulButton.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Popups/CentredBox.hpp"
#include "Core/View/Components/Style/ColorHex.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"

namespace drovo {

// One flag picks both title and look: true gives the "_B" title and a gradient button, false the
// "_A" title and the plain one. The gradient colours are filled in either case.
SaveShirtPopupViewModel::SaveShirtPopupViewModel(bool hasGradient, rx::PublishRelay<rx::Void> goToStore)
    : message(localizedString("edit_shirt.save_popup.message")),
      buttonTitle(localizedString(hasGradient ? "edit_shirt.save_popup.button_title_B" : "edit_shirt.save_popup.button_title_A")),
      buttonHasGradient(hasGradient),
      gradientsColor{colorFromHex("#FED341"), colorFromHex("#E5B028")},
      goToStore_(std::make_unique<rx::PublishRelay<rx::Void>>(std::move(goToStore))) {}

// Defined here, where PublishRelay.hpp is included, because the unique_ptr needs the complete
// relay type to destroy it.
SaveShirtPopupViewModel::~SaveShirtPopupViewModel() = default;

SaveShirtPopupController::SaveShirtPopupController(std::shared_ptr<SaveShirtPopupViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)) {
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
    // Over the full screen, the presenter stays visible through the half-transparent root.
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
}

SaveShirtPopupController::~SaveShirtPopupController() = default;

void SaveShirtPopupController::loadView() {
    const std::string name = typeName;
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::grey(0, 0.5));
    // The card keeps its size, centred on any screen.
    auto content = std::make_shared<ui::View>(ui::Rect{0, 0, 342, 320});
    content->accessibilityIdentifier = name + ".content";
    content->setBackgroundColor(ui::Color::white());
    content->layer().cornerRadius = 16;
    auto picture = std::make_shared<ui::ImageView>(ui::Image::named("edit_shirt_save_popup"));
    // Centred in the card: 121 + 100 + 121 = 342, the card's width.
    picture->setFrame({121, 24, 100, 100});
    auto description = std::make_shared<ui::Label>(ui::Rect{24, 140, 294, 80});
    description->accessibilityIdentifier = name + ".description";
    description->font = latoFont(LatoFace::bold, 17);
    description->textColor = ui::Color::hex(0x0B1A33);
    description->textAlignment = ui::TextAlignment::center;
    description->numberOfLines = 0;
    // Without the gradient the shop button is the application's blue one.
    auto store = std::make_shared<AzulButton>(ui::Rect{24, 240, 294, 48});
    store->accessibilityIdentifier = name + ".goToStore";
    // Half the button's height of 48, which makes its ends round.
    store->layer().cornerRadius = 24;
    auto close = std::make_shared<ui::Button>(ui::Rect{302, 8, 32, 32});
    close->accessibilityIdentifier = name + ".close";
    close->accessibilityLabel = "Chiudi";
    close->setImage(ui::Image::named("Chiudi"), ui::controlStateNormal);
    for (ui::ViewPtr v : {ui::ViewPtr(picture), ui::ViewPtr(description), ui::ViewPtr(store), ui::ViewPtr(close)})
        content->addSubview(v);
    placeCentred(*root, content);
    // The members are weak, so the locals must stay alive until setView has handed the tree to the
    // controller.
    goToStoreButton = store;
    descriptionLabel = description;
    image = picture;
    closeButton = close;
    contentView = content;
    setView(root);
}

void SaveShirtPopupController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    if (auto label = descriptionLabel.lock()) label->setText(viewModel->message);
    auto store = goToStoreButton.lock();
    if (store) store->setTitle(viewModel->buttonTitle, ui::controlStateNormal);
    // The actions hold the controller weakly. A strong capture would form a cycle: controller,
    // view, button, action, controller.
    std::weak_ptr<SaveShirtPopupController> weak = std::static_pointer_cast<SaveShirtPopupController>(shared_from_this());
    if (auto close = closeButton.lock())
        close->addAction(ui::touchUpInside, [weak](ui::Control&) {
            if (auto self = weak.lock()) self->dismiss(true, [] { Logger::logEvent("event_no_buy_shirt_after_save_tap"); });
        });
    if (store)
        store->addAction(ui::touchUpInside, [weak](ui::Control&) {
            auto self = weak.lock();
            if (!self) return;
            // The completion takes the model, not the controller, so the relay can still fire if
            // the popup is released once it has been dismissed.
            auto model = self->viewModel;
            self->dismiss(true, [model] {
                Logger::logEvent("event_buy_shirt_after_save_tap");
                model->goToStore().accept(rx::Void{});
            });
        });
}

void SaveShirtPopupController::viewWillLayoutSubviews() {
    BaseXIBController::viewWillLayoutSubviews();
    // Layout can run many times, so the gradient is applied again on each pass; without the flag
    // the button keeps its own look.
    if (!viewModel->buttonHasGradient) return;
    if (auto store = goToStoreButton.lock()) applyHorizontalGradient(*store, viewModel->gradientsColor);
}

} // namespace drovo
