#pragma once
// A cookie store that accepts every cookie: what the replies set (name,
// value, domain, path; "Max-Age" 0 or less removes one) and the "Cookie"
// header a request to a URL carries. Expiry dates are not followed: the
// store lives as long as its session. Safe from any thread.
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/URL.hpp"
#include "SellovrinExport.hpp"

namespace sellovrin::host {

class SELLOVRIN_EXPORT CookieStore {
public:
    struct Cookie {
        std::string name;
        std::string value;
        std::string domain;
        std::string path = "/";
        bool hostOnly = true;
    };

    // The value of a reply's "Set-Cookie" field (several cookies of one
    // reply may come joined by ", ").
    void setCookies(const std::string& setCookieField, const fnd::URL& url);
    std::optional<std::string> cookieHeader(const fnd::URL& url) const;
    std::vector<Cookie> cookies() const;
    void removeAll();

private:
    void store(Cookie cookie, bool remove);
    mutable std::mutex mutex_;
    std::vector<Cookie> cookies_;
};

} // namespace sellovrin::host
