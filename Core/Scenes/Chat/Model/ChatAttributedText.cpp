#include "Core/Scenes/Chat/Model/ChatAttributedText.hpp"

#include <cctype>
#include <cstdint>
#include <regex>

#include "Core/View/Components/ColorHex.hpp"
#include "Platform/Foundation/URL.hpp"

namespace drovo {

namespace {

ui::TextAttributes chatTextBase() {
    ui::TextAttributes a;
    a.font = ui::Font::system(14);
    return a;
}

// The part [from, from + length) of a text with its runs.
ui::AttributedString chatTextSlice(const ui::AttributedString& text, std::size_t from, std::size_t length) {
    ui::AttributedString out;
    out.string = text.string.substr(from, length);
    for (const auto& run : text.runs) {
        const auto begin = std::max(run.location, from), end = std::min(run.location + run.length, from + length);
        if (end > begin) out.runs.push_back(ui::AttributedRun{begin - from, end - begin, run.attributes});
    }
    return out;
}

void chatTextReplace(ui::AttributedString& text, std::size_t from, std::size_t length, const ui::AttributedString& with) {
    auto out = chatTextSlice(text, 0, from);
    out.append(with);
    out.append(chatTextSlice(text, from + length, text.string.size() - from - length));
    text = std::move(out);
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

std::vector<ChatMarkupMatch> chatMarkupMatches(const std::string& text, const std::regex& pattern) {
    std::vector<ChatMarkupMatch> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
        const auto& m = *it;
        out.push_back(ChatMarkupMatch{static_cast<std::size_t>(m.position(0)), static_cast<std::size_t>(m.length(0)),
                                      m[1].str(), m.size() > 2 ? m[2].str() : std::string()});
    }
    return out;
}

} // namespace

ui::AttributedString makeChatAttributedText(const std::string& text) {
    ui::AttributedString out(text, chatTextBase());
    // The dot of ECMAScript patterns does not cross line breaks, so spans stay on one line.
    static const std::regex link(R"(\[(.*?)\]\((.*?)\))");
    auto matches = chatMarkupMatches(out.string, link);
    for (auto it = matches.rbegin(); it != matches.rend(); ++it) {
        if (!chatLinkIsWeb(it->address)) continue;
        auto a = chatTextBase();
        a.foregroundColor = ui::Color::systemBlue();
        a.link = it->address;
        chatTextReplace(out, it->position, it->length, ui::AttributedString(it->shown, a));
    }
    struct Style {
        std::regex pattern;
        ui::TextAttributes attributes;
    };
    static const std::vector<Style> styles = [] {
        auto bold = chatTextBase();
        bold.font = ui::Font::boldSystem(14);
        auto struck = chatTextBase();
        struck.strikethrough = true;
        auto italic = chatTextBase();
        italic.italic = true;
        return std::vector<Style>{{std::regex(R"(\*(.*?)\*)"), bold}, {std::regex("~(.*?)~"), struck},
                                  {std::regex("_(.*?)_"), italic}};
    }();
    for (const auto& style : styles) {
        auto found = chatMarkupMatches(out.string, style.pattern);
        for (auto it = found.rbegin(); it != found.rend(); ++it)
            chatTextReplace(out, it->position, it->length, ui::AttributedString(it->shown, style.attributes));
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
