#pragma once
// The ad server as the application uses it: started once; requests carrying
// custom targeting; interstitials loaded per ad unit (an ad or an error, on
// the main queue) and presented over a controller, telling their full-screen
// delegate that they will present, then that they were dismissed or failed
// to present; and the banner loads of BannerView.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Foundation/Error.hpp"
#include "ServicesExport.hpp"

namespace ui {
class ViewController;
}

namespace services {

struct AdSize {
    double width = 0;
    double height = 0;
    bool operator==(const AdSize&) const = default;
};

struct AdRequest {
    std::map<std::string, std::string> customTargeting;
    bool operator==(const AdRequest&) const = default;
};

class InterstitialAd;

class SERVICES_EXPORT FullScreenContentDelegate {
public:
    virtual ~FullScreenContentDelegate();
    virtual void adWillPresentFullScreenContent(InterstitialAd& ad) { (void)ad; }
    virtual void adDidDismissFullScreenContent(InterstitialAd& ad) { (void)ad; }
    virtual void adDidFailToPresentFullScreenContent(InterstitialAd& ad, const fnd::Error& error) {
        (void)ad;
        (void)error;
    }
};

class SERVICES_EXPORT InterstitialAd {
public:
    virtual ~InterstitialAd();
    virtual const std::string& adUnitID() const = 0;
    // Held weakly; told on the main queue.
    virtual void setFullScreenContentDelegate(std::weak_ptr<FullScreenContentDelegate> delegate) = 0;
    // Shows the ad over the controller; an ad shows once.
    virtual void present(const std::shared_ptr<ui::ViewController>& from) = 0;
};

class SERVICES_EXPORT AdServer {
public:
    using InterstitialCompletion =
        std::function<void(const std::shared_ptr<InterstitialAd>& ad, const std::optional<fnd::Error>& error)>;
    using BannerCompletion = std::function<void(const std::optional<fnd::Error>& error)>;

    virtual ~AdServer();

    // The completion, when given, runs on the main queue.
    virtual void start(std::function<void()> completion) = 0;
    virtual void loadInterstitial(const std::string& adUnitID, const AdRequest& request, InterstitialCompletion completion) = 0;
    // BannerView's request for one banner; answers on the main queue.
    virtual void loadBanner(const std::string& adUnitID, const AdSize& size, const AdRequest& request,
                            BannerCompletion completion) = 0;

    // Safe from any thread.
    static std::shared_ptr<AdServer> shared();
    // Installs the process-wide instance; null restores a fresh recording one.
    static void setShared(std::shared_ptr<AdServer> instance);
};

} // namespace services
