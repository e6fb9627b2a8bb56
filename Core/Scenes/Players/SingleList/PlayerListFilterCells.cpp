/*
 * Builds the rows of a filter list and keeps each one in step with the model it was last
 * configured with. The base row's configure stores that model and writes the header; the derived
 * configure then fills its own controls, takes the delegate and sets the data view's height. That
 * height lives in one constraint constant, which layoutSubviews turns into a frame and
 * preferredHeight adds to the header. Header and chip taps go out through the weakly held
 * delegate, while slider values are written straight into the model once the touch ends. Calling
 * toggleExpanded redraws a row from the model's isHidden flag, so the flag has to change first.
 */
#include "Core/Scenes/Players/SingleList/PlayerListFilterCells.hpp"

#include <cmath>
#include <numbers>

#include "Core/Scenes/Players/SingleList/PlayerListFilterCellModels.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

namespace {

// The rows are laid out at the layout file's width; the table then sizes them.
constexpr double kPlayerListFilterWidth = 375;

ui::Color playerListFilterLabelGrey() { return ui::Color(0.4627450980392157, 0.49411764705882355, 0.5686274509803921, 1); }
ui::Color playerListFilterLabelTeal() { return ui::Color(0.23921568627450981, 0.7019607843137254, 0.6196078431372549, 1); }

// "da 12": a grey prefix and a teal number.
ui::AttributedString playerListFilterValueText(const std::string& prefix, std::optional<int> number) {
    // Without a number the result is the grey prefix alone, which is how the single-value row
    // shows "TUTTI". The prefix carries its own trailing space: "da " and 12 give "da 12".
    ui::AttributedString text;
    appendBold(text, prefix, playerListFilterLabelGrey(), 14);
    if (number) appendBold(text, std::to_string(*number), playerListFilterLabelTeal(), 14);
    return text;
}

// Slider positions are fractional while the model holds whole numbers. Halves go away from zero,
// so 2.5 becomes 3 and -2.5 becomes -3; a plain cast would cut 24.9 down to 24.
int roundedHalfAway(double value) { return static_cast<int>(std::round(value)); }

} // namespace

// MARK: base row

PlayerListFilterBaseCell::PlayerListFilterBaseCell(const std::string& identifier)
    : BaseXIBTableCell(ui::TableViewCellStyle::defaultStyle, identifier) {
    selectionStyle = ui::TableViewCellSelectionStyle::none;
    setFrame({0, 0, kPlayerListFilterWidth, headerHeight});
    headerButton = std::make_shared<ui::Button>(ui::Rect{0, 0, kPlayerListFilterWidth, headerHeight});
    headerButton->autoresizingMask = ui::flexibleWidth;
    headerButton->accessibilityIdentifier = "PlayerListFilterBaseCell.header";
    leftLabel = std::make_shared<ui::Label>(ui::Rect{16, 18, 170, 24});
    leftLabel->accessibilityIdentifier = "PlayerListFilterBaseCell.left";
    rightLabel = std::make_shared<ui::Label>(ui::Rect{186, 18, 141, 24});
    // At the layout width this label ends at 327, 8 short of the chevron at 335, which itself ends
    // 20 before the row's edge. The flexible left margin on both keeps those distances when the
    // row gets wider.
    rightLabel->autoresizingMask = ui::flexibleLeftMargin;
    rightLabel->accessibilityIdentifier = "PlayerListFilterBaseCell.right";
    rightLabel->textAlignment = ui::TextAlignment::right;
    chevronImageView = std::make_shared<ui::ImageView>(ui::Rect{335, 20, 20, 20});
    chevronImageView->autoresizingMask = ui::flexibleLeftMargin;
    chevronImageView->accessibilityIdentifier = "PlayerListFilterBaseCell.chevron";
    chevronImageView->image = ui::Image::named("arrow_down");
    dataView = std::make_shared<ui::View>(ui::Rect{0, headerHeight, kPlayerListFilterWidth, 0});
    dataView->autoresizingMask = ui::flexibleWidth;
    dataView->accessibilityIdentifier = "PlayerListFilterBaseCell.data";
    // The subviews keep their full size when the data view is closed or shorter than they are, so
    // clipping is what hides them.
    dataView->setClipsToBounds(true);
    contentView()->addSubview(dataView);
    contentView()->addSubview(headerButton);
    headerButton->addSubview(leftLabel);
    headerButton->addSubview(rightLabel);
    headerButton->addSubview(chevronImageView);
    // There is no second view in this constraint, so its constant is the data view's height. The
    // derived rows open and close by changing that constant and nothing else; it starts at 0.
    dataViewHeight = std::make_shared<ui::LayoutConstraint>(dataView, ui::LayoutAttribute::height, ui::LayoutRelation::equal,
                                                            std::weak_ptr<ui::View>(), ui::LayoutAttribute::none, 1, 0);
    // The handler captures a plain pointer: the button is a member of this cell, and
    // shared_from_this() can't be used inside a constructor.
    headerButton->addAction(ui::touchUpInside, [this](ui::Control&) { headerPressed(); });
}

