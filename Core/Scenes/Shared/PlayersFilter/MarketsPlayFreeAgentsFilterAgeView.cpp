/*
 * Builds a caption, a slider and a text that follows the slider. Dragging reaches the label
 * through the valueChanged action, while updateAgeLabel reads the slider directly; both format
 * with ageText, so they agree on the wording. The slider starts at its maximum, which means no age
 * limit.
 */
#include "Core/Scenes/Shared/PlayersFilter/MarketsPlayFreeAgentsFilterAgeView.hpp"

#include <string>

#include "Core/Scenes/Shared/PlayersFilter/PlayersFilterRecords.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersFilterValues.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Slider.hpp"

namespace drovo {

namespace players_filter_age_view {

// The cast drops the fraction: 21.9 reads "21" and 23.99 still reads "23"; only the maximum itself
// turns into "Tutti".
std::string ageText(double value) {
    return value >= static_cast<double>(playersListAnyAge) ? "Tutti" : std::to_string(static_cast<int>(value));
}

template <class V>
std::shared_ptr<V> outlet(ui::View& holder, const std::string& name, ui::Rect frame) {
    auto view = std::make_shared<V>();
    view->setFrame(frame);
    view->accessibilityIdentifier = "MarketsPlayFreeAgentsFilterAgeView." + name;
    holder.addSubview(view);
    return view;
}

} // namespace players_filter_age_view

MarketsPlayFreeAgentsFilterAgeView::MarketsPlayFreeAgentsFilterAgeView(ui::Rect frame) : ui::View(frame) {
    using namespace players_filter_age_view;
    // Placed for the width it is made with, then following it.
    const double width = frame.size.width;
    titleLabel = outlet<ui::Label>(*this, "titleLabel", {16, 0, width - 32, 24});
    // At a width of 375 the slider runs from 16 to 301 and the age label from 309 to 359, which
    // leaves 8 points between them and 16 at the edge.
    slider = outlet<ui::Slider>(*this, "slider", {16, 28, width - 90, 30});
    ageLabel = outlet<ui::Label>(*this, "ageLabel", {width - 66, 28, 50, 30});
    titleLabel->autoresizingMask = ui::flexibleWidth;
    // The caption as the panel's other sections have theirs.
    titleLabel->font = ui::Font::system(14, ui::FontWeight::medium);
    slider->autoresizingMask = ui::flexibleWidth;
    ageLabel->autoresizingMask = ui::flexibleLeftMargin;
    slider->minimumValue = 0;
    slider->maximumValue = static_cast<double>(playersListAnyAge);
    slider->setValue(static_cast<double>(playersListAnyAge));
    slider->minimumTrackTintColor = playersListLightColor("primary", 0.7);
    // The handler holds the label weakly, so the slider's action does not keep it alive.
    std::weak_ptr<ui::Label> weakLabel = ageLabel;
    slider->addAction(ui::ControlEvent::valueChanged, [weakLabel](ui::Control& control) {
        auto label = weakLabel.lock();
        auto* s = dynamic_cast<ui::Slider*>(&control);
        if (label && s) label->setText(ageText(s->value()));
    });
    // The starting value was set before the action was attached, so the first text has to be
    // written here.
    updateAgeLabel();
}

void MarketsPlayFreeAgentsFilterAgeView::updateAgeLabel() {
    ageLabel->setText(players_filter_age_view::ageText(slider->value()));
}

} // namespace drovo
