#pragma once
// A web view that runs no script. The application's side is real: the
// configuration (script-message handlers, page preferences, data store),
// load requests (URL, header fields, cache policy and time-out recorded), the
// current URL and back list, go back and reload, the estimated progress as a
// stream, the navigation delegate (the policy per action, provisional start,
// finish, failures, authentication challenges) and the UI delegate (alert
// panels).
//
// Each web view has one of two behaviours. With a page loader installed (the
// program installs one over the HTTP client) and no test driving it, a load
// asks the policy, fetches the page with the request's headers, cache policy
// and time-out and the data store's cookies, and reports the exchange: the
// provisional start, progress, and the finish or a failure of the URL-loading
// domain (an HTTP error page is a page and finishes). The page's scripts run
// (WebScript: a context per page) before the finish is reported; the page is
// laid out at the view's width and drawn again whenever a script changes it,
// it scrolls, its visible lines are its texts, a tap runs the click
// listeners of the element under it (a link tapped is a `linkActivated`
// navigation, a form sent a `formSubmitted` one posted through the loader),
// the page's script messages reach the handlers the configuration holds and
// evaluateJavaScript runs in the page.
//
// Otherwise tests drive it (through tests/support/ui/WebViewDriver): every
// load, go-back and reload queues a navigation that runs when the test runs
// it — the policy question first, then, when allowed, the provisional start,
// the progress, and the finish or a failure, each on a later main-queue
// turn — and script evaluation is answered with the value or error the test
// gives. A cancelled navigation tells the delegate nothing more. Main thread
// only.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Foundation/Value.hpp"
#include "Platform/Http/CachePolicy.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/View.hpp"
#include "Platform/UI/WebViewConfiguration.hpp"

namespace ui {

// What a web view is asked to load. The cache policy is the HTTP client's
// enumeration (a header-only table: the toolkit does not link the client).
struct WebRequest {
    static constexpr double defaultTimeoutInterval = 60.0;
    fnd::URL url;
    std::string httpMethod = "GET";
    std::optional<std::string> httpBody;
    std::map<std::string, std::string> httpHeaderFields;
    http::CachePolicy cachePolicy = http::CachePolicy::useProtocolCachePolicy;
    double timeoutInterval = defaultTimeoutInterval;

    explicit WebRequest(fnd::URL u, http::CachePolicy policy = http::CachePolicy::useProtocolCachePolicy,
                        double timeout = defaultTimeoutInterval)
        : url(std::move(u)), cachePolicy(policy), timeoutInterval(timeout) {}
    bool operator==(const WebRequest&) const = default;
};

enum class NavigationType { linkActivated = 0, formSubmitted = 1, backForward = 2, reload = 3, formResubmitted = 4, other = -1 };
enum class NavigationActionPolicy { cancel = 0, allow = 1 };

struct NavigationAction {
    WebRequest request;
    NavigationType navigationType = NavigationType::other;
};

// One navigation, from the question to its end.
class UI_EXPORT Navigation {
public:
    enum class State { waiting, deciding, cancelled, started, committed, finished, failedProvisional, failed };
    Navigation(WebRequest request, NavigationType type) : request_(std::move(request)), type_(type) {}
    const WebRequest& request() const { return request_; }
    NavigationType navigationType() const { return type_; }
    State state() const { return state_; }

private:
    friend class WebView;
    WebRequest request_;
    NavigationType type_;
    State state_ = State::waiting;
    bool fetches_ = false;
};

// The certificate chain a server showed, as the test says it evaluates.
class UI_EXPORT ServerTrust {
public:
    ServerTrust(std::string host, bool evaluationSucceeds) : host_(std::move(host)), succeeds_(evaluationSucceeds) {}
    const std::string& host() const { return host_; }
    // The platform's standard evaluation.
    bool evaluate() const {
        ++evaluations_;
        return succeeds_;
    }
    int evaluations() const { return evaluations_; }

private:
    std::string host_;
    bool succeeds_;
    mutable int evaluations_ = 0;
};

enum class AuthenticationMethod { serverTrust, httpBasic, httpDigest, clientCertificate, defaultMethod };

struct AuthenticationChallenge {
    std::string host;
    int port = 443;
    AuthenticationMethod method = AuthenticationMethod::serverTrust;
    std::shared_ptr<ServerTrust> serverTrust;
};

enum class AuthChallengeDisposition {
    useCredential,
    performDefaultHandling,
    cancelAuthenticationChallenge,
    rejectProtectionSpace
};

struct URLCredential {
    std::shared_ptr<ServerTrust> trust;
    std::optional<std::string> user;
    std::optional<std::string> password;
};

class WebView;
class WebPage;
class WebPageView;
class WebScript;
class Image;
class ScrollView;

// A page as the network gave it.
struct WebResponse {
    int statusCode = 0;
    std::string mimeType;
    std::string body;
    // Where it came from after redirects.
    std::optional<fnd::URL> url;
};

// The web kit's error domain, and its code of a load that a policy decision stopped.
inline constexpr const char* webKitErrorDomain = "WebKitErrorDomain";
inline constexpr long frameLoadInterruptedByPolicyChange = 102;

// How web views fetch in the program. The toolkit does not link the HTTP
// client: the application installs a loader made over it.
class UI_EXPORT WebPageLoader {
public:
    // Called once, on the main queue: a reply or an error of the URL-loading domain.
    using Completion = std::function<void(std::optional<WebResponse>, std::optional<fnd::Error>)>;
    virtual ~WebPageLoader();
    // Starts the fetch; the answer cancels it (the completion then gets the cancelled error).
    virtual std::function<void()> fetch(const WebRequest& request, Completion completion) = 0;

