#pragma once
// A filter bar's value range: a title, a two-handle slider in whole steps and
// the two values it selects. The slider is the only state: the labels follow
// its handles. Built in code, accessibility identifiers
// "PlayersListFilterRangeView.<outlet>".
#include <memory>

#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class Label;
class RangeSlider;
} // namespace ui

namespace drovo {

struct PlayersListFilterRangeViewModel;

class CORE_EXPORT PlayersListFilterRangeView : public ui::View {
public:
    explicit PlayersListFilterRangeView(ui::Rect frame = {});
    ~PlayersListFilterRangeView() override;
    // Title, bounds, handles, then the slider's value-changed actions.
    void configure(const PlayersListFilterRangeViewModel& model);
    // Both handles to the bounds, then the value-changed actions.
    void reset();

    std::shared_ptr<ui::RangeSlider> slider;
    std::shared_ptr<ui::Label> titleLabel;
    std::shared_ptr<ui::Label> minLabel;
    std::shared_ptr<ui::Label> maxLabel;

private:
    void updateLabels();
};

} // namespace drovo
