/*
 * Draws one title of the switch and shows its marker by changing the marker's alpha. The layout
 * builder makes the cell and fills its two outlets, waking hides the marker, configuring sets the
 * text and colours, and selection fades the marker in or out. Configuring leaves the alpha alone,
 * so it does not disturb a selection already shown.
 */
#include "Core/Scenes/Shared/Views/CarouselSwitchCell.hpp"

#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

void CarouselSwitchCell::awakeFromNib() {
    BaseXIBCollectionCell::awakeFromNib();
    if (auto marker = activeView.lock()) marker->setAlpha(0);
}

void CarouselSwitchCell::configure(const std::string& title, const ui::Color& selectedColor, const ui::Color& backgroundColor,
                                   const ui::Color& titleColor) {
    if (auto label = titleLabel.lock()) {
        label->setText(fnd::uppercased(title));
        label->textColor = titleColor;
    }
    if (auto marker = activeView.lock()) marker->setBackgroundColor(selectedColor);
    setBackgroundColor(backgroundColor);
}

void CarouselSwitchCell::setSelected(bool selected) {
    BaseXIBCollectionCell::setSelected(selected);
    auto label = titleLabel.lock();
    auto marker = activeView.lock();
    // The base class has taken the new state by now; with an empty title only the marker stays as
    // it is. The text must therefore be set before the selection for the marker to follow.
    if (!label || !marker || label->text().value_or("").empty()) return;
    // The block holds the marker by shared pointer, so it stays alive until the block is released.
    ui::View::animate(markerFadeDuration, [marker, selected] { marker->setAlpha(selected ? 1 : 0); });
}

void CarouselSwitchCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<CarouselSwitchCell>(ui::fromNib, ui::Rect{0, 0, 130, 33});
        auto& content = *cell->contentView();
        content.setFrame(cell->bounds());
        auto label = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{4, 0, 122, 30});
        label->accessibilityIdentifier = "CarouselSwitchCell.title";
        label->textAlignment = ui::TextAlignment::center;
        label->font = latoFont(LatoFace::bold, 13);
        // The marker takes the bottom 3 points: 30 for the title and 3 here make the cell's 33.
        auto marker = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 30, 130, 3});
        marker->accessibilityIdentifier = "CarouselSwitchCell.active";
        content.addSubview(label);
        content.addSubview(marker);
        // The outlets are weak, so the label and the marker live on through the content view they
        // were added to, not through these fields.
        cell->titleLabel = label;
        cell->activeView = marker;
        return cell;
    });
}

} // namespace drovo
