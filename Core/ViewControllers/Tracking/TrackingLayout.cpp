/*
 * Takes views the caller has built, gives them fonts and colours, then ties them together in one
 * activation. The constraints run from the top down for the title and body and from the bottom up
 * for the button, with a minimum gap where the two meet. Texts, pictures and tap handling stay
 * with the caller.
 */
#include "Core/ViewControllers/Tracking/TrackingLayout.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

namespace {
constexpr double trackingColumnMargin = 24, trackingWidestColumn = 560, trackingButtonHeight = 52;
} // namespace

// The views must already sit under root, since constraints need a common ancestor. A null `above`
// is allowed; a null button is not, as it is dereferenced straight away.
void placeTrackingScreen(ui::View& root, const std::shared_ptr<ui::View>& above, double gapAbove, ui::Label& title,
                         ui::Label& body, const std::shared_ptr<ui::Button>& button) {
    const ui::Color ink(25 / 255.0, 28 / 255.0, 36 / 255.0);
    title.font = latoFont(LatoFace::bold, 22);
    title.textColor = ink;
    body.font = latoFont(LatoFace::medium, 16);
    body.textColor = ink;
    // The button is the application's primary one: blue, white title.
    button->setBackgroundColor(assetColor("primary"));
    button->setTitleColor(assetColor("onPrimary"));
    button->titleLabel()->font = latoFont(LatoFace::bold, 16);
    // Half the height rounds the ends fully: 52 / 2 = 26.
    button->layer().cornerRadius = trackingButtonHeight / 2;
    // Masks left on would add constraints of their own that conflict with the ones below.
    for (ui::View* view : {static_cast<ui::View*>(&title), static_cast<ui::View*>(&body), static_cast<ui::View*>(button.get())})
        view->translatesAutoresizingMaskIntoConstraints = false;
    // Below the required priority, so the 560 cap can win: a 375-wide root gives 375 - 48 = 327,
    // while a 1024-wide one would ask for 976 and stops at 560.
    auto columnWidth = layout::widthAs(title, root, -2 * trackingColumnMargin);
    columnWidth->priority = ui::LayoutPriority::defaultHigh;
    // Same scheme for the button: 375 - 80 = 295, capped at 560 on wide screens.
    auto buttonWidth = layout::widthAs(*button, root, -80);
    buttonWidth->priority = ui::LayoutPriority::defaultHigh;
    layout::activate({
        above ? layout::Constraints{layout::below(title, *above, gapAbove)}
              : layout::safeEdgesTo(title, root, {gapAbove, 0, 0, 0}, layout::edges::top),
        layout::edgesTo(title, root, {}, layout::edges::centerX),
        layout::atLeast(title.leadingAnchor(), root.leadingAnchor(), trackingColumnMargin),
        layout::atMost(title.widthAnchor(), trackingWidestColumn),
        columnWidth,
        layout::below(body, title, 8),
        layout::edgesTo(body, title, {}, layout::edges::leading),
        layout::widthAs(body, title),
        layout::atLeast(button->topAnchor(), body.bottomAnchor(), 16),
        layout::equal(root.safeAreaBottomAnchor(), button->bottomAnchor(), 24),
        layout::edgesTo(*button, root, {}, layout::edges::centerX),
        layout::atMost(button->widthAnchor(), trackingWidestColumn),
        buttonWidth,
        layout::heightOf(*button, trackingButtonHeight),
    });
}

} // namespace drovo
