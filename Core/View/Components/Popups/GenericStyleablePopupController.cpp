/*
 * Builds a popup's view tree from its view model and lays it out twice over: constraints describe
 * the arrangement, and placeBox sets matching frames by hand, so a changed margin or size has to
 * change in both. loadView works in a fixed order: the texts, the buttons that hang below them,
 * then the box that joins the root view. placeBox ends loadView and runs again from
 * viewDidLayoutSubviews. A button tap dismisses first and runs the model's block when the
 * dismissal completes.
 */
#include "Core/View/Components/Popups/GenericStyleablePopupController.hpp"

#include <algorithm>
#include <cmath>

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Buttons/Button.hpp"
#include "Core/View/Components/Labels/Label.hpp"
#include "Core/View/Components/Popups/PopupViewModel.hpp"
#include "Core/View/Components/Style/StyleApplication.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {
// These sizes feed both the constraints and placeBox. Two buttons with the spacer between them
// take 140 + 32 + 140 = 312 points.
constexpr double styleablePopupBandHeight = 48;
constexpr double styleablePopupButtonWidth = 140;
constexpr double styleablePopupButtonHeight = 40;
constexpr double styleablePopupSpacerWidth = 32;

// Sets the priority on constraints not yet active and hands the list back, so the call can sit
// inside a layout::activate list.
layout::Constraints withPriority(layout::Constraints made, float priority) {
    for (const auto& constraint : made) constraint->priority = priority;
    return made;
}

// The height a label's text takes at a width (the toolkit's estimate, wrapped).
double styleablePopupTextHeight(const ui::Label& label, double width) {
    // The intrinsic size is taken as one unwrapped run. For 700 by 18 in a width of 326, 700 / 326
    // rounds up to 3 lines, which gives 54. A text without height takes no room.
    ui::Size size = label.intrinsicContentSize();
    if (size.height <= 0) return 0;
    if (label.numberOfLines == 1 || width <= 0) return size.height;
    return std::max(1.0, std::ceil(size.width / width)) * size.height;
}
} // namespace

// The model must not be null, as both labels read their styles from it at once. Members are
// initialised in the order the class declares them, with viewModel after the labels, so the model
// is moved only after its last use.
GenericStyleablePopupController::GenericStyleablePopupController(std::shared_ptr<PopupViewModel> model)
    : container(std::make_shared<ui::View>()),
      titleBackground(std::make_shared<ui::View>()),
      titleLabel(std::make_shared<Label>(model->titleStyle, ui::Rect{})),
      descriptionLabel(std::make_shared<Label>(model->descriptionStyle, ui::Rect{})),
      viewModel(std::move(model)),
      stackView(layout::column(8, {})) {
    for (auto* label : {titleLabel.get(), descriptionLabel.get()}) {
        label->adjustsFontForDynamicSize = true;
        label->isRounded = false;
    }
    // The presenter stays visible beneath the popup, which the translucent backdrop needs in order
    // to dim it.
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
}

GenericStyleablePopupController::~GenericStyleablePopupController() = default;

void GenericStyleablePopupController::loadView() {
    // The screen's size until the container gives the view its own.
    auto root = layout::rootView();
    root->setBackgroundColor(ui::Color(0, 0, 0, 0.3));
    // Comes before the placing, because placeBox reaches the view through viewIfLoaded and returns
    // when there is none.
    setView(root);
    buildTexts(*root);
    buildButtons(*root);
    buildBox(*root);
    placeBox();
}

void GenericStyleablePopupController::buildTexts(ui::View&) {
    container->accessibilityIdentifier = "popup.container";
    titleLabel->accessibilityIdentifier = "popup.title";
    descriptionLabel->accessibilityIdentifier = "popup.description";
    titleLabel->textAlignment = ui::TextAlignment::center;
    titleLabel->setAttributedText(viewModel->title);
    titleLabel->textColor = assetColor("onSurfaceVariant");
    container->addSubview(titleBackground);
    titleBackground->addSubview(titleLabel);
    titleBackground->setBackgroundColor(assetColor("surface2"));
    layout::activate({
        layout::edgesTo(*titleBackground, *container, {}, layout::edges::top | layout::edges::sides),
        layout::heightOf(*titleBackground, styleablePopupBandHeight),
        layout::centersOn(*titleLabel, *titleBackground),
    });

    descriptionLabel->textAlignment = ui::TextAlignment::center;
    // Zero lifts the line limit. With 1, styleablePopupTextHeight would return a single line's
    // height however long the text is.
    descriptionLabel->numberOfLines = 0;
    descriptionLabel->setAttributedText(viewModel->description);
    descriptionLabel->textColor = ui::Color::black();
    stackView->addArrangedSubview(descriptionLabel);
    container->addSubview(stackView);
    layout::activate({
        layout::below(*stackView, *titleBackground, 16),
        layout::edgesTo(*stackView, *container, {0, 16, 0, 16}, layout::edges::sides),
    });
}

