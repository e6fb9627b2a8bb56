/*
 * Shows one web page with a progress bar and decides which navigations stay inside it. The request
 * comes ready-made from the view model, so the model has to be loaded before the view is;
 * viewDidLoad then installs the delegate, sets up the bar and starts the load. From there the web
 * view drives the screen through the delegate methods, which pass an address on to another
 * application, reissue a tapped link, refuse replies that are not pages and check the server's
 * trust. Both failure callbacks end in one method that hides the bar and filters out the harmless
 * codes.
 */
#include "Core/ViewControllers/WebView/WebViewController.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include <algorithm>
#include <cctype>

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/View/Components/Navigation/ModalNavigationController.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Core/ViewControllers/WebView/WebViewViewModel.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/ProgressView.hpp"

namespace drovo {

namespace {

// Matches on the scheme containing "http" in any letter case: "HTTPS" becomes "https" and counts
// as web, "mailto" does not, and an address without a scheme does not either. The unsigned char
// parameter matters because tolower is undefined for negative char values.
bool webSchemeIsWeb(const std::optional<std::string>& scheme) {
    if (!scheme) return false;
    std::string lower = *scheme;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("http") != std::string::npos;
}

} // namespace

WebViewController::WebViewController(std::shared_ptr<WebViewViewModel> viewModel, std::function<void()> completion)
    : viewModel_(std::move(viewModel)),
      webView_(std::make_shared<ui::WebView>(ui::Rect{}, ui::WebViewConfiguration{})),
      progressBar_(std::make_shared<ui::ProgressView>()),
      completion_(std::move(completion)) {
    if (viewModel_) setTitle(viewModel_->title);
}

WebViewController::~WebViewController() = default;

std::shared_ptr<WebViewController> WebViewController::video(std::int64_t id, const std::optional<std::string>& title,
                                                            const std::optional<std::string>& subtitle,
                                                            std::function<void()> completion) {
    auto host = ConfigurationValues::shared().value(ConfigurationKey::skyVideoHost);
    if (!host) return nullptr;
    // The identifier is the whole query, without a parameter name: id 42 appends "?42" to the
    // configured host. The event further down is logged only once this has given a valid address.
    auto url = fnd::URL::fromString(*host + "?" + std::to_string(id));
    if (!url) return nullptr;
    auto model = std::make_shared<WebViewViewModel>(title, subtitle);
    model->load(url);
    FirebaseAnalyticsManager::shared().logEvent(
        "event_video_play", fnd::Value::Object{{"video_id", fnd::Value(id)}, {"video_title", fnd::Value(title.value_or(""))}});
    return std::make_shared<WebViewController>(std::move(model), std::move(completion));
}

void WebViewController::loadView() {
    setView(webView_);
    webView_->addSubview(progressBar_);
    progressBar_->translatesAutoresizingMaskIntoConstraints = false;
    layout::activate({
        layout::edgesTo(*progressBar_, *webView_, {}, layout::edges::sides),
    });
}

void WebViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // The delegate has to be in place before the load below, or the first navigation would run
    // without the policy and trust decisions. Because of shared_from_this, the controller must
    // already be owned by a shared_ptr, as the one from video() is.
    webView_->navigationDelegate = std::static_pointer_cast<WebViewController>(shared_from_this());
    // The subscription holds the bar weakly, so a progress value that arrives after the bar is
    // gone is dropped.
    std::weak_ptr<ui::ProgressView> bar = progressBar_;
    disposeBag.insert(webView_->estimatedProgressStream().subscribe([bar](const double& progress) {
        if (auto view = bar.lock()) view->setProgress(static_cast<float>(progress));
    }));
    setUpNavigationBar();
    // No request means the model's load got no valid address and has already shown its toast, or
    // was never called; the page then stays empty.
    if (viewModel_ && viewModel_->urlRequest) {
        webView_->load(*viewModel_->urlRequest);
        if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, true);
    }
}

void WebViewController::setUpNavigationBar() {
    auto navigation = navigationController();
    // The close button is for the only controller in a modal stack. As the second controller of
    // the same stack the size is 2, so the screen gets the title and subtitle instead.
    const bool modalRoot = navigation && std::dynamic_pointer_cast<ModalNavigationController>(navigation) &&
                           navigation->viewControllers().size() == 1 && navigation->viewControllers().front().get() == this;
    if (modalRoot) {
        // The button is kept by this controller's own navigation item, so a strong pointer in its
        // action would make a cycle and the controller would never be freed.
        std::weak_ptr<ui::ViewController> weak = weak_from_this();
        navigationItem().setLeftBarButtonItem(std::make_shared<ui::BarButtonItem>(
            localizedString("close"), ui::BarButtonItem::Style::plain, [weak](ui::BarButtonItem&) {
                if (auto self = std::dynamic_pointer_cast<WebViewController>(weak.lock())) self->closeButtonPressed();
            }));
        return;
    }
    setTitle(std::string());
    // The model's title wins, then the name of the current league; with neither, the title stays
    // empty. League pages set no title of their own and so show the league's name.
    std::string title;
    if (viewModel_ && viewModel_->title) title = *viewModel_->title;
    else if (auto league = RLM_Lega::current()) title = league->nome();
    setNavigationTitle(*this, title, viewModel_ ? viewModel_->subtitle.value_or("") : std::string(), std::nullopt, std::nullopt,
                       false);
}

