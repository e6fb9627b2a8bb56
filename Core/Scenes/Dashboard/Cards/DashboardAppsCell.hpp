#pragma once
// The card of the maker's other applications: one button each for the
// flagship, the guide and Travimont, "APRI" when installed and "SCARICA"
// otherwise (read again every time the card is shown); a tap hands over.
#include <memory>

#include "Core/Scenes/Dashboard/Cards/DashboardCell.hpp"

namespace ui {
class Button;
class ImageView;
class Label;
} // namespace ui

namespace drovo {

class CORE_EXPORT DashboardAppsCell : public DashboardCell {
public:
    static constexpr const char* typeName = "DashboardAppsCell";
    explicit DashboardAppsCell(ui::FromNib nib, ui::Rect frame = {}) : DashboardCell(nib, frame) {}
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Button> ralvedoDownloadButton;
    std::weak_ptr<ui::Button> brindavelloDownloadButton;
    std::weak_ptr<ui::Button> travimontDownloadButton;
    std::weak_ptr<ui::ImageView> drovoIcon;
    std::weak_ptr<ui::Label> drovoTitle;
    std::weak_ptr<ui::Label> drovoDescription;

    void refreshButtonTitles();
    void ralvedoButtonPressed();
    void brindavelloButtonPressed();
    void travimontButtonPressed();

    static void registerLayout();
};

} // namespace drovo
