/*
 * Builds the parts the wizard's pages share: the box around each input, the numbered steps of the
 * progress bar and the bar with the back and forward buttons. Each constructor creates its views,
 * puts them in the tree and only then stores them in weak outlets, so every later method locks an
 * outlet and skips the work if the view is gone. For a cell, control runs from `configureFrame` to
 * the container's `configure` and on to `showInfo`, which ends by asking the delegate for a new
 * layout. A progress step gets its constraints only when it joins a superview, while its colours
 * and corner radius are set again on each change of traits or window.
 */
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCells.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsListControls.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/View/Components/Buttons/PrimaryLargeLoaderWithShadowButton.hpp"
#include "Core/View/Components/Buttons/SurfaceLargeButton.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/SizeClass.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

// The shared frame of the wizard's rows: the title over the rounded input box
// over the description or error; a hidden title or description collapses out,
// and the row is as tall as what shows (at least 52 points of input).
MarketsCreateWizardFramedCell::MarketsCreateWizardFramedCell(ui::Rect frame, std::string name)
    : ui::CollectionViewCell(frame),
      container(std::make_shared<MarketsCreateWizardCellContainer>(ui::Rect{})),
      name_(std::move(name)) {
    // Read from the member, since the parameter `name` has already been moved from.
    accessibilityIdentifier = name_;
    // Insets run top, leading, bottom, trailing: 16 points on both sides and none above or below,
    // so the row's height is the container's own.
    layout::fill(container, *contentView(), {0, 16, 0, 16});
}

void MarketsCreateWizardFramedCell::configureFrame(const MarketsCreateWizardCellContainerViewModel& model,
                                                   const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate) {
    // The delegate goes in first because `configure` ends in `showInfo`, which calls it. The other
    // way round, a reused cell would report its new height to the delegate of its last use, and a
    // new cell to nobody.
    container->delegate = delegate;
    container->configure(model);
}

MarketsCreateWizardCellContainer::MarketsCreateWizardCellContainer(ui::Rect frame)
    : MarketsCreateKindCellView("MarketsCreateWizardCellContainer", frame) {
    auto title = marketsPlayNamed<ui::View>("MarketsCreateWizardCellContainer.titleContainer", ui::Rect{});
    auto titleText = marketsPlayNamed<TitleMedium>("MarketsCreateWizardCellContainer.titleLabel", ui::Rect{});
    // Zero means no limit on lines, so a long title wraps and makes the row taller instead of
    // being cut off.
    titleText->numberOfLines = 0;
    titleText->textColor = assetColor("onSurface");
    layout::fill(titleText, *title, {2, 0, 2, 0});
    auto input = marketsPlayNamed<ui::View>("MarketsCreateWizardCellContainer.inputContainer", ui::Rect{});
    input->layer().cornerRadius = 12;
    // A tinted box on the white page, so each field shows where it is.
    input->setBackgroundColor(assetColor("surface2"));
    auto info = marketsPlayNamed<ui::View>("MarketsCreateWizardCellContainer.infoLabelContainer", ui::Rect{});
    auto infoText = marketsPlayNamed<LabelLarge>("MarketsCreateWizardCellContainer.infoLabel", ui::Rect{});
    infoText->numberOfLines = 0;
    layout::fill(infoText, *info, {2, 0, 2, 0});
    // Title, input and info stand in one column 4 points apart. The local pointers keep them alive
    // until the column holds them; the outlets set below are weak and would not.
    auto stack = layout::column(4, {title, input, info});
    layout::pin(stack, *this);
    // A minimum and not a fixed height: an input view that needs more than 52 points can stretch
    // the box.
    layout::activate({layout::atLeast(input->heightAnchor(), 52)});
    titleContainer = title;
    titleLabel = titleText;
    inputContainer = input;
    infoLabelContainer = info;
    infoLabel = infoText;
}

// Shows a whole new state. A disabled item dims only its input box to 0.4 and stops touches there;
// the title and the info line keep their full strength. Both branches are written out each time,
// so a reused container carries nothing over from its last item.
void MarketsCreateWizardCellContainer::configure(const MarketsCreateWizardCellContainerViewModel& model) {
    if (auto title = titleContainer.lock()) title->setHidden(!model.hasExternalTitle);
    if (auto label = titleLabel.lock()) label->setText(model.title);
    if (auto input = inputContainer.lock()) {
        const bool disabled = model.itemAvailability == MarketsCreateWizardCellAvailability::disabled;
        input->setAlpha(disabled ? 0.4 : 1);
        input->setUserInteractionEnabled(!disabled);
    }
    showInfo(model.state, model.description);
}