// Not virtual: the derived rows have their own two-argument configure, which calls this one first
// so that model is set before they read it. A null model, or one without a sub-model, blanks both
// labels, so a reused cell doesn't keep the previous row's text.
void PlayerListFilterBaseCell::configure(const std::shared_ptr<PlayerListFilterCellModel>& newModel) {
    model = newModel;
    const auto* sub = model ? model->subModel() : nullptr;
    leftLabel->setAttributedText(sub ? sub->title() : ui::AttributedString());
    rightLabel->setAttributedText(sub ? sub->valueText() : ui::AttributedString());
    rotateChevron();
}

void PlayerListFilterBaseCell::rotateChevron() {
    // A row without a model counts as closed. The angle is set outright from the flag and not
    // added to the current one, so calling this repeatedly does no harm.
    const bool open = model && !model->isHidden;
    chevronImageView->setTransform(open ? ui::AffineTransform::rotation(-std::numbers::pi) : ui::AffineTransform::identity());
}

// Leaves isHidden alone and only animates towards what the flag says now. The derived versions
// call this and then set the new height.
void PlayerListFilterBaseCell::toggleExpanded() {
    if (!model) return;
    ui::View::animate(0.3, [this] { rotateChevron(); });
}

// Nothing changes in the cell itself here. The tap is dropped if the delegate is gone or no model
// has been set; otherwise the delegate decides what happens to the row.
void PlayerListFilterBaseCell::headerPressed() {
    if (auto target = delegate.lock(); target && model) target->headerPressed(model);
}

double PlayerListFilterBaseCell::preferredHeight() const { return headerHeight + dataViewHeight->constant(); }

// The base layout runs first, then the constraint's constant is applied as the height, with
// position and width kept. A new constant shows only after this pass, which is why code that
// changes it also asks for layout.
void PlayerListFilterBaseCell::layoutSubviews() {
    BaseXIBTableCell::layoutSubviews();
    auto frame = dataView->frame();
    dataView->setFrame({frame.minX(), frame.minY(), frame.width(), dataViewHeight->constant()});
}

// MARK: chips

PlayerListFilterLabelCollectionCell::PlayerListFilterLabelCollectionCell(ui::Rect frame)
    : ui::CollectionViewCell(frame.width() > 0 ? frame : ui::Rect{0, 0, 60, 32}) {
    // A frame without a positive width, such as the default one, was replaced by 60 by 32 above,
    // so these bounds are usable even when the chip is made without a layout.
    containerView = std::make_shared<ui::View>(bounds());
    containerView->accessibilityIdentifier = "PlayerListFilterLabelCollectionCell.container";
    containerView->layer().cornerRadius = 4;
    containerView->layer().borderWidth = 1;
    label = std::make_shared<ui::Label>(bounds());
    label->accessibilityIdentifier = "PlayerListFilterLabelCollectionCell.label";
    label->textAlignment = ui::TextAlignment::center;
    contentView()->addSubview(containerView);
    containerView->addSubview(label);
    // The colour has to be in place before the first setSelected, which paints with it, and that
    // call has to come after both views exist.
    selectColor = playerListFilterTeal();
    setSelected(false);
}

