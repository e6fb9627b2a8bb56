/*
 * Carries a web view's navigations from request to finished page, and passes script calls,
 * messages, alerts and challenges between page and delegates. A navigation goes through queue,
 * decide and start. With a loader installed and no test driving the view, fetch and show then get
 * and lay out the real page; otherwise it waits for runNextNavigation, and commit and finish play
 * out a given outcome. Most steps hop to a later main-queue turn holding the view weakly, so a
 * view that has gone drops them. Both routes share the address, back list, progress and delegate
 * calls.
 */
#include "Platform/UI/WebView.hpp"

#include <algorithm>
#include <mutex>
#include <type_traits>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/LogSink.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "Platform/UI/WebPage.hpp"
#include "Platform/UI/WebPageView.hpp"
#include "Platform/UI/WebScript.hpp"
#include "Platform/UI/WebsiteDataStore.hpp"

namespace ui {

NavigationDelegate::~NavigationDelegate() = default;

// The handler has to be called for the navigation to go on: decide schedules start only from
// inside it. An override may keep the handler and answer on a later turn.
void NavigationDelegate::decidePolicyForNavigationAction(WebView&, const NavigationAction&, PolicyHandler handler) {
    handler(NavigationActionPolicy::allow);
}

// Asked once a response has arrived and before anything of it is shown. Until the handler runs,
// the navigation stays the one being fetched.
void NavigationDelegate::decidePolicyForNavigationResponse(WebView&, const WebResponse&, PolicyHandler handler) {
    handler(NavigationActionPolicy::allow);
}

// Passes no credential, which leaves the challenge to the default handling, the same answer
// receiveAuthenticationChallenge gives when there is no delegate.
void NavigationDelegate::didReceiveAuthenticationChallenge(WebView&, const AuthenticationChallenge&, ChallengeHandler handler) {
    handler(AuthChallengeDisposition::performDefaultHandling, std::nullopt);
}

WebUIDelegate::~WebUIDelegate() = default;

// Shows nothing and completes at once, so whoever waits for the acknowledgement is not held up by
// a delegate that does not override this.
void WebUIDelegate::runJavaScriptAlertPanel(WebView&, const std::string&, const FrameInfo&, std::function<void()> completion) {
    completion();
}

namespace {
// Wraps a handler so that only its first call counts.
template <class... A>
std::function<void(A...)> webViewOnce(std::type_identity_t<std::function<void(A...)>> f) {
    // The flag is shared because std::function is copied freely: a delegate may hold one copy and
    // call another, and both must see that the handler has fired.
    auto fired = std::make_shared<bool>(false);
    return [fired, f = std::move(f)](A... args) {
        if (*fired) return;
        *fired = true;
        // An empty handler is accepted, so callers may pass an optional completion without testing
        // it first.
        if (f) f(args...);
    };
}
} // namespace

WebPageLoader::~WebPageLoader() = default;

namespace {
// The one loader shared by all web views in the process, with the mutex that guards its
// replacement.
struct WebPageLoaderSlot {
    std::mutex mutex;
    std::shared_ptr<WebPageLoader> loader;
};
WebPageLoaderSlot& webPageLoaderSlot() {
    // A function-local static is built on first use, so a loader can be installed even while other
    // static objects are still being initialised.
    static WebPageLoaderSlot slot;
    return slot;
}

// The cookies of the store that go with a request: the host matches the
// cookie's domain (or is under it) and the path starts with the cookie's.
std::string webViewCookieHeader(const std::vector<HTTPCookie>& cookies, const fnd::URL& url) {
    // Compared as plain text with the cookie's domain, so letter case counts on both sides.
    const std::string host = url.host().value_or("");
    std::string path = url.path();
    if (path.empty()) path = "/";
    const fnd::Date now = fnd::Date::now();
    std::string header;
    for (const auto& cookie : cookies) {
        std::string domain = cookie.domain;
        // A leading dot is dropped so that ".shop.test" and "shop.test" are treated alike.
        if (!domain.empty() && domain.front() == '.') domain.erase(0, 1);
        const bool hostMatches = host == domain || (host.size() > domain.size() && !domain.empty() &&
                                                    host.compare(host.size() - domain.size(), domain.size(), domain) == 0 &&
                                                    host[host.size() - domain.size() - 1] == '.');
        if (!hostMatches || path.rfind(cookie.path.empty() ? "/" : cookie.path, 0) != 0) continue;
        // A cookie without an expiry date is kept; one with a date is skipped only once that date
        // has passed.
        if (cookie.expiresDate && *cookie.expiresDate < now) continue;
        if (!header.empty()) header += "; ";
        header += cookie.name + "=" + cookie.value;
    }
    // Empty when no cookie applies; callers test for that and then leave the Cookie header alone.
    return header;
}

// Pages and images too large to lay out whole are cut here.
constexpr std::size_t webViewMaxImageBytes = 8 * 1024 * 1024;
// Limits both the addresses taken from one page and the number of pictures the view keeps for
// redraws.
constexpr std::size_t webViewMaxImages = 64;
} // namespace

// Installing null takes the loader away: views then queue new navigations for runNextNavigation
// instead of fetching them.
void WebPageLoader::install(std::shared_ptr<WebPageLoader> loader) {
    std::lock_guard lock(webPageLoaderSlot().mutex);
    webPageLoaderSlot().loader = std::move(loader);
}

// Returns its own shared reference, so a loader in use stays alive for the caller even if another
// is installed meanwhile.
std::shared_ptr<WebPageLoader> WebPageLoader::installed() {
    std::lock_guard lock(webPageLoaderSlot().mutex);
    return webPageLoaderSlot().loader;
}

// The bounds act as the window onto the page, in page coordinates, so the texts follow the scroll
// position.
std::vector<std::string> WebPageView::visibleTexts() const {
    if (!page_) return {};
    return page_->texts(bounds());
}

// Scrolls to the top before laying out, so the offset of the previous page does not carry over. A
// caller that wants to keep the position has to save it first, as showMarkup does.
void WebPageView::setPage(std::shared_ptr<WebPage> page) {
    page_ = std::move(page);
    setContentOffset({0, 0}, false);
    relayout();
}

void WebPageView::relayout() {
    if (!page_) return;
    // Before the view has a size the page keeps the width it was built with, rather than being
    // laid out at zero.
    const double width = bounds().width() > 0 ? bounds().width() : page_->width();
    if (width != page_->width()) page_->layout(width);
    setContentSize(Size{width, page_->height()});
    // Keeps the offset within the page after its height changes. A page 1000 high in a view 600
    // high scrolls to 400 at most, so an offset of 500 is pulled back to 400; a page shorter than
    // the view gives a limit of 0.
    const double limit = std::max(0.0, page_->height() - bounds().height());
    if (contentOffset().y > limit) setContentOffset({0, limit}, false);
    setNeedsDisplay();
}

void WebPageView::drawPage(GraphicsContext& context) const {
    if (!page_) return;
    const Rect b = bounds();
    context.saveState();
    // Moves the page's origin by the scroll offset: with bounds starting at y 200, the page's line
    // at 200 is drawn at 0. The saved state is restored afterwards so the shift does not leak into
    // later drawing.
    context.translate(-b.minX(), -b.minY());
    page_->draw(context, b);
    context.restoreState();
}

WebView::WebView(Rect frame, WebViewConfiguration configuration) : View(frame), configuration_(std::move(configuration)) {
    // Opaque, as the system's: a page not (yet) shown leaves it blank, not see-through.
    setBackgroundColor(Color::systemBackground());
}

WebView::~WebView() = default;

// Runs a step on a later main-queue turn, or not at all if the view has gone by then. The view
// must be owned by a shared_ptr: otherwise weak_from_this yields an empty pointer and no step
// would run.
void WebView::later(std::function<void(WebView&)> step) {
    std::weak_ptr<View> weak = weak_from_this();
    dispatch::Queue::main()->async([weak, step = std::move(step)] {
        if (auto self = std::static_pointer_cast<WebView>(weak.lock())) step(*self);
    });
}

// Hands back the navigation before any policy is asked, so the caller can hold it and compare it
// with the one its delegate is told about.
std::shared_ptr<Navigation> WebView::queue(WebRequest request, NavigationType type) {
    auto navigation = std::make_shared<Navigation>(std::move(request), type);
    if (fetchesPages()) {
        // The network runs it at once: the policy on a later turn, then the fetch.
        navigation->fetches_ = true;
        navigation->state_ = Navigation::State::deciding;
        later([navigation](WebView& self) { self.decide(navigation, {}); });
        return navigation;
    }
    // Stays here until runNextNavigation takes it, oldest first.
    pending_.push_back(navigation);
    return navigation;
}

// The test flag wins over an installed loader. The answer can change between calls, which is why
// queue notes it on the navigation.
bool WebView::fetchesPages() const { return !drivenByTest_ && WebPageLoader::installed() != nullptr; }

std::shared_ptr<WebPage> WebView::page() const { return pageView_ ? pageView_->page() : nullptr; }

std::shared_ptr<ScrollView> WebView::scrollView() const { return pageView_; }

void WebView::layoutSubviews() {
    if (!pageView_) return;
    // As the platform adjusts the page's insets: it starts under the bars.
    const double top = std::clamp(safeAreaInsets().top, 0.0, bounds().height());
    pageView_->setFrame(Rect{0, top, bounds().width(), bounds().height() - top});
    pageView_->relayout();
}

void WebView::stopLoading() {
    // The callback is moved out and the member cleared before the call, so a loader that reports
    // back from within cancel finds no callback left and cannot be cancelled twice.
    if (auto cancel = std::move(cancelFetch_)) {
        cancelFetch_ = nullptr;
        cancel();
    }
}

// Adds the store's cookies, asks the loader, then lets the navigation delegate judge the response
// before show commits it. Expects start to have run, since a failure puts back the address start
// saved in urlBeforeStart_.
void WebView::fetch(const std::shared_ptr<Navigation>& navigation) {
    // One navigation at a time: a new one cancels the one under way.
    stopLoading();
    auto loader = WebPageLoader::installed();
    WebRequest request = navigation->request();
    auto store = configuration_.websiteDataStore ? configuration_.websiteDataStore : WebsiteDataStore::defaultDataStore();
    // A Cookie header the caller set itself is left as it is.
    if (store && store->httpCookieStore() && !request.httpHeaderFields.count("Cookie")) {
        const std::string cookies = webViewCookieHeader(store->httpCookieStore()->cookies(), request.url);
        if (!cookies.empty()) request.httpHeaderFields["Cookie"] = cookies;
    }
    // Marks the navigation that owns the view. The callbacks below compare against it to tell
    // whether their answer still matters, so it must be set before the loader is called.
    fetching_ = navigation;
    std::weak_ptr<View> weak = weak_from_this();
    // The single way out for a missing loader, a failed fetch and a response the delegate refuses.
    // The delegate hears of the failure even when another navigation has taken over the view.
    auto failProvisionally = [weak, navigation](const fnd::Error& error) {
        auto self = std::static_pointer_cast<WebView>(weak.lock());
        if (!self) return;
        navigation->state_ = Navigation::State::failedProvisional;
        // A navigation that another one replaced leaves the view to that one.
        if (!self->fetching_ || self->fetching_ == navigation) {
            self->fetching_ = nullptr;
            self->cancelFetch_ = nullptr;
            self->url_ = self->urlBeforeStart_;
            self->loading_ = false;
        }
        if (auto delegate = self->navigationDelegate.lock()) delegate->didFailProvisionalNavigation(*self, *navigation, error);
    };
    if (!loader) {
        failProvisionally(fnd::Error(fnd::Error::urlErrorDomain, -1009));
        return;
    }
    auto cancel = loader->fetch(
        request, [weak, navigation, failProvisionally](std::optional<WebResponse> response, std::optional<fnd::Error> error) {
            auto self = std::static_pointer_cast<WebView>(weak.lock());
            if (!self) return;
            if (error || !response) {
                failProvisionally(error ? *error : fnd::Error(fnd::Error::urlErrorDomain, -1011));
                return;
            }
            // A late response for a navigation that was replaced is dropped, so it cannot
            // overwrite the newer one.
            if (self->fetching_ != navigation) return;
            auto delegate = self->navigationDelegate.lock();
            // With no delegate to ask, the response counts as allowed.
            if (!delegate) {
                self->fetching_ = nullptr;
                self->cancelFetch_ = nullptr;
                self->show(navigation, std::move(*response));
                return;
            }
            // Held in a shared_ptr because the delegate may answer long after this callback
            // returns; the body is moved out only when the policy allows it.
            auto reply = std::make_shared<WebResponse>(std::move(*response));
            delegate->decidePolicyForNavigationResponse(
                *self, *reply, [weak, navigation, failProvisionally, reply](NavigationActionPolicy policy) {
                    auto self = std::static_pointer_cast<WebView>(weak.lock());
                    // Checked again because another navigation may have started while the delegate
                    // decided. It also makes a second call of the handler do nothing, as the first
                    // one has cleared fetching_.
                    if (!self || self->fetching_ != navigation) return;
                    if (policy == NavigationActionPolicy::cancel) {
                        failProvisionally(fnd::Error(webKitErrorDomain, frameLoadInterruptedByPolicyChange));
                        return;
                    }
                    self->fetching_ = nullptr;
                    self->cancelFetch_ = nullptr;
                    self->show(navigation, std::move(*reply));
                });
        });
    // The loader may have answered before fetch returned. In that case fetching_ is already
    // cleared or belongs to another navigation, and keeping this cancel would attach it to the
    // wrong one.
    if (fetching_ == navigation) cancelFetch_ = std::move(cancel);
}

// The fetching route's counterpart of commit and finish, done in one turn: updates the back list,
// turns the body into markup, builds the script and page, then reports the finish.
void WebView::show(const std::shared_ptr<Navigation>& navigation, WebResponse response) {
    navigation->state_ = Navigation::State::committed;
    // Going back removes the entry it went to, and a reload changes nothing. From A, loading B
    // pushes A; goBack then shows A and pops it, so the list is empty again. The very first page
    // has no previous address and pushes nothing.
    if (navigation->navigationType() == NavigationType::backForward) {
        if (!back_.empty()) back_.pop_back();
    } else if (navigation->navigationType() != NavigationType::reload && urlBeforeStart_) {
        back_.push_back(*urlBeforeStart_);
    }
    // The address that answered may differ from the one asked for. It is set before the script and
    // page are built, because both take it as their address.
    if (response.url) url_ = response.url;
    setProgress(0.5);
    std::string markup = std::move(response.body);
    const std::string type = response.mimeType;
    // A response without a type is treated as HTML. "application/xhtml+xml" also passes, since it
    // contains "html".
    if (!type.empty() && type.find("html") == std::string::npos && type.find("xml") == std::string::npos) {
        // Plain text and anything else shows as preformatted text.
        std::string escaped;
        // Cut before escaping, so the limit applies to the raw text. Each character is handled
        // once, so the ampersand in an inserted "&lt;" is not escaped again: "a<b" becomes
        // "a&lt;b".
        for (char c : markup.substr(0, WebPage::maxMarkupBytes)) {
            if (c == '<') escaped += "&lt;";
            else if (c == '&') escaped += "&amp;";
            else escaped += c;
        }
        markup = "<pre>" + escaped + "</pre>";
    }
    // Created with the first page and reused for later ones. The tap handler holds the web view
    // weakly, because the view owns the page view and with it the recognizer; a strong capture
    // would be a cycle that is never freed.
    if (!pageView_) {
        pageView_ = std::make_shared<WebPageView>(Rect{0, 0, bounds().width(), bounds().height()});
        std::weak_ptr<View> weak = weak_from_this();
        pageView_->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([weak](GestureRecognizer& recognizer) {
            auto self = std::static_pointer_cast<WebView>(weak.lock());
            if (!self || !self->page()) return;
            // On a page with scripts the element under the finger takes the tap
            // (its listeners, then its link or form).
            if (self->script_ && !self->script_->stopped()) {
                // When no element lies under the finger, the tap falls through to the plain link
                // lookup below.
                if (auto node = self->page()->nodeAt(recognizer.location())) {
                    self->script_->click(*node);
                    return;
                }
            }
            if (auto link = self->page()->linkAt(recognizer.location())) self->followLink(*link);
        }));
        addSubview(pageView_);
        // Places the new page view below the top inset at once, so the first page is laid out in
        // its final frame.
        layoutSubviews();
    }
    // The page's scripts run before the finish is told, as they do while a page loads.
    script_ = makeScript(markup);
    const bool runsScripts = configuration_.defaultWebpagePreferences.allowsContentJavaScript;
    showMarkup(runsScripts && !script_->stopped() ? script_->markup() : markup, true);
    // Started only after the page is shown, so a document change the scripts report redraws a page
    // that is already in place instead of being overwritten by it.
    if (runsScripts) script_->start();
    // Cleared before the delegate is told, so a delegate that looks at the view then finds it no
    // longer loading.
    loading_ = false;
    navigation->state_ = Navigation::State::finished;
    setProgress(1.0);
    if (auto delegate = navigationDelegate.lock()) delegate->didFinishNavigation(*this, *navigation);
}

