/*
 * Builds and fills the input rows of the market creation wizard: text, colour, date, menu, popup,
 * on/off and number. A static maker turns the stored data item into a view model, configure shows
 * it, and the user's edit goes out through the model's actionRelay as an action paired with its
 * page item, so a row stores no answer itself. Framed rows share one container, which shows the
 * description or error and asks the delegate for a new layout. The functions at the end decide
 * what a number or text field accepts while someone types.
 */
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCells.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/IntegerText.hpp"
#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardLists.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardPages.hpp"
#include "Core/Scenes/Markets/List/MarketsListControls.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/View/Components/ColorHex.hpp"
#include "Core/View/Components/KeyboardToolbar.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Core/View/Components/LabelSmall.hpp"
#include "Core/View/Components/PrimaryLargeLoaderWithShadowButton.hpp"
#include "Core/View/Components/RoundedView.hpp"
#include "Core/View/Components/SurfaceLargeButton.hpp"
#include "Core/View/Components/TextStyle.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"
#include "Platform/UI/DatePicker.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/MenuButton.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/SizeClass.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"

namespace drovo {

// The shared frame of the wizard's rows: the title over the rounded input box
// over the description or error; a hidden title or description collapses out,
// and the row is as tall as what shows (at least 52 points of input).
MarketsCreateWizardFramedCell::MarketsCreateWizardFramedCell(ui::Rect frame, std::string name)
    : ui::CollectionViewCell(frame),
      container(std::make_shared<MarketsCreateWizardCellContainer>(ui::Rect{})),
      name_(std::move(name)) {
    accessibilityIdentifier = name_;
    // Insets run top, leading, bottom, trailing, here and in the layout calls below, so the row
    // keeps 16 points free at both sides and none above or below.
    layout::fill(container, *contentView(), {0, 16, 0, 16});
}

// Fills the shared part of a framed row; the cells below call it first in their own configure and
// then fill their input.
void MarketsCreateWizardFramedCell::configureFrame(const MarketsCreateWizardCellContainerViewModel& model,
                                                   const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate) {
    // The delegate goes in before the model, because container->configure ends in showInfo, which
    // asks the delegate to lay the row out again. In the other order a first configure would find
    // no receiver and a reused cell would call the previous one.
    container->delegate = delegate;
    container->configure(model);
}

// The stack view owns the three parts and the members filled at the end are weak, which is why the
// methods below lock them before use. Leaving a hidden part out of the layout is the stack's
// doing, so title, input and info must stay its arranged views.
MarketsCreateWizardCellContainer::MarketsCreateWizardCellContainer(ui::Rect frame)
    : MarketsCreateKindCellView("MarketsCreateWizardCellContainer", frame) {
    auto title = marketsPlayNamed<ui::View>("MarketsCreateWizardCellContainer.titleContainer", ui::Rect{});
    auto titleText = marketsPlayNamed<TitleMedium>("MarketsCreateWizardCellContainer.titleLabel", ui::Rect{});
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
    auto stack = std::make_shared<ui::StackView>(std::vector<ui::ViewPtr>{title, input, info});
    stack->axis = ui::StackView::Axis::vertical;
    stack->spacing = 4;
    addPinnedToOwnEdges(*this, stack);
    // A minimum and not a fixed height: an input that needs more, such as an on/off row with its
    // variants open, makes the box grow.
    ui::LayoutConstraint::activate({layout::atLeast(input->heightAnchor(), 52)});
    titleContainer = title;
    titleLabel = titleText;
    inputContainer = input;
    infoLabelContainer = info;
    infoLabel = infoText;
}

void MarketsCreateWizardCellContainer::configure(const MarketsCreateWizardCellContainerViewModel& model) {
    // Hides the label's container and not the label, since the container is the stack's arranged
    // view; hiding the label alone would leave the container's 2-point insets and the stack's
    // spacing in place.
    if (auto title = titleContainer.lock()) title->setHidden(!model.hasExternalTitle);
    if (auto label = titleLabel.lock()) label->setText(model.title);
    if (auto input = inputContainer.lock()) {
        // Any availability other than disabled counts as usable here. Both values are written on
        // each call, so a reused row does not stay dimmed.
        const bool disabled = model.itemAvailability == MarketsCreateWizardCellAvailability::disabled;
        input->setAlpha(disabled ? 0.4 : 1);
        input->setUserInteractionEnabled(!disabled);
    }
    // Comes last because it ends by asking for a new layout, which has to see the title already
    // shown or hidden.
    showInfo(model.state, model.description);
}

// Shows either the error or the description in the one line under the box. An error wins: with the
// message "Too long" and the description "Up to 20 letters", only "Too long" appears. The text
// cell also calls this directly as its text changes, without a full configure.
void MarketsCreateWizardCellContainer::showInfo(const MarketsCreateWizardCellState& state,
                                                const std::optional<std::string>& description) {
    const bool error = state.isError;
    // Only an absent description closes the line when there is no error; an empty string still
    // counts as a description and keeps the line open.
    if (auto line = infoLabelContainer.lock()) line->setHidden(!error && !description);
    if (auto label = infoLabel.lock()) {
        label->setText(error ? std::optional<std::string>(state.message) : description);
        label->textColor = assetColor(error ? "error" : "onSurface");
        label->setAlpha(error ? 1 : 0.7);
    }
    if (auto input = inputContainer.lock()) {
        // The border is cleared as well as set, so a row that becomes valid again, or is reused
        // for another item, loses its red frame.
        input->layer().borderColor = error ? assetColor("error") : ui::Color::clear();
        input->layer().borderWidth = error ? 2 : 0;
    }
    // The line may have appeared, gone or changed its number of lines, so the row's height has to
    // be worked out again. With no delegate left, the views are updated and no layout is asked
    // for.
    if (auto receiver = delegate.lock()) receiver->invalidateLayout();
}

// Stretches the given view over the whole input box, so the view brings its own margins; the date,
// popup and number views below inset their contents by 16 points themselves.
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
    // A long step name shrinks to at most 70 percent of its font size before it is cut off.
    description->adjustsFontSizeToFitWidth = true;
    description->minimumScaleFactor = 0.7;
    for (ui::ViewPtr v : {ui::ViewPtr(badge), ui::ViewPtr(description)}) layout::adopt(v, *this);
    stepLabelContainer = badge;
    stepLabel = step;
    descriptionLabel = description;
    // Gives the badge a first shape and colour. The view is in no window yet, so didMoveToWindow
    // repeats this once the real size classes are known.
    updateCornerRadius();
}

// In a row the badge is centred over its description; in the tablet's column
// the description stands 12 points beside the badge, left-aligned.
void MarketsCreateWizardProgressBarItem::placeContent() {
    // The constructor does not call this, since the arrangement depends on inColumn: set inColumn
    // first, then call it. The flag is copied into a local for the closure, so changing it later
    // does not move the views by itself.
    auto badge = stepLabelContainer.lock();
    auto step = stepLabel.lock();
    auto description = descriptionLabel.lock();
    if (!badge || !step || !description) return;
    const bool column = inColumn;
    if (column) description->textAlignment = ui::TextAlignment::left;
    onOwnEdges([=, this] {
        // Shared by both arrangements: the badge at the top edge, 40 by 40, with its number in the
        // middle. The placement below adds what differs.
        auto constraints = layout::join({
            layout::edgesTo(*badge, *this, {}, layout::edges::top),
            layout::sizeOf(*badge, 40, 40),
            layout::centersOn(*step, *badge),
        });
        // In the column the badge also meets the bottom edge, so the item is 40 points high
        // whatever its description. In the row the description hangs 4 points under the badge and
        // sets the bottom edge: one that is 16 points high makes the item 40 + 4 + 16 = 60.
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
        constraints.insert(constraints.end(), placement.begin(), placement.end());
        return constraints;
    });
}

// Changes colours only and leaves hasBeenSelected as it is. updateCornerRadius paints again from
// that flag, so a highlight that should outlast a change of traits needs the flag set too.
void MarketsCreateWizardProgressBarItem::setHighlighted(bool highlighted) {
    if (auto badge = stepLabelContainer.lock())
        badge->setBackgroundColor(assetColor(highlighted ? "primary" : "primaryContainer"));
    if (auto step = stepLabel.lock()) step->textColor = assetColor(highlighted ? "onPrimary" : "onPrimaryContainer");
}

void MarketsCreateWizardProgressBarItem::updateCornerRadius() {
    // Half of the badge's 40 points is 20, which makes it a circle where both size classes are
    // regular; elsewhere 12 gives a rounded square.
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
    auto row = std::make_shared<ui::StackView>(std::vector<ui::ViewPtr>{back, forward});
    // Equal shares are taken among the visible buttons, so hiding one needs no change of
    // constraints. For a row 336 points wide, two buttons get (336 - 16) / 2 = 160 each.
    row->distribution = ui::StackView::Distribution::fillEqually;
    row->spacing = 16;
    layout::adopt(row, *this);
    // The row starts 16 points down, is 48 high and must end at least 16 above the view's bottom,
    // so the view needs 16 + 48 + 16 = 80 points or more.
    onOwnEdges([=, this] {
        return layout::join({
            layout::edgesTo(*row, *this, {16, 0, 0, 0}, layout::edges::sides | layout::edges::top),
            layout::heightOf(*row, 48),
            layout::atMost(row->bottomAnchor(), bottomAnchor(), -16),
        });
    });
    // The titles in the middle of their buttons (the loader's spinner before the title).
    for (ui::Button* button : {static_cast<ui::Button*>(back.get()), static_cast<ui::Button*>(forward.get())})
        layout::center(button->titleLabel(), *button);
    back->setTitleColor(assetColor("onSurface"), ui::controlStateNormal);
    backButton = back;
    forwardButton = forward;
    // Has to follow the two assignments above, because setupTitles reaches the buttons through
    // those members and skips one that is not set.
    setupTitles();
}