// An error takes the place of the description: with `isError` set, the state's message is shown in
// the error colour at full alpha even if a description was passed. Without an error the
// description shows at 0.7, and the line is hidden only when there is no description at all; an
// empty string still keeps the line open.
void MarketsCreateWizardCellContainer::showInfo(const MarketsCreateWizardCellState& state,
                                                const std::optional<std::string>& description) {
    const bool error = state.isError;
    if (auto line = infoLabelContainer.lock()) line->setHidden(!error && !description);
    if (auto label = infoLabel.lock()) {
        label->setText(error ? std::optional<std::string>(state.message) : description);
        label->textColor = assetColor(error ? "error" : "onSurface");
        label->setAlpha(error ? 1 : 0.7);
    }
    if (auto input = inputContainer.lock()) {
        // Both values are also set when there is no error, which takes the red frame away again
        // once the input is accepted.
        input->layer().borderColor = error ? assetColor("error") : ui::Color::clear();
        input->layer().borderWidth = error ? 2 : 0;
    }
    // Comes last because the text and the hidden flag above decide the new height. It is called on
    // every pass, whether or not the height has changed.
    if (auto receiver = delegate.lock()) receiver->invalidateLayout();
}

// The view is stretched over the whole input box, so its own height constraints drive the box's
// height from the 52-point minimum upwards.
void MarketsCreateWizardCellContainer::setInputView(std::shared_ptr<ui::View> view) {
    if (auto input = inputContainer.lock()) layout::fill(std::move(view), *input);
}

// The step's number in a 40-point badge over its name, both centred.
MarketsCreateWizardProgressBarItem::MarketsCreateWizardProgressBarItem(ui::Rect frame)
    : MarketsCreateKindCellView("MarketsCreateWizardProgressBarItem", frame) {
    auto badge = marketsPlayNamed<ui::View>("MarketsCreateWizardProgressBarItem.stepLabelContainer", ui::Rect{});
    auto step = marketsPlayNamed<LabelMedium>("MarketsCreateWizardProgressBarItem.stepLabel", ui::Rect{});
    step->textAlignment = ui::TextAlignment::center;
    layout::adopt(step, *badge);
    auto description = marketsPlayNamed<LabelMedium>("MarketsCreateWizardProgressBarItem.descriptionLabel", ui::Rect{});
    description->textAlignment = ui::TextAlignment::center;
    // A long step name is first shrunk, down to 70 percent of its font size, so that narrow steps
    // can still stand side by side.
    description->adjustsFontSizeToFitWidth = true;
    description->minimumScaleFactor = 0.7;
    // The views only join the tree here. Their constraints wait for `placeContent`, because
    // `inColumn` is set after construction and before the step is added to its bar.
    for (ui::ViewPtr v : {ui::ViewPtr(badge), ui::ViewPtr(description)}) layout::adopt(v, *this);
    stepLabelContainer = badge;
    stepLabel = step;
    descriptionLabel = description;
    // Must follow the outlets above: it reaches the badge and the number through them and would do
    // nothing if called earlier.
    updateCornerRadius();
}

// In a row the badge is centred over its description; in the tablet's column
// the description stands 12 points beside the badge, left-aligned.
void MarketsCreateWizardProgressBarItem::placeContent() {
    auto badge = stepLabelContainer.lock();
    auto step = stepLabel.lock();
    auto description = descriptionLabel.lock();
    if (!badge || !step || !description) return;
    const bool column = inColumn;
    // Replaces the centred alignment from the constructor; the row layout keeps that one.
    if (column) description->textAlignment = ui::TextAlignment::left;
    auto constraints = layout::join({
        layout::edgesTo(*badge, *this, {}, layout::edges::top),
        layout::sizeOf(*badge, 40, 40),
        layout::centersOn(*step, *badge),
    });
    // In a column the badge is tied to the top and the bottom, so the step is exactly 40 points
    // high. In a row the height is 40 for the badge, 4 for the gap and whatever the description
    // needs, as the description holds the bottom edge.
    const std::vector<ui::LayoutConstraintPtr> placement =
        column ? layout::join({
                     layout::edgesTo(*badge, *this, {}, layout::edges::leading | layout::edges::bottom),
                     layout::after(*description, *badge, 12),
                     layout::edgesTo(*description, *badge, {}, layout::edges::centerY),
                     layout::edgesTo(*description, *this, {}, layout::edges::trailing),
                 })
               : layout::join({
                     layout::edgesTo(*badge, *this, {}, layout::edges::centerX),
                     layout::below(*description, *badge, 4),
                     layout::edgesTo(*description, *this, {0, 2, 0, 2}, layout::edges::sides | layout::edges::bottom),
                 });
    layout::activate({constraints, placement});
}

