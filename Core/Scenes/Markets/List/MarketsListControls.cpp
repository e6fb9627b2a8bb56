/*
 * Builds the controls around the markets list: the toolbar with its items, the division selector,
 * a round check mark and the floating create button. A tap on a toolbar item passes through
 * handleTap to marketsSelectToolbarItem, which moves the highlight, and then goes out as a
 * valueChanged action whose receiver can read selectedListType. The division selector instead
 * writes a pick into its view model's relay and takes its own text from that same relay. Shapes
 * that depend on the size classes are worked out again when the traits change. Setting isSelected
 * shows nothing until updateAppearance has run.
 */
#include "Core/Scenes/Markets/List/MarketsListControls.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsCoordinator.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/View/Components/Buttons/CustomButton.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/TitleSmall.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/SizeClass.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

// ---- toolbar item

MarketsListToolbarItem::MarketsListToolbarItem(std::string identifier, std::string text, std::string iconName)
    : ui::View(ui::Rect{}) {
    accessibilityIdentifier = identifier;
    // The parts' identifiers grow from the item's own, such as
    // "MarketsListToolbar.currentItem.label", so the same part can be told apart in each of the
    // three items.
    selectedView = marketsPlayNamed<ui::View>(identifier + ".selectedView", ui::Rect{});
    selectedView->layer().cornerRadius = 16;
    selectedView->setBackgroundColor(assetColor("primaryContainer"));
    iconImageView = marketsPlayNamed<ui::ImageView>(identifier + ".icon", ui::Rect{});
    iconImageView->contentMode = ui::ContentMode::scaleAspectFit;
    label = marketsPlayNamed<ui::Label>(identifier + ".label", ui::Rect{});
    label->font = ui::Font::system(14, ui::FontWeight::medium);
    label->adjustsFontSizeToFitWidth = true;
    label->minimumScaleFactor = 0.7;
    // The icon before the text, the pair centred on the highlight that fills the item.
    auto pair = layout::row(6, {iconImageView, label}, layout::Align::center);
    for (ui::ViewPtr v : {ui::ViewPtr(selectedView), ui::ViewPtr(pair)}) layout::adopt(v, *this);
    layout::activate({
        layout::edgesTo(*selectedView, *this),
        layout::sizeOf(*iconImageView, 20, 20),
        layout::edgesTo(*pair, *this, {}, layout::edges::centerY),
        layout::atLeast(pair->leadingAnchor(), leadingAnchor(), 8),
        layout::atMost(pair->trailingAnchor(), trailingAnchor(), -8),
        layout::heightOf(*this, 48),
    });
    // Which of the two holds is the size classes' choice (updateTextAlignment).
    centred_ = layout::edgesTo(*pair, *this, {}, layout::edges::centerX).front();
    leading_ = layout::edgesTo(*pair, *this, {0, 16, 0, 0}, layout::edges::leading).front();
    // An empty name is skipped, which leaves the item without a picture but with the icon's
    // 20-point space.
    if (!iconName.empty()) setIconName(std::move(iconName));
    setText(std::move(text));
    updateTextAlignment();
    updateCornerRadius();
    updateAppearance();
}

void MarketsListToolbarItem::setText(std::string text) {
    text_ = std::move(text);
    label->setText(text_);
}

void MarketsListToolbarItem::setIconName(std::string name) {
    iconName_ = std::move(name);
    image = ui::Image::systemNamed(iconName_);
    iconImageView->image = image;
}

void MarketsListToolbarItem::updateTextAlignment() {
    const bool regular = ui::isRegularInBoth(*this);
    label->textAlignment = regular ? ui::TextAlignment::left : ui::TextAlignment::center;
    if (!centred_ || !leading_) return;
    // The old constraint is released before the new one is activated, so the two never hold at the
    // same moment, not even during the switch.
    ui::LayoutConstraint::deactivate({regular ? centred_ : leading_});
    layout::activate({regular ? leading_ : centred_});
}

void MarketsListToolbarItem::didMoveToWindow() {
    ui::View::didMoveToWindow();
    // In a window the size classes can differ from those the constructor saw, so the choices made
    // there are repeated.
    updateTextAlignment();
    updateCornerRadius();
}

