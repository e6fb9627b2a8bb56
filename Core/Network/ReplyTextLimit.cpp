#include "Core/Network/ReplyTextLimit.hpp"

#include <algorithm>
#include <string>

#include "Platform/Foundation/JsonError.hpp"

namespace drovo {

std::size_t longestJsonText(std::string_view text) {
    std::size_t longest = 0;
    bool inText = false;
    bool escaped = false;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (!inText) {
            if (c == '"') {
                inText = true;
                start = at + 1;
            }
        } else if (escaped) {
            escaped = false;
        } else if (c == '\\') {
            escaped = true;
        } else if (c == '"') {
            inText = false;
            longest = std::max(longest, at - start);
        }
    }
    // A text never closed runs to the end.
    if (inText) longest = std::max(longest, text.size() - start);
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
