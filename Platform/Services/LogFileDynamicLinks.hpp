#pragma once
// The program's dynamic links: a long link (its deep link in the query item
// "link") is recognised; no other link is, and no short link is resolved
// (that would ask the vendor over the network). Resolutions answer
// none and "not available" on the binding's own queue; every call is written
// to the log file with the URL's query masked.
#include <memory>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Services/DynamicLinks.hpp"
#include "Platform/Services/LogFile.hpp"

namespace services {

class SERVICES_EXPORT LogFileDynamicLinks : public DynamicLinks {
public:
    explicit LogFileDynamicLinks(std::shared_ptr<LogFile> file);

    std::optional<DynamicLink> dynamicLinkFromUniversalLink(const fnd::URL& url) const override;
    bool matchesShortLinkFormat(const fnd::URL& url) const override;
    bool shouldHandleCustomSchemeLink(const fnd::URL& url) const override;
    std::optional<DynamicLink> dynamicLinkFromCustomSchemeURL(const fnd::URL& url) const override;
    void resolveShortLink(const fnd::URL& url, Resolution completion) override;

private:
    std::shared_ptr<LogFile> file_;
    dispatch::QueuePtr queue_;
};

} // namespace services
