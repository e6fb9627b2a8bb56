#include "KaveltaSDK/MainView.hpp"

#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "KaveltaSDK/CleanCache.hpp"
#include "KaveltaSDK/CommunicationManager.hpp"
#include "KaveltaSDK/MessageHandlers.hpp"
#include "KaveltaSDK/detail/Layouts.hpp"
#include "KaveltaSDK/detail/Origin.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace kavelta {

namespace {
constexpr double mainViewLoadTimeout = 60.0;
} // namespace

MainView::MainView(ui::Rect frame) : ui::View(frame) {}

MainView::~MainView() = default;

std::shared_ptr<MainView> MainView::instanceFromNib() {
    detail::registerLayouts();
    auto view =
        std::dynamic_pointer_cast<MainView>(ui::LayoutBuilderRegistry::shared().instantiateNib(detail::mainViewNibName()));
    if (!view) {
        // The library's own layout is missing: a packaging fault.
        std::fprintf(stderr, "KaveltaSDK: the layout \"MainView\" is missing\n");
        std::abort();
    }
    view->setupWebview(false);
    return view;
}

void MainView::setupWebview(bool fullScreen) {
    if (fullScreen) isFullScreen_ = true;
    ui::WebViewConfiguration configuration;
    configuration.userContentController = std::make_shared<ui::UserContentController>();
    auto self = std::static_pointer_cast<MainView>(shared_from_this());
    for (auto handler : allMessageHandlers()) configuration.userContentController->addScriptMessageHandler(self, toRaw(handler));
    configuration.defaultWebpagePreferences.allowsContentJavaScript = true;
    webView_ = std::make_shared<ui::WebView>(bounds(), std::move(configuration));
    webView_->navigationDelegate = std::static_pointer_cast<ui::NavigationDelegate>(self);
    webView_->uiDelegate = std::static_pointer_cast<ui::WebUIDelegate>(self);
    webView_->setBackgroundColor(ui::Color::clear());
    webView_->isOpaque = false;
    webView_->accessibilityIdentifier = "kavelta.webView";
    fixedConstraints_ = fixInView(webView_, self);
}

std::vector<ui::LayoutConstraintPtr> MainView::fixInView(const std::shared_ptr<ui::View>& viewToFix,
                                                         const std::shared_ptr<ui::View>& container) {
    if (!viewToFix || !container) return {};
    viewToFix->translatesAutoresizingMaskIntoConstraints = false;
    viewToFix->setFrame(container->frame());
    container->addSubview(viewToFix);
    std::vector<ui::LayoutConstraintPtr> constraints{
        viewToFix->leadingAnchor().constraintEqualTo(container->leadingAnchor()),
        viewToFix->trailingAnchor().constraintEqualTo(container->trailingAnchor()),
        viewToFix->topAnchor().constraintEqualTo(container->topAnchor()),
        viewToFix->bottomAnchor().constraintEqualTo(container->bottomAnchor()),
    };
    ui::LayoutConstraint::activate(constraints);
    return constraints;
}

void MainView::flushConstraints(const std::vector<ui::LayoutConstraintPtr>& constraints) {
    auto parent = superview();
    for (const auto& constraint : constraints) {
        constraint->setActive(false);
        removeConstraint(constraint);
        if (parent) parent->removeConstraint(constraint);
    }
}

void MainView::loadUrl(const std::optional<fnd::URL>& url) {
    if (!url) return;
    auto self = std::static_pointer_cast<MainView>(shared_from_this());
    dispatch::Queue::main()->async([self, address = *url] {
        cleanCache();
        if (!self->webView_) return;
        self->webView_->load(
            ui::WebRequest(address, http::CachePolicy::reloadIgnoringLocalAndRemoteCacheData, mainViewLoadTimeout));
    });
}

void MainView::reload(const std::optional<std::string>& url) {
    auto self = std::static_pointer_cast<MainView>(shared_from_this());
    dispatch::Queue::main()->async([self, url] {
        if (!self->webView_) return;
        std::string target;
        if (url && !url->empty()) target = *url;
        else if (auto current = self->webView_->url()) target = current->absoluteString();
        if (target.empty()) return;
        if (auto address = fnd::URL::fromString(target)) self->loadUrl(*address);
    });
}

void MainView::layoutSubviews() {
    ui::View::layoutSubviews();
    if (auto background = backgroundView.lock()) background->setHidden(!(firstPageLoaded && !isFullScreen_));
}

void MainView::didFinishNavigation(ui::WebView&, const ui::Navigation&) {
    CommunicationManager::shared()->sendMessageToWeb(isFullScreen_);
}

void MainView::runJavaScriptAlertPanel(ui::WebView&, const std::string&, const ui::FrameInfo&, std::function<void()> completion) {
    if (completion) completion();
}

void MainView::userContentControllerDidReceive(ui::UserContentController&, const ui::ScriptMessage& message) {
    // Only the quiz page may drive the library.
    if (!message.frameInfo.url || !detail::isOnQuizWebHost(*message.frameInfo.url)) return;
    const auto* body = message.body.asObject();
    if (!body) return;
    auto entry = body->find("message");
    if (entry == body->end() || !entry->second.isObject()) return;
    auto bridge = CommunicationManager::shared();
    auto status = bridge->buildStatusEntityFromReceivedEvent(this, message.name, *entry->second.asObject());
    if (status) bridge->sendStatusToHostApp(status);
}

} // namespace kavelta
