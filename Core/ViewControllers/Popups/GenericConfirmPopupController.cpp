/*
 * Builds the confirm popup, fills it from its configuration and turns a tap on either button into
 * a dismissal followed by one answer. `registerLayout` has to run first, because `instantiate`
 * looks the scene up in the shared registry. The layout's builder fills the weak outlets, and
 * `viewDidLoad` then applies the configuration once, so the configuration must be set before the
 * view loads. Both answers are given from the dismissal's completion: accepting ends in
 * `completionBlock` or a true on the relay, declining in a false on the relay.
 */
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Popups/CentredBox.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

namespace {
// Shared by the constructor and `registerLayout`: the view is looked up under the same name its
// builder is registered with, so the two can't drift apart.
constexpr const char* confirmPopupLayoutName = "General.ConfirmPopup";
}

GenericConfirmPopupController::GenericConfirmPopupController()
    : BaseViewController(confirmPopupLayoutName), relay_(std::make_unique<rx::PublishRelay<bool>>()) {}

GenericConfirmPopupController::~GenericConfirmPopupController() = default;

const rx::PublishRelay<bool>& GenericConfirmPopupController::relay() const { return *relay_; }

std::shared_ptr<GenericConfirmPopupController> GenericConfirmPopupController::instantiate() {
    auto popup = ui::LayoutBuilderRegistry::shared().instantiate<GenericConfirmPopupController>(storyboard, sceneIdentifier);
    if (!popup) return nullptr;
    // Over the full screen the presenter's view stays in place behind the popup, which the
    // half-transparent black root needs to dim it rather than cover it.
    popup->modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    popup->modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
    return popup;
}

rx::Observable<bool> GenericConfirmPopupController::present(const std::shared_ptr<ui::ViewController>& presenter,
                                                            const std::optional<ui::AttributedString>& description) {
    auto popup = presenter ? instantiate() : nullptr;
    // A missing presenter and a missing scene end alike: the subscriber gets one false, the same
    // value as a decline, and the stream completes.
    if (!popup) return rx::Observable<bool>::just(false);
    // Set before presenting, since loading the view reads the configuration once.
    popup->configuration =
        ConfirmPopupConfiguration{std::nullopt, description, ConfirmPopupConfiguration::DefaultButton::right, std::nullopt};
    // Has to stay empty here: with a block set, accepting would run the block and the returned
    // observable would never see its true.
    popup->completionBlock = nullptr;
    presenter->present(popup, true);
    // A publish relay replays nothing and never completes, so a caller must subscribe before the
    // user answers and must not wait for a completion.
    return popup->relay().asObservable();
}

void GenericConfirmPopupController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    applyConfiguration();
}

void GenericConfirmPopupController::applyConfiguration() {
    // Without a configuration the popup keeps the layout's own texts and colours.
    if (!configuration) return;
    const auto& c = *configuration;
    if (auto label = descriptionLabel.lock()) label->setAttributedText(c.description);
    if (c.title)
        if (auto label = titleLabel.lock()) label->setAttributedText(*c.title);
    // A popup without a title gives its place to the description.
    if (auto label = titleLabel.lock(); label && label->text().value_or("").empty() && !label->isHidden()) {
        label->setHidden(true);
        if (auto description = descriptionLabel.lock()) {
            // Only the description's top edge moves. With the layout's frames, the title's top is
            // 16 and the description's bottom is 56 + 90 = 146, so the description becomes 130
            // high and still ends above the buttons at 166.
            const auto top = label->frame().minY();
            const auto frame = description->frame();
            description->setFrame({frame.minX(), top, frame.width(), frame.maxY() - top});
        }
    }
    auto left = leftButton.lock();
    auto right = rightButton.lock();
    // Without titles of its own the configuration leaves the layout's "Conferma" and "Annulla".
    if (c.buttonTitles) {
        if (left) left->setTitle(c.buttonTitles->left, ui::controlStateNormal);
        if (right) right->setTitle(c.buttonTitles->right, ui::controlStateNormal);
    }
    // The layout already draws this case, with the right button in "azul" and white text and the
    // left one in the light colour, so nothing needs recolouring.
    if (c.defaultButton == ConfirmPopupConfiguration::DefaultButton::right) return;
    // The emphasis moves to the accepting button: the two buttons swap the colours the layout gave
    // them.
    if (left) {
        left->setBackgroundColor(assetColor("azul"));
        left->setTitleColor(ui::Color::white(), ui::controlStateNormal);
    }
    if (right) {
        right->setBackgroundColor(assetColor("iceBlueTwo"));
        right->setTitleColor(ui::Color(29 / 255.0, 66 / 255.0, 124 / 255.0), ui::controlStateNormal);
        // With a single button the declining one goes, so the popup can only be answered by
        // accepting.
        right->setHidden(c.defaultButton == ConfirmPopupConfiguration::DefaultButton::singleButton);
    }
    // A lone button takes the place of both, as the pair's row would give it.
    if (c.defaultButton == ConfirmPopupConfiguration::DefaultButton::singleButton && left && right) {
        // From the left button's left edge to the right button's right edge: 179 + 147 - 16 = 310
        // points with the layout's frames, the width of the texts above. The hidden button's frame
        // is still valid to read.
        const auto l = left->frame();
        left->setFrame({l.minX(), l.minY(), right->frame().maxX() - l.minX(), l.height()});
    }
}

