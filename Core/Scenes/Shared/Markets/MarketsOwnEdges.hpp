#pragma once
// The markets' views that lay their content out against their own edges. A
// view's anchors exist only once the view is owned, which it is not yet while
// it is being made: such constraints are kept until it first enters a
// superview (the view's didMoveToSuperview calls installOwnEdges()).
#include <functional>
#include <source_location>
#include <utility>
#include <vector>

#include "Core/View/Layout.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

class MarketsOwnEdges {
protected:
    using Make = std::function<std::vector<ui::LayoutConstraintPtr>()>;
    void onOwnEdges(Make make) { pending_.push_back(std::move(make)); }
    void installOwnEdges() {
        auto pending = std::move(pending_);
        pending_.clear();
        for (auto& make : pending) layout::activate({make()});
    }
    // Adds the subview with its edges the insets away from the view's own.
    void addPinnedToOwnEdges(ui::View& self, const std::shared_ptr<ui::View>& subview, ui::EdgeInsets insets = {},
                             std::source_location where = std::source_location::current()) {
        self.addSubview(subview);
        subview->translatesAutoresizingMaskIntoConstraints = false;
        onOwnEdges(
            [&self, subview, insets, where] { return layout::edgesTo(*subview, self, insets, layout::edges::all, where); });
    }

private:
    std::vector<Make> pending_;
};

} // namespace drovo
