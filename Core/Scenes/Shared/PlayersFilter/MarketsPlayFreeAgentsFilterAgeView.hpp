#pragma once
// A filter bar's age slider: a title, the slider (up to 24, which stands for
// any age) and the age it reads ("Tutti" at the top). Built in code,
// accessibility identifiers "MarketsPlayFreeAgentsFilterAgeView.<outlet>".
#include <memory>

#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class Label;
class Slider;
} // namespace ui

namespace drovo {

class CORE_EXPORT MarketsPlayFreeAgentsFilterAgeView : public ui::View {
public:
    explicit MarketsPlayFreeAgentsFilterAgeView(ui::Rect frame = {});
    // "Tutti" from 24 up, else the whole value.
    void updateAgeLabel();

    std::shared_ptr<ui::Label> titleLabel;
    std::shared_ptr<ui::Slider> slider;
    std::shared_ptr<ui::Label> ageLabel;
};

} // namespace drovo
