/*
 * Plays the ad server and its interstitials. A load is recorded first, then answered from the
 * unit's script or held until released; both routes end in the same answering code, which queues
 * the completion on the main queue. Each interstitial then runs its own life, from presenting a
 * placeholder screen to dismissing it, and reports to its delegate through one queued helper. The
 * server's mutex guards its records and scripts, while the interstitial's state has no lock and
 * relies on main-thread use.
 */
#include "Platform/Services/RecordingAdServer.hpp"

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Services/PlaceholderScreenController.hpp"
#include "Platform/Services/ServiceError.hpp"

namespace services {

// -- The interstitial --

RecordingInterstitialAd::RecordingInterstitialAd(std::string adUnitID, std::optional<fnd::Error> presentationFailure)
    : adUnitID_(std::move(adUnitID)), presentationFailure_(std::move(presentationFailure)) {}

void RecordingInterstitialAd::setFullScreenContentDelegate(std::weak_ptr<FullScreenContentDelegate> delegate) {
    delegate_ = std::move(delegate);
}

void RecordingInterstitialAd::tell(std::function<void(FullScreenContentDelegate&, InterstitialAd&)> message) {
    // The queued block owns the ad, so it outlives the wait. The delegate is looked up on
    // delivery: one set after present() but before the block runs still gets the message, and one
    // already destroyed is skipped.
    dispatch::Queue::main()->async([self = shared_from_this(), message = std::move(message)] {
        if (auto d = self->delegate_.lock()) message(*d, *self);
    });
}

void RecordingInterstitialAd::present(const std::shared_ptr<ui::ViewController>& from) {
    // Counts attempts, including those that fail below.
    ++presents_;
    // The first failure found wins: a scripted one hides the already-shown check, which in turn
    // hides the missing controller.
    std::optional<fnd::Error> failure = presentationFailure_;
    if (!failure && shown_) failure = ServiceError::cannotPresent("An interstitial already shown");
    if (!failure && !from) failure = ServiceError::cannotPresent("An interstitial without a controller");
    if (!failure) {
        auto screen = std::make_shared<PlaceholderScreenController>("InterstitialAdScreen", adUnitID_);
        // Weak because the ad owns the screen and the screen owns this handler; a strong capture
        // would be a cycle.
        std::weak_ptr<RecordingInterstitialAd> weak = shared_from_this();
        screen->onClose = [weak] {
            if (auto self = weak.lock()) self->close();
        };
        from->present(screen, true);
        // No presenting controller after the call means the presentation was not taken up, so it
        // is reported as a failure.
        if (screen->presentingViewController()) {
            // Not reset on closing, so an ad shows once at most. A failed attempt leaves it false
            // and may be retried.
            shown_ = true;
            screen_ = std::move(screen);
            tell([](FullScreenContentDelegate& d, InterstitialAd& ad) { d.adWillPresentFullScreenContent(ad); });
            return;
        }
        failure = ServiceError::cannotPresent("An interstitial over a controller that presents already");
    }
    tell([error = *failure](FullScreenContentDelegate& d, InterstitialAd& ad) {
        d.adDidFailToPresentFullScreenContent(ad, error);
    });
}

bool RecordingInterstitialAd::close() {
    if (!screen_) return false;
    // Moving the pointer out empties the member before dismissal starts, so a second close, by
    // button or by call, returns false and the delegate hears of one dismissal.
    auto screen = std::move(screen_);
    std::weak_ptr<RecordingInterstitialAd> weak = shared_from_this();
    screen->dismiss(true, [weak] {
        if (auto self = weak.lock())
            self->tell([](FullScreenContentDelegate& d, InterstitialAd& ad) { d.adDidDismissFullScreenContent(ad); });
    });
    return true;
}

// -- The server --

void RecordingAdServer::start(std::function<void()> completion) {
    {
        std::lock_guard lock(mutex_);
        ++starts_;
    }
    if (completion) dispatch::Queue::main()->async(std::move(completion));
}

void RecordingAdServer::answerInterstitial(const std::string& adUnitID, const LoadAnswer& answer,
                                           const InterstitialCompletion& completion) {
    std::shared_ptr<RecordingInterstitialAd> ad;
    // An empty answer means success, so only then is an ad made; otherwise the completion gets a
    // null ad and the error.
    if (!answer) {
        std::lock_guard lock(mutex_);
        // Looked up when the answer is given and copied into the ad, so later script changes do
        // not affect an ad already made.
        auto failure = presentationFailures_.find(adUnitID);
        ad = std::make_shared<RecordingInterstitialAd>(
            adUnitID, failure == presentationFailures_.end() ? std::nullopt : std::optional<fnd::Error>(failure->second));
        // Recorded even when there is no completion to receive the ad.
        interstitials_.push_back(ad);
    }
    if (!completion) return;
    dispatch::Queue::main()->async([completion, ad, answer] { completion(ad, answer); });
}

void RecordingAdServer::loadInterstitial(const std::string& adUnitID, const AdRequest& request,
                                         InterstitialCompletion completion) {
    InterstitialLoad load{adUnitID, request};
    // Two levels of optional: the outer one empty means no script, so the load is held; the outer
    // set with an empty inner one means a scripted ad.
    std::optional<LoadAnswer> scripted;
    {
        // The scope ends before answering, because answerInterstitial locks the same non-recursive
        // mutex and would deadlock.
        std::lock_guard lock(mutex_);
        interstitialLoads_.push_back(load);
        auto it = interstitialScripts_.find(adUnitID);
        if (it != interstitialScripts_.end()) scripted = it->second;
    }
    if (scripted) {
        answerInterstitial(adUnitID, *scripted, completion);
        return;
    }
    heldInterstitials_.hold(load, [self = shared_from_this(), adUnitID, completion = std::move(completion)](LoadAnswer a) {
        self->answerInterstitial(adUnitID, a, completion);
    });
}

void RecordingAdServer::loadBanner(const std::string& adUnitID, const AdSize& size, const AdRequest& request,
                                   BannerCompletion completion) {
    BannerLoad load{adUnitID, size, request};
    // Shared by the scripted and held routes. It needs no server state, since a banner answer
    // carries only an error or none.
    auto deliver = [completion = std::move(completion)](LoadAnswer answer) {
        if (completion) dispatch::Queue::main()->async([completion, answer] { completion(answer); });
    };
    std::optional<LoadAnswer> scripted;
    {
        std::lock_guard lock(mutex_);
        bannerLoads_.push_back(load);
        auto it = bannerScripts_.find(adUnitID);
        if (it != bannerScripts_.end()) scripted = it->second;
    }
    if (scripted) deliver(*scripted);
    else heldBanners_.hold(load, std::move(deliver));
}

void RecordingAdServer::scriptInterstitial(const std::string& adUnitID, LoadAnswer answer) {
    // Replaces an earlier script for the unit. Loads already held stay held, as scripts are read
    // only when a load arrives.
    std::lock_guard lock(mutex_);
    interstitialScripts_[adUnitID] = std::move(answer);
}

void RecordingAdServer::scriptBanner(const std::string& adUnitID, LoadAnswer answer) {
    std::lock_guard lock(mutex_);
    bannerScripts_[adUnitID] = std::move(answer);
}

void RecordingAdServer::scriptPresentationFailure(const std::string& adUnitID, fnd::Error error) {
    std::lock_guard lock(mutex_);
    presentationFailures_[adUnitID] = std::move(error);
}

void RecordingAdServer::clearScripts() {
    // Recorded loads, ads and held calls are kept; later loads are held again until a new script
    // is set.
    std::lock_guard lock(mutex_);
    interstitialScripts_.clear();
    bannerScripts_.clear();
    presentationFailures_.clear();
}

std::size_t RecordingAdServer::startCount() const {
    std::lock_guard lock(mutex_);
    return starts_;
}

std::vector<RecordingAdServer::InterstitialLoad> RecordingAdServer::interstitialLoads() const {
    std::lock_guard lock(mutex_);
    return interstitialLoads_;
}

std::vector<RecordingAdServer::BannerLoad> RecordingAdServer::bannerLoads() const {
    std::lock_guard lock(mutex_);
    return bannerLoads_;
}

std::vector<std::shared_ptr<RecordingInterstitialAd>> RecordingAdServer::interstitials() const {
    // The list is a copy, but its pointers lead to the same ads the application holds, so closing
    // one here closes the application's.
    std::lock_guard lock(mutex_);
    return interstitials_;
}

} // namespace services
