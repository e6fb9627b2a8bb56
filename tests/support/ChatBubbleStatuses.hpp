#pragma once
// The status icons of a conversation's bubbles that show a text, read from a
// view dump's lines, from the top: the first status line after each line of
// the text ("" for a bubble without one). The input field's own text is not
// a bubble.
#include <string>
#include <vector>

namespace drovo::test {

inline std::vector<std::string> chatBubbleStatuses(const std::vector<std::string>& lines, const std::string& text) {
    const std::string quoted = "\"" + text + "\"";
    std::vector<std::string> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find(quoted) == std::string::npos || lines[i].find("#ChannelChat.text") != std::string::npos) continue;
        std::string status;
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            if (lines[j].find(quoted) != std::string::npos) break;
            if (lines[j].find("#ChatBaseMessageCell.status") == std::string::npos) continue;
            const auto at = lines[j].find("[image ");
            if (at != std::string::npos) status = lines[j].substr(at + 7, lines[j].find(']', at) - at - 7);
            break;
        }
        out.push_back(status);
    }
    return out;
}

} // namespace drovo::test
