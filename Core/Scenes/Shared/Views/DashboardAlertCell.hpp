#pragma once
// A table row showing one line of warning text; its user sets the text of
// `descriptionLabel`. Its layout is the file "DashboardAlertCell"; made in
// code (with a style and reuse identifier) it loads that layout itself.
#include <memory>
#include <string>

#include "Core/Scenes/Shared/Views/DashboardBaseCell.hpp"

namespace ui {
class Label;
}

namespace drovo {

class CORE_EXPORT DashboardAlertCell : public DashboardBaseCell {
public:
    static constexpr const char* typeName = "DashboardAlertCell";
    explicit DashboardAlertCell(ui::FromNib nib, ui::Rect frame = {}) : DashboardBaseCell(nib, frame) {}
    DashboardAlertCell(ui::TableViewCellStyle style, std::string reuseIdentifier);
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Label> descriptionLabel;

    static void registerLayout();
};

} // namespace drovo
