/*
 * Rounds the label's ends, recomputing the radius from its height at every layout.
 */
#include "Core/View/Components/RoundedLabel.hpp"

namespace drovo {

void RoundedLabel::layoutSubviews() {
    ui::Label::layoutSubviews();
    layer().cornerRadius = frame().height() / 2;
    setClipsToBounds(true);
}

} // namespace drovo