// Called for every page drawn, including redraws after a script change. The callbacks hold view
// and page weakly, so a slow picture keeps neither alive.
void WebView::fetchImages(const std::shared_ptr<WebPage>& page) {
    auto loader = WebPageLoader::installed();
    if (!loader) return;
    auto urls = page->imageURLs();
    if (urls.size() > webViewMaxImages) urls.resize(webViewMaxImages);
    std::weak_ptr<View> weakView = weak_from_this();
    std::weak_ptr<WebPage> weakPage = page;
    for (const auto& address : urls) {
        // A page drawn again after a script changed it reuses the pictures it had.
        if (auto known = images_.find(address); known != images_.end()) {
            page->setImage(address, known->second);
            continue;
        }
        auto url = fnd::URL::fromString(address);
        // Addresses that do not parse or use another scheme are not sent to the loader.
        if (!url || (url->scheme() != "http" && url->scheme() != "https")) continue;
        loader->fetch(WebRequest(*url),
                      [weakView, weakPage, address](std::optional<WebResponse> response, std::optional<fnd::Error>) {
                          auto self = std::static_pointer_cast<WebView>(weakView.lock());
                          auto page = weakPage.lock();
                          // A picture for a page that has since been replaced is dropped. Since
                          // page() is null without a page view, passing this test also means
                          // pageView_ can be used below.
                          if (!self || !page || page != self->page()) return;
                          ImagePtr image;
                          if (response && response->statusCode < 400 && response->body.size() <= webViewMaxImageBytes) {
                              auto decoded = ImageCodec::decode(fnd::Data(response->body.begin(), response->body.end()));
                              if (decoded) image = Image::withBitmap(std::make_shared<Bitmap>(std::move(decoded.value())));
                          }
                          // One that does not decode stays blank.
                          if (self->images_.size() < webViewMaxImages) self->images_[address] = image;
                          page->setImage(address, image);
                          // The picture may have changed the page's height, so content size and
                          // scroll limit are worked out anew.
                          self->pageView_->relayout();
                      });
    }
}

