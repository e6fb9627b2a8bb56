#include "Core/Scenes/Chat/Model/ChatAttributedText.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string_view>

#include "Core/View/Components/Style/ColorHex.hpp"
#include "Platform/Foundation/URL.hpp"

namespace drovo {

namespace {

ui::TextAttributes chatTextBase() {
    ui::TextAttributes a;
    a.font = ui::Font::system(14);
    return a;
}

// Appends the part [from, to) of `text` with its runs to `out`. Parts are
// taken left to right, so `run` keeps the first run that can still overlap.
void chatAppendSlice(ui::AttributedString& out, const ui::AttributedString& text, std::size_t from, std::size_t to,
                     std::size_t& run) {
    const std::size_t offset = out.string.size();
    out.string.append(text.string, from, to - from);
    while (run < text.runs.size() && text.runs[run].location + text.runs[run].length <= from) ++run;
    for (std::size_t r = run; r < text.runs.size() && text.runs[r].location < to; ++r) {
        const auto& piece = text.runs[r];
        const auto begin = std::max(piece.location, from), end = std::min(piece.location + piece.length, to);
        if (end > begin) out.runs.push_back(ui::AttributedRun{begin - from + offset, end - begin, piece.attributes});
    }
}

bool chatLinkIsWeb(const std::string& address) {
    std::string scheme;
    for (char c : address.substr(0, address.find(':'))) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (address.find(':') == std::string::npos || (scheme != "http" && scheme != "https")) return false;
    return fnd::URL::fromString(address).has_value();
}

struct ChatMarkupMatch {
    std::size_t position, length;
    std::string shown, address;
};

bool chatIsLineBreak(char c) { return c == '\n' || c == '\r'; }

// The position of the first `what` at or after `from` on the line that holds
// `from`, or npos when the line ends first.
std::size_t chatFindOnLine(const std::string& text, std::size_t from, std::string_view what) {
    for (std::size_t i = from; i + what.size() <= text.size(); ++i) {
        if (chatIsLineBreak(text[i])) return std::string::npos;
        if (text.compare(i, what.size(), what) == 0) return i;
    }
    return std::string::npos;
}

std::size_t chatNextLine(const std::string& text, std::size_t from) {
    while (from < text.size() && !chatIsLineBreak(text[from])) ++from;
    return from + 1;
}

// Links "[shown](address)", each on one line, the shortest that fits, left to
// right; one pass over the text.
std::vector<ChatMarkupMatch> chatLinkMatches(const std::string& text) {
    std::vector<ChatMarkupMatch> out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (chatIsLineBreak(text[i])) {
            ++i;
            continue;
        }
        if (text[i] != '[') {
            ++i;
            continue;
        }
        const auto middle = chatFindOnLine(text, i + 1, "](");
        const auto close = middle == std::string::npos ? middle : chatFindOnLine(text, middle + 2, ")");
        // No later "[" on this line can close either.
        if (close == std::string::npos) {
            i = chatNextLine(text, i);
            continue;
        }
        out.push_back(
            ChatMarkupMatch{i, close + 1 - i, text.substr(i + 1, middle - i - 1), text.substr(middle + 2, close - middle - 2)});
        i = close + 1;
    }
    return out;
}

// Spans between two `mark`s on one line, the shortest that fits.
std::vector<ChatMarkupMatch> chatSpanMatches(const std::string& text, char mark) {
    std::vector<ChatMarkupMatch> out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != mark) {
            ++i;
            continue;
        }
        const auto close = chatFindOnLine(text, i + 1, std::string_view(&mark, 1));
        if (close == std::string::npos) {
            i = chatNextLine(text, i);
            continue;
        }
        out.push_back(ChatMarkupMatch{i, close + 1 - i, text.substr(i + 1, close - i - 1), std::string()});
        i = close + 1;
    }
    return out;
}

// The text with each match replaced by its shown part in the attributes
// `style` gives it, built once from left to right.
template <typename Style>
ui::AttributedString chatReplaced(const ui::AttributedString& text, const std::vector<ChatMarkupMatch>& found,
                                  const Style& style) {
    ui::AttributedString out;
    std::size_t done = 0, run = 0;
    for (const auto& match : found) {
        chatAppendSlice(out, text, done, match.position, run);
        out.append(ui::AttributedString(match.shown, style(match)));
        done = match.position + match.length;
    }
    chatAppendSlice(out, text, done, text.string.size(), run);
    return out;
}

} // namespace

ui::AttributedString makeChatAttributedText(const std::string& text) {
    ui::AttributedString out(text, chatTextBase());
    // Spans never cross a line break.
    auto links = chatLinkMatches(out.string);
    links.erase(std::remove_if(links.begin(), links.end(), [](const auto& m) { return !chatLinkIsWeb(m.address); }), links.end());
    if (!links.empty()) {
        out = chatReplaced(out, links, [](const ChatMarkupMatch& match) {
            auto a = chatTextBase();
            a.foregroundColor = ui::Color::systemBlue();
            a.link = match.address;
            return a;
        });
    }
    struct Style {
        char mark;
        ui::TextAttributes attributes;
    };
    static const std::vector<Style> styles = [] {
        auto bold = chatTextBase();
        bold.font = ui::Font::boldSystem(14);
        auto struck = chatTextBase();
        struck.strikethrough = true;
        auto italic = chatTextBase();
        italic.italic = true;
        return std::vector<Style>{{'*', bold}, {'~', struck}, {'_', italic}};
    }();
    for (const auto& style : styles) {
        const auto found = chatSpanMatches(out.string, style.mark);
        if (!found.empty()) out = chatReplaced(out, found, [&](const ChatMarkupMatch&) { return style.attributes; });
    }
    return out;
}

const std::vector<std::string>& chatColorCodes() {
    static const std::vector<std::string> codes{"3498DB", "27AE60", "C0392B", "E74C3C", "9B59B6", "8E44AD", "2980B9",
                                                "1ABC9C", "16A085", "2ECC71", "F1C40F", "F39C12", "E67E22", "D35400",
                                                "ECF0F1", "BDC3C7", "A6ACAF", "839192", "7F8C8D", "2E4053", "273746"};
    return codes;
}

ui::Color chatPlaceholderColor(const std::string& identifier) {
    // FNV-1a: the same colour for an identifier in every run.
    std::uint64_t hash = 14695981039346656037ULL;
    for (unsigned char c : identifier) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    const auto& codes = chatColorCodes();
    return colorFromHex(codes[hash % codes.size()], 1);
}

} // namespace drovo
