/*
 * Flattens nested parameters into escaped key and value pairs, joins them into a query and splices
 * that into a request's URL. queryString works on a copy of the request and parses the edited text
 * again, so a result that is no valid URL becomes an error.
 */
#include "Platform/Http/URLEncoding.hpp"

#include <charconv>
#include <vector>

#include "Platform/Http/URLError.hpp"

namespace http {
namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
           c == '~';
}

std::string scalarText(const fnd::Value& value) {
    const auto& storage = value.storage();
    if (auto b = std::get_if<bool>(&storage)) return *b ? "true" : "false";
    if (auto i = std::get_if<std::int64_t>(&storage)) return std::to_string(*i);
    if (auto d = std::get_if<double>(&storage)) {
        char buf[64];
        // to_chars ignores the locale and writes the shortest text that reads back as the same
        // double, so 0.5 gives "0.5".
        auto res = std::to_chars(buf, buf + sizeof buf, *d);
        return std::string(buf, res.ptr);
    }
    if (auto s = std::get_if<std::string>(&storage)) return *s;
    return {}; // null: the key with an empty value
}

// Recurses until it meets a scalar, extending the key on the way: a holding {b: [1, 2]} gives
// a[b][]=1 and a[b][]=2. Empty lists and objects add nothing.
void components(const std::string& key, const fnd::Value& value, std::vector<std::pair<std::string, std::string>>& out) {
    if (auto object = value.asObject()) {
        for (const auto& [inner, v] : *object) components(key + "[" + inner + "]", v, out);
    } else if (auto array = value.asArray()) {
        for (const auto& v : *array) components(key + "[]", v, out);
    } else {
        // Escaping waits until the key is complete, so the brackets are escaped too, and only
        // once.
        out.emplace_back(URLEncoding::escape(key), URLEncoding::escape(scalarText(value)));
    }
}

} // namespace

std::string URLEncoding::escape(const std::string& text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Works byte by byte, and unsigned so that the shift below indexes correctly: the UTF-8 bytes
    // C3 A9 become "%C3%A9".
    for (unsigned char c : text) {
        if (isUnreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

std::string URLEncoding::query(const fnd::Value::Object& parameters) {
    std::vector<std::pair<std::string, std::string>> items;
    for (const auto& [key, value] : parameters) components(key, value, items); // std::map: sorted keys
    std::string out;
    for (const auto& [k, v] : items) {
        if (!out.empty()) out += '&';
        out += k;
        out += '=';
        out += v;
    }
    return out;
}

fnd::Result<URLRequest> URLEncoding::queryString(const URLRequest& request, const fnd::Value::Object& parameters) {
    if (!request.url()) return URLError::make(URLError::badURL);
    URLRequest encoded = request;
    std::string q = query(parameters);
    if (q.empty()) return encoded;

    // Insert before any fragment; keep the rest of the text exactly as given.
    std::string text = request.url()->absoluteString();
    std::string fragment;
    if (auto hash = text.find('#'); hash != std::string::npos) {
        fragment = text.substr(hash);
        text.erase(hash);
    }
    // With "a=2" to add, "/p?x=1#top" becomes "/p?x=1&a=2#top". A text ending in a bare "?" or in
    // "&" needs no further separator.
    auto question = text.find('?');
    if (question == std::string::npos) {
        text += '?';
    } else if (question + 1 < text.size() && text.back() != '&') {
        text += '&';
    }
    text += q;
    text += fragment;
    auto url = fnd::URL::fromString(text);
    if (!url) return URLError::make(URLError::badURL);
    encoded.setURL(std::move(*url));
    return encoded;
}

} // namespace http
