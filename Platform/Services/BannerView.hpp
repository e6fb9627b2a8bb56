#pragma once
// The ad server's banner as a view: an ad unit and a size, the controller it
// opens the ad's screen from, and a delegate told (on the main queue) that
// an ad arrived or that none came, and, when the person taps the ad, that
// its screen will open, will close and has closed. Loads go through the
// process-wide ad server.
#include <memory>
#include <optional>

#include "Platform/Foundation/Error.hpp"
#include "Platform/Services/AdServer.hpp"
#include "Platform/UI/View.hpp"

namespace services {

class BannerView;
class PlaceholderScreenController;

class SERVICES_EXPORT BannerViewDelegate {
public:
    virtual ~BannerViewDelegate();
    virtual void bannerViewDidReceiveAd(BannerView& banner) { (void)banner; }
    virtual void bannerViewDidFailToReceiveAd(BannerView& banner, const fnd::Error& error) {
        (void)banner;
        (void)error;
    }
    virtual void bannerViewWillPresentScreen(BannerView& banner) { (void)banner; }
    virtual void bannerViewWillDismissScreen(BannerView& banner) { (void)banner; }
    virtual void bannerViewDidDismissScreen(BannerView& banner) { (void)banner; }
};

class SERVICES_EXPORT BannerView : public ui::View {
public:
    BannerView();
    explicit BannerView(ui::Rect frame);
    ~BannerView() override;

    std::string className() const override { return "BannerView"; }

    std::string adUnitID;
    AdSize adSize;
    std::weak_ptr<ui::ViewController> rootViewController;
    std::weak_ptr<BannerViewDelegate> delegate;

    // Asks the ad server for an ad; a banner gone before the answer hears nothing.
    void load(const AdRequest& request);
    bool hasAd() const { return hasAd_; }
    std::size_t loadCount() const { return loads_; }

    // -- As the ad (tests) --
    // The person taps the ad: its screen opens over the root controller.
    // False without an ad, a root controller, or when a screen is open.
    bool tapAd();
    // The person closes that screen; false when none is open.
    bool closeAdScreen();
    std::shared_ptr<PlaceholderScreenController> adScreen() const { return screen_; }

private:
    void received(const std::optional<fnd::Error>& error);

    bool hasAd_ = false;
    std::size_t loads_ = 0;
    std::shared_ptr<PlaceholderScreenController> screen_;
};

} // namespace services
