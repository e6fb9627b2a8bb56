#pragma once
// The in-app browser for a landing page: it opens only web addresses (http
// or https) and shows the address with a "Fine" button; the person's tap on
// it dismisses the browser and then tells the delegate.
#include <memory>

#include "Platform/Foundation/URL.hpp"
#include "Platform/UI/ViewController.hpp"
#include "SellovrinExport.hpp"

namespace sellovrin::host {

class InAppBrowserController;

class SELLOVRIN_EXPORT InAppBrowserDelegate {
public:
    virtual ~InAppBrowserDelegate();
    virtual void browserDidFinish(InAppBrowserController& browser);
};

class SELLOVRIN_EXPORT InAppBrowserController : public ui::ViewController {
public:
    static constexpr const char* doneIdentifier = "inAppBrowser.done";
    static constexpr const char* addressIdentifier = "inAppBrowser.address";

    // None for an address that is not http or https.
    static std::shared_ptr<InAppBrowserController> make(const fnd::URL& url);
    static bool canOpen(const fnd::URL& url);

    explicit InAppBrowserController(fnd::URL url);
    ~InAppBrowserController() override;
    std::string className() const override { return "InAppBrowserController"; }

    const fnd::URL& url() const { return url_; }
    std::weak_ptr<InAppBrowserDelegate> delegate;

    void viewDidLoad() override;
    // The person taps "Fine".
    void done();

private:
    fnd::URL url_;
};

} // namespace sellovrin::host
