/*
 * Shows an ad banner and reserves room for it, after asking two bidders to add targeting to the ad
 * request. The layout supplies the inner banner view, and configureBanner gives it its delegate,
 * size and unit before loadBanner can use it. A dispatch group joins the two answers, and a bidder
 * that fails or has nothing to offer still counts as answered, so the ad loads without its
 * targeting. A failed ad hides the view and gives its room back.
 */
#include "Core/View/Components/AdsBannerView/AdsBannerView.hpp"

#include <string_view>

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Manager/Adv/AdvertisingManager.hpp"
#include "Core/Manager/Adv/AdvertisingSettings.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/View/Components/AdsBannerView/AdsBannerViewDelegate.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Services/EnrichingBidder.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/ViewController.hpp"

namespace drovo {

namespace {
constexpr const char* adsBannerLayoutName = AdsBannerView::typeName;
constexpr const char* adsBannerMissingResponseDomain = "Banner Bid Response Missing";
constexpr const char* adsBannerBidErrorDomain = "Banner Slot Bidder Error Code: ";

// Registers the layout on first use, so a banner can be built without earlier setup; a layout
// already registered under this name stays.
void adsBannerEnsureLayout() {
    if (!ui::LayoutBuilderRegistry::shared().hasNib(adsBannerLayoutName)) AdsBannerView::registerLayout();
}
} // namespace

AdsBannerViewDelegate::~AdsBannerViewDelegate() = default;

// Does not configure the banner: that needs shared_from_this, which works only once a shared
// pointer owns the object. Code that builds one directly must call configureBanner afterwards, as
// make does.
AdsBannerView::AdsBannerView(ui::Rect frame) : ui::View(frame) {
    adsBannerEnsureLayout();
    loadXIBContent(*this, std::string(adsBannerLayoutName));
}

AdsBannerView::AdsBannerView(ui::FromNib nib, ui::Rect frame) : ui::View(nib, frame) {
    adsBannerEnsureLayout();
    loadXIBContent(*this, std::string(adsBannerLayoutName));
}

AdsBannerView::~AdsBannerView() = default;

std::shared_ptr<AdsBannerView> AdsBannerView::make(ui::Rect frame) {
    auto banner = std::make_shared<AdsBannerView>(frame);
    banner->configureBanner();
    return banner;
}

std::shared_ptr<AdsBannerView> AdsBannerView::self() { return std::static_pointer_cast<AdsBannerView>(shared_from_this()); }

// Banners that come from a layout file are configured here, since they do not pass through make.
void AdsBannerView::awakeFromNib() {
    ui::View::awakeFromNib();
    configureBanner();
}

void AdsBannerView::configureBanner() {
    if (auto banner = bannerView.lock()) {
        banner->delegate = std::static_pointer_cast<services::BannerViewDelegate>(self());
        banner->adSize = services::AdSize{bannerWidth, bannerHeight};
        banner->adUnitID = AdvertisingSettings::bannerAdUnitPath();
    }
    applyBannerHeight();
}

void AdsBannerView::safeAreaInsetsDidChange() { applyBannerHeight(); }

// With a scroll view, the room becomes its bottom inset, including the safe area: for a safe area
// of 34, bannerHeight + 34 when visible and 34 when hidden. Without one, the delegate gets the
// bare banner height, or 0 when hidden. The result depends on isHidden, so call this after each
// change of visibility.
void AdsBannerView::applyBannerHeight() {
    auto banner = bannerView.lock();
    const double bottom = banner ? banner->safeAreaInsets().bottom : 0;
    if (auto scroll = scrollView.lock()) {
        const double height = isHidden() ? bottom : bannerHeight + bottom;
        scroll->contentInset.bottom = height;
        scroll->verticalScrollIndicatorInsets.bottom = height;
        return;
    }
    // A hidden banner takes no room: the screen's insets never go below zero.
    if (auto d = delegate.lock()) d->adsBannerViewWithHeightDidChangeTo(isHidden() ? 0 : bannerHeight);
}

std::string AdsBannerView::controllerName() const {
    auto controller = currentController.lock();
    if (!controller) return unavailableClassName;
    std::string name = controller->className();
    // Drops everything up to the last dot, so "App.HomeController" is logged as "HomeController";
    // a name without a dot stays whole.
    if (auto dot = name.rfind('.'); dot != std::string::npos) name = name.substr(dot + 1);
    return name;
}

void AdsBannerView::loadBanner() {
    // Shared by both bidders' callbacks and the final load, so each adds to the same request and
    // it lives until the last of them is done.
    auto request = std::make_shared<services::AdRequest>(AdvertisingManager::shared()->makeAdRequest());
    auto group = std::make_shared<dispatch::Group>();
    Logger::log("Starting to Prepare Banner Custom Targeting");
    std::weak_ptr<ui::View> weak = weak_from_this();
    // Runs on the main queue, so the two bidders' changes never overlap.
    auto leave = [request, group](const char* label) {
        Logger::log(std::string(label) + " Done");
        Logger::log(AdvertisingManager::describeTargeting(request->customTargeting));
        group->leave();
    };

    // One enter per bidder, both before either is asked. An unavailable slot lowers the count from
    // 2 to 1 at once, and the second bidder's answer brings it to 0.
    group->enter();
    group->enter();

    auto slots = services::SlotBidder::shared();
    if (auto slot = slots->makeBannerSlot(bannerWidth, bannerHeight, AdvertisingSettings::bannerSlotId())) {
        bidResponseCallback_ = [request, leave](const fnd::Result<services::SlotBidResponse>& result) {
            if (const auto* response = result.valueIf()) {
                // Merged key by key: a key the request already has is overwritten, and its other
                // keys stay.
                for (const auto& [key, value] : response->customTargeting) request->customTargeting[key] = value;
            } else {
                Logger::log(errorDescription(result.error()));
            }
            leave(firstBidderLabel);
        };
        slots->loadBids({*slot}, [weak](const services::SlotBidResult& result) {
            // Hops to the main queue before touching the view. The weak reference lets the banner
            // go away while bids are pending; an answer that comes later is dropped.
            dispatch::Queue::main()->async([weak, result] {
                if (auto banner = std::static_pointer_cast<AdsBannerView>(weak.lock())) banner->firstBidderAnswered(result);
            });
        });
    } else {
        leave(firstBidderLabel);
    }

    services::DemandAdUnit unit{services::DemandAdUnit::Kind::banner, AdvertisingSettings::bannerAdUnitPath(),
                                services::AdSize{bannerWidth, bannerHeight}};
    services::EnrichingBidder::shared()->fetchDemand(unit, [request, leave](const std::optional<services::DemandBid>& bid) {
        dispatch::Queue::main()->async([request, leave, bid] {
            // Without a bid the request stays as it is, but the group is still left so that the
            // load can go ahead.
            if (bid) services::EnrichingBidder::shared()->enrich(*request, *bid);
            leave(secondBidderLabel);
        });
    });

    // Runs once both bidders have left the group, so the request carries all the targeting it will
    // get. The banner may have gone in the meantime, in which case nothing is loaded.
    group->notify(dispatch::Queue::main(), [weak, request] {
        auto banner = std::static_pointer_cast<AdsBannerView>(weak.lock());
        if (!banner) return;
        if (auto adView = banner->bannerView.lock()) adView->load(*request);
    });
}

// Turns the bidder's answer into exactly one outcome for the waiting callback. A failure code wins
// over a response, and an answer with neither becomes an error of its own. Code 3, for example,
// gives an error whose domain ends in "Error Code: 3" and whose own code is 0.
void AdsBannerView::firstBidderAnswered(const services::SlotBidResult& result) {
    std::optional<fnd::Result<services::SlotBidResponse>> outcome;
    if (result.failureCode) {
        fnd::Error error(adsBannerBidErrorDomain + std::to_string(*result.failureCode), 0);
        Logger::logError(error);
        outcome.emplace(std::move(error));
    } else if (result.response) {
        Logger::log("Banner Targeting Request Succeeded on " + controllerName());
        outcome.emplace(*result.response);
    } else {
        outcome.emplace(fnd::Error(adsBannerMissingResponseDomain, 0));
    }
    // Taken out first: the callback's owner is this field.
    auto callback = std::move(bidResponseCallback_);
    // A move alone does not promise an empty field. Clearing it means a repeated answer finds no
    // callback and cannot leave the group a second time.
    bidResponseCallback_ = nullptr;
    if (callback) callback(*outcome);
}

void AdsBannerView::bannerViewDidFailToReceiveAd(services::BannerView&, const fnd::Error& error) {
    Logger::log("Did fail to receive ad on " + controllerName() + "(" + errorDescription(error) + ")");
    // Hidden first, because applyBannerHeight reads that state to work out how much room to give
    // back.
    setHidden(true);
    applyBannerHeight();
}

void AdsBannerView::bannerViewWillPresentScreen(services::BannerView&) {
    Logger::log("Ad will present screen on " + controllerName());
}

void AdsBannerView::bannerViewWillDismissScreen(services::BannerView&) {
    Logger::log("Ad will dismiss screen on " + controllerName());
}

void AdsBannerView::bannerViewDidDismissScreen(services::BannerView&) {
    Logger::log("Ad did dismiss screen on " + controllerName());
}

void AdsBannerView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<AdsBannerView>(adsBannerLayoutName, [](AdsBannerView& owner) {
        const ui::Rect slot{0, 0, bannerWidth, bannerHeight};
        auto root = std::make_shared<ui::View>(ui::fromNib, slot);
        auto blur = std::make_shared<ui::View>(ui::fromNib, slot);
        blur->accessibilityIdentifier = "AdsBanner.blur";
        blur->setBackgroundColor(ui::Color::white().withAlpha(0.8));
        auto banner = std::make_shared<services::BannerView>(slot);
        banner->accessibilityIdentifier = "AdsBanner.banner";
        // The order sets the stacking: the translucent white backing lies below and the ad on top.
        root->addSubview(blur);
        root->addSubview(banner);
        owner.blurView = blur;
        owner.bannerView = banner;
        return root;
    });
}

} // namespace drovo