void GenericStyleablePopupController::buildButtons(ui::View&) {
    using Number = PopupViewModel::PopupButtonsNumber;
    // Leaves the buttons and buttonStack_ null; placeBox tests the stack before it touches them.
    if (viewModel->numberOfButtons == Number::none) return;
    // The view holds the buttons and their actions, and the controller holds the view, so a strong
    // capture would keep the popup alive in a cycle.
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    leftButton = std::make_shared<Button>(viewModel->leftButtonStyle, ui::Rect{});
    leftButton->accessibilityIdentifier = "popup.left";
    leftButton->setTitle(viewModel->leftButtonTitle, ui::controlStateNormal);
    leftButton->addAction(ui::touchUpInside, [weak](ui::Control&) {
        if (auto self = std::static_pointer_cast<GenericStyleablePopupController>(weak.lock())) self->leftButtonTapped();
    });
    layout::activate({layout::widthOf(*leftButton, styleablePopupButtonWidth)});

    buttonStack_ = layout::row(0, {leftButton});

    // Two buttons also need a right-hand style. Without one the popup is built with the left
    // button alone.
    if (viewModel->numberOfButtons == Number::two && viewModel->rightButtonStyle) {
        spacer_ = std::make_shared<ui::View>();
        spacer_->setContentHuggingPriority(750, ui::LayoutConstraintAxis::horizontal);
        spacer_->setContentCompressionResistancePriority(250, ui::LayoutConstraintAxis::horizontal);
        layout::activate({layout::atLeast(spacer_->widthAnchor(), styleablePopupSpacerWidth)});
        buttonStack_->addArrangedSubview(spacer_);
        rightButton = std::make_shared<Button>(*viewModel->rightButtonStyle, ui::Rect{});
        rightButton->accessibilityIdentifier = "popup.right";
        rightButton->setTitle(viewModel->rightButtonTitle, ui::controlStateNormal);
        rightButton->addAction(ui::touchUpInside, [weak](ui::Control&) {
            if (auto self = std::static_pointer_cast<GenericStyleablePopupController>(weak.lock())) self->rightButtonTapped();
        });
        layout::activate({
            layout::heightOf(*rightButton, styleablePopupButtonHeight),
            layout::widthAs(*rightButton, *leftButton),
        });
        buttonStack_->addArrangedSubview(rightButton);
    }
    container->addSubview(buttonStack_);
    // With buttons, the stack's bottom margin fixes where the box ends; without them, buildBox
    // ties the box's bottom to the text column instead.
    layout::activate({
        layout::below(*buttonStack_, *stackView, 16),
        layout::edgesTo(*buttonStack_, *container, {0, 0, 16, 0}, layout::edges::bottom | layout::edges::centerX),
        layout::atLeast(buttonStack_->leadingAnchor(), container->leadingAnchor(), 16),
        layout::atMost(buttonStack_->trailingAnchor(), container->trailingAnchor(), -16),
    });
    // As wide as the margins allow, the spacer taking what the buttons leave
    // (a lone button keeps its width).
    auto wide = layout::equal(buttonStack_->leadingAnchor(), container->leadingAnchor(), 16);
    wide->priority = ui::LayoutPriority::defaultLow;
    layout::activate({wide});
}

