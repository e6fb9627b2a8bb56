/*
 * Shows one value of the market being created per collection cell (text, colour, date, menu
 * choice, popup row or on/off option) and sends what the user enters back as an action.
 * configure() fills the views from a view model; except for the popup cell, which only displays,
 * input leaves as a pair of action and page item through that model's actionRelay. The cells do
 * not write input into their own model, so a selection mark changes with the next configure().
 * Cells are reused: prepareForReuse() in the text, colour, date and on/off cells cuts the tie to
 * the previous page item. Many subviews are held weakly, owned by the view tree, and are locked
 * before use.
 */
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardValueCells.hpp"

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellViewModels.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellContainer.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardFrame.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardTyping.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardPages.hpp"
#include "Core/Scenes/Markets/List/MarketsListControls.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/LocalizedString.hpp"
#include "Core/View/Components/ColorHex.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Core/View/Components/LabelSmall.hpp"
#include "Core/View/Components/RoundedView.hpp"
#include "Core/View/Components/TextStyle.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Core/View/Components/ViewHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/DatePicker.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/MenuButton.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

// ---- text

// The field's delegate: owned by the cell, so the field never reaches a cell that is gone.
class MarketsCreateWizardTextCell::Link final : public ui::TextFieldDelegate {
public:
    // Only stores the reference, so it may run while the cell is still being constructed.
    explicit Link(MarketsCreateWizardTextCell& cell) : cell(cell) {}
    // Asked before the field changes its text; true lets the field make the change itself. With a
    // limit of 5, "abcd" takes one more character but refuses a paste of two. A cell between two
    // uses has no model and so no limit to apply.
    bool shouldChangeCharacters(ui::TextField& field, ui::TextRange range, const std::string& replacement) override {
        if (!cell.viewModel) return true;
        return marketsCreateTextEditFits(field.text(), {range.location, range.length, replacement},
                                         cell.viewModel->charactersLimit);
    }
    bool textFieldShouldReturn(ui::TextField&) override { return true; }
    // The value is sent once, when editing ends; while typing only the validation message follows
    // the text. After reuse there is no model, so a late end of editing sends nothing.
    void textFieldDidEndEditing(ui::TextField& field) override {
        if (!cell.viewModel) return;
        cell.viewModel->actionRelay.accept({MarketWizardCreateDataAction::setString(field.text()), cell.viewModel->pageItem});
    }
    // A plain reference is enough because the cell owns this link. Code that may outlive the cell
    // holds the link weakly and has to lock it before it reaches the cell.
    MarketsCreateWizardTextCell& cell;
};

// The framed base is constructed first and provides the container that the body places the field
// into.
MarketsCreateWizardTextCell::MarketsCreateWizardTextCell(ui::Rect frame)
    : MarketsCreateWizardFramedCell(frame), link_(std::make_shared<Link>(*this)) {
    accessibilityIdentifier = "MarketsCreateWizardTextCell";
    textField = marketsPlayNamed<ui::TextField>("MarketsCreateWizardTextCell.textField");
    if (auto input = container->inputContainer.lock()) layout::fill(textField, *input, {0, 16, 0, 16});
    textField->textColor = assetColor("onPrimaryContainer");
    textField->font = TextStyle::titleMedium().font;
    textField->delegate = link_;
}

MarketsCreateWizardTextCell::~MarketsCreateWizardTextCell() = default;

// May run again on a cell already in use, for example to show a new text. The frame, the field and
// the stored model are then replaced, while the validation subscription made the first time stays.
void MarketsCreateWizardTextCell::configure(const MarketsCreateWizardTextCellViewModel& model,
                                            const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate) {
    configureFrame(model.containerViewModel, delegate);
    textField->setText(model.text);
    textField->setPlaceholder(model.placeholderText);
    // Read before the model is stored, because an empty viewModel is the only sign that the cell
    // is new or has just been reused and has no subscription yet.
    const bool first = !viewModel;
    viewModel = model;
    // Comes after the model is stored, since updateValidation reads viewModel as soon as a text
    // arrives.
    if (first) bindText();
}

void MarketsCreateWizardTextCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    // Dropping the bag and clearing the model belong together: the empty model makes the next
    // configure() subscribe again. With the bag alone dropped, typing would no longer be
    // validated; with the model alone cleared, a second subscription would be added.
    disposeBag_ = rx::DisposeBag();
    viewModel.reset();
}

void MarketsCreateWizardTextCell::bindText() {
    // The subscription holds the link weakly, so it neither keeps the link alive nor reaches a
    // cell that has been destroyed.
    std::weak_ptr<Link> weak = link_;
    // A text equal to the one just before it is not validated again.
    disposeBag_.insert(ui::reactive::text(textField).distinctUntilChanged().subscribe(
        [weak](const std::optional<std::string>& text) {
            if (auto link = weak.lock()) link->cell.updateValidation(text);
        }));
}

