#pragma once
// Plays the page and the network for a web view under test, on the
// deterministic dispatch mode: runs the navigations the web view was asked
// for (the policy question, then start, progress and finish — or a failure),
// taps links, posts script messages, raises alert panels and authentication
// challenges, and answers script evaluations. Each step drains the main
// queue, so what the application did in answer can be read right after.
#include <memory>
#include <optional>
#include <string>

#include "Platform/UI/WebView.hpp"

namespace drovo::test {

class WebViewDriver {
public:
    explicit WebViewDriver(std::shared_ptr<ui::WebView> webView) : webView_(std::move(webView)) {
        if (webView_) webView_->setDrivenByTest();
    }

    // How the last navigation run ended (none: nothing was waiting).
    using State = ui::Navigation::State;

    // Runs the oldest navigation the web view was asked for to its end.
    std::optional<State> navigate();
    std::optional<State> navigateFailingProvisionally(const fnd::Error& error);
    std::optional<State> navigateFailing(const fnd::Error& error);
    // Runs every waiting navigation, oldest first, each to its end; answers the last end.
    std::optional<State> navigateAll();
    // The person taps a link of the page.
    std::optional<State> tapLink(const std::string& url);

    // The page's script posts a message (from the main frame showing the
    // current URL); true when a handler took it.
    bool postMessage(const std::string& name, fnd::Value body);
    // The same from a frame showing `frameURL` (an embedded frame of another site).
    bool postMessageFromFrame(const std::string& name, fnd::Value body, const std::string& frameURL);
    // The page shows an alert; true when the application acknowledged it.
    bool alert(const std::string& message);

    struct ChallengeAnswer {
        ui::AuthChallengeDisposition disposition = ui::AuthChallengeDisposition::performDefaultHandling;
        // A credential was given, and it is for the server's own trust.
        bool credentialForServerTrust = false;
        bool answered = false;
    };
    // A server-trust challenge whose standard evaluation gives `trusted`.
    ChallengeAnswer serverTrustChallenge(const std::string& host, bool trusted);

    // Answers the oldest script evaluation waiting; false when none waits.
    bool answerScript(fnd::Value result);
    bool failScript(const fnd::Error& error);

    const std::shared_ptr<ui::WebView>& webView() const { return webView_; }

private:
    std::optional<State> run(ui::WebView::NavigationOutcome outcome);

    std::shared_ptr<ui::WebView> webView_;
};

} // namespace drovo::test
