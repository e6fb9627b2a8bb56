/*
 * Shows up to three roles as coloured badges stacked vertically. The constructors load the layout,
 * which connects the outlets; labels() then gathers them once into a cached list that waking,
 * layout and configure all go through. configure sets text and colours, while layoutSubviews alone
 * sets the font, because its size depends on the current height.
 */
#include "Core/View/Components/Game/PlayerRolesView.hpp"

#include <algorithm>

#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

PlayerRolesView::PlayerRolesView(ui::Rect frame) : ui::View(frame) { loadXIBContent(*this); }
PlayerRolesView::PlayerRolesView(ui::FromNib nib, ui::Rect frame) : ui::View(nib, frame) { loadXIBContent(*this); }

const std::vector<std::shared_ptr<ui::Label>>& PlayerRolesView::labels() {
    // The first call fixes the list for good. Made before the outlets are connected, it would
    // store three null pointers, and since the list is then no longer empty they would never be
    // looked up again. The cached pointers also keep the labels alive.
    if (labels_.empty()) labels_ = {firstLabel.lock(), secondLabel.lock(), thirdLabel.lock()};
    return labels_;
}

void PlayerRolesView::awakeFromNib() {
    ui::View::awakeFromNib();
    // Read only on waking, so a later change of the flag does not redraw the border or background.
    if (shouldHideBorders) {
        setBackgroundColor(ui::Color::clear());
    } else {
        layer().borderWidth = 1;
        layer().borderColor = ui::Color(236 / 255.0, 237 / 255.0, 241 / 255.0);
        setBackgroundColor(ui::Color(251 / 255.0, 251 / 255.0, 251 / 255.0));
    }
    layer().cornerRadius = 5;
    setClipsToBounds(true);
    for (const auto& label : labels()) {
        if (!label) continue;
        label->layer().cornerRadius = 5;
        label->setClipsToBounds(true);
    }
}

void PlayerRolesView::layoutSubviews() {
    ui::View::layoutSubviews();
    // A third of the height for each badge, less 4 points, capped at 13: a height of 45 gives 11,
    // while 60 gives 16 and so 13.
    const double size = std::min(frame().height() / 3 - 4, 13.0);
    for (const auto& label : labels())
        if (label) label->font = latoFont(LatoFace::black, size);
}

void PlayerRolesView::configure(const std::vector<PlayerRole>& roles) {
    const auto& all = labels();
    // Runs over the labels, not the roles, so roles past the third are ignored. With two roles the
    // third label goes to the else branch, and an empty list makes all three invisible.
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto& label = all[i];
        if (!label) continue;
        if (i < roles.size()) {
            // Undoes the 0 that an earlier call with fewer roles may have left.
            label->setAlpha(1);
            label->setText(toRaw(roles[i]));
            label->setBackgroundColor(color(roles[i]));
            // The goalkeeper's orange and the defenders' green cannot carry white.
            label->textColor = readableInk(color(roles[i]));
        } else {
            // Alpha rather than hidden: a stack view closes the gap of a hidden subview, which
            // would resize the other badges.
            label->setAlpha(0);
        }
    }
}

void PlayerRolesView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<PlayerRolesView>("PlayerRolesView", [](PlayerRolesView& owner) {
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 30, 60});
        auto makeBadge = [](ui::Identifier::Set identifier) {
            auto badge = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{0, 0, 26, 16});
            badge->accessibilityIdentifier = std::move(identifier);
            badge->textColor = ui::Color::white();
            badge->textAlignment = ui::TextAlignment::center;
            return badge;
        };
        auto first = makeBadge("PlayerRoles.first");
        auto second = makeBadge("PlayerRoles.second");
        auto third = makeBadge("PlayerRoles.third");
        auto stack =
            layout::stack({.axis = layout::Axis::vertical, .spacing = 2, .distribution = layout::Distribution::fillEqually},
                          {first, second, third});
        // The stack sets the real badge height: 56 less two gaps of 2 leaves 52, about 17.3 points
        // each, in place of the 16 they are made with.
        stack->setFrame({2, 2, 26, 56});
        root->addSubview(stack);
        owner.stackView = stack;
        owner.firstLabel = first;
        owner.secondLabel = second;
        owner.thirdLabel = third;
        return root;
    });
}

} // namespace drovo