// Decides between the error look and the normal one for the current text. An error needs a model
// that asks for validation, a page item, a validator and a display mode that permits messages; if
// one of these is missing, the frame goes back to normal.
void MarketsCreateWizardTextCell::updateValidation(const std::optional<std::string>& text) {
    std::optional<std::string> message;
    if (viewModel && viewModel->shouldValidate && viewModel->pageItem && viewModel->validator) {
        // The page item is asked on every change, so a display mode that it switches later takes
        // effect with the next text. The two modes tested below are treated alike here; in another
        // mode the validator is not even called.
        auto display = viewModel->pageItem->errorDisplay();
        if (display == MarketsCreateWizardCellErrorDisplay::always ||
            display == MarketsCreateWizardCellErrorDisplay::afterNext) {
            auto state = viewModel->validator(text);
            if (state.isError) message = state.message;
        }
    }
    // An error takes the place of the description, so none is passed with it. The normal state
    // passes the model's description again, which brings it back once the text is valid.
    if (message) container->showInfo(MarketsCreateWizardCellState::error(*message), std::nullopt);
    else container->showInfo(MarketsCreateWizardCellState::normal(),
                             viewModel ? viewModel->containerViewModel.description : std::nullopt);
}

// ---- colour

MarketsCreateWizardColorSelectorCell::MarketsCreateWizardColorSelectorCell(ui::Rect frame) : ui::CollectionViewCell(frame) {
    // Two views lie on top of each other, the ring across the whole cell and the swatch 4 points
    // inside it. In a 28 by 28 cell the swatch measures 20 by 20; a selected ring draws a border
    // of 2, which leaves a gap of 2 between border and swatch.
    accessibilityIdentifier = "MarketsCreateWizardColorSelectorCell";
    contentView()->setFrame(bounds());
    auto ring = marketsPlayNamed<RoundedView>("MarketsCreateWizardColorSelectorCell.selectionView",
                                              ui::Rect{0, 0, frame.width(), frame.height()});
    auto swatch = marketsPlayNamed<RoundedView>("MarketsCreateWizardColorSelectorCell.colorView",
                                                ui::Rect{4, 4, frame.width() - 8, frame.height() - 8});
    contentView()->addSubview(ring);
    contentView()->addSubview(swatch);
    // The members are weak references: the content view owns both views, so configure() locks them
    // before use.
    selectionView = ring;
    colorView = swatch;
}

void MarketsCreateWizardColorSelectorCell::configure(const MarketsCreateWizardColorSelectorCellViewModel& model) {
    auto color = colorFromHex(model.hexColorString, 1);
    if (auto swatch = colorView.lock()) swatch->setBackgroundColor(color);
    if (auto ring = selectionView.lock()) {
        // Colour and width are written in both cases, because a reused cell may still carry the
        // border of a swatch that was selected.
        ring->layer().borderColor = model.isSelected ? color : ui::Color::clear();
        ring->layer().borderWidth = model.isSelected ? 2 : 0;
    }
}

// Offers the wizard's fixed colours in their listed order and marks the one in use. The comparison
// is on the exact text, so a current colour that is not in the list, or is spelled differently,
// leaves every swatch unmarked.
MarketsCreateWizardColorCellViewModel MarketsCreateWizardColorCellViewModel::make(const std::string& currentColor,
                                                                                  std::string title,
                                                                                  MarketsCreateWizardActionRelay actionRelay,
                                                                                  MarketsCreateWizardPageItemPtr pageItem) {
    MarketsCreateWizardColorCellViewModel model{{}, std::move(title), std::move(actionRelay), std::move(pageItem)};
    for (auto color : allMarketsCreateWizardColors()) {
        auto hex = toRaw(color);
        model.cellViewModels.push_back({hex, hex == currentColor});
    }
    return model;
}

using MarketsCreateWizardColorSwatches = ui::SectionModel<int, MarketsCreateWizardColorSelectorCellViewModel>;

// The configured cell's swatches; a tap sends its colour through the cell's relay.
class MarketsCreateWizardColorCell::Link final : public ui::CollectionViewSectionedReloadDataSource<MarketsCreateWizardColorSwatches>,
                                                 public ui::CollectionViewDelegate {
public:
    // The cell factory given to the base looks cells up by the same name under which the colour
    // cell registers the class. If the dequeue yields nothing, an empty pointer is returned and
    // nothing is configured.
    Link()
        : CollectionViewSectionedReloadDataSource([](auto&, ui::CollectionView& view, ui::IndexPath path,
                                                     const MarketsCreateWizardColorSelectorCellViewModel& swatch)
                                                      -> std::shared_ptr<ui::CollectionViewCell> {
              auto cell = view.dequeue<MarketsCreateWizardColorSelectorCell>("MarketsCreateWizardColorSelectorCell", path);
              if (cell) cell->configure(swatch);
              return cell;
          }) {
        // There is one section from the start, still without items; show() later replaces it with
        // a section of the same number.
        setSections({MarketsCreateWizardColorSwatches{0, {}}});
    }
    void didSelectItem(ui::CollectionView&, ui::IndexPath path) override {
        auto swatch = this->model(path);
        // A tap can find no model once the cell has been reused, or no swatch at its path; neither
        // sends anything.
        if (!configured || !swatch) return;
        // Only the action leaves here. The ring does not move to the tapped swatch until a new
        // model, made with the new current colour, is shown.
        configured->actionRelay.accept({MarketWizardCreateDataAction::setString(swatch->hexColorString), configured->pageItem});
    }
    // The cell's model (none once the cell is reused), and its swatches into the collection.
    void show(std::optional<MarketsCreateWizardColorCellViewModel> model, const std::weak_ptr<ui::CollectionView>& weak) {
        // Stored before the swatches are handed over, so that a tap on a swatch just shown finds
        // the relay and page item that belong to it.
        configured = std::move(model);
        // Without a model the section is kept but empty, which also takes the previous use's
        // swatches off the screen.
        MarketsCreateWizardColorSwatches swatches{0, configured ? configured->cellViewModels
                                                                : std::vector<MarketsCreateWizardColorSelectorCellViewModel>{}};
        // With the collection at hand the sections are applied to it directly; if it is gone, only
        // the data source's own sections change.
        if (auto view = weak.lock()) apply(*view, {std::move(swatches)});
        else setSections({std::move(swatches)});
    }
    // Doubles as the switch for taps: while it is empty, didSelectItem sends nothing.
    std::optional<MarketsCreateWizardColorCellViewModel> configured;
};