// Changes the colours only and does not touch `hasBeenSelected`. The next `updateCornerRadius`, on
// a trait change or on entering a window, paints from that flag again, so a highlight that should
// last needs the flag set as well.
void MarketsCreateWizardProgressBarItem::setHighlighted(bool highlighted) {
    if (auto badge = stepLabelContainer.lock())
        badge->setBackgroundColor(assetColor(highlighted ? "primary" : "primaryContainer"));
    if (auto step = stepLabel.lock()) step->textColor = assetColor(highlighted ? "onPrimary" : "onPrimaryContainer");
}

void MarketsCreateWizardProgressBarItem::updateCornerRadius() {
    // The badge is 40 points wide, so a radius of 20 makes it a circle; 12 leaves a rounded
    // square.
    if (auto badge = stepLabelContainer.lock()) badge->layer().cornerRadius = ui::sizeClasses(*this).isRegularInBoth() ? 20 : 12;
    setHighlighted(hasBeenSelected);
}

void MarketsCreateWizardProgressBarItem::traitCollectionDidChange(const ui::TraitCollection& previous) {
    ui::View::traitCollectionDidChange(previous);
    updateCornerRadius();
}

// Entering a window is a change of traits: the size classes are the window's.
void MarketsCreateWizardProgressBarItem::didMoveToWindow() { updateCornerRadius(); }

// The two buttons side by side, equally wide, 16 points apart and 16 below the
// view's top; a hidden back button leaves the forward one the whole width.
MarketsCreateWizardButtonsView::MarketsCreateWizardButtonsView(ui::Rect frame)
    : MarketsCreateKindCellView("MarketsCreateWizardButtonsView", frame) {
    auto back = marketsPlayNamed<SurfaceLargeButton>("MarketsCreateWizardButtonsView.backButton", ui::fromNib, ui::Rect{});
    auto forward = marketsPlayNamed<PrimaryLargeLoaderWithShadowButton>("MarketsCreateWizardButtonsView.forwardButton",
                                                                        ui::fromNib, ui::Rect{});
    // The row owns both buttons from here on, and the view owns the row, which is what keeps the
    // weak outlets below alive.
    auto row = layout::evenRow(16, {back, forward});
    layout::adopt(row, *this);
    // The row's bottom stays at least 16 points above the view's, so the view needs 16 + 48 + 16 =
    // 80 points or more. Any extra height, such as a taller bottom bar, is left empty under the
    // buttons.
    layout::activate({
        layout::edgesTo(*row, *this, {16, 0, 0, 0}, layout::edges::sides | layout::edges::top),
        layout::heightOf(*row, 48),
        layout::atMost(row->bottomAnchor(), bottomAnchor(), -16),
    });
    // The titles in the middle of their buttons (the loader's spinner before the title).
    for (ui::Button* button : {static_cast<ui::Button*>(back.get()), static_cast<ui::Button*>(forward.get())})
        layout::center(button->titleLabel(), *button);
    back->setTitleColor(assetColor("onSurface"), ui::controlStateNormal);
    backButton = back;
    forwardButton = forward;
    // Needs the outlets, so it runs after they are set.
    setupTitles();
}

// Gives both buttons their starting titles. Calling it again later puts the forward button back to
// its ordinary title, even on a page where `applyForwardButtonState` had made it the save button.
void MarketsCreateWizardButtonsView::setupTitles() {
    if (auto back = backButton.lock()) back->setTitle(localizedString("markets_create_wizard.back_button.title"));
    if (auto forward = forwardButton.lock()) forward->setTitle(localizedString("markets_create_wizard.forward_button.title"));
}

// Makes the forward button match the page's state. Only `save` gets the save title; every other
// kind falls back to the ordinary forward one. The back button is left alone.
void MarketsCreateWizardButtonsView::applyForwardButtonState(const MarketsCreateWizardForwardButtonState& state) {
    auto forward = forwardButton.lock();
    if (!forward) return;
    forward->setEnabled(state.isEnabled);
    const bool save = state.kind == MarketsCreateWizardForwardButtonState::Kind::save;
    forward->setTitle(
        localizedString(save ? "markets_create_wizard.forward_button.save_title" : "markets_create_wizard.forward_button.title"));
    // A new state also ends the spinner, so whoever starts loading has to do it after this call,
    // not before.
    forward->setLoading(false);
}

} // namespace drovo
