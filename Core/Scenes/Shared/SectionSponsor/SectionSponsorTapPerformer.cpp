/*
 * Carries out a sponsor tap by switching on its route, then logs the tap's tag. Two routes go to
 * handlers that are installed at run time and kept in function-local statics, shared by the whole
 * process. The others open a link outside, push a web page on the current navigation stack or hand
 * an app address to the system.
 */
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorTapPerformer.hpp"

#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Core/ViewControllers/WebView/WebViewController.hpp"
#include "Core/ViewControllers/WebView/WebViewViewModel.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ViewController.hpp"

namespace drovo {

namespace {

// Empty until a handler is set; the caller tests it first, because calling an empty std::function
// throws.
SectionSponsorTapPerformer::RouteHandler& sponsorTapChatOpener() {
    static SectionSponsorTapPerformer::RouteHandler opener;
    return opener;
}

SectionSponsorTapPerformer::RouteHandler& sponsorTapQuizPresenter() {
    static SectionSponsorTapPerformer::RouteHandler presenter;
    return presenter;
}

void sponsorTapOpenOutside(const std::optional<fnd::URL>& link) {
    if (link) ui::Application::shared().open(*link);
}

} // namespace

void SectionSponsorTapPerformer::perform(const SectionSponsorItemTap& tap, const std::shared_ptr<ui::ViewController>& from) {
    // A tap without a route goes straight to its tag.
    if (tap.route) {
        switch (*tap.route) {
        case AppRoute::chat:
            if (auto& opener = sponsorTapChatOpener()) opener(from);
            break;
        case AppRoute::url: sponsorTapOpenOutside(tap.link); break;
        case AppRoute::webView:
            if (tap.link && from)
                if (auto navigation = from->navigationController()) {
                    auto model = std::make_shared<WebViewViewModel>(std::nullopt, std::nullopt);
                    model->load(tap.link);
                    navigation->pushViewController(std::make_shared<WebViewController>(model), true);
                }
            break;
        case AppRoute::app:
            // The app address comes from the route data, not from `tap.link`. It must be present,
            // parse as a URL and be one the system can open; failing any of these, only the tag is
            // logged.
            if (tap.routeData)
                if (auto it = tap.routeData->find("app_url"); it != tap.routeData->end())
                    if (auto url = fnd::URL::fromString(it->second); url && ui::Application::shared().canOpenURL(*url))
                        ui::Application::shared().open(*url);
            break;
        case AppRoute::vostrelin:
            if (auto& presenter = sponsorTapQuizPresenter()) presenter(from);
            // Logged even when no presenter is installed, and in addition to the sponsor tag
            // below.
            FirebaseAnalyticsManager::shared().logEvent("event_dash_card_vostrelin_tap");
            break;
        }
    }
    logSponsorTag(tap.analyticsTag);
}

// Replaces the handler set before; an empty one turns the route off again.
void SectionSponsorTapPerformer::setChatOpener(RouteHandler opener) { sponsorTapChatOpener() = std::move(opener); }
void SectionSponsorTapPerformer::setLiveQuizPresenter(RouteHandler presenter) {
    sponsorTapQuizPresenter() = std::move(presenter);
}

} // namespace drovo