// One link serves as data source and as delegate, so the swatches shown and the taps on them come
// from the same model.
MarketsCreateWizardColorCell::MarketsCreateWizardColorCell(ui::Rect frame)
    : ui::CollectionViewCell(frame), link_(std::make_shared<Link>()) {
    accessibilityIdentifier = "MarketsCreateWizardColorCell";
    contentView()->setFrame(bounds());
    auto title = marketsPlayNamed<TitleMedium>("MarketsCreateWizardColorCell.titleLabel", ui::Rect{});
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->itemSize = {28, 28};
    layout->minimumInteritemSpacing = 10;
    layout->minimumLineSpacing = 10;
    // The insets fit the row height of 50 set further down: 11 above, 28 for the swatch and 11
    // below make exactly 50, so the swatches form a single line that scrolls sideways. A change to
    // the item size, the insets or the row height has to keep this sum.
    layout->sectionInset = {11, 16, 11, 16};
    layout->scrollDirection = ui::ScrollDirection::horizontal;
    auto swatches =
        marketsPlayNamed<ui::CollectionView>("MarketsCreateWizardColorCell.collectionView", ui::Rect{}, layout);
    // Must use the same name that the link's cell factory passes to dequeue.
    swatches->registerClass<MarketsCreateWizardColorSelectorCell>("MarketsCreateWizardColorSelectorCell");
    swatches->setDataSource(link_);
    swatches->setDelegate(link_);
    swatches->setBackgroundColor(ui::Color::clear());
    // The title over a row of swatches across the whole cell.
    auto& content = *contentView();
    for (ui::ViewPtr v : {ui::ViewPtr(title), ui::ViewPtr(swatches)}) {
        v->translatesAutoresizingMaskIntoConstraints = false;
        content.addSubview(v);
    }
    layout::activate({
        layout::edgesTo(*title, content, {0, 16, 0, 16}, layout::edges::top | layout::edges::sides),
        layout::below(*swatches, *title, 4),
        layout::edgesTo(*swatches, content, {0, 0, 8, 0}, layout::edges::sides | layout::edges::bottom),
        layout::heightOf(*swatches, 50),
    });
    titleLabel = title;
    collectionView = swatches;
}

MarketsCreateWizardColorCell::~MarketsCreateWizardColorCell() = default;

// Replaces title, swatches and relay together, so a second call leaves nothing of the earlier
// model behind.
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
    // The lookup gives an optional inside an optional: the outer one is empty when the item holds
    // another kind of value, the inner one when no date has been chosen yet. Both end as no date.
    std::optional<fnd::Date> date;
    if (auto value = dataItem.value<std::optional<fnd::Date>>()) date = *value;
    // Placeholder and picker alpha are set as opposites: with a date the placeholder is hidden and
    // the picker fully opaque, without one the placeholder shows over a faint picker.
    MarketsCreateWizardDateViewModel dateModel{date, minimumDate, containerViewModel.title, date.has_value(),
                                               date ? 1.0 : MarketsCreateWizardDateView::hiddenPickerAlpha};
    // The container model is moved only now, after its title has been copied into the date model
    // above.
    return {std::move(containerViewModel), std::move(dateModel), std::move(actionRelay), std::move(pageItem)};
}

// Lets the picker's callback find out whether the view still exists: the view owns the link, the
// callback holds it weakly.
class MarketsCreateWizardDateView::Link {
public:
    explicit Link(MarketsCreateWizardDateView& view) : view(view) {}
    MarketsCreateWizardDateView& view;
};

