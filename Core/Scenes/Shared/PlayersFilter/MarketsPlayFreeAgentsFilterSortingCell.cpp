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
    label = outlet<ui::Label>(content, "label", {48, 8, 300, 24});
    checkView = outlet<ui::View>(content, "checkView", {16, 12, 16, 16});
    button = outlet<ui::Button>(content, "button", {0, 0, 390, 40});
    button->addAction(ui::ControlEvent::touchUpInside, [this](ui::Control&) {
        if (sendCriterion_) sendCriterion_();
    });
}

void MarketsPlayFreeAgentsFilterSortingCell::show(const std::string& description, bool isSelected,
                                                  std::function<void()> select) {
    sendCriterion_ = std::move(select);
    label->setText(description);
    checkView->setBackgroundColor(isSelected ? playersListLightColor("primary") : ui::Color::clear());
}

} // namespace drovo