    // The process's loader (none: web views are driven by tests).
    static void install(std::shared_ptr<WebPageLoader> loader);
    static std::shared_ptr<WebPageLoader> installed();
};

class UI_EXPORT NavigationDelegate {
public:
    using PolicyHandler = std::function<void(NavigationActionPolicy)>;
    using ChallengeHandler = std::function<void(AuthChallengeDisposition, const std::optional<URLCredential>&)>;

    virtual ~NavigationDelegate();
    // Call the handler once (now or later). Default: allow.
    virtual void decidePolicyForNavigationAction(WebView& webView, const NavigationAction& action, PolicyHandler handler);
    // Whether the reply of a navigation is shown, once it has come: call the
    // handler once. Cancelled, the navigation fails provisionally with the
    // frame-load-interrupted error (102 of the web kit's domain) and the view
    // keeps what it showed. Default: allow.
    virtual void decidePolicyForNavigationResponse(WebView& webView, const WebResponse& response, PolicyHandler handler);
    virtual void didStartProvisionalNavigation(WebView& webView, const Navigation& navigation) {
        (void)webView;
        (void)navigation;
    }
    virtual void didFinishNavigation(WebView& webView, const Navigation& navigation) {
        (void)webView;
        (void)navigation;
    }
    virtual void didFailProvisionalNavigation(WebView& webView, const Navigation& navigation, const fnd::Error& error) {
        (void)webView;
        (void)navigation;
        (void)error;
    }
    virtual void didFailNavigation(WebView& webView, const Navigation& navigation, const fnd::Error& error) {
        (void)webView;
        (void)navigation;
        (void)error;
    }
    // Call the handler once. Default: the platform's default handling.
    virtual void didReceiveAuthenticationChallenge(WebView& webView, const AuthenticationChallenge& challenge,
                                                   ChallengeHandler handler);
};

class UI_EXPORT WebUIDelegate {
public:
    virtual ~WebUIDelegate();
    // Call the completion once the person has seen the alert. Default: at once.
    virtual void runJavaScriptAlertPanel(WebView& webView, const std::string& message, const FrameInfo& frame,
                                         std::function<void()> completion);
};

class UI_EXPORT WebView : public View {
public:
    using JavaScriptCompletion =
        std::function<void(const std::optional<fnd::Value>& result, const std::optional<fnd::Error>& error)>;
    struct JavaScriptAnswer {
        std::optional<fnd::Value> result;
        std::optional<fnd::Error> error;
    };
    // How a navigation the test runs ends: finished unless an error is given.
    struct NavigationOutcome {
        std::optional<fnd::Error> provisionalError;
        std::optional<fnd::Error> error;
        std::optional<std::string> title;
    };

    // The errors scripts answer when the view fetches for real.
    static constexpr const char* errorDomain = "WKErrorDomain";
    static constexpr long javaScriptExceptionOccurred = 4;

    explicit WebView(Rect frame = {}, WebViewConfiguration configuration = {});
    ~WebView() override;

    std::string className() const override { return "WebView"; }
    // "page <address>": the address asked for last.
    std::vector<std::string> stateFlags() const override;
    void layoutSubviews() override;
    const WebViewConfiguration& configuration() const { return configuration_; }

    std::weak_ptr<NavigationDelegate> navigationDelegate;
    std::weak_ptr<WebUIDelegate> uiDelegate;