void MarketsCreateWizardButtonsView::setupTitles() {
    if (auto back = backButton.lock()) back->setTitle(localizedString("markets_create_wizard.back_button.title"));
    if (auto forward = forwardButton.lock()) forward->setTitle(localizedString("markets_create_wizard.forward_button.title"));
}

// Brings the forward button in line with the wizard's state. Each call also ends the loading look,
// so a caller that wants the spinner has to turn it on after applying the state.
void MarketsCreateWizardButtonsView::applyForwardButtonState(const MarketsCreateWizardForwardButtonState& state) {
    auto forward = forwardButton.lock();
    if (!forward) return;
    forward->setEnabled(state.isEnabled);
    // Every kind other than save gets the ordinary forward title.
    const bool save = state.kind == MarketsCreateWizardForwardButtonState::Kind::save;
    forward->setTitle(
        localizedString(save ? "markets_create_wizard.forward_button.save_title" : "markets_create_wizard.forward_button.title"));
    forward->setLoading(false);
}

// ---- text

// The field's delegate: owned by the cell, so the field never reaches a cell that is gone.
class MarketsCreateWizardTextCell::Link final : public ui::TextFieldDelegate {
public:
    // Keeps a plain reference, valid because the cell owns this link. bindText therefore hands out
    // a weak pointer to the link: once the cell is gone the lock fails and the reference is not
    // touched.
    explicit Link(MarketsCreateWizardTextCell& cell) : cell(cell) {}
    // Asked before the edit is applied, so field.text() is still the old text. Returning true lets
    // the field make the change itself, unlike MarketsCreateNumberFieldLink, which writes the new
    // text and returns false.
    bool shouldChangeCharacters(ui::TextField& field, ui::TextRange range, const std::string& replacement) override {
        // Before the first configure there is no limit to test against, so the edit goes through.
        if (!cell.viewModel) return true;
        return marketsCreateTextEditFits(field.text(), {range.location, range.length, replacement},
                                         cell.viewModel->charactersLimit);
    }
    // The text is sent here, when editing ends, and not at each key. A text that fails validation
    // is sent as well, since updateValidation changes only what the row shows.
    void textFieldDidEndEditing(ui::TextField& field) override {
        if (!cell.viewModel) return;
        cell.viewModel->actionRelay.accept({MarketWizardCreateDataAction::setString(field.text()), cell.viewModel->pageItem});
    }
    MarketsCreateWizardTextCell& cell;
};

MarketsCreateWizardTextCell::MarketsCreateWizardTextCell(ui::Rect frame)
    : MarketsCreateKindModelCell(frame, "MarketsCreateWizardTextCell"), link_(std::make_shared<Link>(*this)) {
    textField = marketsPlayNamed<ui::TextField>("MarketsCreateWizardTextCell.textField");
    // The field stands directly in the container's box, inset by 16 points, so the box's border
    // and tint frame it.
    if (auto input = container->inputContainer.lock()) layout::fill(textField, *input, {0, 16, 0, 16});
    textField->textColor = assetColor("onPrimaryContainer");
    textField->font = TextStyle::titleMedium().font;
    textField->delegate = link_;
}

void MarketsCreateWizardTextCell::configure(const MarketsCreateWizardTextCellViewModel& model,
                                            const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate) {
    configureFrame(model.containerViewModel, delegate);
    textField->setText(model.text);
    textField->setPlaceholder(model.placeholderText);
    // The subscription is made once in the cell's life. A reused cell only exchanges viewModel,
    // which the callback reads afresh each time; binding at every configure would validate the
    // same text several times.
    const bool first = !viewModel;
    viewModel = model;
    // Runs after viewModel is stored, since a text that arrives on subscribing goes straight to
    // updateValidation, which reads it.
    if (first) bindText();
}

void MarketsCreateWizardTextCell::bindText() {
    std::weak_ptr<Link> weak = link_;
    // distinctUntilChanged drops a text equal to the one before it, so the row is not laid out
    // again when nothing has changed.
    disposeBag.insert(
        ui::reactive::text(textField).distinctUntilChanged().subscribe([weak](const std::optional<std::string>& text) {
            if (auto link = weak.lock()) link->cell.updateValidation(text);
        }));
}

// Chooses between error and description for the current text. It replaces whatever state
// configureFrame showed from the container's model, so a row with no rule to check falls back to
// its normal look.
void MarketsCreateWizardTextCell::updateValidation(const std::optional<std::string>& text) {
    std::optional<std::string> message;
    // All four are needed before a text is judged: a model, its shouldValidate flag, a page item
    // to say when errors may show, and a validator to call. If one is missing the row looks
    // normal.
    if (viewModel && viewModel->shouldValidate && viewModel->pageItem && viewModel->validator) {
        auto display = viewModel->pageItem->errorDisplay();
        // With any other display setting the validator is not even called, and the row keeps its
        // description.
        if (display == MarketsCreateWizardCellErrorDisplay::always || display == MarketsCreateWizardCellErrorDisplay::afterNext) {
            auto state = viewModel->validator(text);
            if (state.isError) message = state.message;
        }
    }
    // The message replaces the description. When the text becomes valid again the else branch puts
    // the description back from the stored model.
    if (message) container->showInfo(MarketsCreateWizardCellState::error(*message), std::nullopt);
    else
        container->showInfo(MarketsCreateWizardCellState::normal(),
                            viewModel ? viewModel->containerViewModel.description : std::nullopt);
}

// ---- colour

MarketsCreateWizardColorSelectorCell::MarketsCreateWizardColorSelectorCell(ui::Rect frame) : ui::CollectionViewCell(frame) {
    accessibilityIdentifier = "MarketsCreateWizardColorSelectorCell";
    // Ring and swatch get fixed frames from the cell's first size. In a 28-point cell the ring is
    // 28 wide and the swatch 20, set in by 4; the ring's 2-point border then leaves a 2-point gap
    // around the colour.
    auto ring = marketsPlayNamed<RoundedView>("MarketsCreateWizardColorSelectorCell.selectionView",
                                              ui::Rect{0, 0, frame.width(), frame.height()});
    auto swatch = marketsPlayNamed<RoundedView>("MarketsCreateWizardColorSelectorCell.colorView",
                                                ui::Rect{4, 4, frame.width() - 8, frame.height() - 8});
    // The ring goes in first, so the swatch lies on top of it.
    contentView()->addSubview(ring);
    contentView()->addSubview(swatch);
    selectionView = ring;
    colorView = swatch;
}

void MarketsCreateWizardColorSelectorCell::configure(const MarketsCreateWizardColorSelectorCellViewModel& model) {
    auto color = colorFromHex(model.hexColorString, 1);
    if (auto swatch = colorView.lock()) swatch->setBackgroundColor(color);
    if (auto ring = selectionView.lock()) {
        // The ring takes the swatch's own colour. The unselected case is written out too, because
        // a reused cell may still carry the ring of the colour it showed before.
        ring->layer().borderColor = model.isSelected ? color : ui::Color::clear();
        ring->layer().borderWidth = model.isSelected ? 2 : 0;
    }
}

MarketsCreateWizardColorCellViewModel MarketsCreateWizardColorCellViewModel::make(const std::string& currentColor,
                                                                                  std::string title,
                                                                                  MarketsCreateWizardActionRelay actionRelay,
                                                                                  MarketsCreateWizardPageItemPtr pageItem) {
    MarketsCreateWizardColorCellViewModel model{{}, std::move(title), std::move(actionRelay), std::move(pageItem)};
    for (auto color : allMarketsCreateWizardColors()) {
        auto hex = toRaw(color);
        // The selected swatch is found by exact text comparison, so currentColor has to be spelled
        // just like the raw value, letter case included. If it equals none of them, no swatch has
        // a ring.
        model.cellViewModels.push_back({hex, hex == currentColor});
    }
    return model;
}

// The configured cell's swatches; a tap sends its colour through the cell's relay.
class MarketsCreateWizardColorCell::Link final
    : public markets_create_lists::CollectionRows<MarketsCreateWizardColorSelectorCellViewModel,
                                                  MarketsCreateWizardColorSelectorCell> {
public:
    // The callback captures this and is stored in the same object. It reads configured at the time
    // of the tap, so one closure serves each model the cell is given, and a tap with no model does
    // nothing.
    Link() {
        selected = [this](const MarketsCreateWizardColorSelectorCellViewModel& swatch) {
            // Sends the choice and changes no swatch here; the ring moves when the cell is
            // configured with a model made from the new colour.
            if (configured)
                configured->actionRelay.accept(
                    {MarketWizardCreateDataAction::setString(swatch.hexColorString), configured->pageItem});
        };
    }
    // The cell's model (none once the cell is reused), and its swatches into the collection.
    void show(std::optional<MarketsCreateWizardColorCellViewModel> model, const std::weak_ptr<ui::CollectionView>& weak) {
        // The model is stored before the rows are shown, so that a tap on a new swatch finds the
        // relay and page item that belong to it. Without a model the list becomes empty.
        configured = std::move(model);
        CollectionRows::show(
            configured ? configured->cellViewModels : std::vector<MarketsCreateWizardColorSelectorCellViewModel>{}, weak);
    }
    std::optional<MarketsCreateWizardColorCellViewModel> configured;
};