// Builds a new page from the markup and swaps it in. New navigations start at the top; a script's
// change to the document keeps the reader's scroll position.
void WebView::showMarkup(const std::string& markup, bool fromTop) {
    if (!pageView_) return;
    const double width = bounds().width() > 0 ? bounds().width() : 320;
    auto page = std::make_shared<WebPage>(markup, url_ ? url_->absoluteString() : std::string(), width);
    title_ = page->title().empty() ? std::nullopt : std::optional<std::string>(page->title());
    // Read before setPage, which scrolls back to the top.
    const Point offset = pageView_->contentOffset();
    pageView_->setPage(page);
    if (!fromTop) {
        pageView_->setContentOffset(offset, false);
        // The second layout pulls the restored offset back if the changed page is now shorter than
        // before.
        pageView_->relayout();
    }
    // Comes after setPage because a picture is accepted only if its page is the one being shown.
    fetchImages(page);
}

// Gives a script its links to the view as callbacks. They capture the view weakly, since the view
// owns the script, and each falls back to a neutral result such as false, an empty string or 0
// once the view is gone.
std::shared_ptr<WebScript> WebView::makeScript(const std::string& markup) {
    std::weak_ptr<View> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<WebView>(weak.lock()); };
    WebScript::Host host;
    host.hasMessageHandler = [self](const std::string& name) {
        auto view = self();
        return view && view->configuration_.userContentController && view->configuration_.userContentController->handler(name);
    };
    host.postMessage = [self](const std::string& name, fnd::Value body) {
        if (auto view = self()) view->postScriptMessage(name, std::move(body));
    };
    host.documentChanged = [self](const std::string& changed) {
        if (auto view = self()) view->showMarkup(changed, false);
    };
    host.alert = [self](const std::string& message) {
        if (auto view = self()) view->showAlertPanel(message);
    };
    // Worked out at each call from the current address and store, so cookies changed since the
    // page loaded are seen.
    host.cookies = [self] {
        auto view = self();
        if (!view || !view->url_) return std::string();
        auto store =
            view->configuration_.websiteDataStore ? view->configuration_.websiteDataStore : WebsiteDataStore::defaultDataStore();
        return store && store->httpCookieStore() ? webViewCookieHeader(store->httpCookieStore()->cookies(), *view->url_)
                                                 : std::string();
    };
    host.viewWidth = [self] { return self() ? self()->bounds().width() : 0.0; };
    host.viewHeight = [self] { return self() ? self()->bounds().height() : 0.0; };
    host.pageHeight = [self] { return self() && self()->page() ? self()->page()->height() : 0.0; };
    host.fetch = [self](WebScript::Request request, std::function<void(WebScript::Reply)> answer) {
        auto view = self();
        auto loader = WebPageLoader::installed();
        auto url = fnd::URL::fromString(request.url);
        // A page reads only what its own origin answers, as a browser's fetch
        // does without the other site's consent (which this loader cannot read).
        const bool sameOrigin = view && url && view->url_ && url->scheme() == view->url_->scheme() &&
                                url->host() == view->url_->host() && url->port() == view->url_->port();
        if (!view || !loader || !url || !sameOrigin) {
            if (view && url && !sameOrigin)
                fnd::LogSink::write("WebView", "A page of " + (view->url_ ? view->url_->host().value_or("") : std::string()) +
                                                   " may not fetch from another origin: " + request.url);
            // The refusal arrives on a later turn, so the script never gets its answer from inside
            // its own fetch call. Status 0 comes with the error text.
            dispatch::Queue::main()->async([answer, address = request.url] {
                answer({0, {}, {}, "Failed to fetch " + address});
            });
            return;
        }
        WebRequest outgoing(*url);
        outgoing.httpMethod = request.method;
        // A request other than GET carries a body even when it is empty; a GET gets one only if
        // the script supplied it.
        if (!request.body.empty() || request.method != "GET") outgoing.httpBody = request.body;
        outgoing.httpHeaderFields = request.headers;
        // The page's cookies go with its own requests.
        auto store =
            view->configuration_.websiteDataStore ? view->configuration_.websiteDataStore : WebsiteDataStore::defaultDataStore();
        if (store && store->httpCookieStore()) {
            const std::string cookies = webViewCookieHeader(store->httpCookieStore()->cookies(), *url);
            // Here the store's cookies replace a Cookie header given by the script, unlike in the
            // view's own fetch, where the request's header wins.
            if (!cookies.empty()) outgoing.httpHeaderFields["Cookie"] = cookies;
        }
        loader->fetch(outgoing, [answer](std::optional<WebResponse> response, std::optional<fnd::Error> error) {
            // Only a missing response or a loader error counts as a failure. An HTTP status such
            // as 404 is handed to the script as an ordinary reply with its body.
            if (!response || error) {
                answer({0,
                        {},
                        {},
                        "Failed to fetch: " +
                            (error ? error->domain() + " " + std::to_string(error->code()) : std::string("no answer"))});
                return;
            }
            WebScript::Reply reply;
            reply.status = response->statusCode;
            reply.body = std::move(response->body);
            if (!response->mimeType.empty()) reply.headers["content-type"] = response->mimeType;
            answer(std::move(reply));
        });
    };
    // Sends the page's own navigations through the same queue and policy decision as any other,
    // rather than loading them directly.
    host.navigate = [self](WebScript::PageNavigation asked) {
        auto view = self();
        auto url = fnd::URL::fromString(asked.request.url);
        if (!view || !url) return;
        WebRequest request(*url);
        request.httpMethod = asked.request.method;
        if (asked.request.method == "POST") request.httpBody = asked.request.body;
        request.httpHeaderFields = asked.request.headers;
        // The first flag that is set decides, so a navigation marked both as form and link is
        // reported as a submitted form.
        const NavigationType type = asked.formSubmitted   ? NavigationType::formSubmitted
                                    : asked.linkActivated ? NavigationType::linkActivated
                                    : asked.reload        ? NavigationType::reload
                                                          : NavigationType::other;
        view->beginNavigation(request, type);
    };
    return std::make_shared<WebScript>(markup, url_ ? url_->absoluteString() : std::string(), std::move(host));
}

