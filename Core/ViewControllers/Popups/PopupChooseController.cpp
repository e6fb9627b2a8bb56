/*
 * Fills up to two option buttons from their models and runs the chosen option's block after the
 * popup has closed. The builder in `registerLayout` connects the outlets and ties each button to a
 * method; `viewDidLoad` then reads the models once, so they must be set before the view loads. The
 * two option buttons meet in `choose`, while the close button dismisses directly and reaches no
 * block.
 */
#include "Core/ViewControllers/Popups/PopupChooseController.hpp"

#include "Core/View/Components/Popups/CentredBox.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

void PopupChooseController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    // Shared by both buttons. Without a model the title is emptied and the colour stays as the
    // layout left it.
    auto configure = [](const std::shared_ptr<ui::Button>& button, const std::optional<PopupChooseModel>& model) {
        if (!button) return;
        button->setTitle(model ? model->name : std::string(), ui::controlStateNormal);
        if (model) button->setTitleColor(model->color, ui::controlStateNormal);
    };
    configure(firstButton.lock(), firstModel);
    configure(secondButton.lock(), secondModel);
    // The row is hidden rather than the button, so everything inside it goes as well.
    if (auto row = secondButtonView.lock()) row->setHidden(!secondModel);
}

void PopupChooseController::choose(const std::optional<PopupChooseModel>& model) {
    // Copies the block out of the model before dismissing, so the closure doesn't depend on the
    // controller still being there. A missing model gives an empty block, and the choice then only
    // closes the popup.
    auto block = model ? model->block : std::function<void()>();
    dismiss(true, [block] {
        if (block) block();
    });
}

void PopupChooseController::firstButtonPressed() { choose(firstModel); }
void PopupChooseController::secondButtonPressed() { choose(secondModel); }
void PopupChooseController::closeButtonPressed() { dismiss(true); }

void PopupChooseController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<PopupChooseController>(
        "PopupChooseController", [](PopupChooseController& owner) {
            std::weak_ptr<ui::ViewController> weak = owner.weak_from_this();
            // Turns a method into a button action. The inner closure holds the weak reference and
            // the method pointer by value, since it outlives the builder; a tap after the
            // controller is gone does nothing.
            auto action = [weak](void (PopupChooseController::*method)()) {
                return [weak, method](ui::Control&) {
                    if (auto popup = std::static_pointer_cast<PopupChooseController>(weak.lock())) ((*popup).*method)();
                };
            };
            auto root = std::make_shared<ui::View>(ui::fromNib);
            root->setBackgroundColor(ui::Color(0, 0, 0, 0.5));
            auto box = std::make_shared<ui::View>(ui::fromNib, ui::Rect{24, 312, 342, 220});
            box->setBackgroundColor(ui::Color::white());
            box->layer().cornerRadius = 10;
            auto close = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{298, 8, 36, 36});
            close->accessibilityIdentifier = "PopupChoose.close";
            close->setImage(ui::Image::named("Chiudi"));
            close->addAction(ui::touchUpInside, action(&PopupChooseController::closeButtonPressed));
            // Captures `box` and `action` by reference, which is fine because it is called only
            // while the builder runs. It returns the row and its button together, as hiding works
            // on the row and the titles on the button.
            auto makeRow = [&](double y, ui::Identifier::Set identifier, void (PopupChooseController::*method)()) {
                auto row = std::make_shared<ui::View>(ui::fromNib, ui::Rect{16, y, 310, 60});
                auto button = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{0, 0, 310, 60});
                button->accessibilityIdentifier = std::move(identifier);
                button->titleLabel()->font = latoFont(LatoFace::bold, 16);
                button->addAction(ui::touchUpInside, action(method));
                row->addSubview(button);
                box->addSubview(row);
                return std::make_pair(row, button);
            };
            auto [firstRow, first] = makeRow(60, "PopupChoose.first", &PopupChooseController::firstButtonPressed);
            // The first row ends at 60 + 60 = 120, so starting at 136 leaves a gap of 16. This row
            // ends at 196, 24 points above the bottom of the 220-point box.
            auto [secondRow, second] = makeRow(136, "PopupChoose.second", &PopupChooseController::secondButtonPressed);
            box->addSubview(close);
            placeCentred(*root, box);
            // Weak outlets: the views live on through the tree under the returned root.
            owner.firstButtonView = firstRow;
            owner.firstButton = first;
            owner.secondButtonView = secondRow;
            owner.secondButton = second;
            return root;
        });
}

} // namespace drovo