// Colours are read at the moment of the call. Changing selectColor later has no visible effect
// until setSelected runs again, which is why chipCell repaints after assigning it.
void PlayerListFilterLabelCollectionCell::setSelected(bool selected) {
    ui::CollectionViewCell::setSelected(selected);
    containerView->setBackgroundColor(selected ? selectColor : ui::Color::white());
    containerView->layer().borderColor = selected ? selectColor : playerListFilterGrey();
    label->textColor = selected ? ui::Color::white() : playerListFilterGrey();
}

// As with the label chip, a frame without a positive width is replaced, here by 48 by 32.
PlayerListFilterImageCollectionCell::PlayerListFilterImageCollectionCell(ui::Rect frame)
    : ui::CollectionViewCell(frame.width() > 0 ? frame : ui::Rect{0, 0, 48, 32}) {
    imageView = std::make_shared<ui::ImageView>(bounds());
    imageView->accessibilityIdentifier = "PlayerListFilterImageCollectionCell.image";
    contentView()->addSubview(imageView);
    setSelected(false);
}

// An image chip has no colours to swap, so an unselected one is drawn at half opacity.
void PlayerListFilterImageCollectionCell::setSelected(bool selected) {
    ui::CollectionViewCell::setSelected(selected);
    imageView->setAlpha(selected ? 1 : 0.5);
}

// The metrics are written before the base class prepares, because that is where they are used to
// place the chips. Setting them afterwards would leave the current pass on the old values.
void PlayerListFilterCellCollectionFlowLayout::prepare() {
    sectionInset = {16, 16, 16, 16};
    minimumLineSpacing = 4;
    minimumInteritemSpacing = 4;
    estimatedItemSize = {60, 60};
    itemSize = {60, 32};
    ui::CollectionViewFlowLayout::prepare();
}

// MARK: collection row

namespace player_list_filter_cells {
using ChipsSource = ui::CollectionViewSectionedReloadDataSource<ui::SectionModel<int, int>>;
} // namespace player_list_filter_cells

// Deriving a named struct lets the header declare Chips without including the data source
// templates. The inner alias gives the inherited constructors a name to be pulled in by.
struct PlayerListFilterCollectionCell::Chips : player_list_filter_cells::ChipsSource {
    using ChipsSource = player_list_filter_cells::ChipsSource;
    using ChipsSource::ChipsSource;
};

// The callback ignores the position value the source hands over and uses the index path instead;
// the two agree because configure lists positions in order from 0.
PlayerListFilterCollectionCell::PlayerListFilterCollectionCell() : PlayerListFilterBaseCell(typeName) {
    // The cell owns its chips' source; the collection view holds it weakly.
    chips_ = std::make_shared<Chips>([this](player_list_filter_cells::ChipsSource&, ui::CollectionView& view,
                                            ui::IndexPath indexPath, int) { return chipCell(view, indexPath); });
    // One empty section, so the source has its section 0 before the first configure fills it.
    chips_->setSections({{0, {}}});
    collectionView = std::make_shared<ui::CollectionView>(ui::Rect{0, 0, kPlayerListFilterWidth, 0},
                                                          std::make_shared<PlayerListFilterCellCollectionFlowLayout>());
    collectionView->autoresizingMask = ui::flexibleWidth;
    collectionView->accessibilityIdentifier = "PlayerListFilterCollectionCell.chips";
    // The row grows to the full height of its chips, so there is nothing to scroll inside it.
    collectionView->isScrollEnabled = false;
    collectionView->allowsMultipleSelection = true;
    collectionView->registerClass<PlayerListFilterImageCollectionCell>(PlayerListFilterImageCollectionCell::typeName);
    collectionView->registerClass<PlayerListFilterLabelCollectionCell>(PlayerListFilterLabelCollectionCell::typeName);
    dataView->addSubview(collectionView);
}

// The cell may last have served an availability row, which turns multiple selection off.
void PlayerListFilterCollectionCell::prepareForReuse() {
    PlayerListFilterBaseCell::prepareForReuse();
    collectionView->allowsMultipleSelection = true;
}

