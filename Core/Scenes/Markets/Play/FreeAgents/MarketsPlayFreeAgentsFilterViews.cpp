/*
 * Builds the small views of the free-agent filter in code with fixed frames, then fills them from
 * view models. Constructors create the parts once. The cells' configure methods rewrite what
 * changes from row to row, so a reused cell takes on its new model. The filter button keeps its
 * colours, icon and state itself and repaints through one method that reads them together with the
 * selected flag. Taps on a sorting row leave through a closure that configure replaces, and the
 * age view turns its slider's value into a text.
 */
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilterViews.hpp"

#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilterRoleCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilterViewModel.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Slider.hpp"

namespace drovo {

namespace {

// Sets frame and identifier before adding the view to holder, so the frame is in holder's
// coordinates. V needs a default constructor and must be a view. The caller keeps the returned
// pointer as its outlet.
template <class V>
std::shared_ptr<V> freeAgentsOutlet(ui::View& holder, const std::string& id, ui::Rect frame) {
    auto view = std::make_shared<V>();
    view->setFrame(frame);
    view->accessibilityIdentifier = id;
    holder.addSubview(view);
    return view;
}

} // namespace

// The four colours are resolved in the initialiser list because the closing updateAppearance call
// already paints with them.
DefaultMarketsPlayFreeAgentsFilterButton::DefaultMarketsPlayFreeAgentsFilterButton(ui::Rect frame)
    : ui::Button(frame), selectedColor_(playersListLightColor("primaryContainer")),
      unSelectedColor_(playersListLightColor("surface2")), selectedImageColor_(playersListLightColor("primary")),
      unSelectedImageColor_(playersListLightColor("onSurface")) {
    setBackgroundColor(ui::Color::clear());
    // The parts take no touches: a tap anywhere is the button's own.
    container = std::make_shared<ui::View>(ui::Rect{0, 0, 44, 44});
    container->accessibilityIdentifier = "DefaultMarketsPlayFreeAgentsFilterButton.container";
    // Half of the 44 side, which turns the square into a circle.
    container->layer().cornerRadius = 22;
    container->setUserInteractionEnabled(false);
    addSubview(container);
    // Centred by its frame: 10 + 24 + 10 = 44. updateAppearance takes a non-null container as the
    // sign that this view exists too, so nothing may repaint between the creation of the two.
    customImageView = std::make_shared<ui::ImageView>(ui::Rect{10, 10, 24, 24});
    customImageView->accessibilityIdentifier = "DefaultMarketsPlayFreeAgentsFilterButton.customImageView";
    customImageView->contentMode = ui::ContentMode::scaleAspectFit;
    container->addSubview(customImageView);
    // The dot spans 34 to 42 across, 2 short of the container's right edge; the radius of 4 is
    // half its side.
    indicator = std::make_shared<ui::View>(ui::Rect{44 - 2 - 8, 2, 8, 8});
    indicator->accessibilityIdentifier = "DefaultMarketsPlayFreeAgentsFilterButton.indicator";
    indicator->layer().cornerRadius = 4;
    indicator->setBackgroundColor(playersListLightColor("error"));
    // Matches the initial inactive state.
    indicator->setHidden(true);
    container->addSubview(indicator);
    addAction(ui::ControlEvent::touchUpInside, [](ui::Control& control) { control.setSelected(!control.isSelected()); });
    updateAppearance();
}

// State and selection are independent: this moves only the dot and leaves the colours to the
// selected flag.
void DefaultMarketsPlayFreeAgentsFilterButton::setState(State state) {
    state_ = state;
    indicator->setHidden(state != State::active);
}

// The base must store the flag first, since updateAppearance reads it back through isSelected().
void DefaultMarketsPlayFreeAgentsFilterButton::setSelected(bool selected) {
    ui::Button::setSelected(selected);
    updateAppearance();
}

// A null image is accepted and empties the icon.
void DefaultMarketsPlayFreeAgentsFilterButton::setIconImage(ui::ImagePtr image) {
    iconImage_ = std::move(image);
    updateAppearance();
}

// All four colours are stored before the single repaint, so no mixed pair is ever painted.
void DefaultMarketsPlayFreeAgentsFilterButton::setColors(ui::Color selected, ui::Color unSelected, ui::Color selectedImage,
                                                         ui::Color unSelectedImage) {
    selectedColor_ = selected;
    unSelectedColor_ = unSelected;
    selectedImageColor_ = selectedImage;
    unSelectedImageColor_ = unSelectedImage;
    updateAppearance();
}

void DefaultMarketsPlayFreeAgentsFilterButton::updateAppearance() {
    if (!container) return; // the base's set-up selects before the parts exist
    // Template rendering lets the tint set on the next line colour the icon. The mode is applied
    // here at each repaint, while iconImage_ keeps the image as it was given.
    customImageView->image = iconImage_ ? iconImage_->withRenderingMode(ui::ImageRenderingMode::alwaysTemplate) : nullptr;
    customImageView->setTintColor(isSelected() ? selectedImageColor_ : unSelectedImageColor_);
    container->setBackgroundColor(isSelected() ? selectedColor_ : unSelectedColor_);
}

// The mark spans 16 to 32, leaving 16 before the text at 48; both are centred on y 20, the middle
// of the 40 high button. The button is added last so that it lies over them and takes the row's
// taps.
MarketsPlayFreeAgentsFilterSortingCell::MarketsPlayFreeAgentsFilterSortingCell() {
    auto& content = *contentView();
    label = freeAgentsOutlet<ui::Label>(content, "MarketsPlayFreeAgentsFilterSortingCell.label", {48, 8, 300, 24});
    checkView = freeAgentsOutlet<ui::View>(content, "MarketsPlayFreeAgentsFilterSortingCell.checkView", {16, 12, 16, 16});
    button = freeAgentsOutlet<ui::Button>(content, "MarketsPlayFreeAgentsFilterSortingCell.button", {0, 0, 390, 40});
    // Added once, here. configure only swaps sendCriterion_, so reusing the cell doesn't stack
    // actions, and a tap before the first configure does nothing.
    button->addAction(ui::ControlEvent::touchUpInside, [this](ui::Control&) {
        if (sendCriterion_) sendCriterion_();
    });
}

void MarketsPlayFreeAgentsFilterSortingCell::configure(const PlayersListFilterSortingCellViewModel& model) {
    // The relay and criterion are copied into the closure, so a later tap doesn't need the model
    // to be alive. Without a relay the tap is dropped.
    sendCriterion_ = [relay = model.relay, criterion = model.criterion] {
        if (relay) relay->accept(criterion);
    };
    label->setText(model.description);
    // The unselected case is written out as well, otherwise a reused row would keep the mark of
    // the one before it.
    checkView->setBackgroundColor(model.isSelected ? playersListLightColor("primary") : ui::Color::clear());
}

// Same steps as the overload above, for the market's own model; a change to one usually belongs in
// both.
void MarketsPlayFreeAgentsFilterSortingCell::configure(const MarketsPlayFreeAgentsFilterSortingCellViewModel& model) {
    sendCriterion_ = [relay = model.relay, criterion = model.criterion] {
        if (relay) relay->accept(criterion);
    };
    label->setText(model.description);
    checkView->setBackgroundColor(model.isSelected ? playersListLightColor("primary") : ui::Color::clear());
}

// The image sits inside the container with a margin of 4 (4 + 36 + 4 = 44), so the alpha set in
// configure fades image and border together.
MarketsPlayFreeAgentsFilterTeamCell::MarketsPlayFreeAgentsFilterTeamCell() {
    auto& content = *contentView();
    container = freeAgentsOutlet<ui::View>(content, "MarketsPlayFreeAgentsFilterTeamCell.container", {0, 0, 44, 44});
    imageView = freeAgentsOutlet<pictoran::DownloadableImageView>(*container, "MarketsPlayFreeAgentsFilterTeamCell.imageView",
                                                                  {4, 4, 36, 36});
}

void MarketsPlayFreeAgentsFilterTeamCell::configure(const MarketsPlayFreeAgentsFilterTeamCellViewModel& model) {
    imageView->fetchImage(model.imageURL, pictoran::ImageDownloader::shared());
    container->layer().borderColor = model.containerBorderColor;
    container->layer().borderWidth = 1;
    container->setAlpha(model.containerAlpha);
}

// The picture comes from a URL, so the image view gets its own reuse call before the next
// configure fetches another.
void MarketsPlayFreeAgentsFilterTeamCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    imageView->prepareForReuse();
}

