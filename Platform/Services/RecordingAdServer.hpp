#pragma once
// An ad server that keeps every load with the targeting it carried and
// answers as the test says: scripted ahead per ad unit (an ad, or an error),
// or held until the test releases it, in any order. Answers come on the main
// queue. A loaded interstitial presents a placeholder full-screen controller
// over the controller given, tells its delegate it will present, and, when
// the person closes it (its close button, or close()), dismisses it and
// tells the delegate it was dismissed. An ad unit can be scripted to fail to
// present instead. Only instances owned by a shared_ptr answer. Safe from any
// thread; presentation on the main thread.
#include <cstddef>
#include <map>
#include <mutex>
#include <vector>

#include "Platform/Services/AdServer.hpp"
#include "Platform/Services/HeldCalls.hpp"

namespace services {

class PlaceholderScreenController;

class SERVICES_EXPORT RecordingInterstitialAd : public InterstitialAd,
                                                public std::enable_shared_from_this<RecordingInterstitialAd> {
public:
    RecordingInterstitialAd(std::string adUnitID, std::optional<fnd::Error> presentationFailure);

    const std::string& adUnitID() const override { return adUnitID_; }
    void setFullScreenContentDelegate(std::weak_ptr<FullScreenContentDelegate> delegate) override;
    void present(const std::shared_ptr<ui::ViewController>& from) override;

    std::size_t presentCount() const { return presents_; }
    // The placeholder on screen, none before presentation and after closing.
    std::shared_ptr<PlaceholderScreenController> screen() const { return screen_; }
    // The person closes the ad; false when it is not on screen.
    bool close();

private:
    void tell(std::function<void(FullScreenContentDelegate&, InterstitialAd&)> message);

    std::string adUnitID_;
    std::optional<fnd::Error> presentationFailure_;
    std::weak_ptr<FullScreenContentDelegate> delegate_;
    std::size_t presents_ = 0;
    bool shown_ = false;
    std::shared_ptr<PlaceholderScreenController> screen_;
};

class SERVICES_EXPORT RecordingAdServer : public AdServer, public std::enable_shared_from_this<RecordingAdServer> {
public:
    struct InterstitialLoad {
        std::string adUnitID;
        AdRequest request;
    };
    struct BannerLoad {
        std::string adUnitID;
        AdSize size;
        AdRequest request;
    };
    // none: an ad; an error: no ad.
    using LoadAnswer = std::optional<fnd::Error>;

    void start(std::function<void()> completion) override;
    void loadInterstitial(const std::string& adUnitID, const AdRequest& request, InterstitialCompletion completion) override;
    void loadBanner(const std::string& adUnitID, const AdSize& size, const AdRequest& request,
                    BannerCompletion completion) override;

    // -- Scripts per ad unit: every later load answers this --
    void scriptInterstitial(const std::string& adUnitID, LoadAnswer answer = std::nullopt);
    void scriptBanner(const std::string& adUnitID, LoadAnswer answer = std::nullopt);
    // Interstitials of the unit loaded from now on fail to present with the error.
    void scriptPresentationFailure(const std::string& adUnitID, fnd::Error error);
    void clearScripts();

    // -- What the application did --
    std::size_t startCount() const;
    std::vector<InterstitialLoad> interstitialLoads() const;
    std::vector<BannerLoad> bannerLoads() const;
    // The interstitials handed out, oldest first.
    std::vector<std::shared_ptr<RecordingInterstitialAd>> interstitials() const;
    HeldCalls<InterstitialLoad, LoadAnswer>& heldInterstitials() { return heldInterstitials_; }
    HeldCalls<BannerLoad, LoadAnswer>& heldBanners() { return heldBanners_; }

private:
    void answerInterstitial(const std::string& adUnitID, const LoadAnswer& answer, const InterstitialCompletion& completion);

    mutable std::mutex mutex_;
    std::size_t starts_ = 0;
    std::map<std::string, LoadAnswer> interstitialScripts_, bannerScripts_;
    std::map<std::string, fnd::Error> presentationFailures_;
    std::vector<InterstitialLoad> interstitialLoads_;
    std::vector<BannerLoad> bannerLoads_;
    std::vector<std::shared_ptr<RecordingInterstitialAd>> interstitials_;
    HeldCalls<InterstitialLoad, LoadAnswer> heldInterstitials_;
    HeldCalls<BannerLoad, LoadAnswer> heldBanners_;
};

} // namespace services
