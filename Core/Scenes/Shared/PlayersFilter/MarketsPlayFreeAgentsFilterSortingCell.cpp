/*
 * Builds a sorting row as one button covering the cell, with the text and the ring inside it. The
 * constructor attaches a single tap action, and show() swaps the function that action calls, so a
 * reused row sends its current criterion and never a previous one. The tap does not redraw the
 * ring; the look changes only with the next show().
 */
#include "Core/Scenes/Shared/PlayersFilter/MarketsPlayFreeAgentsFilterSortingCell.hpp"

#include "Core/Scenes/Shared/PlayersFilter/PlayersFilterRecords.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

namespace players_filter_sorting_cell {

template <class V>
std::shared_ptr<V> outlet(ui::View& holder, const std::string& name, ui::Rect frame) {
    auto view = std::make_shared<V>();
    view->setFrame(frame);
    view->accessibilityIdentifier = std::string(MarketsPlayFreeAgentsFilterSortingCell::typeName) + "." + name;
    holder.addSubview(view);
    return view;
}

} // namespace players_filter_sorting_cell

MarketsPlayFreeAgentsFilterSortingCell::MarketsPlayFreeAgentsFilterSortingCell() {
    using players_filter_sorting_cell::outlet;
    auto& content = *contentView();
    // The row is one button over its text and check, across the row's width.
    const double width = content.bounds().width();
    button = outlet<ui::Button>(content, "button", content.bounds());
    button->autoresizingMask = ui::flexibleSize;
    // Leaves 16 points at the trailing edge: in a row of 320 the text is 256 wide and ends at 304.
    label = outlet<ui::Label>(*button, "label", {48, 8, width - 64, 24});
    label->autoresizingMask = ui::flexibleWidth;
    checkView = outlet<ui::View>(*button, "checkView", {16, 12, 16, 16});
    // Touches on the text or the ring pass to the button beneath, so the whole row reacts.
    for (const auto& part : {std::static_pointer_cast<ui::View>(label), checkView}) part->setUserInteractionEnabled(false);
    button->addAction(ui::ControlEvent::touchUpInside, [this](ui::Control&) {
        // The function is empty until the first show(), and calling an empty std::function would
        // throw.
        if (sendCriterion_) sendCriterion_();
    });
}

void MarketsPlayFreeAgentsFilterSortingCell::show(const std::string& description, bool isSelected, std::function<void()> select) {
    sendCriterion_ = std::move(select);
    label->setText(description);
    // A ring: filled and bordered in the primary colour when chosen, else outlined.
    checkView->layer().cornerRadius = checkView->bounds().width() / 2;
    checkView->layer().borderWidth = 2;
    checkView->layer().borderColor = playersListLightColor(isSelected ? "primary" : "outline");
    checkView->setBackgroundColor(isSelected ? playersListLightColor("primary") : ui::Color::clear());
}

} // namespace drovo
