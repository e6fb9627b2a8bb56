#pragma once
// The overlay video-ad library's one entry point. The host obtains the
// shared facade, sets its delegate, asks for an ad with its ad tags and,
// once told the ad is ready, plays it. Behind that: the VAST chain, the
// acceptance of the ad's source, the choice of the media file for the
// screen's shape, the clip check and download, the overlay player over the
// application's window, tracking and the landing page. Main thread only
// (except `getInstance` and `sdkVersion`, safe from any thread).
#include <memory>
#include <string>
#include <vector>

#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Sellovrin/Host/InAppBrowserController.hpp"
#include "Sellovrin/SellovrinDelegate.hpp"
#include "Sellovrin/SellovrinPlayerDelegate.hpp"
#include "SellovrinExport.hpp"

namespace ui {
class Window;
class ViewController;
} // namespace ui

namespace sellovrin {

class SellovrinPlayer;
class SellovrinMediaManager;
class SellovrinVASTParser;
struct SellovrinVASTObject;
struct SellovrinVASTCreativeEndpoint;

class SELLOVRIN_EXPORT Sellovrin : public SellovrinPlayerDelegate,
                                   public host::InAppBrowserDelegate,
                                   public std::enable_shared_from_this<Sellovrin> {
public:
    static constexpr long errorNoAd = 801, errorNoWindow = 802, errorAdOnScreen = 805, errorRequestOngoing = 806;

    static std::shared_ptr<Sellovrin> getInstance();
    // Refuses: logs and gives none.
    static std::shared_ptr<Sellovrin> init();

    std::string sdkVersion() const { return "9.0.3"; }
    void enableTestingMode() { testingModeEnabled_ = true; }
    void requestAdWithTags(const std::vector<std::string>& tags);
    bool playAd();

    std::shared_ptr<SellovrinDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<SellovrinDelegate> delegate) { delegate_ = std::move(delegate); }

    // State, for the host's diagnostics and tests.
    std::shared_ptr<SellovrinPlayer> player() const { return tazloPlayer_; }
    bool isRequestInProgress() const { return vastParser_ != nullptr; }
    std::shared_ptr<SellovrinVASTObject> adObject() const { return adObj_; }
    std::shared_ptr<host::InAppBrowserController> landingController() const { return landingController_; }

    // -- The player's reports --
    void brumavelPlayerDidStartPlaybackAdWithDuration(SellovrinPlayer& player, double duration) override;
    void brumavelPlayerDidUpdateAdPlaybackTime(SellovrinPlayer& player, double playbackTime, double adDuration) override;
    void brumavelPlayerDidChangeMuteState(SellovrinPlayer& player, bool muted) override;
    void brumavelPlayerDidReachFirstQuartileAtPlaybackTime(SellovrinPlayer& player, double playbackTime) override;
    void brumavelPlayerDidReachMidPointAtPlaybackTime(SellovrinPlayer& player, double playbackTime) override;
    void brumavelPlayerDidReachThirdQuartileAtPlaybackTime(SellovrinPlayer& player, double playbackTime) override;
    void brumavelPlayerDidReachCompletionAtPlaybackTime(SellovrinPlayer& player, double duration) override;
    void brumavelPlayerDidTapCallToActionWithId(SellovrinPlayer& player, const std::string& actionId) override;
    void brumavelPlayerPauseOnUnsupportedOrientationTimedoutWithTimeout(SellovrinPlayer& player, double timeout) override;
    // -- The landing browser --
    void browserDidFinish(host::InAppBrowserController& browser) override;

    Sellovrin();
    ~Sellovrin() override;

private:
    bool allocatePlayer();
    void deallocatePlayer();
    void startPlayerWithMediaUrl(const fnd::URL& url);
    void traversalCompleted(const std::shared_ptr<SellovrinVASTParser>& parser, std::shared_ptr<SellovrinVASTObject> object,
                            const SellovrinVASTCreativeEndpoint& endpoint);
    void trackImpressions();
    void trackEvent(const std::string& event);
    void trackClickWithActionId(const std::string& actionId);
    void trackURLs(std::vector<std::string> urls);
    static void sendAsynchronousRequest(const std::optional<fnd::URL>& url);
    void releaseAudioSessionIfNeeded();
    void fail(long code, const std::string& description);
    void applicationDidBecomeActive();
    void applicationDidEnterBackground();
    void sceneDidEnterBackground(const fnd::Notification& notification);
    static void getInWindow(const std::shared_ptr<ui::Window>& window,
                            const std::function<void(std::shared_ptr<ui::ViewController>)>& callback);
    static void rootController(const std::shared_ptr<ui::ViewController>& root,
                               const std::function<void(std::shared_ptr<ui::ViewController>)>& callback);
    void observeApplication();

    std::shared_ptr<SellovrinPlayer> tazloPlayer_;
    std::shared_ptr<SellovrinMediaManager> mediaManager_;
    std::shared_ptr<SellovrinVASTParser> vastParser_;
    std::shared_ptr<SellovrinVASTObject> adObj_;
    std::shared_ptr<host::InAppBrowserController> landingController_;
    bool isExternalAppUsingAudio_ = false;
    bool testingModeEnabled_ = false;
    std::weak_ptr<SellovrinDelegate> delegate_;
    std::vector<fnd::NotificationCenter::ObserverToken> observers_;
};

} // namespace sellovrin
