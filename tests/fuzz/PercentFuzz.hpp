/*
 * Decodes the input once, then encodes the result under six character sets and decodes each
 * encoding again. Input that does not decode is a valid outcome and ends the run.
 */
#pragma once
// Percent-encoded parts of addresses: what decodes is UTF-8, and encoding it
// for any part decodes back to it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Platform/Foundation/PercentEncoding.hpp"
#include "fuzz/FuzzCheck.hpp"

namespace drovo::fuzz {

inline void fuzzPercent(const std::uint8_t* data, std::size_t size) {
    using fnd::PercentEncoding;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto decoded = PercentEncoding::decode(text);
    if (!decoded) return;
    check(PercentEncoding::isValidUtf8(*decoded), "decoded text is UTF-8");
    for (auto set :
         {PercentEncoding::Allowed::user, PercentEncoding::Allowed::host, PercentEncoding::Allowed::path,
          PercentEncoding::Allowed::query, PercentEncoding::Allowed::queryItem, PercentEncoding::Allowed::unreserved}) {
        auto encoded = PercentEncoding::encode(*decoded, set);
        check(encoded.has_value(), "UTF-8 text encodes");
        // A failure handler lets check return, so a missing encoding must be skipped before it is
        // dereferenced.
        if (!encoded) continue;
        // The percent sign passes for any set because it starts an escape.
        for (char c : *encoded)
            check(c == '%' || PercentEncoding::isAllowed(static_cast<unsigned char>(c), set),
                  "encoded text holds only the part's characters");
        // A decode that fails here compares unequal to the first, so it breaks the property too.
        check(PercentEncoding::decode(*encoded) == decoded, "encoded text decodes back");
    }
}

} // namespace drovo::fuzz