// On a tablet the 24 points are half of the item's height of 48, which rounds its ends fully;
// elsewhere 16 leaves a softer rectangle.
void MarketsListToolbarItem::updateCornerRadius() { selectedView->layer().cornerRadius = ui::isRegularInBoth(*this) ? 24 : 16; }

void MarketsListToolbarItem::traitCollectionDidChange(const ui::TraitCollection& previous) {
    ui::View::traitCollectionDidChange(previous);
    updateTextAlignment();
    updateCornerRadius();
}

void MarketsListToolbarItem::updateAppearance() {
    // The highlight is hidden, not removed, so its constraints stay in place for the next
    // selection.
    selectedView->setHidden(!isSelected);
    const ui::Color text = assetColor("onBackground");
    // Not selected: a little over half opacity, so it still reads under a popup's dim.
    label->textColor = isSelected ? text : text.withAlpha(0.55);
    iconImageView->setTintColor(isSelected ? assetColor("onPrimaryContainer") : text.withAlpha(0.7));
}

// ---- toolbar

MarketsListToolbar::MarketsListToolbar(ui::Rect frame) : ui::Control(frame) {
    accessibilityIdentifier = "MarketsListToolbar";
    currentItem = std::make_shared<MarketsListToolbarItem>("MarketsListToolbar.currentItem",
                                                           localizedString("markets_list.type_current"), "cart");
    scheduledItem = std::make_shared<MarketsListToolbarItem>("MarketsListToolbar.scheduledItem",
                                                             localizedString("markets_list.type_scheduled"), "calendar");
    expiredItem = std::make_shared<MarketsListToolbarItem>("MarketsListToolbar.expiredItem",
                                                           localizedString("markets_list.type_expired"), "clock");
    // The position in this list is the index used by handleTap and setSelectedItem, and
    // setSelectedListType casts a MarketsListType straight to it. The order here must therefore
    // stay that of the enum's numbers.
    items_ = {currentItem, scheduledItem, expiredItem};
    // Three equal items across the toolbar (down it on a tablet), 8 points
    // apart and from its sides.
    auto row = layout::evenRow(8, layout::Views(items_.begin(), items_.end()));
    row_ = row;
    layout::adopt(row, *this);
    layout::activate({layout::edgesTo(*row, *this, {6, 8, 6, 8})});
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const int index = static_cast<int>(i);
        items_[i]->addGestureRecognizer(
            std::make_shared<ui::TapGestureRecognizer>([this, index](ui::GestureRecognizer&) { handleTap(index); }));
    }
    // Marked directly, so the toolbar starts with a highlight and without sending a valueChanged
    // action.
    currentItem->isSelected = true;
    currentItem->updateAppearance();
}

void MarketsListToolbar::updateAxis() {
    const bool column = ui::isRegularInBoth(*this);
    row_->axis = column ? ui::StackView::Axis::vertical : ui::StackView::Axis::horizontal;
    // In a row the items share the width equally, which is what fitTexts counts on for its one
    // item width. In a column each keeps its own height of 48 points.
    row_->distribution = column ? ui::StackView::Distribution::fill : ui::StackView::Distribution::fillEqually;
}

void MarketsListToolbar::didMoveToWindow() {
    ui::Control::didMoveToWindow();
    updateAxis();
}

void MarketsListToolbar::traitCollectionDidChange(const ui::TraitCollection& previous) {
    ui::Control::traitCollectionDidChange(previous);
    updateAxis();
}

void MarketsListToolbar::layoutSubviews() {
    ui::Control::layoutSubviews();
    // Run at every layout pass, because the room for the texts follows from the toolbar's current
    // width.
    fitTexts();
}