void PlayerListFilterCollectionCell::configure(const std::shared_ptr<PlayerListFilterCellModel>& newModel,
                                               const std::weak_ptr<PlayerListFilterBaseCellDelegate>& newDelegate) {
    PlayerListFilterBaseCell::configure(newModel);
    delegate = newDelegate;
    if (!wired_) {
        // The cell is owned by its table; the collection view keeps weak references.
        auto self = std::dynamic_pointer_cast<PlayerListFilterCollectionCell>(shared_from_this());
        // Done on the first configure and not in the constructor, because the delegate must be a
        // shared pointer to this cell, which exists only once the cell is owned by one. The flag
        // keeps later configures from repeating it.
        collectionView->setDataSource(chips_);
        collectionView->setDelegate(self);
        wired_ = true;
    }
    // Without a model this stays true, the same as the default.
    collectionView->allowsMultipleSelection = !(model && model->type == PlayerListFilterCellType::availability);
    // The loop runs up to and including the item count, since position 0 is the "all" chip. Three
    // items give positions 0, 1, 2 and 3; a model with no items still gets its "all" chip, and no
    // collection model gives an empty section.
    std::vector<int> positions;
    if (model && model->collectionModel)
        for (int position = 0; position <= static_cast<int>(model->collectionModel->numberOfItems()); ++position)
            positions.push_back(position);
    // The order matters: the new chips go in, the old layout is dropped, and pending layout runs
    // before the content is measured, as its height depends on the width available. The last
    // layout pass then applies the measured height to the data view.
    chips_->apply(*collectionView, {{0, std::move(positions)}});
    collectionView->collectionViewLayout()->invalidateLayout();
    layoutIfNeeded();
    updateDataViewHeight();
    layoutIfNeeded();
}

void PlayerListFilterCollectionCell::updateDataViewHeight() {
    if (!model || model->isHidden) {
        dataViewHeight->setConstant(0);
    } else {
        auto& layout = *collectionView->collectionViewLayout();
        // Preparing again makes the content size below describe the chips as they are now, without
        // waiting for the collection view's own layout pass.
        layout.prepare();
        dataViewHeight->setConstant(layout.collectionViewContentSize().height);
    }
    // The collection view gets its height by hand, equal to the data view's. The data view follows
    // in layoutSubviews, hence the request for layout at the end.
    auto frame = collectionView->frame();
    collectionView->setFrame({frame.minX(), frame.minY(), frame.width(), dataViewHeight->constant()});
    setNeedsLayout();
}

// The open height is measured again on each toggle, as it depends on how the chips wrap, unlike
// the fixed heights of the slider rows.
void PlayerListFilterCollectionCell::toggleExpanded() {
    if (!model) return;
    PlayerListFilterBaseCell::toggleExpanded();
    updateDataViewHeight();
    layoutIfNeeded();
}

double PlayerListFilterCollectionCell::preferredHeight() const { return headerHeight + dataViewHeight->constant(); }

// Called by the data source for each chip it needs. Position n stands for model item n - 1, so
// position 3 shows item 2, and position 0 is the "all" chip. If the collection model is missing, a
// bare cell is returned, since the source needs one.
std::shared_ptr<ui::CollectionViewCell> PlayerListFilterCollectionCell::chipCell(ui::CollectionView& view,
                                                                                 ui::IndexPath indexPath) {
    const auto sub = model ? model->collectionModel : nullptr;
    if (!sub) return std::make_shared<ui::CollectionViewCell>();
    const int n = indexPath.item;
    bool selected = false;
    std::shared_ptr<ui::CollectionViewCell> chip;
    // Championships show flags, but their "all" chip has no flag and so takes the label branch
    // below.
    if (model->type == PlayerListFilterCellType::championships && n > 0) {
        auto cell = view.dequeue<PlayerListFilterImageCollectionCell>(PlayerListFilterImageCollectionCell::typeName, indexPath);
        // If the sub-model turns out to be of another type, the image is cleared, so a reused chip
        // can't show an earlier flag.
        if (auto championships = std::dynamic_pointer_cast<PlayerListFilterChampionshipsModel>(sub))
            cell->imageView->image = ui::Image::named(championships->flagImageName(static_cast<std::size_t>(n - 1)));
        else cell->imageView->image = nullptr;
        selected = sub->isSelected(static_cast<std::size_t>(n - 1));
        chip = cell;
    } else {
        auto cell = view.dequeue<PlayerListFilterLabelCollectionCell>(PlayerListFilterLabelCollectionCell::typeName, indexPath);
        if (n == 0) {
            cell->label->setText(sub->allItemsTitle());
            cell->selectColor = playerListFilterLabelTeal();
            selected = sub->isAllSelected();
        } else {
            const auto index = static_cast<std::size_t>(n - 1);
            cell->label->setText(sub->title(index));
            cell->selectColor = sub->selectionColor(index);
            selected = sub->isSelected(index);
        }
        // The chip may be a reused one still painted with its former colour; this repaints it in
        // its present state with the selectColor just assigned.
        cell->setSelected(cell->isSelected());
        chip = cell;
    }
    // The look and the collection view's own selection are set together. If the view didn't know
    // the chip was selected, the next tap on it would be reported as a selection and not a
    // deselection.
    if (selected) {
        chip->setSelected(true);
        view.selectItem(indexPath, false);
    }
    return chip;
}

