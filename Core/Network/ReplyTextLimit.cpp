#include "Core/Network/ReplyTextLimit.hpp"

#include <algorithm>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Platform/Foundation/JsonError.hpp"

namespace drovo {

std::size_t longestJsonText(std::string_view text) {
    // Every reply is measured before it is decoded, and the long ones are mostly
    // numbers and short keys: only quotes and backslashes change the state, so
    // those are found sixteen bytes at a time where the machine can, and the
    // rest is skipped.
    const char* const data = text.data();
    const std::size_t size = text.size();
    constexpr std::size_t none = static_cast<std::size_t>(-1);
    std::size_t longest = 0;
    bool inText = false;
    std::size_t start = 0;
    std::size_t escapedAt = none;  // the place of the character a backslash escapes
    auto special = [&](std::size_t at) {
        const char c = data[at];
        if (!inText) {
            if (c == '"') {
                inText = true;
                start = at + 1;
            }
        } else if (at == escapedAt) {
            escapedAt = none;
        } else if (c == '\\') {
            escapedAt = at + 1;
        } else {
            inText = false;
            longest = std::max(longest, at - start);
        }
    };
    std::size_t at = 0;
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    for (; at + 16 <= size; at += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        auto mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, quote), _mm_cmpeq_epi8(block, backslash))));
        for (; mask != 0; mask &= mask - 1) special(at + static_cast<std::size_t>(__builtin_ctz(mask)));
    }
#endif
    for (; at < size; ++at)
        if (data[at] == '"' || data[at] == '\\') special(at);
    // A text never closed runs to the end.
    if (inText) longest = std::max(longest, size - start);
    return longest;
}

std::optional<fnd::Error> absurdReplyText(std::string_view text, std::size_t limit) {
    const auto longest = longestJsonText(text);
    if (longest <= limit) return std::nullopt;
    return fnd::json::makeError(fnd::json::decodingCorruptCode, "",
                                "a text of " + std::to_string(longest) + " bytes, over the " + std::to_string(limit) +
                                    " a reply may carry");
}

} // namespace drovo
