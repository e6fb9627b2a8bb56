/*
 * Shows a message where a list has nothing to show. Both constructors load the content made by the
 * registered builder, which also hands the label to the view's outlet. The binder then sets
 * visibility and text together from one pair of values.
 */
#include "Core/View/Components/EmptyTableView.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/LatoFont.hpp"
#include "Core/View/Components/ViewHelpers.hpp"
#include "Platform/Rx/Binder.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

EmptyTableView::EmptyTableView(ui::Rect frame) : ui::View(frame) { loadXIBContent(*this); }
EmptyTableView::EmptyTableView(ui::FromNib nib, ui::Rect frame) : ui::View(nib, frame) { loadXIBContent(*this); }

void EmptyTableView::awakeFromNib() {
    ui::View::awakeFromNib();
    // Marking the view first makes the next call do a layout pass at once, even if nothing else
    // had asked for one.
    setNeedsLayout();
    layoutIfNeeded();
}

void EmptyTableView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<EmptyTableView>("EmptyTableView", [](EmptyTableView& owner) {
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 320, 200});
        // The margins match on both sides, 24 + 272 + 24 = 320 across and 80 + 40 + 80 = 200 down,
        // so the flexible ones start out equal around the message.
        auto message = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{24, 80, 272, 40});
        // The message spans the view's width, in its middle.
        message->autoresizingMask = ui::flexibleWidth | ui::flexibleTopMargin | ui::flexibleBottomMargin;
        message->font = latoFont(LatoFace::medium, 15);
        // Grey, dark enough to read on a white list.
        message->textColor = ui::Color(84 / 255.0, 96 / 255.0, 120 / 255.0);
        message->textAlignment = ui::TextAlignment::center;
        // Zero means no limit on lines, so a long message wraps.
        message->numberOfLines = 0;
        message->accessibilityIdentifier = "EmptyTableView.message";
        root->addSubview(message);
        // The root owns the label; the outlet is locked before each use.
        owner.label = message;
        return root;
    });
}

rx::Binder<std::pair<bool, std::optional<std::string>>> emptyState(const std::shared_ptr<EmptyTableView>& view) {
    return {view, [](EmptyTableView& v, const std::pair<bool, std::optional<std::string>>& state) {
                // The flag says whether the list is empty, hence the negation. A missing text
                // clears the label, so an earlier message can't linger.
                v.setHidden(!state.first);
                if (auto message = v.label.lock()) message->setText(state.second.value_or(""));
            }};
}

} // namespace drovo
