#include "Platform/Foundation/URL.hpp"

#include "Platform/Foundation/PercentEncoding.hpp"

namespace fnd {

std::optional<URL> URL::fromString(std::string_view text) {
    auto components = URLComponents::fromString(text);
    if (!components) return std::nullopt;
    return URL(std::string(text), std::move(*components));
}

URL URL::fileURL(const std::string& absolutePath) {
    URLComponents c;
    c.setScheme(std::string("file"));
    c.setHost(std::string());
    c.setPath(absolutePath.empty() || absolutePath[0] != '/' ? "/" + absolutePath : absolutePath);
    auto text = c.string().value_or("file:///");
    return URL(text, c);
}

std::string URL::path() const {
    std::string p = components_.path();
    if (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

bool URL::isFileURL() const {
    auto s = scheme();
    if (!s) return false;
    std::string lower;
    for (char c : *s) lower.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    return lower == "file";
}

std::vector<std::string> URL::pathComponents() const {
    std::vector<std::string> out;
    const std::string& encoded = components_.percentEncodedPath();
    if (encoded.empty()) return out;
    if (encoded[0] == '/') out.push_back("/");
    std::size_t start = 0;
    while (start < encoded.size()) {
        auto slash = encoded.find('/', start);
        auto segment = encoded.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!segment.empty()) out.push_back(PercentEncoding::decode(segment).value_or(segment));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return out;
}

std::string URL::lastPathComponent() const {
    auto parts = pathComponents();
    return parts.empty() ? std::string() : parts.back();
}

std::string URL::pathExtension() const {
    auto last = lastPathComponent();
    auto dot = last.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == last.size()) return {};
    return last.substr(dot + 1);
}

URL URL::appendingPathComponent(const std::string& component) const {
    URLComponents c = components_;
    std::string add = component;
    while (!add.empty() && add.front() == '/') add.erase(add.begin());
    auto encoded = PercentEncoding::encode(add, PercentEncoding::Allowed::path);
    if (!encoded) return *this;
    if (c.path_.empty() || c.path_.back() != '/') c.path_ += "/";
    c.path_ += *encoded;
    if (auto text = c.string()) return URL(*text, c);
    return *this;
}

} // namespace fnd
