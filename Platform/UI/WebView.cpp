#include "Platform/UI/WebView.hpp"

#include <type_traits>

#include "Platform/Dispatch/Dispatch.hpp"

namespace ui {

NavigationDelegate::~NavigationDelegate() = default;

void NavigationDelegate::decidePolicyForNavigationAction(WebView&, const NavigationAction&, PolicyHandler handler) {
    handler(NavigationActionPolicy::allow);
}

void NavigationDelegate::didReceiveAuthenticationChallenge(WebView&, const AuthenticationChallenge&,
                                                           ChallengeHandler handler) {
    handler(AuthChallengeDisposition::performDefaultHandling, std::nullopt);
}

WebUIDelegate::~WebUIDelegate() = default;

void WebUIDelegate::runJavaScriptAlertPanel(WebView&, const std::string&, const FrameInfo&, std::function<void()> completion) {
    completion();
}

namespace {
// Wraps a handler so that only its first call counts.
template <class... A>
std::function<void(A...)> webViewOnce(std::type_identity_t<std::function<void(A...)>> f) {
    auto fired = std::make_shared<bool>(false);
    return [fired, f = std::move(f)](A... args) {
        if (*fired) return;
        *fired = true;
        if (f) f(args...);
    };
}
} // namespace

WebView::WebView(Rect frame, WebViewConfiguration configuration) : View(frame), configuration_(std::move(configuration)) {}

WebView::~WebView() = default;

void WebView::later(std::function<void(WebView&)> step) {
    std::weak_ptr<View> weak = weak_from_this();
    dispatch::Queue::main()->async([weak, step = std::move(step)] {
        if (auto self = std::static_pointer_cast<WebView>(weak.lock())) step(*self);
    });
}

std::shared_ptr<Navigation> WebView::queue(WebRequest request, NavigationType type) {
    auto navigation = std::make_shared<Navigation>(std::move(request), type);
    pending_.push_back(navigation);
    return navigation;
}

std::vector<std::string> WebView::stateFlags() const {
    if (loads_.empty()) return {};
    return {"page " + loads_.back().url.absoluteString()};
}

std::shared_ptr<Navigation> WebView::load(const WebRequest& request) {
    loads_.push_back(request);
    return queue(request, NavigationType::other);
}

std::shared_ptr<Navigation> WebView::goBack() {
    if (back_.empty()) return nullptr;
    return queue(WebRequest(back_.back()), NavigationType::backForward);
}

std::shared_ptr<Navigation> WebView::reload() {
    if (!url_) return nullptr;
    return queue(WebRequest(*url_), NavigationType::reload);
}

std::shared_ptr<Navigation> WebView::beginNavigation(const WebRequest& request, NavigationType type) {
    return queue(request, type);
}

bool WebView::runNextNavigation(NavigationOutcome outcome) {
    if (pending_.empty()) return false;
    auto navigation = pending_.front();
    pending_.erase(pending_.begin());
    navigation->state_ = Navigation::State::deciding;
    later([navigation, outcome = std::move(outcome)](WebView& self) { self.decide(navigation, outcome); });
    return true;
}

void WebView::decide(const std::shared_ptr<Navigation>& navigation, NavigationOutcome outcome) {
    std::weak_ptr<View> weak = weak_from_this();
    auto handler = webViewOnce<NavigationActionPolicy>([weak, navigation, outcome](NavigationActionPolicy policy) {
        if (policy == NavigationActionPolicy::cancel) {
            navigation->state_ = Navigation::State::cancelled;
            return;
        }
        if (auto self = std::static_pointer_cast<WebView>(weak.lock()))
            self->later([navigation, outcome](WebView& view) { view.start(navigation, outcome); });
    });
    NavigationAction action{navigation->request(), navigation->navigationType()};
    if (auto delegate = navigationDelegate.lock()) delegate->decidePolicyForNavigationAction(*this, action, handler);
    else handler(NavigationActionPolicy::allow);
}

void WebView::start(const std::shared_ptr<Navigation>& navigation, NavigationOutcome outcome) {
    navigation->state_ = Navigation::State::started;
    urlBeforeStart_ = url_;
    url_ = navigation->request().url;
    loading_ = true;
    if (auto delegate = navigationDelegate.lock()) delegate->didStartProvisionalNavigation(*this, *navigation);
    setProgress(0.1);
    if (outcome.provisionalError) {
        later([navigation, outcome](WebView& self) {
            navigation->state_ = Navigation::State::failedProvisional;
            self.url_ = self.urlBeforeStart_;
            self.loading_ = false;
            if (auto delegate = self.navigationDelegate.lock())
                delegate->didFailProvisionalNavigation(self, *navigation, *outcome.provisionalError);
        });
        return;
    }
    later([navigation, outcome](WebView& self) { self.commit(navigation, outcome); });
}

void WebView::commit(const std::shared_ptr<Navigation>& navigation, NavigationOutcome outcome) {
    navigation->state_ = Navigation::State::committed;
    if (navigation->navigationType() == NavigationType::backForward) {
        if (!back_.empty()) back_.pop_back();
    } else if (navigation->navigationType() != NavigationType::reload && urlBeforeStart_) {
        back_.push_back(*urlBeforeStart_);
    }
    title_ = outcome.title;
    setProgress(0.5);
    later([navigation, outcome](WebView& self) { self.finish(navigation, outcome); });
}

void WebView::finish(const std::shared_ptr<Navigation>& navigation, NavigationOutcome outcome) {
    loading_ = false;
    if (outcome.error) {
        navigation->state_ = Navigation::State::failed;
        if (auto delegate = navigationDelegate.lock()) delegate->didFailNavigation(*this, *navigation, *outcome.error);
        return;
    }
    navigation->state_ = Navigation::State::finished;
    setProgress(1.0);
    if (auto delegate = navigationDelegate.lock()) delegate->didFinishNavigation(*this, *navigation);
}

void WebView::setProgress(double progress) {
    progress_ = progress;
    progressRelay_.accept(progress);
}

void WebView::evaluateJavaScript(const std::string& script, JavaScriptCompletion completion) {
    scripts_.push_back(script);
    auto scripted = scriptedAnswers_.find(script);
    if (scripted == scriptedAnswers_.end()) {
        waitingScripts_.emplace_back(script, std::move(completion));
        return;
    }
    auto answer = scripted->second;
    dispatch::Queue::main()->async([completion = std::move(completion), answer] {
        if (completion) completion(answer.result, answer.error);
    });
}

void WebView::scriptJavaScript(const std::string& script, JavaScriptAnswer answer) {
    scriptedAnswers_[script] = std::move(answer);
}

std::vector<std::string> WebView::pendingScripts() const {
    std::vector<std::string> out;
    for (const auto& waiting : waitingScripts_) out.push_back(waiting.first);
    return out;
}

bool WebView::answerNextScript(JavaScriptAnswer answer) {
    if (waitingScripts_.empty()) return false;
    auto completion = std::move(waitingScripts_.front().second);
    waitingScripts_.erase(waitingScripts_.begin());
    dispatch::Queue::main()->async([completion = std::move(completion), answer = std::move(answer)] {
        if (completion) completion(answer.result, answer.error);
    });
    return true;
}

void WebView::postScriptMessage(const std::string& name, fnd::Value body, std::function<void(bool)> delivered,
                                std::optional<FrameInfo> frame) {
    later([name, body = std::move(body), delivered = std::move(delivered), frame = std::move(frame)](WebView& self) {
        auto controller = self.configuration_.userContentController;
        std::weak_ptr<View> weak = self.weak_from_this();
        FrameInfo from = frame ? *frame : FrameInfo{true, self.url_};
        bool taken = controller &&
                     controller->deliver(ScriptMessage{name, body, std::static_pointer_cast<WebView>(weak.lock()), from});
        if (delivered) delivered(taken);
    });
}

void WebView::showAlertPanel(const std::string& message, std::function<void()> acknowledged) {
    later([message, acknowledged = webViewOnce<>(std::move(acknowledged))](WebView& self) {
        FrameInfo frame{true, self.url_};
        if (auto delegate = self.uiDelegate.lock()) delegate->runJavaScriptAlertPanel(self, message, frame, acknowledged);
        else acknowledged();
    });
}

void WebView::receiveAuthenticationChallenge(AuthenticationChallenge challenge, NavigationDelegate::ChallengeHandler answered) {
    auto once = webViewOnce<AuthChallengeDisposition, const std::optional<URLCredential>&>(std::move(answered));
    later([challenge = std::move(challenge), once](WebView& self) {
        if (auto delegate = self.navigationDelegate.lock()) delegate->didReceiveAuthenticationChallenge(self, challenge, once);
        else once(AuthChallengeDisposition::performDefaultHandling, std::nullopt);
    });
}

} // namespace ui
