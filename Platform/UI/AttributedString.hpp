#pragma once
// Text with runs of attributes (font, colour, underline, link). Part of the
// text toolkit; kept minimal here: the plain string and its runs as data.
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/Color.hpp"
#include "Platform/UI/Font.hpp"

namespace ui {

struct TextAttributes {
    std::optional<Font> font;
    std::optional<Color> foregroundColor;
    std::optional<Color> backgroundColor;
    bool underline = false;
    bool strikethrough = false;
    std::optional<std::string> link;
    double kern = 0;
    bool operator==(const TextAttributes&) const = default;
};

struct AttributedRun {
    std::size_t location = 0, length = 0; // in bytes of the UTF-8 string
    TextAttributes attributes;
    bool operator==(const AttributedRun&) const = default;
};

struct AttributedString {
    std::string string;
    std::vector<AttributedRun> runs;

    AttributedString() = default;
    explicit AttributedString(std::string s, TextAttributes a = {}) : string(std::move(s)) {
        if (!string.empty()) runs.push_back({0, string.size(), std::move(a)});
    }
    void append(const AttributedString& other) {
        std::size_t offset = string.size();
        string += other.string;
        for (auto run : other.runs) {
            run.location += offset;
            runs.push_back(std::move(run));
        }
    }
    bool operator==(const AttributedString&) const = default;
};

} // namespace ui
