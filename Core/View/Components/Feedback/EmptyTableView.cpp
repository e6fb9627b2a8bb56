#include "Core/View/Components/Feedback/EmptyTableView.hpp"

#include <algorithm>
#include <cmath>

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/Rx/Binder.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

EmptyTableView::EmptyTableView(ui::Rect frame) : ui::View(frame) { loadXIBContent(*this); }
EmptyTableView::EmptyTableView(ui::FromNib nib, ui::Rect frame) : ui::View(nib, frame) { loadXIBContent(*this); }

void EmptyTableView::awakeFromNib() {
    ui::View::awakeFromNib();
    setNeedsLayout();
    layoutIfNeeded();
}

void EmptyTableView::layoutSubviews() {
    ui::View::layoutSubviews();
    // The message in the view's middle, across its width less 24 points a
    // side, however the view's size has changed since the file's (margins
    // carried over from size to size drift off it).
    auto message = label.lock();
    auto holder = message ? message->superview() : nullptr;
    if (!holder) return;
    holder->setFrame(bounds());
    const ui::Rect area = holder->bounds();
    const double width = std::max(0.0, area.width() - 48);
    const double height = std::min(area.height(), std::ceil(message->textSizeFitting(width).height));
    message->setFrame({24, (area.height() - height) / 2, width, height});
}

void EmptyTableView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<EmptyTableView>("EmptyTableView", [](EmptyTableView& owner) {
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 320, 200});
        auto message = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{24, 80, 272, 40});
        // The message spans the view's width, in its middle (layoutSubviews).
        message->font = latoFont(LatoFace::medium, 15);
        // Grey, dark enough to read on a white list.
        message->textColor = ui::Color(84 / 255.0, 96 / 255.0, 120 / 255.0);
        message->textAlignment = ui::TextAlignment::center;
        message->numberOfLines = 0;
        message->accessibilityIdentifier = "EmptyTableView.message";
        root->addSubview(message);
        owner.label = message;
        return root;
    });
}

rx::Binder<std::pair<bool, std::optional<std::string>>> emptyState(const std::shared_ptr<EmptyTableView>& view) {
    return {view, [](EmptyTableView& v, const std::pair<bool, std::optional<std::string>>& state) {
                v.setHidden(!state.first);
                if (auto message = v.label.lock()) message->setText(state.second.value_or(""));
            }};
}

} // namespace drovo