WebScript& WebView::script() {
    // A view that shows no page yet evaluates in an empty one.
    if (!script_) script_ = makeScript("<html><body></body></html>");
    return *script_;
}

// An address that does not parse is ignored and no navigation is created.
void WebView::followLink(const std::string& address) {
    auto url = fnd::URL::fromString(address);
    if (!url) return;
    beginNavigation(WebRequest(*url), NavigationType::linkActivated);
}

bool WebView::tapLink(const std::string& text) {
    auto shown = page();
    if (!shown) return false;
    // With live scripts the click goes through the document, so listeners can act on it first;
    // otherwise the link's address is looked up in the page and followed directly.
    if (script_ && !script_->stopped() && configuration_.defaultWebpagePreferences.allowsContentJavaScript)
        return script_->clickText(text);
    auto link = shown->linkWithText(text);
    if (!link) return false;
    followLink(*link);
    return true;
}

// False when no page is shown or its script has stopped; otherwise the script reports whether the
// input was taken.
bool WebView::typeIntoField(const std::string& field, const std::string& value) {
    return page() && script_ && !script_->stopped() && script_->input(field, value);
}

std::vector<std::string> WebView::stateFlags() const {
    if (loads_.empty()) return {};
    // Names the last request passed to load. Links, reloads and going back are not recorded there
    // and do not change it.
    return {"page " + loads_.back().url.absoluteString()};
}