// The title at the leading side; at the trailing side the picker under its
// placeholder (a day and an hour box, shown while there is no date yet).
MarketsCreateWizardDateView::MarketsCreateWizardDateView(ui::Rect frame)
    : ui::View(frame), link_(std::make_shared<Link>(*this)) {
    accessibilityIdentifier = "MarketsCreateWizardDateView";
    auto title = marketsPlayNamed<TitleMedium>("MarketsCreateWizardDateView.titleLabel", ui::Rect{});
    title->numberOfLines = 0;
    // Builds one placeholder box; day and hour differ only in their text key.
    auto box = [](const char* key) {
        auto label = std::make_shared<ui::Label>(ui::Rect{});
        label->setText(localizedString(key));
        label->textAlignment = ui::TextAlignment::center;
        label->font = ui::Font::system(15);
        label->textColor = assetColor("onSurface");
        label->setBackgroundColor(assetColor("surface3"));
        label->layer().cornerRadius = 8;
        label->setClipsToBounds(true);
        return label;
    };
    auto placeholder = std::make_shared<ui::StackView>(
        std::vector<ui::ViewPtr>{box("markets_wizard.day_placeholder"), box("markets_wizard.hour_placeholder")});
    placeholder->spacing = 8;
    // The placeholder has the picker's size, 176 by 36, so with the spacing of 8 each box is (176
    // - 8) / 2 = 84 wide.
    placeholder->distribution = ui::StackView::Distribution::fillEqually;
    placeholder->accessibilityIdentifier = "MarketsCreateWizardDateView.placeHolderContainer";
    auto picker = marketsPlayNamed<ui::DatePicker>("MarketsCreateWizardDateView.datePicker", ui::Rect{});
    // Faint rather than hidden, because the picker must still receive the touch that starts the
    // editing.
    picker->setAlpha(hiddenPickerAlpha);
    std::weak_ptr<Link> weak = link_;
    picker->addAction(ui::editingDidBegin, [weak](ui::Control&) {
        if (auto link = weak.lock()) link->view.editingDidBegin();
    });
    // The placeholder over the picker, whose faint date would show through, letting the touches through to it.
    placeholder->setUserInteractionEnabled(false);
    // The order is the stacking order: the placeholder is added last and so lies over the picker.
    for (ui::ViewPtr v : {ui::ViewPtr(title), ui::ViewPtr(picker), ui::ViewPtr(placeholder)}) {
        v->translatesAutoresizingMaskIntoConstraints = false;
        addSubview(v);
    }
    // The title is centred and keeps at least 8 points above it, so a long one makes the row
    // taller: a title 60 high needs 76, while a short one leaves the minimum of 52.
    onOwnEdges([=, this] {
        return layout::join({
        heightAnchor().constraintGreaterThanOrEqualToConstant(52),
        layout::edgesTo(*title, *this, {0, 16, 0, 0}, layout::edges::leading | layout::edges::centerY),
        title->trailingAnchor().constraint(picker->leadingAnchor(), -8, ui::LayoutRelation::lessThanOrEqual),
        title->topAnchor().constraint(topAnchor(), 8, ui::LayoutRelation::greaterThanOrEqual),
        layout::edgesTo(*picker, *this, {0, 0, 0, 16}, layout::edges::trailing | layout::edges::centerY),
        layout::sizeOf(*picker, 176, 36),
        layout::edgesTo(*placeholder, *picker),
        });
    });
    titleLabel = title;
    placeHolderContainer = placeholder;
    datePicker = picker;
}

MarketsCreateWizardDateView::~MarketsCreateWizardDateView() = default;

void MarketsCreateWizardDateView::configure(const MarketsCreateWizardDateViewModel& model) {
    if (auto picker = datePicker.lock()) {
        // Set before the date, so the new date meets this row's minimum and not the one left by an
        // earlier use. No minimum in the model clears the old one.
        picker->minimumDate = model.minimumDate;
        // The picker has to show some date even when none is chosen: the minimum if there is one,
        // otherwise the present moment. This fallback stays under the placeholder and is not sent
        // from here.
        picker->setDate(model.date ? *model.date : model.minimumDate ? *model.minimumDate : fnd::Date::now());
        picker->setAlpha(model.datePickerAlpha);
    }
    if (auto title = titleLabel.lock()) title->setText(model.title);
    if (auto placeholder = placeHolderContainer.lock()) placeholder->setHidden(model.isPlaceHolderHidden);
}

// Turns the row from "no date yet" to showing its picker as soon as the user touches it. It sends
// nothing; the date cell does that when the editing ends.
void MarketsCreateWizardDateView::editingDidBegin() {
    if (auto picker = datePicker.lock(); picker && picker->alpha() != 1) picker->setAlpha(1);
    if (auto placeholder = placeHolderContainer.lock(); placeholder && !placeholder->isHidden()) placeholder->setHidden(true);
}

// The same arrangement as in the date view, this time for the cell: owned by it, held weakly by
// the picker's callback.
class MarketsCreateWizardDateCell::Link {
public:
    explicit Link(MarketsCreateWizardDateCell& cell) : cell(cell) {}
    MarketsCreateWizardDateCell& cell;
};

MarketsCreateWizardDateCell::MarketsCreateWizardDateCell(ui::Rect frame)
    : MarketsCreateWizardFramedCell(frame), link_(std::make_shared<Link>(*this)) {
    accessibilityIdentifier = "MarketsCreateWizardDateCell";
    // Created once and kept for the cell's whole life; later uses only configure it again.
    dateView = std::make_shared<MarketsCreateWizardDateView>(ui::Rect{});
    container->setInputView(dateView);
    if (auto picker = dateView->datePicker.lock()) {
        std::weak_ptr<Link> weak = link_;
        // Added here and not in configure(), so a reused cell does not collect a second callback
        // and send a date twice. The event is the end of editing, so the turns of the picker in
        // between send nothing.
        picker->addAction(ui::editingDidEnd, [weak](ui::Control&) {
            if (auto link = weak.lock()) link->cell.datePickerValueChanged();
        });
    }
}

MarketsCreateWizardDateCell::~MarketsCreateWizardDateCell() = default;

