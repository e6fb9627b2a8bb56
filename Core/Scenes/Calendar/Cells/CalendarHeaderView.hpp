#pragma once
// The header of one league day of a calendar table: the day on the left, the
// phase on the right. Its layout is the file "CalendarHeaderView".
#include <memory>

#include "Core/View/Components/Lists/XIBUITableViewHeaderFooterView.hpp"

namespace ui {
class Label;
}

namespace drovo {

struct CalendarSectionViewModel;

class CORE_EXPORT CalendarHeaderView : public XIBUITableViewHeaderFooterView {
public:
    static constexpr const char* typeName = "CalendarHeaderView";
    explicit CalendarHeaderView(ui::FromNib nib, ui::Rect frame = {}) : XIBUITableViewHeaderFooterView(nib, frame) {}
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::View> containerView;
    std::weak_ptr<ui::Label> titleLabel;
    std::weak_ptr<ui::Label> phaseLabel;

    void configure(const CalendarSectionViewModel& section);

    static void registerLayout();
};

} // namespace drovo
