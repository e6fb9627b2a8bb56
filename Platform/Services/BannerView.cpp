/*
 * Passes a banner's load to the process-wide ad server and turns the answer, and later a tap on
 * the ad, into delegate calls. A tap needs an ad from the latest answer, and the screen it opens
 * stays in screen_ until closeAdScreen takes it out, which also keeps a second tap from opening
 * another.
 */
#include "Platform/Services/BannerView.hpp"

#include "Platform/Services/PlaceholderScreenController.hpp"
#include "Platform/UI/ViewController.hpp"

namespace services {

BannerViewDelegate::~BannerViewDelegate() = default;

BannerView::BannerView() = default;
BannerView::BannerView(ui::Rect frame) : ui::View(frame) {}
BannerView::~BannerView() = default;

void BannerView::load(const AdRequest& request) {
    ++loads_;
    std::weak_ptr<ui::View> weak = weak_from_this();
    AdServer::shared()->loadBanner(adUnitID, adSize, request, [weak](const std::optional<fnd::Error>& error) {
        if (auto self = std::static_pointer_cast<BannerView>(weak.lock())) self->received(error);
    });
}

void BannerView::received(const std::optional<fnd::Error>& error) {
    // A failed load also drops the ad an earlier load brought. This is set before the delegate is
    // told, so hasAd is already right inside the callback.
    hasAd_ = !error;
    auto d = delegate.lock();
    if (!d) return;
    if (error) d->bannerViewDidFailToReceiveAd(*this, *error);
    else d->bannerViewDidReceiveAd(*this);
}

bool BannerView::tapAd() {
    auto root = rootViewController.lock();
    if (!hasAd_ || !root || screen_) return false;
    auto screen = std::make_shared<PlaceholderScreenController>("AdLandingScreen", adUnitID);
    std::weak_ptr<ui::View> weak = weak_from_this();
    screen->onClose = [weak] {
        if (auto self = std::static_pointer_cast<BannerView>(weak.lock())) self->closeAdScreen();
    };
    root->present(screen, true);
    if (!screen->presentingViewController()) return false; // the root was presenting something else
    screen_ = std::move(screen);
    if (auto d = delegate.lock()) d->bannerViewWillPresentScreen(*this);
    return true;
}

bool BannerView::closeAdScreen() {
    if (!screen_) return false;
    // Emptying screen_ first makes a nested call return false, so each screen gets its closing
    // messages once.
    auto screen = std::move(screen_);
    if (auto d = delegate.lock()) d->bannerViewWillDismissScreen(*this);
    std::weak_ptr<ui::View> weak = weak_from_this();
    screen->dismiss(true, [weak] {
        auto self = std::static_pointer_cast<BannerView>(weak.lock());
        if (!self) return;
        if (auto d = self->delegate.lock()) d->bannerViewDidDismissScreen(*self);
    });
    return true;
}

} // namespace services
