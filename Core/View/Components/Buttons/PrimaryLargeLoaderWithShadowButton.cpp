/*
 * Decodes a button together with its spinner, then applies the primary-large style with shadow.
 */
#include "Core/View/Components/Buttons/PrimaryLargeLoaderWithShadowButton.hpp"

namespace drovo {

PrimaryLargeLoaderWithShadowButton::PrimaryLargeLoaderWithShadowButton(ui::FromNib nib, ui::Rect frame)
    : LoaderButton(nib, frame) {
    setStyle(ButtonStyle::primaryLargeWithShadow());
}

} // namespace drovo
