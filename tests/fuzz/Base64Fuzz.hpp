#pragma once
// Base64 texts (tokens, payloads): every way of decoding, and what decodes
// encodes back to a text that decodes to the same bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Platform/Foundation/Base64.hpp"
#include "fuzz/FuzzCheck.hpp"

namespace drovo::fuzz {

inline void fuzzBase64(const std::uint8_t* data, std::size_t size) {
    using fnd::Base64;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (auto alphabet : {Base64::Alphabet::standard, Base64::Alphabet::urlSafe}) {
        for (bool lenient : {false, true}) {
            auto bytes = Base64::decode(text, alphabet, lenient);
            if (!bytes) continue;
            for (bool pad : {false, true}) {
                if (alphabet == Base64::Alphabet::standard && !pad) continue;
                auto again = Base64::decode(Base64::encode(*bytes, alphabet, pad), alphabet);
                check(again == bytes, "encoded bytes decode back");
            }
        }
    }
}

} // namespace drovo::fuzz
