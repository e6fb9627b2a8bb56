#pragma once
// The title above a section of the side menu's entries; its content is the
// layout file "SideMenuTableHeaderView".
#include <memory>

#include "Core/View/Components/Lists/XIBUITableViewHeaderFooterView.hpp"

namespace ui {
class Label;
}

namespace drovo {

class CORE_EXPORT SideMenuTableHeaderView : public XIBUITableViewHeaderFooterView {
public:
    static constexpr const char* typeName = "SideMenuTableHeaderView";

    SideMenuTableHeaderView();
    explicit SideMenuTableHeaderView(ui::FromNib nib, ui::Rect frame = {}) : XIBUITableViewHeaderFooterView(nib, frame) {}
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Label> titleLabel;

    static void registerLayout();
};

} // namespace drovo