MarketsCreateWizardColorCell::MarketsCreateWizardColorCell(ui::Rect frame)
    : ui::CollectionViewCell(frame), link_(std::make_shared<Link>()) {
    accessibilityIdentifier = "MarketsCreateWizardColorCell";
    auto title = marketsPlayNamed<TitleMedium>("MarketsCreateWizardColorCell.titleLabel", ui::Rect{});
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->itemSize = {28, 28};
    layout->minimumInteritemSpacing = 10;
    layout->minimumLineSpacing = 10;
    // The insets make one row fit exactly: 11 + 28 + 11 = 50, the height given to the collection
    // below. Change the item size, the insets and that height together, or the row of swatches no
    // longer fits.
    layout->sectionInset = {11, 16, 11, 16};
    layout->scrollDirection = ui::ScrollDirection::horizontal;
    auto swatches = marketsPlayNamed<ui::CollectionView>("MarketsCreateWizardColorCell.collectionView", ui::Rect{}, layout);
    swatches->registerClass<MarketsCreateWizardColorSelectorCell>(MarketsCreateWizardColorSelectorCell::typeName);
    // The one link object both supplies the swatches and receives the taps, so what is shown and
    // what is sent come from the same list.
    swatches->setDataSource(link_);
    swatches->setDelegate(link_);
    swatches->setBackgroundColor(ui::Color::clear());
    // The title over a row of swatches across the whole cell.
    auto& content = *contentView();
    for (ui::ViewPtr v : {ui::ViewPtr(title), ui::ViewPtr(swatches)}) layout::adopt(v, content);
    layout::activate({
        layout::edgesTo(*title, content, {0, 16, 0, 16}, layout::edges::top | layout::edges::sides),
        layout::below(*swatches, *title, 4),
        layout::edgesTo(*swatches, content, {0, 0, 8, 0}, layout::edges::sides | layout::edges::bottom),
        layout::heightOf(*swatches, 50),
    });
    titleLabel = title;
    collectionView = swatches;
}

// The title is set directly, while the swatches go through the link, which keeps the model for
// later taps.
void MarketsCreateWizardColorCell::configure(const MarketsCreateWizardColorCellViewModel& model) {
    if (auto title = titleLabel.lock()) title->setText(model.title);
    link_->show(model, collectionView);
}

void MarketsCreateWizardColorCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    // The previous use's swatches send nothing more.
    link_->show(std::nullopt, collectionView);
}

// ---- date

MarketsCreateWizardDateCellViewModel MarketsCreateWizardDateCellViewModel::make(
    const MarketsCreateWizardDataItemType& dataItem, std::optional<fnd::Date> minimumDate,
    MarketsCreateWizardCellContainerViewModel containerViewModel, MarketsCreateWizardActionRelay actionRelay,
    MarketsCreateWizardPageItemPtr pageItem) {
    std::optional<fnd::Date> date;
    // Two levels of optional: the outer one says whether the data item holds a date value at all,
    // the inner one whether a date has been chosen. Either one missing leaves date empty.
    if (auto value = dataItem.value<std::optional<fnd::Date>>()) date = *value;
    // Reads containerViewModel.title before the return below moves that model away. With a date
    // the picker is fully opaque and the placeholder hidden; without one the picker is faint and
    // the placeholder shows.
    MarketsCreateWizardDateViewModel dateModel{date, minimumDate, containerViewModel.title, date.has_value(),
                                               date ? 1.0 : MarketsCreateWizardDateView::hiddenPickerAlpha};
    return {std::move(containerViewModel), std::move(dateModel), std::move(actionRelay), std::move(pageItem)};
}

// Tells the picker's action whether the view still exists. The view owns the link and the action
// holds it weakly, so an event that comes after the view is gone finds nothing to call.
class MarketsCreateWizardDateView::Link {
public:
    explicit Link(MarketsCreateWizardDateView& view) : view(view) {}
    MarketsCreateWizardDateView& view;
};

// The title at the leading side; at the trailing side the picker under its
// placeholder (a day and an hour box, shown while there is no date yet).
MarketsCreateWizardDateView::MarketsCreateWizardDateView(ui::Rect frame)
    : MarketsCreateKindCellView("MarketsCreateWizardDateView", frame), link_(std::make_shared<Link>(*this)) {
    auto title = marketsPlayNamed<TitleMedium>("MarketsCreateWizardDateView.titleLabel", ui::Rect{});
    title->numberOfLines = 0;
    // Makes one grey box of the placeholder; the day and the hour differ only in their text.
    auto box = [](const char* key) {
        auto label = std::make_shared<ui::Label>(ui::Rect{});
        label->setText(localizedString(key));
        label->textAlignment = ui::TextAlignment::center;
        label->font = ui::Font::system(15);
        label->textColor = assetColor("onSurface");
        label->setBackgroundColor(assetColor("surface3"));
        label->layer().cornerRadius = 8;
        // Needed for the round corners, since the label's background would otherwise be drawn past
        // them.
        label->setClipsToBounds(true);
        return label;
    };
    auto placeholder = std::make_shared<ui::StackView>(
        std::vector<ui::ViewPtr>{box("markets_wizard.day_placeholder"), box("markets_wizard.hour_placeholder")});
    placeholder->spacing = 8;
    placeholder->distribution = ui::StackView::Distribution::fillEqually;
    placeholder->accessibilityIdentifier = "MarketsCreateWizardDateView.placeHolderContainer";
    auto picker = marketsPlayNamed<ui::DatePicker>("MarketsCreateWizardDateView.datePicker", ui::Rect{});
    // Faint and not hidden: a hidden view takes no touches, and this picker has to receive the tap
    // that starts the editing.
    picker->setAlpha(hiddenPickerAlpha);
    std::weak_ptr<Link> weak = link_;
    // The first touch of the picker uncovers it, before any date has been settled.
    picker->addAction(ui::editingDidBegin, [weak](ui::Control&) {
        if (auto link = weak.lock()) link->view.editingDidBegin();
    });
    // The placeholder over the picker, whose faint date would show through, letting the touches through to it.
    placeholder->setUserInteractionEnabled(false);
    for (ui::ViewPtr v : {ui::ViewPtr(title), ui::ViewPtr(picker), ui::ViewPtr(placeholder)}) layout::adopt(v, *this);
    onOwnEdges([=, this] {
        // The title takes all the room beside the picker, so it wraps onto as few lines as it can.
        auto wide = title->trailingAnchor().constraint(picker->leadingAnchor(), -8);
        // Not required, so it can give way. The required limit further down keeps the title at
        // least 8 points from the picker, and this one only pulls the title's edge out to that
        // limit.
        wide->priority = ui::LayoutPriority::defaultHigh;
        // The title is centred and must stay 8 points below the top, which by symmetry also keeps
        // 8 free at the bottom. A title 60 points high thus makes the view 8 + 60 + 8 = 76 high
        // instead of 52.
        return layout::join({
            layout::atLeast(heightAnchor(), 52),
            layout::edgesTo(*title, *this, {0, 16, 0, 0}, layout::edges::leading | layout::edges::centerY),
            layout::atMost(title->trailingAnchor(), picker->leadingAnchor(), -8),
            wide,
            layout::atLeast(title->topAnchor(), topAnchor(), 8),
            layout::edgesTo(*picker, *this, {0, 0, 0, 16}, layout::edges::trailing | layout::edges::centerY),
            layout::sizeOf(*picker, 176, 36),
            layout::edgesTo(*placeholder, *picker),
        });
    });
    titleLabel = title;
    placeHolderContainer = placeholder;
    datePicker = picker;
}

void MarketsCreateWizardDateView::configure(const MarketsCreateWizardDateViewModel& model) {
    if (auto picker = datePicker.lock()) {
        // The new lower limit is set before the date, so the date is not held against the limit
        // from the cell's previous use.
        picker->minimumDate = model.minimumDate;
        // With no date chosen the picker stands on the minimum date, or on the present moment if
        // there is none. That is only a starting point: nothing is sent from here.
        picker->setDate(model.date ? *model.date : model.minimumDate ? *model.minimumDate : fnd::Date::now());
        picker->setAlpha(model.datePickerAlpha);
    }
    if (auto title = titleLabel.lock()) title->setText(model.title);
    if (auto placeholder = placeHolderContainer.lock()) placeholder->setHidden(model.isPlaceHolderHidden);
}

// Brings the picker out without touching the model. Until a date has been sent and stored, another
// configure without a date puts the placeholder back.
void MarketsCreateWizardDateView::editingDidBegin() {
    if (auto picker = datePicker.lock(); picker && picker->alpha() != 1) picker->setAlpha(1);
    if (auto placeholder = placeHolderContainer.lock(); placeholder && !placeholder->isHidden()) placeholder->setHidden(true);
}

// The same arrangement as in the date view: the picker's action holds this link weakly and reaches
// the cell only while it lives.
class MarketsCreateWizardDateCell::Link {
public:
    explicit Link(MarketsCreateWizardDateCell& cell) : cell(cell) {}
    MarketsCreateWizardDateCell& cell;
};

MarketsCreateWizardDateCell::MarketsCreateWizardDateCell(ui::Rect frame)
    : MarketsCreateKindModelCell(frame, "MarketsCreateWizardDateCell"),
      dateView(holdInput<MarketsCreateWizardDateView>()),
      link_(std::make_shared<Link>(*this)) {
    // The picker belongs to dateView, which the initialiser list has already built. The view
    // answers the start of editing for its looks, and the cell answers the end of it to send the
    // value.
    if (auto picker = dateView->datePicker.lock()) {
        std::weak_ptr<Link> weak = link_;
        picker->addAction(ui::editingDidEnd, [weak](ui::Control&) {
            if (auto link = weak.lock()) link->cell.datePickerValueChanged();
        });
    }
}

