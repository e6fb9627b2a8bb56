/*
 * Derives the corner radius from the constructor's frame, then from the current one whenever
 * layout runs: a height of 40 gives 20.
 */
#include "Core/View/Components/Shapes/RoundedView.hpp"

namespace drovo {

RoundedView::RoundedView(ui::Rect frame) : ui::View(frame) { layer().cornerRadius = frame.height() / 2; }
RoundedView::RoundedView(ui::FromNib nib, ui::Rect frame) : ui::View(nib, frame) { layer().cornerRadius = frame.height() / 2; }

void RoundedView::layoutSubviews() {
    ui::View::layoutSubviews();
    layer().cornerRadius = frame().height() / 2;
}

} // namespace drovo
