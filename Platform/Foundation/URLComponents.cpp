#include "Platform/Foundation/URLComponents.hpp"

#include "Platform/Foundation/PercentEncoding.hpp"
#include "Platform/Foundation/URL.hpp"

namespace fnd {

namespace {

using Allowed = PercentEncoding::Allowed;

bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHex(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool validScheme(std::string_view s) {
    if (s.empty() || !isAlpha(s[0])) return false;
    for (char c : s)
        if (!isAlpha(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') return false;
    return true;
}

// The characters of an IP literal between brackets.
bool validIPLiteral(std::string_view s) {
    for (char c : s)
        if (!isHex(c) && c != ':' && c != '.') return false;
    return true;
}

// True when every character is allowed in the part or is part of a %XX escape.
bool validEncoded(std::string_view s, Allowed set) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '%') {
            if (i + 2 >= s.size() || !isHex(s[i + 1]) || !isHex(s[i + 2])) return false;
            i += 2;
            continue;
        }
        if (!PercentEncoding::isAllowed(static_cast<unsigned char>(c), set)) return false;
    }
    return true;
}

std::optional<std::string> decodeOrRaw(const std::optional<std::string>& s) {
    if (!s) return std::nullopt;
    if (auto d = PercentEncoding::decode(*s)) return d;
    return s;
}

std::optional<std::string> encodeOpt(const std::optional<std::string>& s, Allowed set) {
    if (!s) return std::nullopt;
    if (auto e = PercentEncoding::encode(*s, set)) return e;
    // Not UTF-8: encode every byte outside the set regardless.
    std::string out;
    static constexpr char digits[] = "0123456789ABCDEF";
    for (char ch : *s) {
        auto c = static_cast<unsigned char>(ch);
        if (PercentEncoding::isAllowed(c, set)) out.push_back(ch);
        else {
            out.push_back('%');
            out.push_back(digits[c >> 4]);
            out.push_back(digits[c & 15]);
        }
    }
    return out;
}

} // namespace

std::optional<URLComponents> URLComponents::fromString(std::string_view text) {
    if (text.empty()) return std::nullopt;
    URLComponents c;
    std::string_view rest = text;

    // Scheme: up to the first ":" when it comes before any of "/?#".
    auto colon = rest.find(':');
    auto delim = rest.find_first_of("/?#");
    if (colon != std::string_view::npos && (delim == std::string_view::npos || colon < delim)) {
        auto scheme = rest.substr(0, colon);
        if (!validScheme(scheme)) return std::nullopt;
        c.scheme_ = std::string(scheme);
        rest = rest.substr(colon + 1);
    }

    // Fragment and query.
    if (auto hash = rest.find('#'); hash != std::string_view::npos) {
        auto fragment = rest.substr(hash + 1);
        if (!validEncoded(fragment, Allowed::fragment)) return std::nullopt;
        c.fragment_ = std::string(fragment);
        rest = rest.substr(0, hash);
    }
    if (auto q = rest.find('?'); q != std::string_view::npos) {
        auto query = rest.substr(q + 1);
        if (!validEncoded(query, Allowed::query)) return std::nullopt;
        c.query_ = std::string(query);
        rest = rest.substr(0, q);
    }

    // Authority.
    if (rest.substr(0, 2) == "//") {
        rest = rest.substr(2);
        auto slash = rest.find('/');
        std::string_view authority = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash);

        if (auto at = authority.rfind('@'); at != std::string_view::npos) {
            auto userinfo = authority.substr(0, at);
            authority = authority.substr(at + 1);
            auto pc = userinfo.find(':');
            auto user = userinfo.substr(0, pc);
            if (!validEncoded(user, Allowed::user)) return std::nullopt;
            c.user_ = std::string(user);
            if (pc != std::string_view::npos) {
                auto password = userinfo.substr(pc + 1);
                if (!validEncoded(password, Allowed::password)) return std::nullopt;
                c.password_ = std::string(password);
            }
        }
        std::string_view host = authority;
        std::string_view port;
        bool hasPort = false;
        if (!authority.empty() && authority[0] == '[') {
            auto close = authority.find(']');
            if (close == std::string_view::npos) return std::nullopt;
            host = authority.substr(1, close - 1);
            if (!validIPLiteral(host)) return std::nullopt;
            auto after = authority.substr(close + 1);
            if (!after.empty()) {
                if (after[0] != ':') return std::nullopt;
                port = after.substr(1);
                hasPort = true;
            }
        } else {
            auto pc = authority.rfind(':');
            if (pc != std::string_view::npos) {
                host = authority.substr(0, pc);
                port = authority.substr(pc + 1);
                hasPort = true;
            }
            // A colon belongs only in a bracketed IP literal: "//x:y:" would be
            // written back as "//[x:y]", which is not a URL.
            if (host.find_first_of("[]:") != std::string_view::npos) return std::nullopt;
            if (!validEncoded(host, Allowed::host)) return std::nullopt;
        }
        c.host_ = std::string(host);
        if (hasPort && !port.empty()) {
            if (port.size() > 5) return std::nullopt;
            int value = 0;
            for (char ch : port) {
                if (!isDigit(ch)) return std::nullopt;
                value = value * 10 + (ch - '0');
            }
            if (value > 65535) return std::nullopt;
            c.port_ = value;
        }
    }

