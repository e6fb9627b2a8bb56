#pragma once
// The handler of an incoming address that the dynamic-links service owns.
// Made only for such an address: a universal dynamic link, else one of the
// short-link form, else a custom-scheme link the service says it handles
// (asked in that order); any other address is the application delegate's.
#include <memory>

#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"

namespace drovo {

class CORE_EXPORT DynamicLinkManager {
public:
    // None when the address is no dynamic link.
    static std::shared_ptr<DynamicLinkManager> make(const fnd::URL& url);
    // Whether the service owns the address, by the rule above.
    static bool accepts(const fnd::URL& url);

    const fnd::URL& sessionUrl() const { return sessionUrl_; }

    explicit DynamicLinkManager(fnd::URL url) : sessionUrl_(std::move(url)) {}

private:
    fnd::URL sessionUrl_;
};

} // namespace drovo
