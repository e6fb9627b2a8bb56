#pragma once
// The 320 × 50 banner slot screens place in their layouts. It loads once,
// after the same header bidding as the interstitial, with the advertising
// manager's targeting; a banner that gets no ad hides itself for good and
// gives its room back. Its room is told to the screen through the bottom
// insets of the attached scroll view or, without one, through its delegate.
// Main thread; the bidders may answer on any thread.
#include <functional>
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Services/BannerView.hpp"
#include "Platform/Services/SlotBidder.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class ScrollView;
class ViewController;
} // namespace ui

namespace drovo {

class AdsBannerViewDelegate;

class CORE_EXPORT AdsBannerView : public ui::View, public services::BannerViewDelegate {
public:
    using BidResponseCallback = std::function<void(const fnd::Result<services::SlotBidResponse>& result)>;

    static constexpr const char* typeName = "AdsBannerView";
    static constexpr double bannerWidth = 320;
    static constexpr double bannerHeight = 50;
    static constexpr const char* unavailableClassName = "'Unavailable Class Name'";
    static constexpr const char* firstBidderLabel = "Banner Slot Bidder";
    static constexpr const char* secondBidderLabel = "Banner Demand Bidder";

    // From code: the layout is loaded; make() also wakes the banner, as a
    // layout file's banner wakes when its layout has loaded.
    explicit AdsBannerView(ui::Rect frame = {0, 0, bannerWidth, bannerHeight});
    explicit AdsBannerView(ui::FromNib nib, ui::Rect frame = {0, 0, bannerWidth, bannerHeight});
    ~AdsBannerView() override;
    static std::shared_ptr<AdsBannerView> make(ui::Rect frame = {0, 0, bannerWidth, bannerHeight});

    std::string className() const override { return typeName; }

    // Outlets of the layout.
    std::weak_ptr<services::BannerView> bannerView;
    std::weak_ptr<ui::View> blurView;
    // Set by the screen.
    std::weak_ptr<AdsBannerViewDelegate> delegate;
    std::weak_ptr<ui::ScrollView> scrollView;
    std::weak_ptr<ui::ViewController> currentController;

    // The banner listens to its ad view, takes the 320 × 50 size and the
    // banner ad unit, and applies its height.
    void awakeFromNib() override;
    void safeAreaInsetsDidChange() override;

    // Bids from both bidders, then the ad view's request.
    void loadBanner();
    void applyBannerHeight();
    // The screen's class name for log lines.
    std::string controllerName() const;
    bool hasPendingBidResponse() const { return static_cast<bool>(bidResponseCallback_); }

    // -- The ad view's messages --
    void bannerViewDidFailToReceiveAd(services::BannerView& banner, const fnd::Error& error) override;
    void bannerViewWillPresentScreen(services::BannerView& banner) override;
    void bannerViewWillDismissScreen(services::BannerView& banner) override;
    void bannerViewDidDismissScreen(services::BannerView& banner) override;

    // Its layout file, under "AdsBannerView" (registered on first use).
    static void registerLayout();

private:
    void configureBanner();
    void firstBidderAnswered(const services::SlotBidResult& result);
    std::shared_ptr<AdsBannerView> self();

    BidResponseCallback bidResponseCallback_;
};

} // namespace drovo