void WebViewController::viewDidDisappear(bool animated) {
    BaseViewController::viewDidDisappear(animated);
    if (completion_) completion_();
}

void WebViewController::closeButtonPressed() { dismiss(true); }

void WebViewController::didStartProvisionalNavigation(ui::WebView&, const ui::Navigation&) { progressBar_->setHidden(false); }

void WebViewController::didFinishNavigation(ui::WebView&, const ui::Navigation&) { progressBar_->setHidden(true); }

void WebViewController::didFailProvisionalNavigation(ui::WebView&, const ui::Navigation&, const fnd::Error& error) {
    navigationFailed(error);
}

void WebViewController::didFailNavigation(ui::WebView&, const ui::Navigation&, const fnd::Error& error) {
    navigationFailed(error);
}

// The bar is hidden before the codes are looked at, so a cancelled load (-999) also clears it,
// just without a toast.
void WebViewController::navigationFailed(const fnd::Error& error) {
    progressBar_->setHidden(true);
    const int code = static_cast<int>(error.code());
    if (code == frameLoadInterruptedCode || code == unsupportedURLCode || code == cancelledCode) return;
    ToastPresenter::shared()->show(errorToastText(error), ToastStyle::legacyError);
}

// Each path answers the handler exactly once. An address that is not a web one and that some
// application can open leaves the page, a tapped web link is cancelled and reissued, and
// everything else goes ahead unchanged.
void WebViewController::decidePolicyForNavigationAction(ui::WebView& webView, const ui::NavigationAction& action,
                                                        PolicyHandler handler) {
    const auto& url = action.request.url;
    auto& application = ui::Application::shared();
    if (!webSchemeIsWeb(url.scheme()) && application.canOpenURL(url)) {
        application.open(url);
        handler(ui::NavigationActionPolicy::cancel);
        if (webView.canGoBack()) webView.goBack();
        return;
    }
    // This also lets the reissued load below through: it is made in code and is not an activated
    // link, so it isn't cancelled and started again without end. An address with a foreign scheme
    // that no application opens takes this path too.
    if (action.navigationType != ui::NavigationType::linkActivated || !webSchemeIsWeb(url.scheme())) {
        handler(ui::NavigationActionPolicy::allow);
        return;
    }
    handler(ui::NavigationActionPolicy::cancel);
    // The new request is built from the address alone, so header fields of the tapped request are
    // not carried over.
    webView.load(ui::WebRequest(url, http::CachePolicy::useProtocolCachePolicy, 60));
}

bool WebViewController::isPage(const ui::WebResponse& response) {
    // Parameters are cut off before comparing: "Text/HTML ; charset=utf-8" becomes "Text/HTML ",
    // then "text/html " and, with the space removed, "text/html". Without a semicolon find gives
    // npos and substr keeps the whole type.
    std::string type = response.mimeType.substr(0, response.mimeType.find(';'));
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    while (!type.empty() && type.back() == ' ') type.pop_back();
    const bool html = type == "text/html" || type == "application/xhtml+xml";
    // Both conditions must hold: 200 with "text/html" is a page, while 404 with "text/html" and
    // 200 with "application/json" are not.
    return response.statusCode >= 200 && response.statusCode < 300 && html;
}

void WebViewController::decidePolicyForNavigationResponse(ui::WebView&, const ui::WebResponse& response, PolicyHandler handler) {
    if (isPage(response)) {
        handler(ui::NavigationActionPolicy::allow);
        return;
    }
    // The cancelled load then fails with the interrupted code, which tells nothing more.
    ToastPresenter::shared()->show(WebViewViewModel::loadFailureText, ToastStyle::legacyError);
    handler(ui::NavigationActionPolicy::cancel);
}

void WebViewController::didReceiveAuthenticationChallenge(ui::WebView&, const ui::AuthenticationChallenge& challenge,
                                                          ChallengeHandler handler) {
    if (challenge.method != ui::AuthenticationMethod::serverTrust) {
        handler(ui::AuthChallengeDisposition::performDefaultHandling, std::nullopt);
        return;
    }
    // A server trust challenge never falls back to the default handling: a missing trust object or
    // a failed evaluation ends in the cancel below, which stops the connection.
    if (challenge.serverTrust && challenge.serverTrust->evaluate()) {
        handler(ui::AuthChallengeDisposition::useCredential,
                ui::URLCredential{challenge.serverTrust, std::nullopt, std::nullopt});
        return;
    }
    handler(ui::AuthChallengeDisposition::cancelAuthenticationChallenge, std::nullopt);
}

} // namespace drovo