MarketsPlayFreeAgentsFilterRoleCell::MarketsPlayFreeAgentsFilterRoleCell() {
    auto& content = *contentView();
    container = freeAgentsOutlet<ui::View>(content, "MarketsPlayFreeAgentsFilterRoleCell.container", {0, 0, 44, 32});
    label = freeAgentsOutlet<ui::Label>(*container, "MarketsPlayFreeAgentsFilterRoleCell.label", {4, 4, 36, 24});
}

// Writes every property that varies between roles, which is why this cell needs no prepareForReuse
// of its own.
void MarketsPlayFreeAgentsFilterRoleCell::configure(const PlayersListFilterRoleCellViewModel& model) {
    container->setBackgroundColor(model.containerBackgroundColor);
    container->layer().borderColor = model.containerBorderColor;
    container->layer().borderWidth = 1;
    container->setAlpha(model.containerAlpha);
    label->setText(model.roleText);
    label->textColor = model.roleTextColor;
}

// Sets the same properties as the overload above, from a model whose fields have other names.
void MarketsPlayFreeAgentsFilterRoleCell::configure(const MarketsPlayFreeAgentsFilterRoleCellViewModel& model) {
    container->setBackgroundColor(model.backgroundColor);
    container->layer().borderColor = model.borderColor;
    container->layer().borderWidth = 1;
    container->setAlpha(model.containerAlpha);
    label->setText(model.text);
    label->textColor = model.textColor;
}

