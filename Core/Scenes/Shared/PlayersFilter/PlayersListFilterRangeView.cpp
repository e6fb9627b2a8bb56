#include "Core/Scenes/Shared/PlayersFilter/PlayersListFilterRangeView.hpp"

#include <cmath>
#include <cstdint>
#include <string>

#include "Core/Scenes/Shared/PlayersFilter/PlayersFilterRecords.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersListFilterRangeViewModel.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/RangeSlider.hpp"

namespace drovo {

PlayersListFilterRangeView::PlayersListFilterRangeView(ui::Rect frame) : ui::View(frame) {
    auto outlet = [this](auto view, const std::string& name, ui::Rect f) {
        view->setFrame(f);
        view->accessibilityIdentifier = "PlayersListFilterRangeView." + name;
        addSubview(view);
        return view;
    };
    // Placed for the width it is made with, then following it.
    const double width = frame.size.width;
    titleLabel = outlet(std::make_shared<ui::Label>(), "titleLabel", {16, 0, width - 32, 24});
    slider = outlet(std::make_shared<ui::RangeSlider>(), "slider", {16, 28, width - 32, 30});
    minLabel = outlet(std::make_shared<ui::Label>(), "minLabel", {16, 60, 80, 20});
    maxLabel = outlet(std::make_shared<ui::Label>(), "maxLabel", {width - 96, 60, 80, 20});
    titleLabel->autoresizingMask = ui::flexibleWidth;
    slider->autoresizingMask = ui::flexibleWidth;
    maxLabel->autoresizingMask = ui::flexibleLeftMargin;
    maxLabel->textAlignment = ui::TextAlignment::right;
    slider->step = 1;
    slider->enableStep = true;
    slider->tintColorBetweenHandles = playersListLightColor("primary", 0.7);
    slider->handleDiameter = 20;
    // Solid handles in the track's colour: white ones vanish on the white panel.
    slider->handleColor = playersListLightColor("primary");
    // The caption as the panel's other sections have theirs.
    titleLabel->font = ui::Font::system(14, ui::FontWeight::medium);
    // The view's own labels under the ends give the values.
    slider->hideLabels = true;
    // The labels follow the handles; the slider is the only state.
    auto update = [this](ui::Control&) { updateLabels(); };
    slider->addAction(ui::ControlEvent::valueChanged, update);
    slider->addAction(ui::ControlEvent::editingDidEnd, update);
}

PlayersListFilterRangeView::~PlayersListFilterRangeView() = default;

void PlayersListFilterRangeView::updateLabels() {
    minLabel->setText(std::to_string(static_cast<std::int64_t>(std::trunc(slider->selectedMinValue()))));
    maxLabel->setText(std::to_string(static_cast<std::int64_t>(std::trunc(slider->selectedMaxValue()))));
}

void PlayersListFilterRangeView::configure(const PlayersListFilterRangeViewModel& model) {
    titleLabel->setText(model.title);
    slider->setRange(model.minRange, model.maxRange);
    slider->setSelectedValues(model.selectedMinimum, model.selectedMaximum);
    slider->sendActions(ui::ControlEvent::valueChanged);
}

void PlayersListFilterRangeView::reset() {
    slider->setSelectedValues(slider->minValue(), slider->maxValue());
    slider->sendActions(ui::ControlEvent::valueChanged);
}

} // namespace drovo