// Selecting and deselecting both mean "this chip was tapped". The model, not the collection view,
// decides what the tap results in.
void PlayerListFilterCollectionCell::didSelectItem(ui::CollectionView&, ui::IndexPath indexPath) { chipTapped(indexPath.item); }

void PlayerListFilterCollectionCell::didDeselectItem(ui::CollectionView&, ui::IndexPath indexPath) { chipTapped(indexPath.item); }

// The delegate changes the model: item 3 becomes toggle with index 2, item 0 becomes selectAll. A
// delegate that doesn't adopt the collection interface is skipped, and the chips are then redrawn
// with the model's selection as it was.
void PlayerListFilterCollectionCell::chipTapped(int item) {
    if (!model) return;
    auto target = std::dynamic_pointer_cast<PlayerListFilterCollectionCellDelegate>(delegate.lock());
    if (target) {
        if (item > 0) target->toggle(model, static_cast<std::size_t>(item - 1));
        else target->selectAll(model);
    }
    if (const auto* sub = model->subModel()) rightLabel->setAttributedText(sub->valueText());
    // The collection view has already applied the tap to its own selection, which may differ from
    // the model's; choosing "all", for one, can affect other chips. So its selection is emptied,
    // and the reload lets chipCell select again whatever the model says.
    for (const auto& path : collectionView->indexPathsForSelectedItems()) collectionView->deselectItem(path, false);
    collectionView->reloadData();
}

// MARK: range row

PlayerListFilterRangeCell::PlayerListFilterRangeCell() : PlayerListFilterBaseCell(typeName) {
    // Slider and labels keep 16 from the edges: the slider is 375 - 32 = 343 wide, and the right
    // label starts at 239 and ends at 359.
    slider = std::make_shared<ui::RangeSlider>(ui::Rect{16, 8, kPlayerListFilterWidth - 32, 30});
    slider->autoresizingMask = ui::flexibleWidth;
    slider->accessibilityIdentifier = "PlayerListFilterRangeCell.slider";
    leftValueLabel = std::make_shared<ui::Label>(ui::Rect{16, 44, 120, 20});
    leftValueLabel->accessibilityIdentifier = "PlayerListFilterRangeCell.from";
    rightValueLabel = std::make_shared<ui::Label>(ui::Rect{kPlayerListFilterWidth - 136, 44, 120, 20});
    rightValueLabel->autoresizingMask = ui::flexibleLeftMargin;
    rightValueLabel->accessibilityIdentifier = "PlayerListFilterRangeCell.to";
    rightValueLabel->textAlignment = ui::TextAlignment::right;
    dataView->addSubview(slider);
    dataView->addSubview(leftValueLabel);
    dataView->addSubview(rightValueLabel);
}

// The cell must already be owned by a shared pointer, because shared_from_this() is used to make
// it the slider's delegate.
void PlayerListFilterRangeCell::configure(const std::shared_ptr<PlayerListFilterCellModel>& newModel,
                                          const std::weak_ptr<PlayerListFilterBaseCellDelegate>& newDelegate) {
    PlayerListFilterBaseCell::configure(newModel);
    slider->delegate = std::dynamic_pointer_cast<ui::RangeSliderDelegate>(shared_from_this());
    setupSlider();
    updateValueLabels();
    delegate = newDelegate;
    // A missing model is treated as closed. When open, the data view is 130 high, and with the
    // header of 60 the row asks for 190.
    dataViewHeight->setConstant(model && !model->isHidden ? notHiddenHeight : hiddenHeight);
    layoutIfNeeded();
}