void MarketsCreateWizardDateCell::configure(const MarketsCreateWizardDateCellViewModel& model,
                                            const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate) {
    configureFrame(model.containerViewModel, delegate);
    dateView->configure(model.dateViewModel);
    // A page shows a start and an end date: their pickers are told apart by name.
    if (auto picker = dateView->datePicker.lock(); picker && model.pageItem) {
        const auto type = model.pageItem->itemType();
        picker->accessibilityIdentifier = type == MarketsCreateWizardPageItemType::startingDate
                                              ? "MarketsCreateWizardDateView.startDatePicker"
                                          : type == MarketsCreateWizardPageItemType::endingDate
                                              ? "MarketsCreateWizardDateView.endDatePicker"
                                              : "MarketsCreateWizardDateView.datePicker";
    }
    // From here on the end of editing has somewhere to go; the callback reads this stored model,
    // not the one it was created with.
    viewModel = model;
}

// Runs when editing ends and sends the date the picker shows then. A user who opens the picker and
// leaves it untouched therefore chooses the date it opened with, such as the minimum date.
void MarketsCreateWizardDateCell::datePickerValueChanged() {
    auto picker = dateView->datePicker.lock();
    if (!viewModel || !picker) return;
    viewModel->actionRelay.accept({MarketWizardCreateDataAction::setDate(picker->date()), viewModel->pageItem});
}

void MarketsCreateWizardDateCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    // The picker's callback stays attached through reuse; the missing model is what keeps it from
    // sending to the previous page item.
    viewModel.reset();
}

// ---- contextual menu

ui::MenuAction MarketsCreateWizardContextualCellViewModel::makeAction(const MarketsCreateWizardContextualItem& item) const {
    // Turns one choice into a menu entry: the user reads the description, the action carries the
    // value.
    ui::MenuAction action;
    action.title = item.description;
    action.image = ui::Image::named(item.imageName.value_or(""));
    // Model and item are copied into the handler, because it runs long after this call, when the
    // cell may have been given another model. The copy still sends to the page item the menu was
    // built for.
    action.handler = [model = *this, item] {
        model.actionRelay.accept({MarketWizardCreateDataAction::setString(item.value), model.pageItem});
    };
    return action;
}

