#pragma once
// The view that owns the quiz page's web view: it registers itself for the
// page's fifteen script messages and hands them to the bridge, sends the
// payload after every finished navigation, acknowledges the page's alerts at
// once and keeps itself transparent over a background image. Used embedded
// (the facade's, made at initialisation) and inside the full-screen screen.
//
// The web view's user-content controller holds this view until the message
// registrations are removed (the facade's teardown, or the full-screen
// screen disappearing). Messages from a frame whose origin is not the quiz
// web host's are dropped. Main thread, except loadUrl and reload, which hand
// their work to the main queue.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "KaveltaSDKExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/View.hpp"
#include "Platform/UI/WebView.hpp"

namespace kavelta {

class KAVELTASDK_EXPORT MainView : public ui::View,
                                   public ui::ScriptMessageHandler,
                                   public ui::NavigationDelegate,
                                   public ui::WebUIDelegate {
public:
    explicit MainView(ui::Rect frame = {});
    ~MainView() override;
    std::string className() const override { return "MainView"; }

    // The library's layout "MainView", set up embedded.
    static std::shared_ptr<MainView> instanceFromNib();

    const std::shared_ptr<ui::WebView>& webView() const { return webView_; }
    void setWebView(std::shared_ptr<ui::WebView> webView) { webView_ = std::move(webView); }
    // With isFullScreen, decides whether the background image shows; the library never sets it.
    bool firstPageLoaded = false;
    // Set by the full-screen screen before it loads its page; not read here.
    bool firstLoadCompleted = false;
    bool isFullScreen() const { return isFullScreen_; }
    const std::vector<ui::LayoutConstraintPtr>& fixedConstraints() const { return fixedConstraints_; }
    void setFixedConstraints(std::vector<ui::LayoutConstraintPtr> constraints) { fixedConstraints_ = std::move(constraints); }
    // Outlet of the layout.
    std::weak_ptr<ui::ImageView> backgroundView;

    // A new web view registered for the page's messages (true only ever sets isFullScreen).
    void setupWebview(bool fullScreen);
    // Pins the view to the container's four edges; the constraints, or none
    // when either is missing.
    std::vector<ui::LayoutConstraintPtr> fixInView(const std::shared_ptr<ui::View>& viewToFix,
                                                   const std::shared_ptr<ui::View>& container);
    void flushConstraints(const std::vector<ui::LayoutConstraintPtr>& constraints);
    // On a later main-queue turn: clears the web data, then loads the address
    // ignoring every cache, with a time-out of 60 seconds.
    void loadUrl(const std::optional<fnd::URL>& url);
    // The given address, or (none or empty) the current one again.
    void reload(const std::optional<std::string>& url);

    void layoutSubviews() override;

    // Navigation delegate: a finished navigation sends the page its payload.
    void didFinishNavigation(ui::WebView& webView, const ui::Navigation& navigation) override;
    // UI delegate: alerts are acknowledged at once and never shown.
    void runJavaScriptAlertPanel(ui::WebView& webView, const std::string& message, const ui::FrameInfo& frame,
                                 std::function<void()> completion) override;
    // Script messages: a dictionary with a dictionary under "message" reaches the bridge.
    void userContentControllerDidReceive(ui::UserContentController& controller, const ui::ScriptMessage& message) override;

private:
    std::shared_ptr<ui::WebView> webView_;
    bool isFullScreen_ = false;
    std::vector<ui::LayoutConstraintPtr> fixedConstraints_;
};

} // namespace kavelta