    // -- Loading --
    // Recorded, then fetched (or queued for the test driving the view).
    std::shared_ptr<Navigation> load(const WebRequest& request);
    // Cancels the fetch under way (its navigation fails as cancelled).
    void stopLoading();
    // True when loads go to the network rather than to a test.
    bool fetchesPages() const;
    // A test drives this view from now on (WebViewDriver sets it).
    void setDrivenByTest() { drivenByTest_ = true; }
    // The page shown, with its scroll view (none before the first page).
    std::shared_ptr<WebPage> page() const;
    std::shared_ptr<ScrollView> scrollView() const;
    // The person taps the link (or, on a page with scripts, the element)
    // showing this text; false when none shows it.
    bool tapLink(const std::string& text);
    // The person types into the page's field of this name, placeholder, label or id.
    bool typeIntoField(const std::string& field, const std::string& value);
    const std::vector<WebRequest>& loadedRequests() const { return loads_; }
    std::optional<fnd::URL> url() const { return url_; }
    std::optional<std::string> title() const { return title_; }
    bool isLoading() const { return loading_; }
    const std::vector<fnd::URL>& backList() const { return back_; }
    bool canGoBack() const { return !back_.empty(); }
    // None when there is nothing to go back to / nothing to reload.
    std::shared_ptr<Navigation> goBack();
    std::shared_ptr<Navigation> reload();
    double estimatedProgress() const { return progress_; }
    // The progress as it changes (no current value on subscription).
    rx::Observable<double> estimatedProgressStream() const { return progressRelay_.asObservable(); }

    // -- Scripts --
    // Answered on a later main-queue turn with the scripted answer for that
    // script, or held until the test answers it.
    void evaluateJavaScript(const std::string& script, JavaScriptCompletion completion);
    const std::vector<std::string>& evaluatedScripts() const { return scripts_; }

    // -- The page and the network (tests, through WebViewDriver) --
    std::vector<std::shared_ptr<Navigation>> pendingNavigations() const { return pending_; }
    // The page starts a navigation itself (a tapped link, a form).
    std::shared_ptr<Navigation> beginNavigation(const WebRequest& request, NavigationType type);
    // Runs the oldest pending navigation as described above; false when none waits.
    bool runNextNavigation(NavigationOutcome outcome = {});
    // The page's script posts a message: it reaches the handler registered
    // under the name on a later main-queue turn; `delivered` tells whether one took it.
    // The message comes from the main frame showing the current URL unless a frame is given.
    void postScriptMessage(const std::string& name, fnd::Value body, std::function<void(bool delivered)> delivered = {},
                           std::optional<FrameInfo> frame = std::nullopt);
    // The page shows an alert; `acknowledged` runs when the person has seen it.
    void showAlertPanel(const std::string& message, std::function<void()> acknowledged = {});
    // The server asks for authentication; `answered` gets the application's choice.
    void receiveAuthenticationChallenge(AuthenticationChallenge challenge, NavigationDelegate::ChallengeHandler answered);
    void scriptJavaScript(const std::string& script, JavaScriptAnswer answer);
    // Scripts waiting for an answer, oldest first.
    std::vector<std::string> pendingScripts() const;
    // Answers the oldest waiting script; false when none waits.
    bool answerNextScript(JavaScriptAnswer answer);

private:
    void decide(const std::shared_ptr<Navigation>& navigation, NavigationOutcome outcome);
    void start(const std::shared_ptr<Navigation>& navigation, NavigationOutcome outcome);
    void commit(const std::shared_ptr<Navigation>& navigation, NavigationOutcome outcome);
    void finish(const std::shared_ptr<Navigation>& navigation, NavigationOutcome outcome);
    void setProgress(double progress);
    std::shared_ptr<Navigation> queue(WebRequest request, NavigationType type);
    void later(std::function<void(WebView&)> step);
    void fetch(const std::shared_ptr<Navigation>& navigation);
    void show(const std::shared_ptr<Navigation>& navigation, WebResponse response);
    void fetchImages(const std::shared_ptr<WebPage>& page);
    void followLink(const std::string& address);
    void showMarkup(const std::string& markup, bool fromTop);
    WebScript& script();
    std::shared_ptr<WebScript> makeScript(const std::string& markup);

    WebViewConfiguration configuration_;
    std::vector<WebRequest> loads_;
    std::vector<std::shared_ptr<Navigation>> pending_;
    std::optional<fnd::URL> url_;
    std::optional<fnd::URL> urlBeforeStart_;
    std::optional<std::string> title_;
    bool loading_ = false;
    std::vector<fnd::URL> back_;
    double progress_ = 0;
    rx::PublishRelay<double> progressRelay_;
    std::vector<std::string> scripts_;
    std::map<std::string, JavaScriptAnswer> scriptedAnswers_;
    std::vector<std::pair<std::string, JavaScriptCompletion>> waitingScripts_;
    bool drivenByTest_ = false;
    std::shared_ptr<Navigation> fetching_;
    std::function<void()> cancelFetch_;
    std::shared_ptr<WebPageView> pageView_;
    std::shared_ptr<WebScript> script_;
    std::map<std::string, std::shared_ptr<Image>> images_;
};

using WebViewPtr = std::shared_ptr<WebView>;

} // namespace ui
