#pragma once
// The dynamic-links service as the application uses it: five operations on an
// incoming URL. It recognises a universal dynamic link and gives its deep
// link, tells whether a URL has the short-link form, whether a custom-scheme
// URL is one of its links and gives that link's deep link, and resolves a
// short link, answering later on the service's own queue (never main) with
// the URL behind it or none and an error.
#include <functional>
#include <memory>
#include <optional>

#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/URL.hpp"
#include "ServicesExport.hpp"

namespace services {

// A link the service recognised; `deepLink` is none when it carries none.
struct DynamicLink {
    std::optional<fnd::URL> deepLink;
};

class SERVICES_EXPORT DynamicLinks {
public:
    using Resolution = std::function<void(const std::optional<fnd::URL>& resolved, const std::optional<fnd::Error>& error)>;

    virtual ~DynamicLinks();

    virtual std::optional<DynamicLink> dynamicLinkFromUniversalLink(const fnd::URL& url) const = 0;
    virtual bool matchesShortLinkFormat(const fnd::URL& url) const = 0;
    virtual bool shouldHandleCustomSchemeLink(const fnd::URL& url) const = 0;
    virtual std::optional<DynamicLink> dynamicLinkFromCustomSchemeURL(const fnd::URL& url) const = 0;
    virtual void resolveShortLink(const fnd::URL& url, Resolution completion) = 0;

    // Safe from any thread.
    static std::shared_ptr<DynamicLinks> shared();
    // Installs the process-wide instance; null restores a fresh recording one.
    static void setShared(std::shared_ptr<DynamicLinks> instance);
};

} // namespace services
