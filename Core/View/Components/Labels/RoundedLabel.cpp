/*
 * Rounding is redone after the base layout because the radius depends on the height.
 */
#include "Core/View/Components/Labels/RoundedLabel.hpp"

namespace drovo {

void RoundedLabel::layoutSubviews() {
    ui::Label::layoutSubviews();
    layer().cornerRadius = frame().height() / 2;
    setClipsToBounds(true);
}

} // namespace drovo
