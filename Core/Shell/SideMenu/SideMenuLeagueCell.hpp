#pragma once
// One of the user's leagues in the side menu's league list: its name, a bell
// for unread announcements (not while editing), a check box of its
// visibility (only while editing) and a mark on the current league. Its
// content is the layout file "SideMenuLeagueCell".
#include <memory>

#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"

namespace ui {
class ImageView;
class Label;
} // namespace ui

namespace drovo {

class CheckBoxButton;
class RLM_Drovo;
class SideMenuLeagueCellDelegate;

class CORE_EXPORT SideMenuLeagueCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "SideMenuLeagueCell";
    static constexpr double selectionDuration = 0.5;

    SideMenuLeagueCell();
    explicit SideMenuLeagueCell(ui::FromNib nib, ui::Rect frame = {}) : BaseXIBTableCell(nib, frame) {}
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::ImageView> bellIconImageView;
    std::weak_ptr<CheckBoxButton> checkBoxButton;
    std::weak_ptr<ui::Label> descriptionLabel;
    std::weak_ptr<ui::View> label;
    std::weak_ptr<ui::ImageView> leagueSelectedIcon;
    std::weak_ptr<SideMenuLeagueCellDelegate> delegate;

    void configure(const RLM_Drovo& league, bool hasNotifications, bool isEditing);
    void setSelected(bool selected, bool animated = false) override;
    // The check box's tap: it turns over, then the delegate hears the new state.
    void checkBoxTapped();

    static void registerLayout();
};

} // namespace drovo
