/*
 * Registers a builder that makes the 18 by 18 badge: a rounded background with a centred white
 * label over it, both reachable through the view's outlets.
 */
#include "Core/ViewControllers/Popups/RosterCompleteRoleView.hpp"

#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

void RosterCompleteRoleView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib("RosterCompleteRoleView", [](ui::NibOwner) {
        auto view = std::make_shared<RosterCompleteRoleView>(ui::fromNib, ui::Rect{0, 0, 18, 18});
        auto badge = std::make_shared<RoundedView>(ui::fromNib, ui::Rect{0, 0, 18, 18});
        badge->accessibilityIdentifier = "RosterCompleteRoleView.badge";
        auto code = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{0, 0, 18, 18});
        code->accessibilityIdentifier = "RosterCompleteRoleView.label";
        code->font = latoFont(LatoFace::black, 10);
        code->textColor = ui::Color::white();
        code->textAlignment = ui::TextAlignment::center;
        // The background goes in first, so the label added after it is drawn on top.
        view->addSubview(badge);
        view->addSubview(code);
        // The outlets are weak; being subviews of the returned view is what keeps both alive.
        view->roundView = badge;
        view->label = code;
        return view;
    });
}

} // namespace drovo