// Without a range model the slider keeps whatever it had.
void PlayerListFilterRangeCell::setupSlider() {
    const auto range = model ? model->rangeModel : nullptr;
    if (!range) return;
    // The limits go in before the selected values, so those are set against this row's range and
    // not the one a reused cell had before.
    slider->setRange(range->minimumValue(), range->maximumValue());
    slider->handleImage = range->thumbImage();
    slider->handleColor = ui::Color::red();
    slider->handleDiameter = 19;
    // The cell's own labels give the values.
    slider->hideLabels = true;
    slider->setSelectedValues(range->currentMinValue, range->currentMaxValue);
    slider->setTintColor(range->trackColor());
    slider->tintColorBetweenHandles = range->selectedTrackColor();
    // With a multiplier of 1 a held handle stays at the diameter set above.
    slider->selectedHandleDiameterMultiplier = 1;
    slider->lineHeight = range->trackHeight();
}

// Takes the numbers from the model, not from the slider, so it shows the stored range. During a
// drag didChange writes the labels instead.
void PlayerListFilterRangeCell::updateValueLabels() {
    const auto range = model ? model->rangeModel : nullptr;
    if (!range) return;
    leftValueLabel->setAttributedText(playerListFilterValueText("da ", range->currentMinValue));
    rightValueLabel->setAttributedText(playerListFilterValueText("a ", range->currentMaxValue));
}

// The model still holds the values from before the drag, which is how the moving handle is found:
// if the rounded lower value equals the stored one, it must be the upper handle. With 10 to 30
// stored, a call with 10.2 and 24.6 rounds to 10 and 25, so the right label becomes "a 25".
void PlayerListFilterRangeCell::didChange(ui::RangeSlider&, double minValue, double maxValue) {
    const int lower = roundedHalfAway(minValue);
    const auto range = model ? model->rangeModel : nullptr;
    if (range && lower == range->currentMinValue) {
        const int upper = roundedHalfAway(maxValue);
        if (upper != range->currentMaxValue) rightValueLabel->setAttributedText(playerListFilterValueText("a ", upper));
        return;
    }
    leftValueLabel->setAttributedText(playerListFilterValueText("da ", lower));
}

void PlayerListFilterRangeCell::didEndTouches(ui::RangeSlider&) {
    const auto range = model ? model->rangeModel : nullptr;
    if (!range) return;
    const int lower = roundedHalfAway(slider->selectedMinValue());
    const int upper = roundedHalfAway(slider->selectedMaxValue());
    // The cast is only a test; no method is called on the delegate. The values are stored here in
    // the model, rounded, so 12.4 and 29.5 become 12 and 30. If the test fails, the model keeps
    // its old range, and the summary below, read from the model, stays the same too.
    if (std::dynamic_pointer_cast<PlayerListFilterRangeCellDelegate>(delegate.lock())) {
        range->currentMinValue = lower;
        range->currentMaxValue = upper;
    }
    rightLabel->setAttributedText(range->valueText());
}

void PlayerListFilterRangeCell::toggleExpanded() {
    if (!model) return;
    PlayerListFilterBaseCell::toggleExpanded();
    // The flag is read after the delegate has changed it. Layout is then forced at once, so the
    // data view has its new height when this returns.
    dataViewHeight->setConstant(model->isHidden ? hiddenHeight : notHiddenHeight);
    setNeedsLayout();
    layoutIfNeeded();
}

double PlayerListFilterRangeCell::preferredHeight() const { return dataViewHeight->constant() + headerHeight; }

// MARK: single-value row

