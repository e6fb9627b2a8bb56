#pragma once
// Up to three role badges in a row, with the player's name unless told not
// to show it; its owner (the players-list cell) fills texts, colours and
// visibility.
#include <memory>

#include "CoreExport.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

class CORE_EXPORT HorizontalPlayerRolesView : public ui::View {
public:
    explicit HorizontalPlayerRolesView(ui::Rect frame = {});
    explicit HorizontalPlayerRolesView(ui::FromNib nib, ui::Rect frame = {});

    // Settable from layout files: false takes the name label out when the view wakes.
    bool shouldShowNameLabel = true;

    // Outlets of the layout.
    std::weak_ptr<ui::Label> firstRoleLabel;
    std::weak_ptr<ui::Label> secondRoleLabel;
    std::weak_ptr<ui::Label> thirdRoleLabel;
    std::weak_ptr<ui::Label> nameLabel;

    // Role labels get 9-point corners that clip.
    void awakeFromNib() override;

    // Its layout file, under "HorizontalPlayerRolesView".
    static void registerLayout();
};

} // namespace drovo