void GenericConfirmPopupController::acceptButtonPressed() {
    // The strong reference keeps the popup, and with it the relay and the block, alive until the
    // dismissal's completion has run, even if the presenter lets go of it first.
    auto self = std::static_pointer_cast<GenericConfirmPopupController>(shared_from_this());
    dismiss(true, [self] {
        // One or the other, never both. The block is looked up after the dismissal, not at the
        // tap.
        if (self->completionBlock) self->completionBlock();
        else self->relay_->accept(true);
    });
}

// Leaves `completionBlock` alone: a caller that set only a block hears nothing of a decline unless
// it also listens to the relay.
void GenericConfirmPopupController::declineButtonPressed() {
    auto self = std::static_pointer_cast<GenericConfirmPopupController>(shared_from_this());
    dismiss(true, [self] { self->relay_->accept(false); });
}

void GenericConfirmPopupController::registerLayout() {
    auto& registry = ui::LayoutBuilderRegistry::shared();
    // The scene's factory makes only the controller; the builder registered below makes its view
    // and connects the outlets.
    registry.registerScene(storyboard, sceneIdentifier, [] { return std::make_shared<GenericConfirmPopupController>(); });
    registry.registerNibFor<GenericConfirmPopupController>(confirmPopupLayoutName, [](GenericConfirmPopupController& owner) {
        // The button actions live in the view tree the controller owns. A strong reference in them
        // would form a cycle and the popup would never be freed.
        std::weak_ptr<ui::ViewController> weak = owner.weak_from_this();
        auto root = std::make_shared<ui::View>(ui::fromNib);
        root->setBackgroundColor(ui::Color(0, 0, 0, 0.5));
        auto box = std::make_shared<ui::View>(ui::fromNib, ui::Rect{24, 307, 342, 230});
        box->setBackgroundColor(ui::Color::white());
        box->layer().cornerRadius = 10;
        auto title = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{16, 16, 310, 24});
        title->accessibilityIdentifier = "ConfirmPopup.title";
        // Empty: a popup shows the title its configuration gives, none otherwise.
        title->font = latoFont(LatoFace::bold, 18);
        title->textAlignment = ui::TextAlignment::center;
        auto description = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{16, 56, 310, 90});
        description->accessibilityIdentifier = "ConfirmPopup.description";
        description->font = latoFont(LatoFace::medium, 15);
        description->numberOfLines = 0;
        description->textAlignment = ui::TextAlignment::center;
        auto accept = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{16, 166, 147, 44});
        accept->accessibilityIdentifier = "ConfirmPopup.accept";
        accept->setTitle("Conferma");
        accept->setBackgroundColor(assetColor("iceBlueTwo"));
        accept->setTitleColor(ui::Color(29 / 255.0, 66 / 255.0, 124 / 255.0));
        accept->addAction(ui::touchUpInside, [weak](ui::Control&) {
            if (auto popup = std::static_pointer_cast<GenericConfirmPopupController>(weak.lock())) popup->acceptButtonPressed();
        });
        auto decline = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{179, 166, 147, 44});
        decline->accessibilityIdentifier = "ConfirmPopup.decline";
        decline->setTitle("Annulla");
        decline->setBackgroundColor(assetColor("azul"));
        decline->setTitleColor(ui::Color::white());
        decline->addAction(ui::touchUpInside, [weak](ui::Control&) {
            if (auto popup = std::static_pointer_cast<GenericConfirmPopupController>(weak.lock())) popup->declineButtonPressed();
        });
        for (ui::ViewPtr v : {ui::ViewPtr(title), ui::ViewPtr(description), ui::ViewPtr(accept), ui::ViewPtr(decline)})
            box->addSubview(v);
        placeCentred(*root, box);
        // The outlets are weak, so the returned view tree is what keeps these views alive once the
        // builder ends.
        owner.titleLabel = title;
        owner.descriptionLabel = description;
        owner.leftButton = accept;
        owner.rightButton = decline;
        return root;
    });
}

} // namespace drovo
