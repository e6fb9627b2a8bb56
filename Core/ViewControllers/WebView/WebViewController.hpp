#pragma once
// The one in-app web page screen: a web view with a progress bar, the
// model's title and subtitle in the bar (or a close button as the root of a
// modal stack), links that are not web links opened outside, web links
// tapped in the page loaded again without the application's headers, and
// error toasts for failed navigations. Made in code only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/WebView.hpp"

namespace ui {
class ProgressView;
}

namespace drovo {

class WebViewViewModel;

class CORE_EXPORT WebViewController : public BaseViewController, public ui::NavigationDelegate {
public:
    // Navigation errors that are no failure for the person.
    static constexpr int frameLoadInterruptedCode = 102;
    static constexpr int unsupportedURLCode = -1002;
    static constexpr int cancelledCode = -999;

    // `completion` runs every time the screen has disappeared.
    WebViewController(std::shared_ptr<WebViewViewModel> viewModel, std::function<void()> completion = nullptr);
    ~WebViewController() override;

    // A video page of the configured video host; none without a host or a valid address.
    static std::shared_ptr<WebViewController> video(std::int64_t id, const std::optional<std::string>& title,
                                                    const std::optional<std::string>& subtitle,
                                                    std::function<void()> completion = nullptr);

    const std::shared_ptr<WebViewViewModel>& viewModel() const { return viewModel_; }
    const std::shared_ptr<ui::WebView>& webView() const { return webView_; }
    const std::shared_ptr<ui::ProgressView>& progressBar() const { return progressBar_; }

    void loadView() override;
    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;
    ui::StatusBarStyle preferredStatusBarStyle() const override { return ui::StatusBarStyle::lightContent; }
    void closeButtonPressed();

    void didStartProvisionalNavigation(ui::WebView& webView, const ui::Navigation& navigation) override;
    void didFinishNavigation(ui::WebView& webView, const ui::Navigation& navigation) override;
    void didFailProvisionalNavigation(ui::WebView& webView, const ui::Navigation& navigation, const fnd::Error& error) override;
    void didFailNavigation(ui::WebView& webView, const ui::Navigation& navigation, const fnd::Error& error) override;
    void decidePolicyForNavigationAction(ui::WebView& webView, const ui::NavigationAction& action,
                                         PolicyHandler handler) override;
    // Only a reply that is a page (a success, of an HTML type) is shown: an
    // error page or a reply of data tells "Impossibile caricare il contenuto".
    void decidePolicyForNavigationResponse(ui::WebView& webView, const ui::WebResponse& response, PolicyHandler handler) override;
    static bool isPage(const ui::WebResponse& response);
    void didReceiveAuthenticationChallenge(ui::WebView& webView, const ui::AuthenticationChallenge& challenge,
                                           ChallengeHandler handler) override;

private:
    void setUpNavigationBar();
    void navigationFailed(const fnd::Error& error);

    std::shared_ptr<WebViewViewModel> viewModel_;
    std::shared_ptr<ui::WebView> webView_;
    std::shared_ptr<ui::ProgressView> progressBar_;
    std::function<void()> completion_;
};

} // namespace drovo