// Finds one font size for all items: it measures each text at 14 points, scales down for the
// tightest, rounds down to half a point and then lowers the size until every text fits or 10
// points are reached. At 10 a text may still be too wide; the label's own shrinking then takes
// over.
void MarketsListToolbar::fitTexts() {
    // A label shrinking alone would draw the longest text ("Programmati")
    // smaller than its neighbours: the three share the size the tightest needs.
    constexpr double full = 14, smallest = 10;
    // An item's margins, its icon and the gap after it.
    constexpr double besideText = 8 + 8 + 20 + 6;
    // Each item's width from the toolbar's own (the row lays the items out
    // after this pass): the row's margins and gaps, shared by the three in a
    // row, or the column's width.
    const double count = static_cast<double>(items_.size());
    const bool row = row_->axis == ui::StackView::Axis::horizontal;
    // A toolbar 375 points wide in a row with 8-point gaps gives (375 - 16 - 16) / 3, about 114.3
    // for an item, and after the 42 points beside the text about 72.3 for the text itself.
    const double itemWidth = row ? (bounds().width() - 16 - (count - 1) * row_->spacing) / count : bounds().width() - 16;
    const double room = itemWidth - besideText;
    if (room <= 0) return; // not laid out yet
    double size = full;
    for (const auto& item : items_) {
        // Back to full size before measuring: the label still has the font of the last pass, and
        // its width at that size would spoil the proportion below.
        item->label->font = ui::Font::system(full, ui::FontWeight::medium);
        const double natural = item->label->intrinsicContentSize().width;
        // With room for 72.3 points, a text 80 points wide at size 14 asks for 14 * 72.3 / 80,
        // about 12.65. The smallest such value wins.
        if (natural > room) size = std::min(size, full * room / natural);
    }
    // Rounded down to a half point, so 12.65 becomes 12.5, and held at 10 or more.
    size = std::max(smallest, std::floor(size * 2) / 2);
    // A width is not quite proportional to the size (each is rounded up to a
    // whole point): half a point less until the three fit.
    const auto fits = [&](double at) {
        for (const auto& item : items_) {
            item->label->font = ui::Font::system(at, ui::FontWeight::medium);
            if (item->label->intrinsicContentSize().width > room) return false;
        }
        return true;
    };
    while (size > smallest && !fits(size)) size -= 0.5;
    // Needed even after a successful check: the loop can end without calling fits for the final
    // size, and a failed check leaves the items with mixed fonts.
    for (const auto& item : items_) item->label->font = ui::Font::system(size, ui::FontWeight::medium);
    // The labels measure anew at the new size in one more pass.
    if (size != fittedSize_) {
        fittedSize_ = size;
        setNeedsLayout();
    }
}

// Moves the selection and returns true if the highlight changed. The index is stored before it is
// checked, so one outside the list is remembered while the items keep their look; repeating the
// present index redraws nothing. Exactly one item is left selected after a change.
bool marketsSelectToolbarItem(const std::vector<std::shared_ptr<MarketsListToolbarItem>>& items, int& selected, int index) {
    const int previous = selected;
    selected = index;
    if (index < 0 || index >= static_cast<int>(items.size()) || index == previous) return false;
    for (const auto& item : items) {
        item->isSelected = item == items[static_cast<std::size_t>(index)];
        item->updateAppearance();
    }
    return true;
}

void MarketsListToolbar::setSelectedItem(int index) { marketsSelectToolbarItem(items_, selectedItem_, index); }

MarketsListType MarketsListToolbar::selectedListType() const {
    // A stored index that stands for no list type reads as the current list.
    return marketsListTypeFromRaw(selectedItem_).value_or(MarketsListType::current);
}

// Selecting from code sends no action; only a tap does, through handleTap.
void MarketsListToolbar::setSelectedListType(MarketsListType type) { setSelectedItem(static_cast<int>(type)); }

void MarketsListToolbar::handleTap(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size())) return;
    // The result is not used, so tapping the item already selected still sends valueChanged. A
    // receiver that cares about real changes has to compare for itself.
    setSelectedItem(index);
    sendActions(ui::valueChanged);
}

// ---- division selector

MarketsListDivisionSelectorItem MarketsListDivisionSelectorItem::of(const std::string& value) {
    // The plain value is kept beside its localized text: the menu and the selector's label show
    // the text, while the value stays independent of the language.
    return {value, localizedString("division.selector", {value})};
}

