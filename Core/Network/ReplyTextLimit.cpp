#include "Core/Network/ReplyTextLimit.hpp"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "Platform/Foundation/JsonError.hpp"

namespace drovo {

std::size_t longestJsonText(std::string_view text) {
    // Every reply is scanned before it is decoded: quotes are found with
    // memchr rather than byte by byte. A quote inside a text closes it unless
    // an odd run of backslashes (within the text) stands right before it.
    std::size_t longest = 0;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* at = begin;
    while (at < end) {
        const auto* open = static_cast<const char*>(std::memchr(at, '"', static_cast<std::size_t>(end - at)));
        if (!open) break;
        const char* const start = open + 1;
        const char* close = start;
        for (;;) {
            close = static_cast<const char*>(std::memchr(close, '"', static_cast<std::size_t>(end - close)));
            if (!close) {
                // A text never closed runs to the end.
                return std::max(longest, static_cast<std::size_t>(end - start));
            }
            std::size_t backslashes = 0;
            while (close - backslashes > start && close[-1 - static_cast<std::ptrdiff_t>(backslashes)] == '\\') ++backslashes;
            if (backslashes % 2 == 0) break;
            ++close;
        }
        longest = std::max(longest, static_cast<std::size_t>(close - start));
        at = close + 1;
    }
    return longest;
}

std::optional<fnd::Error> absurdReplyText(std::string_view text, std::size_t limit) {
    const auto longest = longestJsonText(text);
    if (longest <= limit) return std::nullopt;
    return fnd::json::makeError(
        fnd::json::decodingCorruptCode, "",
        "a text of " + std::to_string(longest) + " bytes, over the " + std::to_string(limit) + " a reply may carry");
}

} // namespace drovo