void MarketsCreateWizardDateCell::configure(const MarketsCreateWizardDateCellViewModel& model,
                                            const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate) {
    configureFrame(model.containerViewModel, delegate);
    dateView->configure(model.dateViewModel);
    // A page shows a start and an end date: their pickers are told apart by name.
    if (auto picker = dateView->datePicker.lock(); picker && model.pageItem) {
        // The type is set on each configure, and the last case restores the general name, so a
        // reused cell does not keep the name of a start or end picker.
        const auto type = model.pageItem->itemType();
        picker->accessibilityIdentifier =
            type == MarketsCreateWizardPageItemType::startingDate ? "MarketsCreateWizardDateView.startDatePicker"
            : type == MarketsCreateWizardPageItemType::endingDate ? "MarketsCreateWizardDateView.endDatePicker"
                                                                  : "MarketsCreateWizardDateView.datePicker";
    }
    viewModel = model;
}

// Runs when editing ends, not at each turn of the picker, and sends the date the picker then
// shows. Opening and closing it without a change therefore sends the starting date that configure
// put there.
void MarketsCreateWizardDateCell::datePickerValueChanged() {
    auto picker = dateView->datePicker.lock();
    // Before the first configure there is no relay to send to, so the event is dropped.
    if (!viewModel || !picker) return;
    viewModel->actionRelay.accept({MarketWizardCreateDataAction::setDate(picker->date()), viewModel->pageItem});
}

// ---- contextual menu

ui::MenuAction MarketsCreateWizardContextualCellViewModel::makeAction(const MarketsCreateWizardContextualItem& item) const {
    ui::MenuAction action;
    action.title = item.description;
    action.image = ui::Image::named(item.imageName.value_or(""));
    // The handler keeps its own copies of the model and the item, so it does not depend on the
    // cell and works on if the cell is reused while the menu is open. The menu shows
    // item.description, but item.value is what gets sent.
    action.handler = [model = *this, item] {
        model.actionRelay.accept({MarketWizardCreateDataAction::setString(item.value), model.pageItem});
    };
    return action;
}

MarketsCreateWizardContextualCell::MarketsCreateWizardContextualCell(ui::Rect frame) : ui::CollectionViewCell(frame) {
    accessibilityIdentifier = "MarketsCreateWizardContextualCell";
    auto title = marketsPlayNamed<TitleMedium>("MarketsCreateWizardContextualCell.titleLabel", ui::Rect{});
    title->numberOfLines = 0;
    auto selection = marketsPlayNamed<LabelLarge>("MarketsCreateWizardContextualCell.selectionLabel", ui::Rect{});
    selection->numberOfLines = 0;
    auto button = marketsPlayNamed<ui::MenuButton>("MarketsCreateWizardContextualCell.contextMenuButton", ui::Rect{});
    // A plain tap opens the menu; otherwise the menu would need a long press.
    button->showsMenuAsPrimaryAction = true;
    button->setImage(ui::Image::systemNamed("chevron.down"), ui::controlStateNormal);
    button->setTintColor(assetColor("onSurface"));
    auto& content = *contentView();
    // The row's height comes from title, gap, choice and bottom margin. With a title 24 points
    // high and a choice at its 28-point minimum that is 24 + 8 + 28 + 8 = 68, and either text may
    // wrap and add to it.
    for (ui::ViewPtr v : {ui::ViewPtr(title), ui::ViewPtr(selection), ui::ViewPtr(button)}) layout::adopt(v, content);
    // The title over the choice, the menu's button at the choice's trailing side.
    layout::activate({
        layout::edgesTo(*title, content, {0, 16, 0, 16}, layout::edges::top | layout::edges::sides),
        layout::below(*selection, *title, 8),
        layout::edgesTo(*selection, content, {0, 16, 8, 0}, layout::edges::leading | layout::edges::bottom),
        layout::after(*button, *selection, 8),
        layout::atLeast(selection->heightAnchor(), 28),
        layout::edgesTo(*button, *selection, {}, layout::edges::centerY),
        layout::edgesTo(*button, content, {0, 0, 0, 16}, layout::edges::trailing),
        layout::sizeOf(*button, 44, 36),
    });
    titleLabel = title;
    selectionLabel = selection;
    contextMenuButton = button;
}

void MarketsCreateWizardContextualCell::configure(const MarketsCreateWizardContextualCellViewModel& model) {
    if (auto title = titleLabel.lock()) title->setText(model.title);
    // With nothing selected the text is cleared, so a reused cell does not show the previous
    // choice.
    if (auto selection = selectionLabel.lock())
        selection->setText(model.selectedItem ? std::optional<std::string>(model.selectedItem->description) : std::nullopt);
    if (auto button = contextMenuButton.lock()) {
        // Builds the whole menu anew, because the old handlers hold the previous model's relay and
        // page item.
        ui::Menu menu;
        for (const auto& item : model.items) menu.children.push_back(model.makeAction(item));
        button->menu = std::move(menu);
    }
    // Set on the content view, so the title, the choice and the menu button are dimmed and blocked
    // together, and set back again when the next model is enabled.
    contentView()->setUserInteractionEnabled(model.isEnabled);
    contentView()->setAlpha(model.isEnabled ? 1 : 0.4);
}

// ---- popup

MarketsCreateWizardPopupCellViewModel MarketsCreateWizardPopupCellViewModel::make(
    const MarketsCreateWizardDataItemType& dataItem, MarketsCreateWizardCellContainerViewModel containerViewModel,
    MarketsCreateWizardPageItemPtr pageItem, std::function<std::string(std::int64_t)> valueFormatter) {
    // Stays empty when the data item is neither a selection nor a slider. A slider's number goes
    // through valueFormatter if there is one; without it a value of 25 simply reads "25".
    std::string selection;
    if (auto item = dataItem.value<MarketsCreateWizardSelectionItem>()) selection = item->displayText();
    else if (auto slider = dataItem.value<MarketsCreateWizardSliderItem>())
        selection = valueFormatter ? valueFormatter(slider->value) : std::to_string(slider->value);
    // Taken before the return moves pageItem away; a missing page item gives an empty title.
    std::string title = pageItem ? pageItem->title() : std::string();
    return {std::move(containerViewModel), std::move(pageItem), std::move(title), std::move(selection)};
}

MarketsCreateWizardPopupCellView::MarketsCreateWizardPopupCellView(ui::Rect frame)
    : MarketsCreateKindCellView("MarketsCreateWizardPopupCellView", frame) {
    auto title = marketsPlayNamed<TitleMedium>("MarketsCreateWizardPopupCellView.titleLabel", ui::Rect{});
    title->numberOfLines = 0;
    auto selection = marketsPlayNamed<LabelLarge>("MarketsCreateWizardPopupCellView.selectionLabel", ui::Rect{});
    selection->textAlignment = ui::TextAlignment::right;
    selection->numberOfLines = 0;
    selection->textColor = assetColor("primary");
    for (ui::ViewPtr v : {ui::ViewPtr(title), ui::ViewPtr(selection)}) layout::adopt(v, *this);
    // The title in the leading half, the choice in the trailing one.
    onOwnEdges([=, this] {
        // The two texts meet around the middle with 8 points between them. In a view 300 wide the
        // title runs from 16 to 146 and the choice from 154 to 284. The title sets the height, and
        // the choice, centred, must also keep 8 points from the top.
        return layout::join({
            layout::edgesTo(*title, *this, {8, 16, 8, 0}, layout::edges::top | layout::edges::leading | layout::edges::bottom),
            title->trailingAnchor().constraintEqualTo(centerXAnchor(), -4),
            selection->leadingAnchor().constraintEqualTo(centerXAnchor(), 4),
            layout::edgesTo(*selection, *this, {0, 0, 0, 16}, layout::edges::trailing | layout::edges::centerY),
            layout::atLeast(selection->topAnchor(), topAnchor(), 8),
        });
    });
    titleLabel = title;
    selectionLabel = selection;
}

MarketsCreateWizardPopupCell::MarketsCreateWizardPopupCell(ui::Rect frame)
    : MarketsCreateWizardFramedCell(frame, "MarketsCreateWizardPopupCell"),
      cellView(holdInput<MarketsCreateWizardPopupCellView>()) {}

void MarketsCreateWizardPopupCell::configure(const MarketsCreateWizardPopupCellViewModel& model,
                                             const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate) {
    configureFrame(model.containerViewModel, delegate);
    if (auto title = cellView->titleLabel.lock()) title->setText(model.title);
    if (auto selection = cellView->selectionLabel.lock()) selection->setText(model.selection);
    // The container blocks touches inside the input box only. This blocks the whole cell, so a
    // disabled row cannot be tapped in its title or margins either.
    setUserInteractionEnabled(model.containerViewModel.itemAvailability != MarketsCreateWizardCellAvailability::disabled);
}

// ---- on/off option

MarketsCreateWizardBoolCellViewModel MarketsCreateWizardBoolCellViewModel::make(
    const MarketsCreateWizardDataItemType& dataItem, MarketsCreateWizardCellContainerViewModel containerViewModel,
    std::vector<MarketsCreateWizardBoolSelectionStructurePtr> structure, MarketsCreateWizardActionRelay actionRelay,
    MarketsCreateWizardPageItemPtr pageItem) {
    // Off unless the data item is a bool selection that is on. In that case the state carries the
    // id of the chosen variant, which the view compares with each variant's id to place the check.
    auto state = MarketsCreateWizardBoolCellViewState::off();
    if (auto item = dataItem.value<MarketsCreateWizardBoolSelectionItem>(); item && item->isOn)
        state = MarketsCreateWizardBoolCellViewState::on(item->structureId());
    // Taken before pageItem is moved into the result.
    std::string title = pageItem ? pageItem->title() : std::string();
    return {std::move(containerViewModel), state,           std::move(structure), std::move(actionRelay), {},
            std::move(pageItem),           std::move(title)};
}

