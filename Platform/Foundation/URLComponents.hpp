#pragma once
// The parts of a URL (RFC 3986): read from a text, changed one by one, and
// written back. Parts are kept percent-encoded; the plain accessors decode.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FoundationExport.hpp"
#include "Platform/Foundation/URLQueryItem.hpp"

namespace fnd {

class URL;

class FOUNDATION_EXPORT URLComponents {
public:
    URLComponents() = default;
    // None when the text is not a URL reference: empty, a bad scheme or port,
    // characters a URL cannot hold (space, non-ASCII, quotes, braces, ...), a
    // ":" in a host outside the brackets of an IP literal, or a "%" not
    // followed by two hexadecimal digits.
    static std::optional<URLComponents> fromString(std::string_view text);
    static URLComponents fromURL(const URL& url);

    // The URL text; none when the parts cannot form one (a path not starting
    // with "/" next to a host, or starting with "//" without one, a host with
    // a ":" that is not an IP literal).
    std::optional<std::string> string() const;
    std::optional<URL> url() const;

    const std::optional<std::string>& scheme() const { return scheme_; }
    // Letters, digits, "+", "-", "." after a first letter; false (and nothing changed) otherwise.
    bool setScheme(std::optional<std::string> scheme);

    std::optional<std::string> user() const;
    std::optional<std::string> password() const;
    std::optional<std::string> host() const;
    void setUser(const std::optional<std::string>& user);
    void setPassword(const std::optional<std::string>& password);
    void setHost(const std::optional<std::string>& host);
    const std::optional<int>& port() const { return port_; }
    // 0 to 65535; false (and nothing changed) otherwise.
    bool setPort(std::optional<int> port);

    std::string path() const;
    void setPath(const std::string& path);
    std::optional<std::string> query() const;
    void setQuery(const std::optional<std::string>& query);
    std::optional<std::string> fragment() const;
    void setFragment(const std::optional<std::string>& fragment);

    const std::optional<std::string>& percentEncodedUser() const { return user_; }
    const std::optional<std::string>& percentEncodedPassword() const { return password_; }
    const std::optional<std::string>& percentEncodedHost() const { return host_; }
    const std::string& percentEncodedPath() const { return path_; }
    const std::optional<std::string>& percentEncodedQuery() const { return query_; }
    const std::optional<std::string>& percentEncodedFragment() const { return fragment_; }
    // Sets an already encoded query; false (and nothing changed) when it holds
    // characters a query cannot or a bad "%" escape.
    bool setPercentEncodedQuery(const std::optional<std::string>& query);

    // The query split at "&", each item at its first "=", names and values
    // decoded ("+" stays "+"); none when there is no query.
    std::optional<std::vector<URLQueryItem>> queryItems() const;
    // Names and values are encoded so that "&", "=", "+", "#" in them survive
    // the round trip; none removes the query.
    void setQueryItems(const std::optional<std::vector<URLQueryItem>>& items);

    bool operator==(const URLComponents&) const = default;

private:
    friend class URL;
    std::optional<std::string> scheme_;
    std::optional<std::string> user_;
    std::optional<std::string> password_;
    std::optional<std::string> host_; // without the brackets of an IP literal
    std::optional<int> port_;
    std::string path_;
    std::optional<std::string> query_;
    std::optional<std::string> fragment_;
};

} // namespace fnd
