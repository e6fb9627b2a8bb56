/*
 * Steps a button through three sorting states, changing the stored state and the arrow image
 * together; the sorting itself is left to the code that calls toggle.
 */
#include "Core/View/Components/Buttons/SortButton.hpp"

#include "Core/View/Components/Style/LatoFont.hpp"

namespace drovo {

SortButton::SortButton(ui::FromNib nib, ui::Rect frame) : ui::Button(nib, frame) {}

void SortButton::toggle() {
    switch (currentState) {
    case SortingState::wild:
        currentState = SortingState::ascending;
        setImage(ui::Image::named("sort_arrow_ascending"), ui::controlStateNormal);
        break;
    case SortingState::ascending:
        currentState = SortingState::descending;
        setImage(ui::Image::named("sort_arrow_descending"), ui::controlStateNormal);
        break;
    case SortingState::descending:
        currentState = SortingState::wild;
        // A null image takes the arrow away, so three toggles bring the button back to its first
        // look.
        setImage(nullptr, ui::controlStateNormal);
        break;
    }
}

void SortButton::awakeFromNib() {
    ui::Button::awakeFromNib();
    titleLabel()->font = latoFont(LatoFace::bold, 12);
    // Without a title colour the tint stays as it was.
    if (auto color = currentTitleColor()) setTintColor(*color);
    imageEdgeInsets = {0, 0, 0, 4};
}

} // namespace drovo