    if (!validEncoded(rest, Allowed::path)) return std::nullopt;
    // A relative reference's first segment cannot hold a ":" (it would read as a scheme).
    c.path_ = std::string(rest);
    return c;
}

URLComponents URLComponents::fromURL(const URL& url) { return url.components(); }

std::optional<std::string> URLComponents::string() const {
    std::string out;
    if (scheme_) out += *scheme_ + ":";
    bool hasAuthority = host_ || user_ || password_ || port_;
    if (hasAuthority) {
        if (!path_.empty() && path_[0] != '/') return std::nullopt;
        out += "//";
        if (user_ || password_) {
            out += user_.value_or("");
            if (password_) out += ":" + *password_;
            out += "@";
        }
        if (host_) {
            bool literal = host_->find(':') != std::string::npos;
            if (literal && !validIPLiteral(*host_)) return std::nullopt;
            out += literal ? "[" + *host_ + "]" : *host_;
        }
        if (port_) {
            out += ':';
            out += std::to_string(*port_);
        }
    } else {
        if (path_.substr(0, 2) == "//") return std::nullopt;
        if (!scheme_) {
            // "a:b" as a relative path would read back as a scheme.
            auto colon = path_.find(':');
            if (colon != std::string::npos && path_.substr(0, colon).find('/') == std::string::npos) return std::nullopt;
        }
    }
    out += path_;
    if (query_) out += "?" + *query_;
    if (fragment_) out += "#" + *fragment_;
    return out;
}

std::optional<URL> URLComponents::url() const {
    auto text = string();
    if (!text) return std::nullopt;
    return URL::fromString(*text);
}

bool URLComponents::setScheme(std::optional<std::string> scheme) {
    if (scheme && !validScheme(*scheme)) return false;
    scheme_ = std::move(scheme);
    return true;
}

std::optional<std::string> URLComponents::user() const { return decodeOrRaw(user_); }
std::optional<std::string> URLComponents::password() const { return decodeOrRaw(password_); }
std::optional<std::string> URLComponents::host() const { return decodeOrRaw(host_); }
void URLComponents::setUser(const std::optional<std::string>& user) { user_ = encodeOpt(user, Allowed::user); }
void URLComponents::setPassword(const std::optional<std::string>& password) {
    password_ = encodeOpt(password, Allowed::password);
}
void URLComponents::setHost(const std::optional<std::string>& host) {
    if (host && host->find(':') != std::string::npos) {
        // An IP literal keeps its colons.
        host_ = host;
        return;
    }
    host_ = encodeOpt(host, Allowed::host);
}

bool URLComponents::setPort(std::optional<int> port) {
    if (port && (*port < 0 || *port > 65535)) return false;
    port_ = port;
    return true;
}

std::string URLComponents::path() const { return *decodeOrRaw(path_); }
void URLComponents::setPath(const std::string& path) { path_ = *encodeOpt(path, Allowed::path); }
std::optional<std::string> URLComponents::query() const { return decodeOrRaw(query_); }
void URLComponents::setQuery(const std::optional<std::string>& query) { query_ = encodeOpt(query, Allowed::query); }
std::optional<std::string> URLComponents::fragment() const { return decodeOrRaw(fragment_); }
void URLComponents::setFragment(const std::optional<std::string>& fragment) {
    fragment_ = encodeOpt(fragment, Allowed::fragment);
}

bool URLComponents::setPercentEncodedQuery(const std::optional<std::string>& query) {
    if (query && !validEncoded(*query, Allowed::query)) return false;
    query_ = query;
    return true;
}

std::optional<std::vector<URLQueryItem>> URLComponents::queryItems() const {
    if (!query_) return std::nullopt;
    std::vector<URLQueryItem> items;
    if (query_->empty()) return items;
    std::string_view q = *query_;
    std::size_t start = 0;
    while (start <= q.size()) {
        auto amp = q.find('&', start);
        auto part = q.substr(start, amp == std::string_view::npos ? std::string_view::npos : amp - start);
        URLQueryItem item;
        auto eq = part.find('=');
        item.name = *decodeOrRaw(std::string(part.substr(0, eq)));
        if (eq != std::string_view::npos) item.value = decodeOrRaw(std::string(part.substr(eq + 1)));
        items.push_back(std::move(item));
        if (amp == std::string_view::npos) break;
        start = amp + 1;
    }
    return items;
}

void URLComponents::setQueryItems(const std::optional<std::vector<URLQueryItem>>& items) {
    if (!items) {
        query_.reset();
        return;
    }
    std::string q;
    for (std::size_t i = 0; i < items->size(); ++i) {
        const auto& item = (*items)[i];
        if (i) q += "&";
        q += *encodeOpt(item.name, Allowed::queryItem);
        if (item.value) {
            q += '=';
            q += *encodeOpt(item.value, Allowed::queryItem);
        }
    }
    query_ = std::move(q);
}

} // namespace fnd