MarketsPlayFreeAgentsFilterAgeView::MarketsPlayFreeAgentsFilterAgeView(ui::Rect frame) : ui::View(frame) {
    titleLabel = freeAgentsOutlet<ui::Label>(*this, "MarketsPlayFreeAgentsFilterAgeView.titleLabel", {16, 0, 250, 24});
    slider = freeAgentsOutlet<ui::Slider>(*this, "MarketsPlayFreeAgentsFilterAgeView.slider", {16, 28, 300, 30});
    ageLabel = freeAgentsOutlet<ui::Label>(*this, "MarketsPlayFreeAgentsFilterAgeView.ageLabel", {324, 28, 50, 30});
    // The range comes before the value, so that 24 lies inside it when it is set. The top of the
    // range stands for no limit, so the view starts on "Tutti".
    slider->minimumValue = 0;
    slider->maximumValue = 24;
    slider->setValue(24);
    slider->minimumTrackTintColor = playersListLightColor("primary", 0.7);
    // The closure lives in the slider, so it holds the label weakly and doesn't extend its life.
    std::weak_ptr<ui::Label> weakLabel = ageLabel;
    slider->addAction(ui::ControlEvent::valueChanged, [weakLabel](ui::Control& control) {
        auto label = weakLabel.lock();
        auto* s = dynamic_cast<ui::Slider*>(&control);
        // 23.9 shows "23", as the cast cuts the fraction, and 24 shows "Tutti". updateAgeLabel
        // repeats this rule, so the two must change together.
        if (label && s) label->setText(s->value() >= 24 ? "Tutti" : std::to_string(static_cast<int>(s->value())));
    });
    // The value was set before the action was added, so the first text has to be written here.
    updateAgeLabel();
}

void MarketsPlayFreeAgentsFilterAgeView::updateAgeLabel() {
    ageLabel->setText(slider->value() >= 24 ? "Tutti" : std::to_string(static_cast<int>(slider->value())));
}

} // namespace drovo
