/*
 * Three members carry the state of the single ad: vastParser_ is set from the request until the ad
 * ends, tazloPlayer_ from window binding until teardown, and adObj_ holds the parsed ad whose
 * addresses tracking reads. A request passes from the tag traversal through the source check and
 * media choice to a bound player, and a media check then prepares that player for playAd.
 * Asynchronous steps hold weak references and compare pointers on return, so a late answer can't
 * act on a newer ad. Messages to the host go through a weak delegate on the main thread.
 */
#include "Sellovrin/Sellovrin.hpp"

#include <mutex>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"
#include "Sellovrin/Host/AudioSession.hpp"
#include "Sellovrin/Host/Screen.hpp"
#include "Sellovrin/Host/WindowScene.hpp"
#include "Sellovrin/SellovrinMacroReplacer.hpp"
#include "Sellovrin/SellovrinMediaManager.hpp"
#include "Sellovrin/SellovrinPlayer.hpp"
#include "Sellovrin/SellovrinSettings.hpp"
#include "Sellovrin/SellovrinUserAgentInfo.hpp"
#include "Sellovrin/SellovrinUtils.hpp"
#include "Sellovrin/SellovrinVASTParser.hpp"

namespace sellovrin {
namespace {

// Accepts a flag written as a boolean or a number: true and 0.5 both give true, while 0 gives
// false. A root that isn't an object, an absent key or a value of another kind gives false.
bool facadeReadBool(const fnd::Value& root, const char* key) {
    const auto* o = root.asObject();
    if (!o) return false;
    auto it = o->find(key);
    if (it == o->end()) return false;
    if (auto b = it->second.asBool()) return *b;
    if (auto d = it->second.asDouble()) return *d != 0;
    return false;
}

// The counterpart for numbers, trying the number first and then the boolean, so true reads as 1. A
// result of 0 can mean a stored zero, an absent key or an unreadable value; callers can't tell
// these apart.
double facadeReadDouble(const fnd::Value& root, const char* key) {
    const auto* o = root.asObject();
    if (!o) return 0;
    auto it = o->find(key);
    if (it == o->end()) return 0;
    if (auto d = it->second.asDouble()) return *d;
    if (auto b = it->second.asBool()) return *b ? 1 : 0;
    return 0;
}

} // namespace

Sellovrin::Sellovrin() = default;
Sellovrin::~Sellovrin() = default;

std::shared_ptr<Sellovrin> Sellovrin::getInstance() {
    static std::once_flag once;
    static std::shared_ptr<Sellovrin>* instance = nullptr;
    // Concurrent first callers wait here until the facade is fully set up, so none sees a
    // half-built one.
    std::call_once(once, [] {
        (void)SellovrinSettings::current();
        auto facade = std::make_shared<Sellovrin>();
        facade->mediaManager_ = SellovrinMediaManager::sharedInstance();
        // Needs the shared_ptr made above, because weak_from_this gives an empty pointer on an
        // object no shared_ptr owns. The media manager is assigned earlier because the handlers
        // registered here use it without a null check.
        facade->observeApplication();
        // Never destroyed: the process's one facade.
        instance = new std::shared_ptr<Sellovrin>(std::move(facade));
        SellovrinUserAgentInfo::load();
    });
    return *instance;
}

std::shared_ptr<Sellovrin> Sellovrin::init() {
    SellovrinUtils::log("To initialize Sellovrin object, please call 'getInstance' class method");
    return nullptr;
}

void Sellovrin::observeApplication() {
    auto& center = fnd::NotificationCenter::defaultCenter();
    // The handlers capture a weak pointer, so the notification center doesn't keep the facade
    // alive, and a notification that arrives after its end is ignored.
    std::weak_ptr<Sellovrin> weak = weak_from_this();
    observers_.push_back(center.addObserver(ui::Notifications::didBecomeActive, nullptr, [weak](const fnd::Notification&) {
        if (auto self = weak.lock()) self->applicationDidBecomeActive();
    }));
    observers_.push_back(center.addObserver(ui::Notifications::didEnterBackground, nullptr, [weak](const fnd::Notification&) {
        if (auto self = weak.lock()) self->applicationDidEnterBackground();
    }));
    observers_.push_back(
        center.addObserver(host::WindowScene::didActivateNotification, nullptr, [](const fnd::Notification&) {}));
    observers_.push_back(center.addObserver(host::WindowScene::didEnterBackgroundNotification, nullptr,
                                            [weak](const fnd::Notification& notification) {
                                                if (auto self = weak.lock()) self->sceneDidEnterBackground(notification);
                                            }));
}

// -- Host messages --

void Sellovrin::fail(long code, const std::string& description) {
    auto error = SellovrinUtils::error(code, description);
    // The delegate is locked only when the block runs, so a host object destroyed in the meantime
    // just misses the message.
    std::weak_ptr<SellovrinDelegate> weak = delegate_;
    SellovrinUtils::performOnMainAndWait([weak, error] {
        if (auto d = weak.lock()) d->brumavelDidFailToReceiveAdWithError(error);
    });
}

// -- Request --

void Sellovrin::requestAdWithTags(const std::vector<std::string>& callerTags) {
    auto tags = callerTags;
    // Replaces the caller's tags before the emptiness check, so in testing mode even an empty list
    // starts a request.
    if (testingModeEnabled_) tags = {SellovrinSettings::current().testAdTagUrl};
    if (tags.empty()) return fail(errorNoAd, "No ad available (tags array empty)");
    // Tested before vastParser_, which also stays set while an ad is loaded or playing. A second
    // request therefore gets errorAdOnScreen (805) once a player exists, and errorRequestOngoing
    // (806) only during traversal.
    if (tazloPlayer_) return fail(errorAdOnScreen, "Ad is already on screen");
    if (vastParser_) return fail(errorRequestOngoing, "A previous ad request is currently ongoing");
    auto parser = SellovrinVASTParser::initWithTags(tags);
    // Stored before the traversal starts, so the callbacks can compare against it even if one runs
    // at once.
    vastParser_ = parser;
    adObj_.reset();
    std::weak_ptr<Sellovrin> weak = weak_from_this();
    std::weak_ptr<SellovrinVASTParser> weakParser = parser;
    parser->performTraverse(
        [weak, parser = parser.get()](std::shared_ptr<SellovrinVASTObject> object, SellovrinVASTCreativeEndpoint endpoint) {
            auto self = weak.lock();
            if (!self) return;
            // A newer request's parser replaced this one: its outcome is dropped.
            if (self->vastParser_ && self->vastParser_.get() != parser) return;
            self->traversalCompleted(self->vastParser_, std::move(object), endpoint);
        },
        [weak, parser = parser.get()] {
            auto self = weak.lock();
            if (!self) return;
            if (self->vastParser_ && self->vastParser_.get() != parser) return;
            // Cleared before the failure is reported, so a host that asks for another ad from
            // inside its error callback isn't refused with errorRequestOngoing.
            self->vastParser_.reset();
            self->fail(errorNoAd, "No ad available");
        });
}

void Sellovrin::traversalCompleted(const std::shared_ptr<SellovrinVASTParser>&, std::shared_ptr<SellovrinVASTObject> object,
                                   const SellovrinVASTCreativeEndpoint& endpoint) {
    const auto& settings = SellovrinSettings::current();
    // Both parts must match: the domain has to equal the accepted one exactly, and the network id
    // has to be one of the two accepted codes. A missing domain or network id refuses the ad,
    // whatever the other part says.
    bool accepted =
        endpoint.domain && *endpoint.domain == settings.acceptedAdServerDomain && endpoint.networkId &&
        (*endpoint.networkId == settings.acceptedNetworkCodes[0] || *endpoint.networkId == settings.acceptedNetworkCodes[1]);
    if (!accepted) {
        vastParser_.reset();
        return fail(errorNoAd, "No ad available (hack)");
    }
    if (object->mediaFiles.empty()) {
        vastParser_.reset();
        return fail(errorNoAd, "No ad available");
    }
    const auto bounds = host::Screen::mainBounds();
    // The result points into object->mediaFiles. It stays valid after the move below, because
    // adObj_ then owns the same object and its list.
    const SellovrinVASTMediaFile* chosen = SellovrinVASTMediaFile::choose(
        object->mediaFiles,
        SellovrinVASTMediaFile::screenFactor(bounds.size.width, bounds.size.height, host::Screen::interfaceOrientation()));
    auto url = fnd::URL::fromString(chosen->url);
    adObj_ = std::move(object);
    // The order decides which error the host gets: with an unusable address and no window it is
    // errorNoWindow (802), and with a window it is errorNoAd (801).
    if (!url) {
        // Still a window check first, as for any media file.
        if (!allocatePlayer()) {
            vastParser_.reset();
            adObj_.reset();
            return fail(errorNoWindow, "No valid keyWindow found or multiple foreground active scenes are currently on screen");
        }
        deallocatePlayer();
        vastParser_.reset();
        adObj_.reset();
        return fail(errorNoAd, "No ad available");
    }
    startPlayerWithMediaUrl(*url);
}

// Leaves tazloPlayer_ set only when a window was bound; on false it is empty, because any earlier
// player was removed first. The caller then has to clear the parser and the ad object itself.
bool Sellovrin::allocatePlayer() {
    deallocatePlayer();
    auto player = SellovrinPlayer::init();
    if (!player->bindWindow()) {
        player->stop();
        return false;
    }
    player->setDelegate(std::static_pointer_cast<SellovrinPlayerDelegate>(shared_from_this()));
    tazloPlayer_ = std::move(player);
    return true;
}

void Sellovrin::deallocatePlayer() {
    if (!tazloPlayer_) return;
    // Moving the player out empties the member first, so a nested call during removal or stop
    // returns at the check above. The local pointer keeps the player alive until the last step.
    auto player = std::move(tazloPlayer_);
    player->removeFromSuperview();
    player->stop();
    player->setDelegate({});
}

void Sellovrin::startPlayerWithMediaUrl(const fnd::URL& url) {
    if (!allocatePlayer()) {
        vastParser_.reset();
        adObj_.reset();
        return fail(errorNoWindow, "No valid keyWindow found or multiple foreground active scenes are currently on screen");
    }
    std::weak_ptr<Sellovrin> weak = weak_from_this();
    std::weak_ptr<SellovrinPlayer> weakPlayer = tazloPlayer_;
    // Shared by the failure paths below. It tears down and reports only while the player created
    // for this check is still the current one.
    auto abandon = [weak, weakPlayer](const std::string& description) {
        auto self = weak.lock();
        if (!self) return;
        // The ad this check was for has gone (background, a later ad).
        if (self->tazloPlayer_ != weakPlayer.lock() || !self->tazloPlayer_) return;
        self->deallocatePlayer();
        self->vastParser_.reset();
        self->adObj_.reset();
        self->fail(errorNoAd, description);
    };
    mediaManager_->checkMediaFilesAvailabilityForPlayback(
        url,
        [weak, weakPlayer, abandon](fnd::Value manifest) {
            auto self = weak.lock();
            auto player = weakPlayer.lock();
            if (!self || !player || self->tazloPlayer_ != player) return;
            // The settings are read from the manifest's "brumavel" entry. Without that entry root
            // stays null and the empty value stands in, so every flag reads as false and the
            // timeout as 0.
            const fnd::Value* root = nullptr;
            if (const auto* o = manifest.asObject()) {
                auto it = o->find("brumavel");
                if (it != o->end()) root = &it->second;
            }
            fnd::Value empty;
            const fnd::Value& settings = root ? *root : empty;
            player->setupPlaybackWithBrumapData(
                manifest, facadeReadBool(settings, "show_mute_button"), facadeReadBool(settings, "is_initially_muted"),
                facadeReadBool(settings, "pause_on_unsupported_rotation"),
                facadeReadDouble(settings, "pause_on_unsupported_rotation_timeout_in_secs"),
                facadeReadBool(settings, "app_interaction_enabled"),
                [weak] {
                    auto me = weak.lock();
                    if (!me) return;
                    std::weak_ptr<SellovrinDelegate> host = me->delegate_;
                    SellovrinUtils::performOnMainAndWait([host] {
                        if (auto d = host.lock()) d->brumavelReadyToPlay();
                    });
                },
                [abandon] { abandon("No ad available"); });
        },
        [abandon] { abandon("No ad available (prefetching in progress)"); }, [abandon] { abandon("No ad available"); });
}

// Returns false without any message to the host unless the player exists, is ready, isn't playing
// and is idle.
bool Sellovrin::playAd() {
    if (!tazloPlayer_ || !tazloPlayer_->isReadyToPlay() || tazloPlayer_->isPlaying() || !tazloPlayer_->isIdle()) return false;
    // Read before play, so it describes the moment before the ad's own sound starts. The value is
    // kept until the next successful playAd and decides later whether the audio session is
    // released.
    isExternalAppUsingAudio_ = host::AudioSession::shared().isOtherAudioPlaying();
    tazloPlayer_->play();
    return true;
}

// Deactivates the session only when other audio was playing as the ad started; otherwise the
// session is left as it is.
void Sellovrin::releaseAudioSessionIfNeeded() {
    if (isExternalAppUsingAudio_) host::AudioSession::shared().setActive(false, true);
}

// -- Player reports --

void Sellovrin::brumavelPlayerDidStartPlaybackAdWithDuration(SellovrinPlayer&, double duration) {
    trackImpressions();
    trackEvent("start");
    std::weak_ptr<SellovrinDelegate> host = delegate_;
    SellovrinUtils::performOnMainAndWait([host, duration] {
        if (auto d = host.lock()) d->brumavelDidStartPlaybackAdWithDuration(duration);
    });
}

// Progress goes to the host only; no tracking address is called for it.
void Sellovrin::brumavelPlayerDidUpdateAdPlaybackTime(SellovrinPlayer&, double playbackTime, double adDuration) {
    std::weak_ptr<SellovrinDelegate> host = delegate_;
    SellovrinUtils::performOnMainAndWait([host, playbackTime, adDuration] {
        if (auto d = host.lock()) d->brumavelDidUpdateAdPlaybackTime(playbackTime, adDuration);
    });
}

void Sellovrin::brumavelPlayerDidChangeMuteState(SellovrinPlayer&, bool muted) {
    trackEvent(muted ? "mute" : "unmute");
    std::weak_ptr<SellovrinDelegate> host = delegate_;
    SellovrinUtils::performOnMainAndWait([host, muted] {
        if (auto d = host.lock()) d->brumavelDidChangeMuteState(muted);
    });
}

// The three quartile reports are tracked but not passed on to the host.
void Sellovrin::brumavelPlayerDidReachFirstQuartileAtPlaybackTime(SellovrinPlayer&, double) { trackEvent("firstQuartile"); }
void Sellovrin::brumavelPlayerDidReachMidPointAtPlaybackTime(SellovrinPlayer&, double) { trackEvent("midpoint"); }
void Sellovrin::brumavelPlayerDidReachThirdQuartileAtPlaybackTime(SellovrinPlayer&, double) { trackEvent("thirdQuartile"); }

void Sellovrin::brumavelPlayerDidReachCompletionAtPlaybackTime(SellovrinPlayer&, double playbackTime) {
    // Must come before adObj_ is reset, since the addresses are looked up there. They are copied
    // into the queued block, so the teardown below doesn't lose them.
    trackEvent("complete");
    std::weak_ptr<SellovrinDelegate> host = delegate_;
    SellovrinUtils::performOnMainAndWait([host, playbackTime] {
        if (auto d = host.lock()) d->brumavelDidReachCompletionAtPlaybackTime(playbackTime);
    });
    releaseAudioSessionIfNeeded();
    deallocatePlayer();
    vastParser_.reset();
    adObj_.reset();
}

// Unlike completion, this tears the ad down before telling the host, so the host can request a new
// ad from inside the callback. No tracking event is sent.
void Sellovrin::brumavelPlayerPauseOnUnsupportedOrientationTimedoutWithTimeout(SellovrinPlayer& player, double timeout) {
    player.stop();
    vastParser_.reset();
    adObj_.reset();
    deallocatePlayer();
    std::weak_ptr<SellovrinDelegate> host = delegate_;
    SellovrinUtils::performOnMainAndWait([host, timeout] {
        if (auto d = host.lock()) d->brumavelPauseOnUnsupportedOrientationTimedoutWithTimeout(timeout);
    });
    releaseAudioSessionIfNeeded();
}

void Sellovrin::brumavelPlayerDidTapCallToActionWithId(SellovrinPlayer&, const std::string& actionId) {
    if (!adObj_ || !tazloPlayer_) return;
    std::optional<std::string> landing;
    // An action listed in the extensions uses only its own address. If that is missing or empty,
    // the tap is ignored even when the ad has a general clickThrough; the general one serves only
    // unlisted ids.
    auto entry = adObj_->extensionActionClicks.find(actionId);
    if (entry != adObj_->extensionActionClicks.end()) {
        if (entry->second.clickThrough && !entry->second.clickThrough->empty()) landing = entry->second.clickThrough;
    } else if (adObj_->clickThrough && !adObj_->clickThrough->empty()) {
        landing = adObj_->clickThrough;
    }
    // A landing text that forms no web address counts as none.
    std::optional<fnd::URL> landingURL = landing ? fnd::URL::fromString(*landing) : std::nullopt;
    if (!landingURL || !host::InAppBrowserController::canOpen(*landingURL)) return;

    // Done while adObj_ still exists, as the steps after the fade clear it.
    trackClickWithActionId(actionId);
    // This strong copy travels through the fade and the delay, so the player and its window can
    // still be reached if tazloPlayer_ is cleared meanwhile.
    auto player = tazloPlayer_;
    // Removes the tap areas at once, so a second tap during the fade can't open another page.
    player->removeAllCallToActionButtons();
    std::weak_ptr<Sellovrin> weak = weak_from_this();
    auto url = *landingURL;
    player->fadeOutWithDuration(0.2, [weak, player, url] {
        dispatch::Queue::main()->asyncAfter(0.05, [weak, player, url] {
            auto self = weak.lock();
            if (!self) return;
            // Fetched before the player is stopped and released, because the landing page is
            // presented over this same window.
            auto window = player->getBoundWindow();
            player->stop();
            self->vastParser_.reset();
            self->adObj_.reset();
            // By now another teardown may have emptied tazloPlayer_ or a newer player may have
            // taken its place; only the tapped player is released here.
            if (self->tazloPlayer_ == player) self->deallocatePlayer();
            getInWindow(window, [weak, url](std::shared_ptr<ui::ViewController> top) {
                auto me = weak.lock();
                if (!me) return;
                auto browser = host::InAppBrowserController::make(url);
                if (!browser) return;
                browser->delegate = std::static_pointer_cast<host::InAppBrowserDelegate>(me->shared_from_this());
                // Keeps the browser reachable through landingController() until browserDidFinish
                // clears it.
                me->landingController_ = browser;
                std::weak_ptr<SellovrinDelegate> hostDelegate = me->delegate_;
                SellovrinUtils::performOnMainAndWait([hostDelegate] {
                    if (auto d = hostDelegate.lock()) d->brumavelWillPresentLandingScreen();
                });
                me->releaseAudioSessionIfNeeded();
                if (top) top->present(browser, true);
            });
        });
    });
}

void Sellovrin::browserDidFinish(host::InAppBrowserController&) {
    // Cleared before the host is told, so landingController() is already empty inside the
    // callback.
    landingController_.reset();
    std::weak_ptr<SellovrinDelegate> host = delegate_;
    SellovrinUtils::performOnMainAndWait([host] {
        if (auto d = host.lock()) d->brumavelWillDismissLandingScreen();
    });
}

void Sellovrin::getInWindow(const std::shared_ptr<ui::Window>& window,
                            const std::function<void(std::shared_ptr<ui::ViewController>)>& callback) {
    rootController(window ? window->rootViewController() : nullptr, callback);
}

// Follows the chain of presented controllers to its end: if the root presents A and A presents B,
// the callback gets B, which isn't presenting anything yet. A null root passes null to the
// callback, which runs before this method returns.
void Sellovrin::rootController(const std::shared_ptr<ui::ViewController>& root,
                               const std::function<void(std::shared_ptr<ui::ViewController>)>& callback) {
    auto top = root;
    while (top && top->presentedViewController()) top = top->presentedViewController();
    callback(top);
}

// -- Tracking --

void Sellovrin::trackURLs(std::vector<std::string> urls) {
    dispatch::Queue::main()->async([urls = std::move(urls)] {
        for (const auto& text : urls) {
            auto replaced = SellovrinMacroReplacer::replaceMacros(text);
            sendAsynchronousRequest(replaced ? fnd::URL::fromString(*replaced) : std::nullopt);
        }
    });
}

void Sellovrin::trackImpressions() {
    if (adObj_) trackURLs(adObj_->impressions);
}

void Sellovrin::trackEvent(const std::string& event) {
    if (!adObj_) return;
    auto found = adObj_->trackingEvents.find(event);
    if (found != adObj_->trackingEvents.end()) trackURLs(found->second);
}

void Sellovrin::trackClickWithActionId(const std::string& actionId) {
    if (!adObj_) return;
    auto entry = adObj_->extensionActionClicks.find(actionId);
    // Follows the same rule as the landing address: a listed action uses its own trackers, even if
    // that list is empty, and only an unlisted id falls back to the ad's general ones.
    trackURLs(entry != adObj_->extensionActionClicks.end() ? entry->second.clickTrackings : adObj_->clickTrackings);
}

void Sellovrin::sendAsynchronousRequest(const std::optional<fnd::URL>& url) {
    if (!url) return;
    http::URLRequest request(*url);
    request.setValue(SellovrinUserAgentInfo::userAgent(), "User-Agent");
    SellovrinUtils::sendRequest(std::move(request), {}, true);
}

// -- Application and scenes --

void Sellovrin::applicationDidBecomeActive() { mediaManager_->purgeMediaDirectory(); }

void Sellovrin::applicationDidEnterBackground() {
    if (tazloPlayer_) {
        // The position is read and reported before the player is released, as it can't be asked
        // afterwards.
        double time = tazloPlayer_->getCurrentPlaybackTime();
        std::weak_ptr<SellovrinDelegate> host = delegate_;
        SellovrinUtils::performOnMainAndWait([host, time] {
            if (auto d = host.lock()) d->brumavelDidBreakAtPlaybackTime(time);
        });
        releaseAudioSessionIfNeeded();
    }
    deallocatePlayer();
    vastParser_.reset();
    mediaManager_->purgeMediaDirectory();
}

void Sellovrin::sceneDidEnterBackground(const fnd::Notification& notification) {
    if (!tazloPlayer_) return;
    auto scene = tazloPlayer_->getBoundScene();
    auto it = notification.userInfo.find(host::WindowScene::sceneKey);
    // Acts only on the scene the player is bound to: with a player in scene "A", a notification
    // for scene "B" changes nothing. A missing or non-text identifier is ignored as well.
    if (!scene || it == notification.userInfo.end() || !it->second.asString() || *it->second.asString() != scene->identifier())
        return;
    deallocatePlayer();
    vastParser_.reset();
}

} // namespace sellovrin
