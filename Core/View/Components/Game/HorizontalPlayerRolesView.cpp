/*
 * Lays out three role labels and a name label in one row and finishes their look when the view
 * wakes. Both constructors load the content, so the outlets are connected before awakeFromNib uses
 * them. The labels belong to the view tree; this class holds them weakly and locks them at each
 * use.
 */
#include "Core/View/Components/Game/HorizontalPlayerRolesView.hpp"

#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

HorizontalPlayerRolesView::HorizontalPlayerRolesView(ui::Rect frame) : ui::View(frame) { loadXIBContent(*this); }
HorizontalPlayerRolesView::HorizontalPlayerRolesView(ui::FromNib nib, ui::Rect frame) : ui::View(nib, frame) {
    loadXIBContent(*this);
}

void HorizontalPlayerRolesView::awakeFromNib() {
    ui::View::awakeFromNib();
    // The flag is read here and nowhere later, so it has to be set before the view wakes. Once
    // removed, the label may be released and nameLabel may expire, so lock it and test the result.
    if (!shouldShowNameLabel)
        if (auto name = nameLabel.lock()) name->removeFromSuperview();
    for (const auto& weak : {firstRoleLabel, secondRoleLabel, thirdRoleLabel})
        if (auto role = weak.lock()) {
            // 9 is half the 18-point height of the labels, which gives them fully round ends;
            // clipping makes the background follow the corners.
            role->layer().cornerRadius = 9;
            role->setClipsToBounds(true);
        }
}

void HorizontalPlayerRolesView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<HorizontalPlayerRolesView>(
        "HorizontalPlayerRolesView", [](HorizontalPlayerRolesView& owner) {
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 200, 18});
            auto makeRole = [] {
                auto role = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{0, 0, 24, 18});
                role->font = latoFont(LatoFace::black, 10);
                role->textAlignment = ui::TextAlignment::center;
                return role;
            };
            auto first = makeRole(), second = makeRole(), third = makeRole();
            auto name = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{0, 0, 110, 18});
            name->font = latoFont(LatoFace::bold, 13);
            auto row = layout::row(4, {first, second, third, name});
            row->setFrame({0, 0, 200, 18});
            // From here the row, held by root, keeps the labels alive; the outlets set below do
            // not own them.
            root->addSubview(row);
            owner.firstRoleLabel = first;
            owner.secondRoleLabel = second;
            owner.thirdRoleLabel = third;
            owner.nameLabel = name;
            return root;
        });
}

} // namespace drovo
