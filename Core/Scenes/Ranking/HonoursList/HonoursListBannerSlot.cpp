/*
 * Creates a banner, pins it along the bottom edge of a tab's view and makes the tab its delegate.
 * The caller gets the shared pointer, while the view hierarchy holds the banner too.
 */
#include "Core/Scenes/Ranking/HonoursList/HonoursListBannerSlot.hpp"

#include "Core/View/Components/AdsBannerView/AdsBannerView.hpp"
#include "Core/View/Components/AdsBannerView/AdsBannerViewDelegate.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

std::shared_ptr<AdsBannerView> addHonoursListBannerSlot(ui::View& root, ui::Identifier::Set identifier,
                                                        const std::weak_ptr<AdsBannerViewDelegate>& tab,
                                                        std::source_location where) {
    // A starting frame from the present bounds; the constraints below take over once layout runs.
    const auto bounds = root.bounds();
    auto banner = AdsBannerView::make(
        {0, bounds.size.height - AdsBannerView::bannerHeight, bounds.size.width, AdsBannerView::bannerHeight});
    banner->accessibilityIdentifier = std::move(identifier);
    // Must come before the constraints, which can only tie views of one hierarchy together.
    root.addSubview(banner);
    // Across the tab's whole width at its bottom, whatever size the tab is given.
    layout::activate({
        layout::edgesTo(*banner, root, {}, layout::edges::sides | layout::edges::bottom, where),
        layout::heightOf(*banner, AdsBannerView::bannerHeight, layout::required, where),
    });
    banner->delegate = tab;
    return banner;
}

} // namespace drovo