std::shared_ptr<Navigation> WebView::load(const WebRequest& request) {
    loads_.push_back(request);
    return queue(request, NavigationType::other);
}

std::shared_ptr<Navigation> WebView::goBack() {
    if (back_.empty()) return nullptr;
    // The entry is only read here and removed when the navigation commits, so one that is
    // cancelled or fails beforehand leaves the back list intact.
    return queue(WebRequest(back_.back()), NavigationType::backForward);
}

std::shared_ptr<Navigation> WebView::reload() {
    if (!url_) return nullptr;
    return queue(WebRequest(*url_), NavigationType::reload);
}

std::shared_ptr<Navigation> WebView::beginNavigation(const WebRequest& request, NavigationType type) {
    return queue(request, type);
}

// Plays the oldest waiting navigation with the given outcome. False means nothing was waiting;
// navigations that use the loader never wait here. The outcome is copied through decide, start,
// commit and finish, each on its own turn.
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
    // Wrapped so that a delegate answering twice cannot start the navigation twice or cancel it
    // after allowing it.
    auto handler = webViewOnce<NavigationActionPolicy>([weak, navigation, outcome](NavigationActionPolicy policy) {
        if (policy == NavigationActionPolicy::cancel) {
            // Nothing else needs undoing: address and loading state change only in start, which
            // has not run.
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
    // Saved before the address is overwritten. A provisional failure restores it, and a commit
    // pushes it onto the back list.
    urlBeforeStart_ = url_;
    url_ = navigation->request().url;
    loading_ = true;
    if (auto delegate = navigationDelegate.lock()) delegate->didStartProvisionalNavigation(*this, *navigation);
    setProgress(0.1);
    if (navigation->fetches_) {
        fetch(navigation);
        return;
    }
    // A provisional error ends the navigation before commit, so the outcome's title and its later
    // error play no part.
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

// Follows the same back list rules as show, but takes the title from the outcome since there is no
// markup to read.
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
    // A failure at this point comes after the commit, so the new address and back list stay and
    // progress remains at 0.5.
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
    // Stored before it is published, so the member already holds the new value when the relay
    // passes it on.
    progress_ = progress;
    progressRelay_.accept(progress);
}

// Records every script, then answers in one of three ways: by running it in the page, from an
// answer set beforehand, or later through answerNextScript. The completion is not called before
// this method returns.
void WebView::evaluateJavaScript(const std::string& script, JavaScriptCompletion completion) {
    scripts_.push_back(script);
    if (fetchesPages()) {
        // In the page, on a later turn, after what the page was doing.
        std::weak_ptr<View> weak = weak_from_this();
        dispatch::Queue::main()->async([weak, script, completion = std::move(completion)] {
            auto self = std::static_pointer_cast<WebView>(weak.lock());
            if (!completion) {
                if (self) self->script().evaluate(script);
                return;
            }
            // The completion is still called with an error when the view has gone, so a caller
            // waiting for the result is not left hanging.
            if (!self) {
                completion(std::nullopt,
                           fnd::Error(errorDomain, javaScriptExceptionOccurred,
                                      {{fnd::Error::localizedDescriptionKey, fnd::Value(std::string("The web view is gone"))}}));
                return;
            }
            const auto answer = self->script().evaluate(script);
            completion(answer.result, answer.error);
        });
        return;
    }
    auto scripted = scriptedAnswers_.find(script);
    // Matched on the script's exact text. A set answer stays in the table, so the same script gets
    // it every time.
    if (scripted == scriptedAnswers_.end()) {
        waitingScripts_.emplace_back(script, std::move(completion));
        return;
    }
    auto answer = scripted->second;
    dispatch::Queue::main()->async([completion = std::move(completion), answer] {
        if (completion) completion(answer.result, answer.error);
    });
}

// Applies to evaluations made from now on, replacing any earlier answer for the same text. Scripts
// already waiting are not touched and still need answerNextScript.
void WebView::scriptJavaScript(const std::string& script, JavaScriptAnswer answer) {
    scriptedAnswers_[script] = std::move(answer);
}

std::vector<std::string> WebView::pendingScripts() const {
    std::vector<std::string> out;
    for (const auto& waiting : waitingScripts_) out.push_back(waiting.first);
    return out;
}

// Answers in the order of evaluation: with "a" and "b" waiting, the first call completes "a" and
// leaves "b". False means no script was waiting.
bool WebView::answerNextScript(JavaScriptAnswer answer) {
    if (waitingScripts_.empty()) return false;
    // Moved out before the entry is erased, as erasing destroys it.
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
        // Without a given frame, the address is the view's at the time of delivery, which may
        // differ from the one when the message was posted.
        FrameInfo from = frame ? *frame : FrameInfo{true, self.url_};
        // False when there is no controller or it does not deliver the message; the sender learns
        // which through the delivered callback.
        bool taken =
            controller && controller->deliver(ScriptMessage{name, body, std::static_pointer_cast<WebView>(weak.lock()), from});
        if (delivered) delivered(taken);
    });
}

void WebView::showAlertPanel(const std::string& message, std::function<void()> acknowledged) {
    // The wrapper lets a delegate acknowledge more than once without effect and makes an empty
    // callback harmless to call.
    later([message, acknowledged = webViewOnce<>(std::move(acknowledged))](WebView& self) {
        FrameInfo frame{true, self.url_};
        if (auto delegate = self.uiDelegate.lock()) delegate->runJavaScriptAlertPanel(self, message, frame, acknowledged);
        else acknowledged();
    });
}

void WebView::receiveAuthenticationChallenge(AuthenticationChallenge challenge, NavigationDelegate::ChallengeHandler answered) {
    // The argument types are spelled out because webViewOnce cannot deduce them. Only the first
    // answer reaches the caller, whether it comes from the delegate or from the default below.
    auto once = webViewOnce<AuthChallengeDisposition, const std::optional<URLCredential>&>(std::move(answered));
    later([challenge = std::move(challenge), once](WebView& self) {
        if (auto delegate = self.navigationDelegate.lock()) delegate->didReceiveAuthenticationChallenge(self, challenge, once);
        else once(AuthChallengeDisposition::performDefaultHandling, std::nullopt);
    });
}

} // namespace ui
