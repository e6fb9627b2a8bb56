/*
 * Stands in for the network, the page and the person in front of a web view, one step at a time. A
 * step hands the web view an event or an outcome, drains the dispatch queue, and then reads what
 * came back through a state or a callback. Navigations share one path that takes the oldest
 * waiting one and runs it with a chosen outcome. The dispatch test mode has to be on, since
 * replies are awaited by draining and not by real time.
 */
#include "support/ui/WebViewDriver.hpp"

#include <gtest/gtest.h>

#include "Platform/Dispatch/Dispatch.hpp"

namespace drovo::test {

namespace {
void drainWebViewTurns() { dispatch::TestMode::runUntilIdle(); }
} // namespace

std::optional<WebViewDriver::State> WebViewDriver::run(ui::WebView::NavigationOutcome outcome) {
    drainWebViewTurns(); // loads asked for in earlier turns are queued first
    auto pending = webView_->pendingNavigations();
    if (pending.empty()) return std::nullopt;
    // Held before the run so that its final state can still be read afterwards, whatever the web
    // view does with its list.
    auto navigation = pending.front();
    webView_->runNextNavigation(std::move(outcome));
    drainWebViewTurns();
    return navigation->state();
}

// An empty outcome carries no error, so the navigation is not made to fail.
std::optional<WebViewDriver::State> WebViewDriver::navigate() { return run({}); }

std::optional<WebViewDriver::State> WebViewDriver::navigateFailingProvisionally(const fnd::Error& error) {
    return run({error, std::nullopt, std::nullopt});
}

std::optional<WebViewDriver::State> WebViewDriver::navigateFailing(const fnd::Error& error) {
    return run({std::nullopt, error, std::nullopt});
}

std::optional<WebViewDriver::State> WebViewDriver::navigateAll() {
    std::optional<State> last;
    // A navigation may ask for another (a policy that loads anew): bounded so
    // a page that keeps redirecting shows as a test failure, not a hang.
    for (int i = 0; i < 100; ++i) {
        // The empty answer that ends the loop needs a turn of its own: 99 navigations end cleanly
        // on the hundredth call, while 100 use up the turns and record the failure.
        auto state = navigate();
        if (!state) return last;
        last = state;
    }
    ADD_FAILURE() << "the web view keeps starting navigations";
    return last;
}

std::optional<WebViewDriver::State> WebViewDriver::tapLink(const std::string& url) {
    auto parsed = fnd::URL::fromString(url);
    // A malformed URL also returns nothing, but with a failure recorded, unlike an empty queue in
    // navigate().
    if (!parsed) {
        ADD_FAILURE() << "not a URL: " << url;
        return std::nullopt;
    }
    drainWebViewTurns();
    // The handle is kept because the link may stand behind older navigations. The loop tests its
    // state before each run, so it stops once the link's own navigation has left waiting, or when
    // nothing is left to run.
    auto navigation = webView_->beginNavigation(ui::WebRequest(*parsed), ui::NavigationType::linkActivated);
    // Navigations asked for before it run first, each to its end.
    while (navigation->state() == State::waiting && navigate()) {}
    return navigation->state();
}

bool WebViewDriver::postMessage(const std::string& name, fnd::Value body) {
    bool taken = false;
    // The callback writes to a local by reference, so it has to run no later than the drain below;
    // without a reply by then the message counts as not taken.
    webView_->postScriptMessage(name, std::move(body), [&](bool delivered) { taken = delivered; });
    drainWebViewTurns();
    return taken;
}

bool WebViewDriver::postMessageFromFrame(const std::string& name, fnd::Value body, const std::string& frameURL) {
    auto url = fnd::URL::fromString(frameURL);
    if (!url) {
        ADD_FAILURE() << "not a URL: " << frameURL;
        return false;
    }
    bool taken = false;
    webView_->postScriptMessage(
        name, std::move(body), [&](bool delivered) { taken = delivered; }, ui::FrameInfo{false, *url});
    drainWebViewTurns();
    return taken;
}

bool WebViewDriver::alert(const std::string& message) {
    bool acknowledged = false;
    webView_->showAlertPanel(message, [&] { acknowledged = true; });
    drainWebViewTurns();
    return acknowledged;
}

WebViewDriver::ChallengeAnswer WebViewDriver::serverTrustChallenge(const std::string& host, bool trusted) {
    auto trust = std::make_shared<ui::ServerTrust>(host, trusted);
    // `answered` is separate because the default disposition is also a possible answer and could
    // not show that the callback ran.
    ChallengeAnswer answer;
    webView_->receiveAuthenticationChallenge(
        ui::AuthenticationChallenge{host, 443, ui::AuthenticationMethod::serverTrust, trust},
        [&, trust](ui::AuthChallengeDisposition disposition, const std::optional<ui::URLCredential>& credential) {
            answer.answered = true;
            answer.disposition = disposition;
            // Compares pointers, so a credential made for another ServerTrust object with the same
            // host does not count, nor does a missing credential.
            answer.credentialForServerTrust = credential && credential->trust == trust;
        });
    drainWebViewTurns();
    return answer;
}

bool WebViewDriver::answerScript(fnd::Value result) {
    // Whether a script was waiting is known at once; the drain lets the application's reaction
    // finish before the test looks at it.
    bool answered = webView_->answerNextScript({std::move(result), std::nullopt});
    drainWebViewTurns();
    return answered;
}

bool WebViewDriver::failScript(const fnd::Error& error) {
    bool answered = webView_->answerNextScript({std::nullopt, error});
    drainWebViewTurns();
    return answered;
}

} // namespace drovo::test