// The choice label ends 8 points before the menu button, which is 44 wide and 16 from the edge, so
// the text stops 68 points short of the cell's trailing side. The title above is not limited by
// the button.
MarketsCreateWizardContextualCell::MarketsCreateWizardContextualCell(ui::Rect frame) : ui::CollectionViewCell(frame) {
    accessibilityIdentifier = "MarketsCreateWizardContextualCell";
    contentView()->setFrame(bounds());
    auto title = marketsPlayNamed<TitleMedium>("MarketsCreateWizardContextualCell.titleLabel", ui::Rect{});
    title->numberOfLines = 0;
    auto selection = marketsPlayNamed<LabelLarge>("MarketsCreateWizardContextualCell.selectionLabel", ui::Rect{});
    selection->numberOfLines = 0;
    auto button = marketsPlayNamed<ui::MenuButton>("MarketsCreateWizardContextualCell.contextMenuButton", ui::Rect{});
    // Makes a plain tap open the menu; otherwise it would take a long press.
    button->showsMenuAsPrimaryAction = true;
    button->setImage(ui::Image::systemNamed("chevron.down"), ui::controlStateNormal);
    button->setTintColor(assetColor("onSurface"));
    auto& content = *contentView();
    for (ui::ViewPtr v : {ui::ViewPtr(title), ui::ViewPtr(selection), ui::ViewPtr(button)}) {
        v->translatesAutoresizingMaskIntoConstraints = false;
        content.addSubview(v);
    }
    // The title over the choice, the menu's button at the choice's trailing side.
    layout::activate({
        layout::edgesTo(*title, content, {0, 16, 0, 16}, layout::edges::top | layout::edges::sides),
        layout::below(*selection, *title, 8),
        layout::edgesTo(*selection, content, {0, 16, 8, 0}, layout::edges::leading | layout::edges::bottom),
        selection->trailingAnchor().constraintEqualTo(button->leadingAnchor(), -8),
        selection->heightAnchor().constraintGreaterThanOrEqualToConstant(28),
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
    // No selected item clears the label, so a reused cell does not keep the earlier choice.
    if (auto selection = selectionLabel.lock())
        selection->setText(model.selectedItem ? std::optional<std::string>(model.selectedItem->description) : std::nullopt);
    if (auto button = contextMenuButton.lock()) {
        // The menu is built anew and replaced as a whole, so no entry tied to an earlier page item
        // remains.
        ui::Menu menu;
        for (const auto& item : model.items) menu.children.push_back(model.makeAction(item));
        button->menu = std::move(menu);
    }
    // Both lines are written for either state, so a cell that was disabled in an earlier use
    // becomes usable and opaque again.
    contentView()->setUserInteractionEnabled(model.isEnabled);
    contentView()->setAlpha(model.isEnabled ? 1 : 0.4);
}

// ---- popup

MarketsCreateWizardPopupCellViewModel MarketsCreateWizardPopupCellViewModel::make(
    const MarketsCreateWizardDataItemType& dataItem, MarketsCreateWizardCellContainerViewModel containerViewModel,
    MarketsCreateWizardPageItemPtr pageItem, std::function<std::string(std::int64_t)> valueFormatter) {
    // Stays empty when the item holds neither a selection nor a slider value. A slider at 20 gives
    // the formatter's text for 20, or plain "20" when there is no formatter.
    std::string selection;
    if (auto item = dataItem.value<MarketsCreateWizardSelectionItem>()) selection = item->displayText();
    else if (auto slider = dataItem.value<MarketsCreateWizardSliderItem>())
        selection = valueFormatter ? valueFormatter(slider->value) : std::to_string(slider->value);
    // Read before the page item is moved into the result on the next line.
    std::string title = pageItem ? pageItem->title() : std::string();
    return {std::move(containerViewModel), std::move(pageItem), std::move(title), std::move(selection)};
}

// The halves meet at the centre with 4 points on either side, a gap of 8. Both labels wrap in
// their own half, so a long title cannot push the choice away.
MarketsCreateWizardPopupCellView::MarketsCreateWizardPopupCellView(ui::Rect frame) : ui::View(frame) {
    accessibilityIdentifier = "MarketsCreateWizardPopupCellView";
    auto title = marketsPlayNamed<TitleMedium>("MarketsCreateWizardPopupCellView.titleLabel", ui::Rect{});
    title->numberOfLines = 0;
    auto selection = marketsPlayNamed<LabelLarge>("MarketsCreateWizardPopupCellView.selectionLabel", ui::Rect{});
    selection->textAlignment = ui::TextAlignment::right;
    selection->numberOfLines = 0;
    selection->textColor = assetColor("primary");
    for (ui::ViewPtr v : {ui::ViewPtr(title), ui::ViewPtr(selection)}) {
        v->translatesAutoresizingMaskIntoConstraints = false;
        addSubview(v);
    }
    // The title in the leading half, the choice in the trailing one.
    onOwnEdges([=, this] {
        return layout::join({
        layout::edgesTo(*title, *this, {8, 16, 8, 0}, layout::edges::top | layout::edges::leading | layout::edges::bottom),
        title->trailingAnchor().constraintEqualTo(centerXAnchor(), -4),
        selection->leadingAnchor().constraintEqualTo(centerXAnchor(), 4),
        layout::edgesTo(*selection, *this, {0, 0, 0, 16}, layout::edges::trailing | layout::edges::centerY),
        selection->topAnchor().constraint(topAnchor(), 8, ui::LayoutRelation::greaterThanOrEqual),
        });
    });
    titleLabel = title;
    selectionLabel = selection;
}

// Has no callback of its own: the cell displays the title and the current choice, and a tap on it
// is not handled here.
MarketsCreateWizardPopupCell::MarketsCreateWizardPopupCell(ui::Rect frame) : MarketsCreateWizardFramedCell(frame) {
    accessibilityIdentifier = "MarketsCreateWizardPopupCell";
    cellView = std::make_shared<MarketsCreateWizardPopupCellView>(ui::Rect{});
    container->setInputView(cellView);
}

void MarketsCreateWizardPopupCell::configure(const MarketsCreateWizardPopupCellViewModel& model,
                                             const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate) {
    configureFrame(model.containerViewModel, delegate);
    if (auto title = cellView->titleLabel.lock()) title->setText(model.title);
    if (auto selection = cellView->selectionLabel.lock()) selection->setText(model.selection);
    // Set on every use, so a reused cell does not stay locked. Only the disabled state blocks
    // touches; other availabilities leave them on.
    setUserInteractionEnabled(model.containerViewModel.itemAvailability != MarketsCreateWizardCellAvailability::disabled);
}

// ---- on/off option

MarketsCreateWizardBoolCellViewModel MarketsCreateWizardBoolCellViewModel::make(
    const MarketsCreateWizardDataItemType& dataItem, MarketsCreateWizardCellContainerViewModel containerViewModel,
    std::vector<MarketsCreateWizardBoolSelectionStructurePtr> structure, MarketsCreateWizardActionRelay actionRelay,
    MarketsCreateWizardPageItemPtr pageItem) {
    // Off is the starting point, and it stays when the item holds another kind of value or is
    // switched off. Only an item that is on carries the id of its chosen variant.
    auto state = MarketsCreateWizardBoolCellViewState::off();
    if (auto item = dataItem.value<MarketsCreateWizardBoolSelectionItem>(); item && item->isOn)
        state = MarketsCreateWizardBoolCellViewState::on(item->structureId());
    std::string title = pageItem ? pageItem->title() : std::string();
    // The empty braces give the model a relay of its own for the taps on its variants. The rows
    // and bind() both use it, which is how a tapped id gets back to this model.
    return {std::move(containerViewModel), state, std::move(structure), std::move(actionRelay), {},
            std::move(pageItem), std::move(title)};
}

// Translates a tapped id into the action to send. With variants 3 and 5, id 5 gives "on" with the
// second one and id 9 gives none, so nothing is sent. Empty entries are skipped, and the first of
// two equal ids wins.
std::optional<MarketsCreateWizardActionPair> MarketsCreateWizardBoolCellViewModel::selectionAction(std::int64_t id) const {
    for (const auto& variant : structure)
        if (variant && variant->id() == id)
            return MarketsCreateWizardActionPair{
                MarketWizardCreateDataAction::setBoolSelection(MarketsCreateWizardBoolSelectionItem::on(variant)), pageItem};
    return std::nullopt;
}

// The texts start at 36, which is the check's width of 24 and a gap of 12. At the minimum height
// of 48 the check has 12 points above and below, so it sits in the middle of a one-line row.
MarketsCreateWizardBoolCellItem::MarketsCreateWizardBoolCellItem(ui::Rect frame) : ui::View(frame) {
    accessibilityIdentifier = "MarketsCreateWizardBoolCellItem";
    auto check =
        marketsPlayNamed<MarketsCheckView>("MarketsCreateWizardBoolCellItem.checkView", ui::Rect{0, 0, 24, 24});
    auto description = marketsPlayNamed<TitleMedium>("MarketsCreateWizardBoolCellItem.descriptionLabel", ui::Rect{});
    description->numberOfLines = 0;
    auto info = marketsPlayNamed<LabelSmall>("MarketsCreateWizardBoolCellItem.infoLabel", ui::Rect{});
    info->numberOfLines = 0;
    auto tapArea = marketsPlayNamed<ui::Button>("MarketsCreateWizardBoolCellItem.button", ui::Rect{});
    // The check before the description over its note; the whole row takes the tap.
    auto texts = std::make_shared<ui::StackView>(std::vector<ui::ViewPtr>{description, info});
    texts->axis = ui::StackView::Axis::vertical;
    // The button comes last and lies over check and texts, so a tap anywhere in the row reaches
    // it.
    for (ui::ViewPtr v : {ui::ViewPtr(check), ui::ViewPtr(texts), ui::ViewPtr(tapArea)}) {
        v->translatesAutoresizingMaskIntoConstraints = false;
        addSubview(v);
    }
    onOwnEdges([=, this] {
        return layout::join({
        layout::edgesTo(*check, *this, {12, 0, 0, 0}, layout::edges::top | layout::edges::leading),
        layout::sizeOf(*check, 24, 24),
        layout::edgesTo(*texts, *this, {10, 36, 10, 0}, layout::edges::all),
        heightAnchor().constraintGreaterThanOrEqualToConstant(48),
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
    if (auto info = infoLabel.lock()) {
        info->setText(model.info);
        // A hidden view takes no room in the stack, so a row without a note is not left with a
        // gap.
        info->setHidden(!model.info);
    }
    if (auto check = checkView.lock()) {
        check->isSelected = model.isSelected;
        // Follows the change of isSelected, so that the check is drawn in its new state.
        check->updateAppearance();
    }
    // The earlier tap subscription goes first; otherwise a row configured twice would send its id
    // twice for one tap.
    disposeBag_ = rx::DisposeBag();
    if (auto tapArea = button.lock())
        disposeBag_.insert(ui::reactive::tap(tapArea).subscribe(
            [relay = model.idSelectionRelay, id = model.id](const rx::Void&) { relay.accept(id); }));
}

// A vertical stack holds the head, with title and switch, above the variants. The stack gives
// hidden variants no height, so an option that is off is only as tall as its head.
MarketsCreateWizardBoolCellView::MarketsCreateWizardBoolCellView(ui::Rect frame) : ui::View(frame) {
    accessibilityIdentifier = "MarketsCreateWizardBoolCellView";
    auto title = marketsPlayNamed<TitleMedium>("MarketsCreateWizardBoolCellView.titleLabel", ui::Rect{});
    title->numberOfLines = 0;
    auto toggle = marketsPlayNamed<ui::Switch>("MarketsCreateWizardBoolCellView.stateSwitch", ui::Rect{0, 0, 51, 31});
    auto items = marketsPlayNamed<ui::StackView>("MarketsCreateWizardBoolCellView.itemsContainer");
    items->axis = ui::StackView::Axis::vertical;
    items->setHidden(true);
    // The title beside the switch, the variants (when on) under both.
    auto head = std::make_shared<ui::View>(ui::Rect{});
    for (ui::ViewPtr v : {ui::ViewPtr(title), ui::ViewPtr(toggle)}) {
        v->translatesAutoresizingMaskIntoConstraints = false;
        head->addSubview(v);
    }
    auto rows = std::make_shared<ui::StackView>(std::vector<ui::ViewPtr>{head, items});
    rows->axis = ui::StackView::Axis::vertical;
    addPinnedToOwnEdges(*this, rows, {0, 16, 0, 16});
    onOwnEdges([=] {
        return layout::join({
        head->heightAnchor().constraintGreaterThanOrEqualToConstant(52),
        layout::edgesTo(*title, *head, {8, 0, 8, 0}, layout::edges::top | layout::edges::leading | layout::edges::bottom),
        title->trailingAnchor().constraintEqualTo(toggle->leadingAnchor(), -12),
        layout::edgesTo(*toggle, *head, {}, layout::edges::trailing | layout::edges::centerY),
        layout::sizeOf(*toggle, 51, 31),
        });
    });
    titleLabel = title;
    stateSwitch = toggle;
    itemsContainer = items;
}

// Brings the view back to the state without variants and without subscriptions. configure() uses
// it for an option that is off, and the cell uses it on reuse.
void MarketsCreateWizardBoolCellView::reset() {
    disposeBag_ = rx::DisposeBag();
    if (auto items = itemsContainer.lock()) {
        items->setHidden(true);
        // Walks a copy of the list, because removing a row changes the stack's own list during the
        // loop.
        for (const auto& row : std::vector<ui::ViewPtr>(items->arrangedSubviews())) {
            items->removeArrangedSubview(row);
            // Leaving the arrangement does not take a row out of the view tree, so it has to be
            // removed from its parent as well.
            row->removeFromSuperview();
        }
    }
}

// Sets the switch without animation, brings the variants in line with the state and subscribes
// last. The variants show only while the option is on and has some.
void MarketsCreateWizardBoolCellView::configure(const MarketsCreateWizardBoolCellViewModel& model,
                                                const std::shared_ptr<MarketsCreateWizardCellDelegate>& newDelegate) {
    if (auto title = titleLabel.lock()) title->setText(model.title);
    delegate = newDelegate;
    auto toggle = stateSwitch.lock();
    auto items = itemsContainer.lock();
    if (!model.state.isOn) {
        if (toggle) {
            toggle->setOn(false, false);
            toggle->thumbTintColor = assetColor("onSurfaceVariant").withAlpha(0.5);
        }
        // Has to come before bind(), because reset() replaces the bag that bind() fills.
        reset();
    } else {
        if (toggle) {
            toggle->setOn(true, false);
            toggle->thumbTintColor = assetColor("onPrimary");
        }
        if (!model.structure.empty() && items) {
            // The old rows go before the new ones are added, so showing the same option again does
            // not list its variants twice.
            for (const auto& row : std::vector<ui::ViewPtr>(items->arrangedSubviews())) {
                items->removeArrangedSubview(row);
                row->removeFromSuperview();
            }
            for (const auto& variant : model.structure) {
                if (!variant) continue;
                auto info = variant->info();
                // An empty note becomes none, which makes the row hide its label. The check is set
                // by comparing ids; if the selected id matches no variant, no row is checked.
                MarketsCreateWizardBoolCellItemViewModel row{
                    variant->description(), info.empty() ? std::nullopt : std::optional<std::string>(info),
                    model.state.selectedItemId == variant->id(), model.selectionRelay, variant->id()};
                auto view = std::make_shared<MarketsCreateWizardBoolCellItem>(ui::Rect{});
                view->configure(row);
                items->addArrangedSubview(view);
            }
            items->setHidden(false);
        }
    }
    // After the switch has been set above, so that the model's own state is in place before user
    // changes are listened for.
    bind(model);
}

// Connects two paths to the same actionRelay: the switch sends on or off, and a tapped row sends
// its id through selectionRelay to selectionAction(). Neither path changes the rows here; they
// follow the state of the next model.
void MarketsCreateWizardBoolCellView::bind(const MarketsCreateWizardBoolCellViewModel& model) {
    auto toggle = stateSwitch.lock();
    if (!toggle) return;
    // A local weak copy for the closure, which then needs neither this view nor a strong hold on
    // the delegate.
    std::weak_ptr<MarketsCreateWizardCellDelegate> weakDelegate = delegate;
    // The first value is the state the switch already has on subscribing, not a choice by the
    // user, so it is skipped and not sent back.
    disposeBag_.insert(ui::reactive::isOn(toggle).skip(1).subscribe([model, weakDelegate](const bool& on) {
        // Switching on picks the first variant: with variants A and B the action carries A until
        // the user taps B. An option without variants is switched on with none.
        auto item = on ? MarketsCreateWizardBoolSelectionItem::on(model.structure.empty() ? nullptr : model.structure.front())
                       : MarketsCreateWizardBoolSelectionItem::off();
        // The layout is invalidated first, as the variants change the cell's height, and only then
        // does the action go out.
        if (auto receiver = weakDelegate.lock()) receiver->invalidateLayout();
        model.actionRelay.accept({MarketWizardCreateDataAction::setBoolSelection(item), model.pageItem});
    }));
    disposeBag_.insert(model.selectionRelay.asObservable().subscribe([model](const std::int64_t& id) {
        // An id that belongs to no variant of this model gives no action and is dropped.
        if (auto action = model.selectionAction(id)) model.actionRelay.accept(*action);
    }));
}

// The rounding depends on the switch's final size and is therefore worked out at each layout. At
// 51 by 31 the smaller side gives a radius of 15.5, which makes the background a pill like the
// switch itself.
void MarketsCreateWizardBoolCellView::layoutSubviews() {
    ui::View::layoutSubviews();
    if (auto toggle = stateSwitch.lock()) {
        toggle->layer().cornerRadius = std::min(toggle->frame().width(), toggle->frame().height()) / 2;
        toggle->setBackgroundColor(assetColor("surfaceVariant"));
        toggle->setTintColor(assetColor("surfaceVariant"));
    }
}

// The selection view is created once and stays in the container; reuse empties it instead of
// replacing it.
MarketsCreateWizardBoolCell::MarketsCreateWizardBoolCell(ui::Rect frame) : MarketsCreateWizardFramedCell(frame) {
    accessibilityIdentifier = "MarketsCreateWizardBoolCell";
    selectionView = std::make_shared<MarketsCreateWizardBoolCellView>(ui::Rect{});
    container->setInputView(selectionView);
}

void MarketsCreateWizardBoolCell::configure(const MarketsCreateWizardBoolCellViewModel& model,
                                            const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate) {
    configureFrame(model.containerViewModel, delegate);
    // The delegate goes to the selection view too, because switching the option asks it for a new
    // layout.
    selectionView->configure(model, delegate);
}

void MarketsCreateWizardBoolCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    // Drops the subscriptions along with the rows, so the switch no longer sends to the previous
    // page item while the cell waits for its next use.
    selectionView->reset();
}

} // namespace drovo