// Turns a tapped variant's id into the action to send. Null entries are passed over, the first
// match wins if an id occurs twice, and an unknown id gives nothing, which bind then does not
// send.
std::optional<MarketsCreateWizardActionPair> MarketsCreateWizardBoolCellViewModel::selectionAction(std::int64_t id) const {
    for (const auto& variant : structure)
        if (variant && variant->id() == id)
            return MarketsCreateWizardActionPair{
                MarketWizardCreateDataAction::setBoolSelection(MarketsCreateWizardBoolSelectionItem::on(variant)), pageItem};
    return std::nullopt;
}

MarketsCreateWizardBoolCellItem::MarketsCreateWizardBoolCellItem(ui::Rect frame)
    : MarketsCreateKindCellView("MarketsCreateWizardBoolCellItem", frame) {
    auto check = marketsPlayNamed<MarketsCheckView>("MarketsCreateWizardBoolCellItem.checkView", ui::Rect{0, 0, 24, 24});
    auto description = marketsPlayNamed<TitleMedium>("MarketsCreateWizardBoolCellItem.descriptionLabel", ui::Rect{});
    description->numberOfLines = 0;
    auto info = marketsPlayNamed<LabelSmall>("MarketsCreateWizardBoolCellItem.infoLabel", ui::Rect{});
    info->numberOfLines = 0;
    auto tapArea = marketsPlayNamed<ui::Button>("MarketsCreateWizardBoolCellItem.button", ui::Rect{});
    // The check before the description over its note; the whole row takes the tap.
    auto texts = std::make_shared<ui::StackView>(std::vector<ui::ViewPtr>{description, info});
    texts->axis = ui::StackView::Axis::vertical;
    // The tap area is added last so that it lies over the check and the texts; added earlier, it
    // would lose the taps that land on them.
    for (ui::ViewPtr v : {ui::ViewPtr(check), ui::ViewPtr(texts), ui::ViewPtr(tapArea)}) layout::adopt(v, *this);
    onOwnEdges([=, this] {
        // The check fills 0 to 24 across and the texts begin at 36, which leaves 12 points between
        // them. At the minimum height of 48 the check is centred, with 12 above, 24 of its own and
        // 12 below; in a taller row it stays beside the first line.
        return layout::join({
            layout::edgesTo(*check, *this, {12, 0, 0, 0}, layout::edges::top | layout::edges::leading),
            layout::sizeOf(*check, 24, 24),
            layout::edgesTo(*texts, *this, {10, 36, 10, 0}, layout::edges::all),
            layout::atLeast(heightAnchor(), 48),
            layout::edgesTo(*tapArea, *this),
        });
    });
    checkView = check;
    descriptionLabel = description;
    infoLabel = info;
    button = tapArea;
}

void MarketsCreateWizardBoolCellItem::configure(const MarketsCreateWizardBoolCellItemViewModel& model) {
    if (auto description = descriptionLabel.lock()) description->setText(model.description);
    // A variant without a note hides the line, and the stack closes the gap.
    marketsCreateShowLine(infoLabel, !model.info, model.info);
    marketsCreateShowCheck(checkView, model.isSelected);
    // Drops the tap subscription of an earlier configure; otherwise one tap would send both the
    // old id and the new one.
    disposeBag_ = rx::DisposeBag();
    if (auto tapArea = button.lock())
        disposeBag_.insert(ui::reactive::tap(tapArea).subscribe(
            [relay = model.idSelectionRelay, id = model.id](const rx::Void&) { relay.accept(id); }));
}

MarketsCreateWizardBoolCellView::MarketsCreateWizardBoolCellView(ui::Rect frame)
    : MarketsCreateKindCellView("MarketsCreateWizardBoolCellView", frame) {
    auto title = marketsPlayNamed<TitleMedium>("MarketsCreateWizardBoolCellView.titleLabel", ui::Rect{});
    title->numberOfLines = 0;
    auto toggle = marketsPlayNamed<ui::Switch>("MarketsCreateWizardBoolCellView.stateSwitch", ui::Rect{0, 0, 51, 31});
    auto items = marketsPlayNamed<ui::StackView>("MarketsCreateWizardBoolCellView.itemsContainer");
    items->axis = ui::StackView::Axis::vertical;
    // Closed until configure meets a model that is on and has variants.
    items->setHidden(true);
    // The title beside the switch, the variants (when on) under both.
    auto head = std::make_shared<ui::View>(ui::Rect{});
    for (ui::ViewPtr v : {ui::ViewPtr(title), ui::ViewPtr(toggle)}) layout::adopt(v, *head);
    auto rows = std::make_shared<ui::StackView>(std::vector<ui::ViewPtr>{head, items});
    rows->axis = ui::StackView::Axis::vertical;
    addPinnedToOwnEdges(*this, rows, {0, 16, 0, 16});
    onOwnEdges([=] {
        return layout::join({
            layout::atLeast(head->heightAnchor(), 52),
            layout::edgesTo(*title, *head, {8, 0, 8, 0}, layout::edges::top | layout::edges::leading | layout::edges::bottom),
            layout::after(*toggle, *title, 12),
            layout::edgesTo(*toggle, *head, {}, layout::edges::trailing | layout::edges::centerY),
            layout::sizeOf(*toggle, 51, 31),
        });
    });
    titleLabel = title;
    stateSwitch = toggle;
    itemsContainer = items;
}

// Returns the view to its closed, silent state. configure uses it for a model that is off and then
// binds again; on reuse the switch stays silent until the next configure.
void MarketsCreateWizardBoolCellView::reset() {
    // Subscriptions go first, so nothing is sent for the old model while its rows are taken down.
    disposeBag_ = rx::DisposeBag();
    if (auto items = itemsContainer.lock()) {
        items->setHidden(true);
        marketsCreateEmptyStack(*items);
    }
}

void MarketsCreateWizardBoolCellView::configure(const MarketsCreateWizardBoolCellViewModel& model,
                                                const std::shared_ptr<MarketsCreateWizardCellDelegate>& newDelegate) {
    if (auto title = titleLabel.lock()) title->setText(model.title);
    delegate = newDelegate;
    if (auto toggle = stateSwitch.lock()) {
        toggle->setOn(model.state.isOn, false);
        // The thumb follows the model's state, so after a tap its tint changes with the next
        // configure.
        toggle->thumbTintColor = model.state.isOn ? assetColor("onPrimary") : assetColor("onSurfaceVariant").withAlpha(0.5);
    }
    if (!model.state.isOn) {
        reset();
    } else if (auto items = itemsContainer.lock(); items && !model.structure.empty()) {
        // The rows are rebuilt and not updated, so those of an earlier model have to go first or
        // the variants would appear twice.
        marketsCreateEmptyStack(*items);
        for (const auto& variant : model.structure) {
            if (!variant) continue;
            auto info = variant->info();
            // An empty note becomes an absent one, which hides its line. The rows all get the
            // model's selectionRelay, so their taps meet in one place.
            MarketsCreateWizardBoolCellItemViewModel row{
                variant->description(), info.empty() ? std::nullopt : std::optional<std::string>(info),
                model.state.selectedItemId == variant->id(), model.selectionRelay, variant->id()};
            auto view = std::make_shared<MarketsCreateWizardBoolCellItem>(ui::Rect{});
            view->configure(row);
            items->addArrangedSubview(view);
        }
        items->setHidden(false);
    }
    // Must come last: reset clears the same bag that bind fills, and bind reads the delegate
    // stored above.
    bind(model);
}

// Connects the switch and the variant rows to the model's actionRelay. The closures hold a copy of
// the model, so they answer for the model given here until the bag is replaced.
void MarketsCreateWizardBoolCellView::bind(const MarketsCreateWizardBoolCellViewModel& model) {
    // A cell configured again without a reuse answers once, for its latest model.
    disposeBag_ = rx::DisposeBag();
    auto toggle = stateSwitch.lock();
    if (!toggle) return;
    // Weak, so that a subscription does not keep the delegate alive.
    std::weak_ptr<MarketsCreateWizardCellDelegate> weakDelegate = delegate;
    // The first value is the switch's present state, delivered on subscribing. Without skip(1)
    // each configure would send an action as if the person had moved the switch.
    disposeBag_.insert(ui::reactive::isOn(toggle).skip(1).subscribe([model, weakDelegate](const bool& on) {
        // Turning the switch on chooses the first variant: with ids 4, 7 and 9 in that order, 4 is
        // chosen until another row is tapped. With no variants the item is on with a null variant.
        auto item = on ? MarketsCreateWizardBoolSelectionItem::on(model.structure.empty() ? nullptr : model.structure.front())
                       : MarketsCreateWizardBoolSelectionItem::off();
        if (auto receiver = weakDelegate.lock()) receiver->invalidateLayout();
        model.actionRelay.accept({MarketWizardCreateDataAction::setBoolSelection(item), model.pageItem});
    }));
    // The second half of a row's tap: the id from the relay is looked up in this model, and an id
    // that is not in it sends nothing.
    disposeBag_.insert(model.selectionRelay.asObservable().subscribe([model](const std::int64_t& id) {
        if (auto action = model.selectionAction(id)) model.actionRelay.accept(*action);
    }));
}

