#pragma once
// The pieces the results footers are built from: a footer sizes itself from
// its rows (a column pinned to the cell's edges), so its height follows what
// it shows, the other-points rows and the two-line line-up labels included.
#include <memory>
#include <string>
#include <vector>

#include "Core/View/Layout.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo::results_layout {

// `child` added to `parent` and pinned to its edges, inset by the margins.
inline void pin(ui::View& parent, const ui::ViewPtr& child, double top = 0, double leading = 0, double bottom = 0,
                double trailing = 0) {
    layout::pin(child, parent, {top, leading, bottom, trailing});
}
inline std::shared_ptr<ui::StackView> stack(ui::StackView::Axis axis, std::vector<ui::ViewPtr> views, double spacing = 0) {
    return layout::stack(axis == ui::StackView::Axis::vertical, spacing, views);
}
// Two columns of equal width, home then away.
inline std::shared_ptr<ui::StackView> halves(ui::ViewPtr home, ui::ViewPtr away) {
    auto s = stack(ui::StackView::Axis::horizontal, {std::move(home), std::move(away)}, 16);
    s->distribution = ui::StackView::Distribution::fillEqually;
    return s;
}

// A named box holding `content` edge to edge.
inline std::shared_ptr<ui::View> box(const std::string& identifier, const ui::ViewPtr& content) {
    auto view = std::make_shared<ui::View>();
    view->accessibilityIdentifier = identifier;
    pin(*view, content);
    return view;
}

// A view of a fixed height.
inline void fixHeight(ui::View& view, double height) { layout::fixSize(view, -1, height); }

} // namespace drovo::results_layout