MarketsListDivisionSelector::MarketsListDivisionSelector(ui::Rect frame) : ui::View(frame) {
    accessibilityIdentifier = "MarketsListDivisionSelector";
    container = marketsPlayNamed<ui::View>("MarketsListDivisionSelector.container", ui::Rect{});
    // Half of the box's height of 44, so its ends are fully round.
    container->layer().cornerRadius = 22;
    applyShadow(*container, ui::Color::black().withAlpha(0.2), 8, 1, {0, 4});
    container->setBackgroundColor(assetColor("surface"));
    label = marketsPlayNamed<TitleSmall>("MarketsListDivisionSelector.label", ui::Rect{});
    label->textColor = assetColor("onSurface");
    button = marketsPlayNamed<ui::MenuButton>("MarketsListDivisionSelector.button", ui::Rect{});
    button->showsMenuAsPrimaryAction = true;
    // The button is added after the label and covers the whole box, so a tap anywhere on it, the
    // text included, opens the menu.
    for (ui::ViewPtr v : {ui::ViewPtr(label), ui::ViewPtr(button)}) layout::adopt(v, *container);
    layout::adopt(container, *this);
    // The rounded box 16 points in from the leading side, as wide as its text.
    layout::activate({
        layout::edgesTo(*container, *this, {8, 16, 0, 0}, layout::edges::leading | layout::edges::top),
        layout::heightOf(*container, 44),
        layout::atMost(container->trailingAnchor(), trailingAnchor(), -16),
        layout::edgesTo(*label, *container, {0, 16, 0, 16}, layout::edges::sides | layout::edges::centerY),
        layout::edgesTo(*button, *container),
    });
}

void MarketsListDivisionSelector::configure(const MarketsListDivisionSelectorViewModel& model) {
    ui::Menu menu;
    // Each entry carries its own item and relay, so it still works after the model passed in is
    // gone.
    for (const auto& item : model.items)
        menu.children.push_back({.title = item.description, .handler = [relay = model.relay, item] { relay.accept(item); }});
    button->menu = std::move(menu);
    std::weak_ptr<TitleSmall> weakLabel = label;
    // The relay sends its present value at once, which gives the label its first text. A pick from
    // the menu comes back the same way, as does a division set from elsewhere, so the label needs
    // no other update.
    disposeBag.insert(model.relay.asObservable().subscribe([weakLabel](const MarketsListDivisionSelectorItem& item) {
        if (auto l = weakLabel.lock()) l->setText(item.description);
    }));
}

// ---- check view

MarketsCheckView::MarketsCheckView(ui::Rect frame)
    : ui::View(frame), selectedColor(assetColor("primary")), outlineColor(assetColor("outline")) {
    accessibilityIdentifier = "MarketsCheckView";
    outlineView = marketsPlayNamed<ui::View>("MarketsCheckView.outlineView", bounds());
    // All sizes here come from the frame given at creation, with no constraints, so the frame has
    // to have its final, square size already. A frame of 24 by 24 gives a ring of radius 12 and,
    // with an inset of 6, a dot 12 points wide with a radius of 6.
    outlineView->layer().cornerRadius = bounds().width() / 2;
    const double inset = bounds().width() / 4;
    selectionView = marketsPlayNamed<ui::View>(
        "MarketsCheckView.selectionView", ui::Rect{inset, inset, bounds().width() - 2 * inset, bounds().height() - 2 * inset});
    selectionView->layer().cornerRadius = selectionView->bounds().width() / 2;
    addSubview(outlineView);
    addSubview(selectionView);
}

// To be called after isSelected or one of the colours changes, and once at the start, since the
// constructor sets neither the border nor the dot's fill. Unselected, the dot is made clear and
// stays in place.
void MarketsCheckView::updateAppearance() {
    outlineView->layer().borderWidth = 3;
    outlineView->layer().borderColor = isSelected ? selectedColor : outlineColor;
    selectionView->setBackgroundColor(isSelected ? selectedColor : ui::Color::clear());
}

// ---- create button

