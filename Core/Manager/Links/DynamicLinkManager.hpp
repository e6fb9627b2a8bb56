#pragma once
// The handler of an incoming address that the dynamic-links service owns.
// Made only for such an address: a universal dynamic link, else one of the
// short-link form, else a custom-scheme link the service says it handles
// (asked in that order); any other address is the application delegate's.
//
// It finds the deep link behind the address (resolving a short link over
// the network), reads its action (the path's second segment, or its only
// one) and its parameters (a JSON object of texts, URL-safe Base64 after the
// last "?"), and either gives the screen the action opens or sends the
// confirmation the action asks for and shows its outcome in a toast. One
// manager per address; the pending work keeps it alive until it is done.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"

namespace ui {
class ViewController;
}

namespace drovo {

class CORE_EXPORT DynamicLinkManager : public std::enable_shared_from_this<DynamicLinkManager> {
public:
    using Parameters = std::map<std::string, std::string>;
    using Completion = std::function<void(const std::shared_ptr<ui::ViewController>&)>;

    // None when the address is no dynamic link.
    static std::shared_ptr<DynamicLinkManager> make(const fnd::URL& url);
    // Whether the service owns the address, by the rule above.
    static bool accepts(const fnd::URL& url);

    explicit DynamicLinkManager(fnd::URL url) : sessionUrl_(std::move(url)) {}
    ~DynamicLinkManager();

    const fnd::URL& sessionUrl() const { return sessionUrl_; }

    // The completion runs on the main queue, at most once, only when the
    // link leads to a screen.
    void handle(Completion completion);
    void route(const fnd::URL& deepLink, Completion completion);
    std::shared_ptr<ui::ViewController> viewController(const std::string& action, const Parameters& parameters);
    void confirmRegistration(const Parameters& parameters);
    void confirmEmailChange(const Parameters& parameters);

    // The parameters of a deep link; empty when they don't decode.
    static Parameters parameters(const fnd::URL& deepLink);
    // The action word; none for a path without segments.
    static std::optional<std::string> action(const fnd::URL& deepLink);

private:
    fnd::URL sessionUrl_;
};

} // namespace drovo
