#pragma once
// Dynamic links from tables the test fills: universal links and custom-scheme
// links with their deep links, URLs of the short-link form, and short-link
// resolutions scripted ahead by URL. A resolution nobody scripted is held
// until the test releases it. Resolutions answer on the stand-in's own serial
// queue, on a later turn. Safe from any thread.
#include <cstddef>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Services/DynamicLinks.hpp"
#include "Platform/Services/HeldCalls.hpp"

namespace services {

class SERVICES_EXPORT RecordingDynamicLinks : public DynamicLinks {
public:
    struct ResolutionAnswer {
        std::optional<fnd::URL> resolved;
        std::optional<fnd::Error> error;
    };

    RecordingDynamicLinks();

    std::optional<DynamicLink> dynamicLinkFromUniversalLink(const fnd::URL& url) const override;
    bool matchesShortLinkFormat(const fnd::URL& url) const override;
    bool shouldHandleCustomSchemeLink(const fnd::URL& url) const override;
    std::optional<DynamicLink> dynamicLinkFromCustomSchemeURL(const fnd::URL& url) const override;
    void resolveShortLink(const fnd::URL& url, Resolution completion) override;

    // -- The tables --
    void addUniversalLink(const fnd::URL& link, std::optional<fnd::URL> deepLink);
    void addShortLink(const fnd::URL& link);
    void addCustomSchemeLink(const fnd::URL& link, std::optional<fnd::URL> deepLink);
    // Every later resolution of `link` answers this.
    void scriptResolution(const fnd::URL& link, ResolutionAnswer answer);

    // -- What the application asked --
    // Every short link asked to be resolved, in call order.
    std::vector<fnd::URL> resolutionRequests() const;
    // The held resolutions (those nobody scripted), released in any order.
    HeldCalls<fnd::URL, ResolutionAnswer>& heldResolutions() { return held_; }
    // Where resolutions are answered.
    const dispatch::QueuePtr& queue() const { return queue_; }

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::optional<fnd::URL>> universal_;
    std::set<std::string> shortLinks_;
    std::map<std::string, std::optional<fnd::URL>> customScheme_;
    std::map<std::string, ResolutionAnswer> scripted_;
    std::vector<fnd::URL> requests_;
    HeldCalls<fnd::URL, ResolutionAnswer> held_;
    dispatch::QueuePtr queue_;
};

} // namespace services