void MarketsCreateWizardBoolCellView::layoutSubviews() {
    ui::View::layoutSubviews();
    if (auto toggle = stateSwitch.lock()) {
        // Needs the frame, so it follows the base class's layout. Half the shorter side gives
        // round ends: 31 / 2 = 15.5 for a switch of 51 by 31. The background set below then has
        // the switch's outline.
        toggle->layer().cornerRadius = std::min(toggle->frame().width(), toggle->frame().height()) / 2;
        toggle->setBackgroundColor(assetColor("surfaceVariant"));
        toggle->setTintColor(assetColor("surfaceVariant"));
    }
}

MarketsCreateWizardBoolCell::MarketsCreateWizardBoolCell(ui::Rect frame)
    : MarketsCreateWizardFramedCell(frame, "MarketsCreateWizardBoolCell"),
      selectionView(holdInput<MarketsCreateWizardBoolCellView>()) {}

void MarketsCreateWizardBoolCell::configure(const MarketsCreateWizardBoolCellViewModel& model,
                                            const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate) {
    configureFrame(model.containerViewModel, delegate);
    // The delegate is passed on as well, because the inner view asks for a new layout itself when
    // the switch is moved.
    selectionView->configure(model, delegate);
}

void MarketsCreateWizardBoolCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    // Cuts the old model's subscriptions at once; waiting for the next configure would leave a
    // reused row able to send for its former item.
    selectionView->reset();
}

MarketsCreateWizardIntInputCellViewModel MarketsCreateWizardIntInputCellViewModel::make(
    const MarketsCreateWizardDataItemType& dataItem, MarketsCreateWizardCellContainerViewModel containerViewModel,
    MarketsCreateWizardIntStructure range, MarketsCreateWizardActionRelay actionRelay, MarketsCreateWizardPageItemPtr pageItem) {
    std::optional<std::string> value;
    // Tests both levels before reading: the data item must hold a number value, and the number
    // must be set. Otherwise value stays empty and so does the field; a stored 0 is a number and
    // shows as "0".
    if (auto number = dataItem.value<std::optional<std::int64_t>>(); number && *number) value = std::to_string(**number);
    // Copies the title out of containerViewModel before the return moves that model away.
    auto input = std::make_shared<MarketsCreateWizardIntInputViewModel>(
        MarketsCreateWizardIntInputViewModel{containerViewModel.title, std::move(value), std::move(actionRelay),
                                             std::move(pageItem), range.lowerBound, range.upperBound});
    return {std::move(containerViewModel), std::move(input)};
}

MarketsCreateWizardIntInputView::MarketsCreateWizardIntInputView(ui::Rect frame)
    : MarketsCreateKindCellView("MarketsCreateWizardIntInputView", frame),
      link_(std::make_shared<MarketsCreateNumberFieldLink>()) {
    // The answer is the field's whole new text, or nothing to leave it as it is. Without a model
    // no typing is accepted.
    link_->typing = [this](const ui::TextField& field, const MarketsCreateTextEdit& edit) -> std::optional<std::string> {
        if (!viewModel) return std::nullopt;
        return marketsCreateIntInputTyping(field.text(), edit, viewModel->lowerBound, viewModel->upperBound);
    };
    // The number is read from the field and sent when editing ends, so half-typed numbers do not
    // reach the wizard's data.
    link_->ended = [this](ui::TextField& field) {
        if (!viewModel) return;
        viewModel->actionRelay.accept(
            {MarketWizardCreateDataAction::setInt(parseDecimalInteger(field.text())), viewModel->pageItem});
    };
    auto title = marketsPlayNamed<TitleMedium>("MarketsCreateWizardIntInputView.titleLabel", ui::Rect{});
    title->numberOfLines = 0;
    auto field = marketsPlayNamed<ui::TextField>("MarketsCreateWizardIntInputView.intInputField", ui::Rect{});
    field->keyboardType = ui::KeyboardType::numberPad;
    field->textAlignment = ui::TextAlignment::right;
    field->textColor = assetColor("onPrimaryContainer");
    // Its own box: with no number yet it is otherwise nothing a person can find.
    field->borderStyle = ui::BorderStyle::roundedRect;
    for (ui::ViewPtr v : {ui::ViewPtr(title), ui::ViewPtr(field)}) layout::adopt(v, *this);
    // The title, then the number field at the trailing side.
    onOwnEdges([=, this] {
        return layout::join({
            layout::atLeast(heightAnchor(), 52),
            layout::edgesTo(*title, *this, {8, 16, 8, 0}, layout::edges::top | layout::edges::leading | layout::edges::bottom),
            layout::after(*field, *title, 16),
            layout::edgesTo(*field, *this, {0, 0, 0, 16}, layout::edges::trailing | layout::edges::centerY),
            layout::sizeOf(*field, 80, 36),
        });
    });
    titleLabel = title;
    intInputField = field;
    // Comes after the callbacks are set and the field is placed; from here on the link decides
    // each edit.
    marketsCreateNumberPad(field, link_, localizedString("done"));
}

// A null model is allowed: it empties the title and the field, and both callbacks then do nothing.
void MarketsCreateWizardIntInputView::configure(const MarketsCreateWizardIntInputViewModelPtr& model) {
    viewModel = model;
    if (auto title = titleLabel.lock()) title->setText(model ? model->title : std::string());
    if (auto field = intInputField.lock()) field->setText(model ? model->formattedValue : std::nullopt);
}

// Closing the keyboard ends the editing, and that sends the number through the link's ended
// callback. Call it while viewModel is still set, or the number is lost.
void MarketsCreateWizardIntInputView::dismissTextField() {
    if (auto field = intInputField.lock()) field->endEditing(true);
}

MarketsCreateWizardIntInputCell::MarketsCreateWizardIntInputCell(ui::Rect frame)
    : MarketsCreateWizardFramedCell(frame, "MarketsCreateWizardIntInputCell"),
      intInputView(holdInput<MarketsCreateWizardIntInputView>()) {}

void MarketsCreateWizardIntInputCell::configure(const MarketsCreateWizardIntInputCellViewModel& model,
                                                const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate) {
    configureFrame(model.containerViewModel, delegate);
    intInputView->configure(model.intInputViewModel);
}

void MarketsCreateWizardIntInputCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    // An edit that ends after the cell has been reclaimed then finds no model, so its number is
    // not written to the item the cell showed before.
    intInputView->viewModel = nullptr;
}

namespace {

struct MarketsCreateMaxNumberTexts {
    // Shown as it stands, while the other three are keys looked up with localizedString.
    const char* title;
    const char* fixedKey;
    const char* freeKey;
    const char* setNumberKey;
};

MarketsCreateWizardMaxNumberCellViewModelPtr marketsCreateMaxNumberModel(
    const MarketsCreateMaxNumberTexts& texts, bool isFixed, std::optional<std::int64_t> count,
    MarketsCreateWizardIntStructure range, MarketsCreateWizardActionRelay actionRelay, MarketsCreateWizardPageItemPtr pageItem,
    const std::optional<std::string>& errorMessage, MarketsCreateWizardCellAvailability availability,
    std::optional<std::string> description, MarketWizardCreateDataAction fixedAction, MarketWizardCreateDataAction freeAction) {
    // Builds the model shared by the two rows that offer a fixed or a free number; the callers
    // supply the texts, the page item and the two menu actions.
    auto model = std::make_shared<MarketsCreateWizardMaxNumberCellViewModel>();
    model->title = texts.title;
    model->description = std::move(description);
    // An empty description hides the line just as an absent one does.
    model->isDescriptionLabelContainerHidden = !model->description || model->description->empty();
    // Without an error the model keeps its own defaults for these three.
    if (errorMessage) {
        model->isErrorLabelContainerHidden = false;
        model->error = *errorMessage;
        model->containerBorderColor = assetColor("error");
    }
    const auto fixedTitle = localizedString(texts.fixedKey);
    const auto freeTitle = localizedString(texts.freeKey);
    model->buttonTitle = isFixed ? fixedTitle : freeTitle;
    // The cell passes this flag to setHidden, so true hides the number field: a free number has
    // nothing to type, a fixed one shows the field.
    model->isIntInputViewEnabled = !isFixed;
    // The count is shown only for a fixed number. A fixed choice that has no count yet opens an
    // empty field.
    model->intInputViewModel = std::make_shared<MarketsCreateWizardIntInputViewModel>(MarketsCreateWizardIntInputViewModel{
        localizedString(texts.setNumberKey), isFixed && count ? std::optional<std::string>(std::to_string(*count)) : std::nullopt,
        actionRelay, pageItem, range.lowerBound, range.upperBound});
    model->actionRelay = actionRelay;
    model->alpha = availability == MarketsCreateWizardCellAvailability::disabled ? 0.4 : 1;
    // The menu gets its entries only when the row is enabled; otherwise it stays empty and the
    // choice cannot be changed.
    if (availability == MarketsCreateWizardCellAvailability::enabled) {
        // The model owns the actions and they own their handlers, so a strong pointer here would
        // form a ring that keeps the model alive for good.
        std::weak_ptr<MarketsCreateWizardMaxNumberCellViewModel> weak = model;
        // Makes a handler for one action; it sends nothing once the model is gone.
        auto send = [weak, pageItem](const MarketWizardCreateDataAction& action) {
            return [weak, pageItem, action] {
                if (auto alive = weak.lock()) alive->actionRelay.accept({action, pageItem});
            };
        };
        model->actions.push_back({fixedTitle, nullptr, "", false, send(fixedAction)});
        model->actions.push_back({freeTitle, nullptr, "", false, send(freeAction)});
    }
    return model;
}

} // namespace

