#include "Core/Scenes/Ranking/HonoursList/HonoursListBannerSlot.hpp"

#include "Core/View/Components/AdsBannerView/AdsBannerView.hpp"
#include "Core/View/Components/AdsBannerView/AdsBannerViewDelegate.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

std::shared_ptr<AdsBannerView> addHonoursListBannerSlot(ui::View& root, const std::string& identifier,
                                                        const std::weak_ptr<AdsBannerViewDelegate>& tab) {
    const auto bounds = root.bounds();
    auto banner = AdsBannerView::make(
        {0, bounds.size.height - AdsBannerView::bannerHeight, bounds.size.width, AdsBannerView::bannerHeight});
    banner->accessibilityIdentifier = identifier;
    root.addSubview(banner);
    // Across the tab's whole width at its bottom, whatever size the tab is given.
    ui::LayoutConstraint::activate({banner->leadingAnchor().constraintEqualTo(root.leadingAnchor()),
                                    banner->trailingAnchor().constraintEqualTo(root.trailingAnchor()),
                                    banner->bottomAnchor().constraintEqualTo(root.bottomAnchor()),
                                    banner->heightAnchor().constraintEqualToConstant(AdsBannerView::bannerHeight)});
    banner->delegate = tab;
    return banner;
}

} // namespace drovo