void GenericStyleablePopupController::buildBox(ui::View& root) {
    container->setBackgroundColor(viewModel->backgroundColor);
    container->setClipsToBounds(true);
    root.addSubview(container);
    centerYConstraint = layout::equal(container->centerYAnchor(), root.centerYAnchor());
    // The 400 cap is required and the 16-point side margins have priority 750, so on a wide screen
    // the margins give way and the box stays centred at 400.
    layout::activate({
        layout::edgesTo(*container, root, {}, layout::edges::centerX),
        centerYConstraint,
        layout::atMost(container->widthAnchor(), maximumWidth),
        withPriority(layout::safeEdgesTo(*container, root, {0, 16, 0, 16}, layout::edges::sides), 750),
    });
    if (viewModel->numberOfButtons != PopupViewModel::PopupButtonsNumber::none) return;
    root.setUserInteractionEnabled(true);
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    tapGestureRecognizer = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
        if (auto self = std::static_pointer_cast<GenericStyleablePopupController>(weak.lock())) self->close();
    });
    root.addGestureRecognizer(tapGestureRecognizer);
    layout::activate({layout::heightOf(*titleLabel, titleLabel->intrinsicContentSize().height)});
    layout::activate({layout::edgesTo(*container, *stackView, {0, 0, -16, 0}, layout::edges::bottom)});
}

void GenericStyleablePopupController::viewDidLayoutSubviews() {
    ui::ViewController::viewDidLayoutSubviews();
    placeBox();
}

// Walks down the box from the title band to the last margin, then centres the result. It only sets
// frames from the current bounds and texts, so it can be repeated at any layout.
void GenericStyleablePopupController::placeBox() {
    auto root = viewIfLoaded();
    if (!root) return;
    const ui::Rect bounds = root->bounds();
    const ui::EdgeInsets safe = root->safeAreaInsets();
    // Both 16-point margins come off the safe width. A screen 390 wide without insets gives 358,
    // and one 1024 wide stops at 400.
    const double width = std::max(0.0, std::min(maximumWidth, bounds.width() - safe.left - safe.right - 32));
    titleBackground->setFrame({0, 0, width, styleablePopupBandHeight});
    ui::Size title = titleLabel->intrinsicContentSize();
    titleLabel->setFrame({(width - title.width) / 2, (styleablePopupBandHeight - title.height) / 2, title.width, title.height});
    const double textWidth = width - 32;
    const double descriptionHeight = styleablePopupTextHeight(*descriptionLabel, textWidth);
    // The column starts 16 below the band, at 64. The description's frame is relative to the
    // column, hence its origin at zero.
    stackView->setFrame({16, styleablePopupBandHeight + 16, textWidth, descriptionHeight});
    descriptionLabel->setFrame({0, 0, textWidth, descriptionHeight});
    // From here on, height is both the next free y and the box's height so far. A description 54
    // high ends at 118, so this gives 134.
    double height = stackView->frame().maxY() + 16;
    if (buttonStack_) {
        // Asks for the button itself, not the model's count, because the right one may not have
        // been built.
        const bool two = rightButton != nullptr;
        const double stackWidth = two ? 2 * styleablePopupButtonWidth + styleablePopupSpacerWidth : styleablePopupButtonWidth;
        buttonStack_->setFrame({(width - stackWidth) / 2, height, stackWidth, styleablePopupButtonHeight});
        leftButton->setFrame({0, 0, styleablePopupButtonWidth, styleablePopupButtonHeight});
        if (two) {
            spacer_->setFrame({styleablePopupButtonWidth, 0, styleablePopupSpacerWidth, styleablePopupButtonHeight});
            rightButton->setFrame({styleablePopupButtonWidth + styleablePopupSpacerWidth, 0, styleablePopupButtonWidth,
                                   styleablePopupButtonHeight});
        }
        // Continuing the example, the buttons run from 134 to 174 and the box becomes 190 high.
        height = buttonStack_->frame().maxY() + 16;
    }
    // Centred on the full bounds; the insets only limit the width. In a view 390 by 844 at the
    // origin, a box of 358 by 190 lands at x 16 and y 327.
    container->setFrame({bounds.minX() + (bounds.width() - width) / 2, bounds.midY() - height / 2, width, height});
    applyCornerRadiusStyle(*container, viewModel->cornerRadiusStyle);
}

// The closure holds the model and not the controller, which may be gone when the dismissal ends.
// An empty block is skipped.
void GenericStyleablePopupController::leftButtonTapped() {
    auto model = viewModel;
    dismiss(true, [model] {
        if (model->leftCompletionBlock) model->leftCompletionBlock();
    });
}

void GenericStyleablePopupController::rightButtonTapped() {
    auto model = viewModel;
    dismiss(true, [model] {
        if (model->rightCompletionBlock) model->rightCompletionBlock();
    });
}

// Runs neither of the model's blocks, so the caller gets no signal from here.
void GenericStyleablePopupController::close() { dismiss(true); }

} // namespace drovo