MarketsListCreateButton::MarketsListCreateButton(ui::Rect frame) : ui::View(frame) {
    accessibilityIdentifier = "MarketsListCreateButton";
    containerView = marketsPlayNamed<ui::View>("MarketsListCreateButton.containerView", ui::Rect{});
    containerView->setBackgroundColor(assetColor("primary"));
    // Cuts the name off at the rounded edge while the button narrows over it.
    containerView->setClipsToBounds(true);
    buttonImage = marketsPlayNamed<ui::ImageView>("MarketsListCreateButton.buttonImage", ui::Rect{});
    buttonImage->image = ui::Image::systemNamed("plus");
    buttonImage->setTintColor(assetColor("onPrimary"));
    buttonImage->contentMode = ui::ContentMode::scaleAspectFit;
    // The name beside the plus on one line, a little smaller where the
    // 129-point button does not hold it whole; the inner button's own title
    // stays unseen (the button only takes the taps and carries the menu).
    marketLabel = marketsPlayNamed<LabelLarge>("MarketsListCreateButton.marketLabel", ui::Rect{});
    marketLabel->setText(localizedString("add_market.button_title"));
    marketLabel->numberOfLines = 1;
    marketLabel->adjustsFontSizeToFitWidth = true;
    marketLabel->minimumScaleFactor = 0.7;
    marketLabel->textColor = assetColor("onPrimary");
    stackViewMarketAndPLus = layout::row(8, {buttonImage, marketLabel}, layout::Align::center);
    button = marketsPlayNamed<CustomButton>("MarketsListCreateButton.button", ui::Rect{});
    button->titleLabel()->setText(localizedString("add_market.button_title"));
    button->titleLabel()->setHidden(true);
    // The plus and the name lie on the button, which takes the taps.
    stackViewMarketAndPLus->setUserInteractionEnabled(false);
    layout::adopt(button, *containerView);
    layout::adopt(stackViewMarketAndPLus, *button);
    layout::adopt(containerView, *this);
    // At the compact width of 50 points the plus sits exactly in the middle: 13 + 24 + 13. At 129
    // points the name has 129 - 13 - 24 - 8 - 8 = 76 points, and beyond that it shrinks.
    layout::activate({
        layout::edgesTo(*containerView, *this),
        layout::sizeOf(*buttonImage, 24, 24),
        // The plus keeps its place at the leading side as the button narrows to it.
        layout::edgesTo(*stackViewMarketAndPLus, *containerView, {0, 13, 0, 0}, layout::edges::leading | layout::edges::centerY),
        layout::atMost(stackViewMarketAndPLus->trailingAnchor(), containerView->trailingAnchor(), -8),
        layout::edgesTo(*button, *containerView),
    });
    updateCornerRadius();
}

// 25 is half of the compact width of 50, which makes the ends round.
void MarketsListCreateButton::updateCornerRadius() { containerView->layer().cornerRadius = ui::isRegularInBoth(*this) ? 16 : 25; }

void MarketsListCreateButton::traitCollectionDidChange(const ui::TraitCollection& previous) {
    ui::View::traitCollectionDidChange(previous);
    updateCornerRadius();
}

// Animates between the two looks: expanded, the plus is turned by a quarter, which looks the same
// as unturned, and the name is shown; collapsed, an eighth of a turn makes it a cross and the name
// is hidden. The views are held weakly, so the animation does not keep them alive.
void MarketsListCreateButton::setExpanded(bool expanded) {
    std::weak_ptr<ui::ImageView> image = buttonImage;
    std::weak_ptr<LabelLarge> label = marketLabel;
    ui::View::animate(0.5, [image, label, expanded] {
        auto i = image.lock();
        auto l = label.lock();
        if (i) i->setTransform(ui::AffineTransform::rotation(expanded ? std::numbers::pi / 2 : -std::numbers::pi / 4));
        // Written only when the label's state differs from the one wanted.
        if (l && l->isHidden() == expanded) l->setHidden(!expanded);
    });
}

// Fades the name with the button's width while it shrinks. 79 is the distance from 50 to 129
// points: the full width gives an alpha of 1, and 90 points give 40 / 79, about 0.5. Below 80
// points the name is hidden altogether, which takes it out of the row.
void MarketsListCreateButton::updateLabel(double width) {
    const bool hidden = width < 80;
    if (marketLabel->isHidden() != hidden) marketLabel->setHidden(hidden);
    marketLabel->setAlpha((width - compactWidth) / 79);
}

} // namespace drovo