PlayerListFilterRangeSingleValueCell::PlayerListFilterRangeSingleValueCell() : PlayerListFilterBaseCell(typeName) {
    slider = std::make_shared<CustomSingleSlider>(ui::Rect{16, 8, kPlayerListFilterWidth - 32, 30});
    slider->autoresizingMask = ui::flexibleWidth;
    slider->accessibilityIdentifier = "PlayerListFilterRangeSingleValueCell.slider";
    leftValueLabel = std::make_shared<ui::Label>(ui::Rect{16, 44, 160, 20});
    leftValueLabel->accessibilityIdentifier = "PlayerListFilterRangeSingleValueCell.value";
    rightValueLabel = std::make_shared<ui::Label>(ui::Rect{kPlayerListFilterWidth - 136, 44, 120, 20});
    rightValueLabel->autoresizingMask = ui::flexibleLeftMargin;
    rightValueLabel->accessibilityIdentifier = "PlayerListFilterRangeSingleValueCell.right";
    dataView->addSubview(slider);
    dataView->addSubview(leftValueLabel);
    dataView->addSubview(rightValueLabel);
    // Dragging reports values with touchEnded false, and lifting the finger reports true. Both
    // touch-up events are needed, since a drag may well end outside the slider's bounds.
    slider->addAction(ui::valueChanged, [this](ui::Control&) { sliderValueChanged(false); });
    slider->addAction(ui::touchUpInside | ui::touchUpOutside, [this](ui::Control&) { sliderValueChanged(true); });
}

void PlayerListFilterRangeSingleValueCell::configure(const std::shared_ptr<PlayerListFilterCellModel>& newModel,
                                                     const std::weak_ptr<PlayerListFilterBaseCellDelegate>& newDelegate) {
    PlayerListFilterBaseCell::configure(newModel);
    setupSlider();
    updateValueLabels();
    delegate = newDelegate;
    dataViewHeight->setConstant(model && !model->isHidden ? notHiddenHeight : hiddenHeight);
    layoutIfNeeded();
}

// The limits are set before the value, so a reused slider doesn't take the new value against its
// former range. The thumb stands at currentMinValue; sliderValueChanged stores the same number in
// both ends.
void PlayerListFilterRangeSingleValueCell::setupSlider() {
    const auto range = model ? model->rangeModel : nullptr;
    if (!range) return;
    slider->thumbImage = range->thumbImage();
    slider->minimumValue = range->minimumValue();
    slider->maximumValue = range->maximumValue();
    slider->setValue(range->currentMinValue);
    slider->setTintColor(range->trackColor());
    slider->maximumTrackTintColor = range->trackColor();
    slider->minimumTrackTintColor = range->selectedTrackColor();
}

void PlayerListFilterRangeSingleValueCell::updateValueLabels() {
    const auto range = model ? model->rangeModel : nullptr;
    if (!range) return;
    // The right end of the track means no limit. With a maximum of 40, a stored 40 shows "TUTTI"
    // and a stored 25 shows "Under  25". sliderValueChanged repeats this test with the live value,
    // so the two must stay alike.
    if (range->currentMinValue == range->maximumValue())
        leftValueLabel->setAttributedText(playerListFilterValueText("TUTTI", std::nullopt));
    else leftValueLabel->setAttributedText(playerListFilterValueText("Under  ", range->currentMinValue));
    rightValueLabel->setAttributedText(ui::AttributedString());
}

// The label follows the thumb on every call, even without a range model. Everything past the early
// return needs a finished touch, so the model and the header summary hold still during the drag.
void PlayerListFilterRangeSingleValueCell::sliderValueChanged(bool touchEnded) {
    const int value = roundedHalfAway(slider->value());
    const auto range = model ? model->rangeModel : nullptr;
    if (range && value == range->maximumValue())
        leftValueLabel->setAttributedText(playerListFilterValueText("TUTTI", std::nullopt));
    else leftValueLabel->setAttributedText(playerListFilterValueText("Under  ", value));
    if (!range || !touchEnded) return;
    // As in the range row, the delegate's type only decides whether the model is written. A thumb
    // left at 24.6 stores 25 as both minimum and maximum.
    if (std::dynamic_pointer_cast<PlayerListFilterRangeSingleValueCellDelegate>(delegate.lock())) {
        range->currentMinValue = value;
        range->currentMaxValue = value;
    }
    rightLabel->setAttributedText(range->valueText());
}

// Same order as in the range row: the chevron first, then the height from the flag, then a forced
// layout.
void PlayerListFilterRangeSingleValueCell::toggleExpanded() {
    if (!model) return;
    PlayerListFilterBaseCell::toggleExpanded();
    dataViewHeight->setConstant(model->isHidden ? hiddenHeight : notHiddenHeight);
    setNeedsLayout();
    layoutIfNeeded();
}

double PlayerListFilterRangeSingleValueCell::preferredHeight() const { return dataViewHeight->constant() + headerHeight; }

} // namespace drovo
