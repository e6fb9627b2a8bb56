/*
 * Turns "Set-Cookie" text into stored cookies, and stored cookies back into a "Cookie" header.
 * setCookies splits the joined field, parses each part and hands the result to store, which
 * replaces or removes the entry with the same name, domain and path. cookieHeader walks the same
 * vector with the domain and path tests. Parsing runs without the lock, and store takes it once
 * per cookie, so a reader on another thread may see only the first cookies of a field.
 */
#include "Sellovrin/Host/CookieStore.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace sellovrin::host {
namespace {

std::string cookieTrim(std::string text) {
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

std::string cookieLower(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Splits joined fields at ", " where a new "name=" starts (dates in
// "Expires" hold ", " too, followed by a digit).
std::vector<std::string> cookieSplitJoined(const std::string& field) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Written as i + 1 because size() - 1 would wrap around for an empty field; a comma in last
    // place never splits.
    for (std::size_t i = 0; i + 1 < field.size(); ++i) {
        if (field[i] != ',') continue;
        auto rest = field.substr(i + 1);
        auto eq = rest.find('=');
        auto semi = rest.find(';');
        auto trimmed = cookieTrim(rest);
        // A comma splits only when a "=" comes before the next ";" and no digit follows it: "a=1;
        // Path=/, b=2" gives "a=1; Path=/" and " b=2", whose leading space is trimmed during
        // parsing.
        if (eq != std::string::npos && (semi == std::string::npos || eq < semi) && !trimmed.empty() &&
            !std::isdigit(static_cast<unsigned char>(trimmed[0]))) {
            parts.push_back(field.substr(start, i - start));
            start = i + 1;
        }
    }
    parts.push_back(field.substr(start));
    return parts;
}

bool cookieDomainMatches(const CookieStore::Cookie& cookie, const std::string& host) {
    if (cookie.hostOnly) return host == cookie.domain;
    // The dot put before the domain keeps the match on a label border: "a.example.com" fits
    // "example.com", "badexample.com" does not.
    return host == cookie.domain || (host.size() > cookie.domain.size() && host.ends_with("." + cookie.domain));
}

bool cookiePathMatches(const std::string& cookiePath, const std::string& path) {
    if (cookiePath == "/" || path == cookiePath) return true;
    // Covers whole segments only: "/docs" matches "/docs/a" but not "/docsold". The index is in
    // range, since an equal path has already returned and a longer one must remain.
    return path.starts_with(cookiePath) && (cookiePath.ends_with("/") || path[cookiePath.size()] == '/');
}

} // namespace

void CookieStore::setCookies(const std::string& setCookieField, const fnd::URL& url) {
    auto host = cookieLower(url.host().value_or(""));
    if (host.empty()) return;
    for (const auto& text : cookieSplitJoined(setCookieField)) {
        Cookie cookie;
        bool remove = false;
        std::size_t pos = 0;
        bool first = true;
        while (pos <= text.size()) {
            auto end = text.find(';', pos);
            auto piece = cookieTrim(text.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
            auto eq = piece.find('=');
            auto name = cookieTrim(piece.substr(0, eq));
            auto value = eq == std::string::npos ? std::string() : cookieTrim(piece.substr(eq + 1));
            if (first) {
                // Leaving here keeps cookie.name empty, which makes the check after the loop skip
                // this part.
                if (eq == std::string::npos || name.empty()) break;
                cookie.name = name;
                cookie.value = value;
                first = false;
            } else {
                auto key = cookieLower(name);
                if (key == "domain" && !value.empty()) {
                    // ".Example.com" is stored as "example.com", the form cookieDomainMatches
                    // compares with.
                    if (value.front() == '.') value.erase(0, 1);
                    cookie.domain = cookieLower(value);
                    cookie.hostOnly = false;
                } else if (key == "path" && !value.empty() && value.front() == '/') {
                    cookie.path = value;
                } else if (key == "max-age") {
                    remove = std::atol(value.c_str()) <= 0;
                }
            }
            if (end == std::string::npos) break;
            pos = end + 1;
        }
        if (cookie.name.empty()) continue;
        // Done after the loop, because a "Domain" attribute may stand anywhere among the
        // attributes.
        if (cookie.hostOnly) cookie.domain = host;
        // A cookie for another site is not taken.
        if (!cookie.hostOnly && !cookieDomainMatches(cookie, host)) continue;
        store(std::move(cookie), remove);
    }
}

void CookieStore::store(Cookie cookie, bool remove) {
    std::lock_guard lock(mutex_);
    // Erasing first serves both cases: a removal ends here, and a replacement goes to the end, so
    // it also moves to the end of the header.
    cookies_.erase(std::remove_if(cookies_.begin(), cookies_.end(),
                                  [&](const Cookie& c) {
                                      return c.name == cookie.name && c.domain == cookie.domain && c.path == cookie.path;
                                  }),
                   cookies_.end());
    if (!remove) cookies_.push_back(std::move(cookie));
}

std::optional<std::string> CookieStore::cookieHeader(const fnd::URL& url) const {
    auto host = cookieLower(url.host().value_or(""));
    auto path = url.path().empty() ? std::string("/") : url.path();
    std::string header;
    std::lock_guard lock(mutex_);
    for (const auto& cookie : cookies_) {
        if (!cookieDomainMatches(cookie, host) || !cookiePathMatches(cookie.path, path)) continue;
        if (!header.empty()) header += "; ";
        header += cookie.name + "=" + cookie.value;
    }
    if (header.empty()) return std::nullopt;
    return header;
}

std::vector<CookieStore::Cookie> CookieStore::cookies() const {
    std::lock_guard lock(mutex_);
    return cookies_;
}

void CookieStore::removeAll() {
    std::lock_guard lock(mutex_);
    cookies_.clear();
}

} // namespace sellovrin::host
