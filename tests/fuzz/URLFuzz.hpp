#pragma once
// Addresses from replies and links: a text read as URL parts must write back
// as a URL that reads as the same parts, and a path added to a URL keeps it one.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/Foundation/URL.hpp"
#include "Platform/Foundation/URLComponents.hpp"
#include "fuzz/FuzzCheck.hpp"

namespace drovo::fuzz {

inline void fuzzURL(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parts = fnd::URLComponents::fromString(text);
    if (!parts) return;
    (void)parts->host();
    (void)parts->path();
    (void)parts->queryItems();
    auto written = parts->string();
    check(written.has_value(), "parts read from a text write back");
    if (!written) return;
    auto again = fnd::URLComponents::fromString(*written);
    check(again.has_value(), "parts written back read again");
    check(!again || *again == *parts, "parts written back read as the same parts");

    auto url = fnd::URL::fromString(text);
    check(url.has_value(), "a text that reads as parts is a URL");
    if (!url) return;
    auto longer = url->appendingPathComponent("images/a b.png");
    check(fnd::URL::fromString(longer.absoluteString()).has_value(), "a URL with a path added is a URL");
}

} // namespace drovo::fuzz