// The trades row. It passes no error message, so this row does not show an error line of its own
// making.
MarketsCreateWizardMaxNumberCellViewModelPtr MarketsCreateWizardMaxNumberCellViewModel::maxTradesNumber(
    const MarketsCreateMaxTradesNumberType& type, MarketsCreateWizardIntStructure range,
    MarketsCreateWizardActionRelay actionRelay, MarketsCreateWizardCellAvailability availability,
    std::optional<std::string> description) {
    static const MarketsCreateMaxNumberTexts texts{
        "Numero massimo di scambi", "markets_wizard.trades.max_trades_number.fixed_button_title",
        "markets_wizard.trades.max_trades_number.free_button_title", "markets_wizard.trades.set_max_trades_number.title"};
    // Choosing fixed sends no count at first. The field then opens empty, and the number follows
    // as a separate setInt action for the same page item when its editing ends.
    return marketsCreateMaxNumberModel(
        texts, type.isFixed, type.count, range, std::move(actionRelay),
        marketsCreatePageItem(MarketsCreateTradesPageItem(MarketsCreateTradesPageItem::Own::maxTradesNumber)), std::nullopt,
        availability, std::move(description),
        MarketWizardCreateDataAction::setMaxNumber(MarketsCreateMaxTradesNumberType::fixed(std::nullopt)),
        MarketWizardCreateDataAction::setMaxNumber(MarketsCreateMaxTradesNumberType::free()));
}

// The releases row. It differs from the trades row in its texts, page item and actions, and in
// taking an error message, which brings the error line and the red border.
MarketsCreateWizardMaxNumberCellViewModelPtr MarketsCreateWizardMaxNumberCellViewModel::numberOfReleases(
    const MarketsCreateHiddenReleasesLimitType& type, MarketsCreateWizardIntStructure range,
    MarketsCreateWizardActionRelay actionRelay, std::optional<std::string> errorMessage,
    MarketsCreateWizardCellAvailability availability, std::optional<std::string> description) {
    static const MarketsCreateMaxNumberTexts texts{"Numero svincoli possibili",
                                                   "markets_wizard.hidden_releases.number_of_releases.fixed_button_title",
                                                   "markets_wizard.hidden_releases.number_of_releases.free_button_title",
                                                   "markets_wizard.hidden_releases.set_number_of_releases.title"};
    return marketsCreateMaxNumberModel(
        texts, type.isFixed, type.count, range, std::move(actionRelay),
        marketsCreatePageItem(MarketsCreateHiddenReleasesPageItem(MarketsCreateHiddenReleasesPageItem::Own::numberOfReleases)),
        errorMessage, availability, std::move(description),
        MarketWizardCreateDataAction::setNumberOfReleases(MarketsCreateHiddenReleasesLimitType::fixed(std::nullopt)),
        MarketWizardCreateDataAction::setNumberOfReleases(MarketsCreateHiddenReleasesLimitType::free()));
}

MarketsCreateWizardMaxNumberCell::MarketsCreateWizardMaxNumberCell(ui::Rect frame) : MarketsCreateKindModelCell(frame) {
    accessibilityIdentifier = "MarketsCreateWizardMaxNumberCell";
    // Frames are worked out from the cell's first width with 16 points at each side: a cell 375
    // wide gives 343.
    const double width = frame.width() - 32;
    auto title = marketsPlayNamed<TitleMedium>("MarketsCreateWizardMaxNumberCell.titleLabel", ui::Rect{16, 0, width, 28});
    auto frameView = marketsPlayNamed<ui::StackView>("MarketsCreateWizardMaxNumberCell.container");
    // The box runs from 32 to 136, which is twice 52: the menu button and under it the number
    // field.
    frameView->setFrame({16, 32, width, 104});
    frameView->axis = ui::StackView::Axis::vertical;
    auto menuButton = marketsPlayNamed<ui::MenuButton>("MarketsCreateWizardMaxNumberCell.button", ui::Rect{0, 0, width, 52});
    auto buttonText =
        marketsPlayNamed<LabelLarge>("MarketsCreateWizardMaxNumberCell.buttonLabel", ui::Rect{16, 0, width - 32, 52});
    // The label lies on top of the button, so it must let touches through or a tap on the text
    // would not open the menu.
    buttonText->setUserInteractionEnabled(false);
    menuButton->addSubview(buttonText);
    auto input = std::make_shared<MarketsCreateWizardIntInputView>(ui::Rect{0, 52, width, 52});
    frameView->addArrangedSubview(menuButton);
    frameView->addArrangedSubview(input);
    // The error and description lines start at the same place, right under the box; configure
    // moves them apart when both are shown.
    auto errorLine =
        marketsPlayNamed<ui::View>("MarketsCreateWizardMaxNumberCell.errorLabelContainer", ui::Rect{16, 136, width, 24});
    auto errorText = marketsPlayNamed<LabelLarge>("MarketsCreateWizardMaxNumberCell.errorLabel", ui::Rect{0, 0, width, 24});
    errorText->textColor = assetColor("error");
    errorLine->addSubview(errorText);
    auto descriptionLine =
        marketsPlayNamed<ui::View>("MarketsCreateWizardMaxNumberCell.descriptionLabelContainer", ui::Rect{16, 136, width, 24});
    auto descriptionText =
        marketsPlayNamed<LabelLarge>("MarketsCreateWizardMaxNumberCell.descriptionLabel", ui::Rect{0, 0, width, 24});
    descriptionText->numberOfLines = 0;
    descriptionLine->addSubview(descriptionText);
    for (const auto& view : std::vector<ui::ViewPtr>{title, frameView, errorLine, descriptionLine})
        contentView()->addSubview(view);
    // The row is as high as the frames reach (the lines under the box and 8 points).
    height_ = layout::heightOf(*contentView(), 168);
    height_->setActive(true);
    titleLabel = title;
    button = menuButton;
    intInputView = input;
    buttonLabel = buttonText;
    container = frameView;
    errorLabelContainer = errorLine;
    errorLabel = errorText;
    descriptionLabelContainer = descriptionLine;
    descriptionLabel = descriptionText;
}

void MarketsCreateWizardMaxNumberCell::configure(const MarketsCreateWizardMaxNumberCellViewModelPtr& model) {
    viewModel = model;
    // A null model is stored, which cuts the link to the old one, but the views keep what they
    // showed.
    if (!model) return;
    if (auto input = intInputView.lock()) {
        input->setHidden(model->isIntInputViewEnabled);
        input->configure(model->intInputViewModel);
    }
    if (auto menuButton = button.lock()) {
        menuButton->showsMenuAsPrimaryAction = true;
        menuButton->menu = ui::Menu{"", model->actions};
    }
    if (auto label = buttonLabel.lock()) label->setText(model->buttonTitle);
    if (auto label = titleLabel.lock()) label->setText(model->title);
    if (auto frameView = container.lock()) {
        frameView->layer().borderColor = model->containerBorderColor;
        // The width stays at 2 in every state; only the colour from the model tells an error from
        // the normal look.
        frameView->layer().borderWidth = 2;
        frameView->setAlpha(model->alpha);
    }
    if (auto label = errorLabel.lock()) label->setText(model->error);
    if (auto label = descriptionLabel.lock()) label->setText(model->description);
    // Under the box the error, then the description beneath it: each line
    // shown takes its own place, so the two never cover each other.
    double bottom = 136;
    const std::pair<std::shared_ptr<ui::View>, bool> lines[] = {
        {errorLabelContainer.lock(), model->isErrorLabelContainerHidden},
        {descriptionLabelContainer.lock(), model->isDescriptionLabelContainerHidden}};
    // The loop places the shown lines one after the other from 136 down and spends no height on a
    // hidden one. With an error and a description the first stands at 136 and the second at 136 +
    // lineHeight; with the description alone it moves up to 136.
    for (const auto& [line, hidden] : lines) {
        if (!line) continue;
        line->setHidden(hidden);
        if (hidden) continue;
        line->setFrame({line->frame().origin.x, bottom, line->frame().width(), lineHeight});
        bottom += lineHeight;
    }
    // The row does not get lower than 168, so it keeps its height with no line or one. If
    // lineHeight is 24, two lines give 136 + 48 + 8 = 192.
    if (height_) height_->setConstant(std::max(168.0, bottom + 8));
}

// ---- typing rules

