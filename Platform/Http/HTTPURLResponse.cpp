#include "Platform/Http/HTTPURLResponse.hpp"

#include <cctype>

namespace http {

std::optional<std::string> HTTPURLResponse::mimeType() const {
    auto type = value("Content-Type");
    if (!type) return std::nullopt;
    std::string out;
    for (char c : *type) {
        if (c == ';') break;
        if (c == ' ' || c == '\t') continue;
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (out.empty()) return std::nullopt;
    return out;
}

} // namespace http
