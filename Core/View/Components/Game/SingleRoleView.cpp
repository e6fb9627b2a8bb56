/*
 * Shows one role's code on a rounded badge, either tinted or in full colour. The constructors load
 * the layout, which connects the container and the label, and configure then paints both from the
 * role's colour.
 */
#include "Core/View/Components/Game/SingleRoleView.hpp"

#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

SingleRoleView::SingleRoleView(ui::Rect frame) : ui::View(frame) { loadXIBContent(*this); }
SingleRoleView::SingleRoleView(ui::FromNib nib, ui::Rect frame) : ui::View(nib, frame) { loadXIBContent(*this); }

void SingleRoleView::configure(PlayerRole role, bool isTinted) {
    // Both outlets are used without a null check, so the layout must be loaded and its views still
    // alive.
    auto badge = container.lock();
    auto code = label.lock();
    auto roleColor = color(role);
    // withAlpha(1) makes the badge opaque whatever alpha the role's colour has.
    badge->setBackgroundColor(isTinted ? roleColor.withAlpha(0.2) : roleColor.withAlpha(1));
    // On the full colour the text colour comes from readableInk, so it depends on the role.
    code->textColor = isTinted ? roleColor : readableInk(roleColor);
    code->setText(toRaw(role));
    code->topInset = code->leftInset = code->bottomInset = code->rightInset = 0;
    code->setNeedsDisplay();
}

void SingleRoleView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<SingleRoleView>("SingleRoleView", [](SingleRoleView& owner) {
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 18, 18});
        auto badge = std::make_shared<RoundedView>(ui::fromNib, ui::Rect{0, 0, 18, 18});
        auto code = std::make_shared<InsetLabel>(ui::fromNib, ui::Rect{0, 0, 18, 18});
        code->font = latoFont(LatoFace::black, 9);
        code->textAlignment = ui::TextAlignment::center;
        code->adjustsFontSizeToFitWidth = true;
        // Longer codes shrink to fit, down to 9 * 0.5 = 4.5 points.
        code->minimumScaleFactor = 0.5;
        badge->addSubview(code);
        root->addSubview(badge);
        owner.container = badge;
        owner.label = code;
        return root;
    });
}

} // namespace drovo
