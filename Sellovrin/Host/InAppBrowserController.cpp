/*
 * Checks a landing page address, shows it with a button, and reports when the page is closed. make
 * is the checked way in: it asks canOpen and returns null for a refused address, while the
 * constructor itself checks nothing. Once the view has loaded, the button leads to done, which
 * dismisses the controller and tells the delegate from the dismissal's completion.
 */
#include "Sellovrin/Host/InAppBrowserController.hpp"

#include <algorithm>
#include <cctype>

#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"

namespace sellovrin::host {

InAppBrowserDelegate::~InAppBrowserDelegate() = default;
void InAppBrowserDelegate::browserDidFinish(InAppBrowserController&) {}

// Schemes match in either case, so "HTTPS" passes; a missing or empty host is refused even when
// the scheme fits.
bool InAppBrowserController::canOpen(const fnd::URL& url) {
    auto scheme = url.scheme().value_or("");
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return (scheme == "http" || scheme == "https") && url.host() && !url.host()->empty();
}

std::shared_ptr<InAppBrowserController> InAppBrowserController::make(const fnd::URL& url) {
    if (!canOpen(url)) return nullptr;
    return std::make_shared<InAppBrowserController>(url);
}

InAppBrowserController::InAppBrowserController(fnd::URL url) : url_(std::move(url)) {
    modalPresentationStyle = ui::ModalPresentationStyle::fullScreen;
}

InAppBrowserController::~InAppBrowserController() = default;

void InAppBrowserController::viewDidLoad() {
    auto address = std::make_shared<ui::Label>();
    address->accessibilityIdentifier = addressIdentifier;
    address->setText(url_.absoluteString());
    view()->addSubview(address);
    auto doneButton = std::make_shared<ui::Button>(ui::ButtonType::system);
    doneButton->accessibilityIdentifier = doneIdentifier;
    doneButton->setTitle(std::string("Fine"));
    // The button is held by the controller's view, so a strong capture would form a cycle and keep
    // both alive. shared_from_this also requires the controller to be owned by a shared pointer
    // before its view loads.
    std::weak_ptr<InAppBrowserController> weak = std::static_pointer_cast<InAppBrowserController>(shared_from_this());
    doneButton->addAction(ui::touchUpInside, [weak](ui::Control&) {
        if (auto self = weak.lock()) self->done();
    });
    view()->addSubview(doneButton);
}

void InAppBrowserController::done() {
    // The completion keeps the browser until it has told the delegate.
    auto self = std::static_pointer_cast<InAppBrowserController>(shared_from_this());
    dismiss(true, [self] {
        // The delegate is held weakly and looked up only now; if it has gone, nobody is told.
        if (auto d = self->delegate.lock()) d->browserDidFinish(*self);
    });
}

} // namespace sellovrin::host