namespace {

// What tells the number fields' rules apart; the reading itself is one.
struct MarketsCreateNumberRule {
    // Both ends belong to the range.
    std::int64_t lower = 0;
    std::int64_t upper = 0;
    // What a deletion that leaves no digit shows.
    std::string emptied;
    // Digits past 64 bits read as 0: left by a deletion, in the whole edited
    // number (when 0 is in range), or among the typed digits alone.
    bool deletedOverflowIsZero = false;
    bool wholeOverflowIsZero = false;
    bool typedOverflowIsZero = false;
    // Added to the shown text only, not to the number. The next edit reads just the digits, so
    // "25%" counts as 25.
    const char* suffix = "";
};

// A deletion drops the last digit whatever its range; an insertion keeps the
// edited number when in range (no digits read as 0), else takes the typed
// digits alone. Anything out of range is refused.
std::optional<MarketsCreatePopupTyping> marketsCreateNumberTyping(std::string_view text, const MarketsCreateTextEdit& edit,
                                                                  const MarketsCreateNumberRule& rule) {
    // A number that could not be read counts as out of range.
    auto within = [&rule](const std::optional<std::int64_t>& value) {
        return value && *value >= rule.lower && *value <= rule.upper;
    };
    std::optional<std::int64_t> candidate;
    // An empty replacement means a deletion.
    if (edit.replacement.empty()) {
        // Works on the digits alone, so a suffix does not get in the way: backspace on "25%" gives
        // "2%". Removing the character itself would take the sign, which would be added again at
        // once, and the field would seem stuck.
        auto digits = marketsCreateDigits(text);
        if (!digits.empty()) digits.pop_back();
        // Returned before the range test, so a field can be emptied even when its range begins at
        // 1. The number is absent then, whatever text emptied shows.
        if (digits.empty()) return MarketsCreatePopupTyping{rule.emptied, std::nullopt};
        candidate = parseDecimalInteger(digits);
        if (!candidate && rule.deletedOverflowIsZero) candidate = 0;
    } else {
        auto edited = marketsCreateEditedText(text, edit);
        // The edit points outside the text, so it is refused.
        if (!edited) return std::nullopt;
        auto digits = marketsCreateDigits(*edited);
        candidate = digits.empty() ? std::optional<std::int64_t>(0) : parseDecimalInteger(digits);
        if (!candidate && rule.wholeOverflowIsZero && within(0)) candidate = 0;
        // Starts the number over when the edited one does not fit. With a range of 1 to 30, typing
        // 7 after "25" gives 257, which is too large, so the field becomes "7".
        if (!within(candidate)) {
            auto typed = marketsCreateDigits(edit.replacement);
            candidate = typed.empty() ? std::optional<std::int64_t>(0) : parseDecimalInteger(typed);
            // Unlike the check for the whole number above, this sets 0 without looking at the
            // range; the final test refuses it if 0 does not fit.
            if (!candidate && rule.typedOverflowIsZero) candidate = 0;
        }
    }
    // Applies to deletions too: with a range of 10 to 50, deleting from "25" would leave 2, so the
    // field keeps "25".
    if (!within(candidate)) return std::nullopt;
    // The text is written from the number, so leading zeros go: typing 7 after "0" reads "07" and
    // shows "7".
    return MarketsCreatePopupTyping{std::to_string(*candidate) + rule.suffix, candidate};
}

// For fields that need just the new text; popup rows use marketsCreateNumberTyping itself and get
// the number too.
std::optional<std::string> marketsCreateNumberText(std::string_view text, const MarketsCreateTextEdit& edit,
                                                   const MarketsCreateNumberRule& rule) {
    auto typed = marketsCreateNumberTyping(text, edit, rule);
    if (!typed) return std::nullopt;
    return typed->text;
}

} // namespace

bool MarketsCreateNumberFieldLink::shouldChangeCharacters(ui::TextField& field, ui::TextRange range,
                                                          const std::string& replacement) {
    // With no rule set the field takes no typing.
    if (!typing) return false;
    // The rule answers with the complete new text, which is set here, so the field must not apply
    // the edit as well: hence false in both cases. No answer leaves the text unchanged.
    if (auto text = typing(field, {range.location, range.length, replacement})) field.setText(*text);
    return false;
}

void MarketsCreateNumberFieldLink::textFieldDidEndEditing(ui::TextField& field) {
    if (ended) ended(field);
}

bool MarketsCreateNumberFieldLink::textFieldShouldEndEditing(ui::TextField&) {
    // A hook that runs before the editing ends. It cannot prevent the end, since true is returned
    // either way.
    if (endingEditing) endingEditing();
    return true;
}

// Prepares a field for digits. The number pad has no return key, so a Done button above it is what
// ends the editing and with it triggers the delegate's sending of the value.
void marketsCreateNumberPad(const std::shared_ptr<ui::TextField>& field, std::shared_ptr<ui::TextFieldDelegate> delegate,
                            const std::string& done) {
    field->keyboardType = ui::KeyboardType::numberPad;
    field->delegate = std::move(delegate);
    // Weak, so the button's action does not keep the field alive.
    std::weak_ptr<ui::TextField> weak = field;
    addDoneToolbar(*field, done, [weak] {
        if (auto alive = weak.lock()) alive->endEditing(true);
    });
}

// The border is 2 points wide whatever the state; a caller that wants none passes a clear colour.
void marketsCreateShowField(const std::weak_ptr<ui::TextField>& weak, bool enabled, double alpha, ui::Color border) {
    auto field = weak.lock();
    if (!field) return;
    field->setEnabled(enabled);
    field->setAlpha(alpha);
    field->layer().borderColor = border;
    field->layer().borderWidth = 2;
}

void marketsCreateShowLine(const std::weak_ptr<ui::Label>& weak, bool hidden, const std::optional<std::string>& text) {
    if (auto label = weak.lock()) {
        label->setHidden(hidden);
        // The text is set even when the line is hidden, so a label shown later does not bring back
        // an old text.
        label->setText(text);
    }
}

void marketsCreateShowCheck(const std::weak_ptr<MarketsCheckView>& weak, bool selected) {
    if (auto check = weak.lock()) {
        check->isSelected = selected;
        // Setting isSelected is followed by an explicit redraw, so keep the two together.
        check->updateAppearance();
    }
}

void marketsCreateEmptyStack(ui::StackView& stack) {
    // Goes through a copy, because the loop removes views from the very list it would otherwise be
    // walking.
    for (const auto& view : std::vector<ui::ViewPtr>(stack.arrangedSubviews())) {
        stack.removeArrangedSubview(view);
        // Taking a view out of the arrangement leaves it a subview of the stack, still drawn, so
        // it has to be removed from there too.
        view->removeFromSuperview();
    }
}

void marketsCreateLocalizedTexts(std::initializer_list<std::pair<std::weak_ptr<ui::Label>, const char*>> texts) {
    for (const auto& [weak, key] : texts)
        if (auto label = weak.lock()) label->setText(localizedString(key));
}

// Gives the text as it will read after the edit: "12345" with location 2, length 1 and replacement
// "9" becomes "12945". Location and length count the string's bytes, not its visible characters.
std::optional<std::string> marketsCreateEditedText(std::string_view text, const MarketsCreateTextEdit& edit) {
    // The order matters: once location is known to lie within the text, size minus location cannot
    // wrap below zero. Written this way, no sum of location and length can overflow.
    if (edit.location > text.size() || edit.length > text.size() - edit.location) return std::nullopt;
    std::string out(text.substr(0, edit.location));
    out += edit.replacement;
    out += text.substr(edit.location + edit.length);
    return out;
}

// Keeps the ASCII digits and drops everything else, signs and separators included: "-1.5" gives
// "15". Numbers read through it are therefore not negative.
std::string marketsCreateDigits(std::string_view text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits.push_back(c);
    return digits;
}

bool marketsCreateTextEditFits(std::string_view text, const MarketsCreateTextEdit& edit, std::optional<std::int64_t> limit) {
    // Also guards the substr below, which throws when the location lies past the end.
    if (!marketsCreateEditedText(text, edit)) return false;
    if (!limit) return true;
    auto current = fnd::characterCount(text);
    auto removed = fnd::characterCount(text.substr(edit.location, edit.length));
    auto added = fnd::characterCount(edit.replacement);
    // Counts visible characters, not bytes, and in signed numbers so the subtraction is plain.
    // With a limit of 10 and a text of 10, replacing 3 characters with 2 gives 9 and fits; adding
    // one gives 11 and is refused.
    auto length = static_cast<std::int64_t>(current) - static_cast<std::int64_t>(removed) + static_cast<std::int64_t>(added);
    return length <= *limit;
}

std::optional<std::string> marketsCreateIntInputTyping(std::string_view text, const MarketsCreateTextEdit& edit,
                                                       std::int64_t lower, std::int64_t upper) {
    // Deleting everything leaves the field empty. Too many digits for 64 bits read as 0 in a
    // deletion, and in the whole number if 0 is in range; typed digits alone that overflow are
    // refused.
    return marketsCreateNumberText(text, edit, {lower, upper, "", true, true, false});
}

std::optional<MarketsCreatePopupTyping> marketsCreatePopupRowTyping(std::string_view text, const MarketsCreateTextEdit& edit,
                                                                    std::optional<std::int64_t> lower,
                                                                    std::optional<std::int64_t> upper, bool percent) {
    // A row without a range takes no number: an empty range.
    const bool ranged = lower && upper;
    // Without a range the bounds are 1 and 0, which no number satisfies, so typing is refused.
    // Deleting the last digit still works, since that case is answered before the range is tested.
    return marketsCreateNumberTyping(text, edit,
                                     {ranged ? *lower : 1, ranged ? *upper : 0, "", false, false, false, percent ? "%" : ""});
}

std::optional<std::string> marketsCreatePurchasesTyping(std::string_view text, const MarketsCreateTextEdit& edit) {
    // Three digits at most: 9 typed after "99" gives "999", and a further 5 would make 9995, so
    // the field starts over with "5".
    return marketsCreateNumberText(text, edit, {0, 999, ""});
}

std::optional<std::string> marketsCreateAvailabilityTyping(std::string_view text, const MarketsCreateTextEdit& edit,
                                                           std::int64_t maxTeams) {
    // With no teams even a deletion is refused, which an empty range alone would not do. Otherwise
    // the number runs from 1 to maxTeams, and the field may be left empty while typing.
    if (maxTeams <= 0) return std::nullopt;
    return marketsCreateNumberText(text, edit, {1, maxTeams, ""});
}

std::optional<std::string> marketsCreateTeamPurchasesTyping(std::string_view text, const MarketsCreateTextEdit& edit) {
    // The same range as the purchases field, but emptying it shows "0" instead of nothing. Typing
    // 4 next reads "04" and shows "4".
    return marketsCreateNumberText(text, edit, {0, 999, "0"});
}

std::optional<std::string> marketsCreateTokenThresholdTyping(std::string_view text, const MarketsCreateTextEdit& edit,
                                                             std::int64_t lower, std::int64_t upper) {
    // A whole number past 64 bits is not turned into 0 here; the typed digits are tried alone
    // first, and only if those overflow too do they read as 0, which still has to lie in the
    // range.
    return marketsCreateNumberText(text, edit, {lower, upper, "", true, false, true});
}

} // namespace drovo
