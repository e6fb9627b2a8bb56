#pragma once
// Text with runs of attributes (font, colours, underline, italic, links,
// paragraph styles, attachments). Runs are ranges of bytes of the UTF-8
// string; setAttributes keeps them sorted and without overlaps.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/Color.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/ParagraphStyle.hpp"
#include "Platform/UI/TextAttachment.hpp"

namespace ui {

struct TextAttributes {
    std::optional<Font> font;
    std::optional<Color> foregroundColor;
    std::optional<Color> backgroundColor;
    bool underline = false;
    bool strikethrough = false;
    bool italic = false;
    std::optional<std::string> link;
    double kern = 0;
    std::optional<ParagraphStyle> paragraphStyle;
    std::shared_ptr<const TextAttachment> attachment;
    bool operator==(const TextAttributes& o) const {
        auto same = [](const auto& a, const auto& b) { return a == b || (a && b && *a == *b); };
        return font == o.font && foregroundColor == o.foregroundColor && backgroundColor == o.backgroundColor &&
               underline == o.underline && strikethrough == o.strikethrough && italic == o.italic && link == o.link &&
               kern == o.kern && paragraphStyle == o.paragraphStyle && same(attachment, o.attachment);
    }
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
    // One attachment character carrying the attachment.
    static AttributedString withAttachment(TextAttachment attachment, TextAttributes a = {}) {
        a.attachment = std::make_shared<const TextAttachment>(std::move(attachment));
        return AttributedString(TextAttachment::character, std::move(a));
    }
    void append(const AttributedString& other) {
        std::size_t offset = string.size();
        string += other.string;
        for (auto run : other.runs) {
            run.location += offset;
            runs.push_back(std::move(run));
        }
    }
    // Where one look is asked of a whole text (its measured font, its drawn
    // font and colour), its first run's attributes stand for it: null without runs.
    const TextAttributes* lookAttributes() const { return runs.empty() ? nullptr : &runs.front().attributes; }
    // The first run's font, when it sets one.
    const Font* lookFont() const {
        const TextAttributes* a = lookAttributes();
        return a && a->font ? &*a->font : nullptr;
    }
    // The attributes at a byte position (none outside every run).
    std::optional<TextAttributes> attributesAt(std::size_t location) const {
        for (const auto& r : runs)
            if (location >= r.location && location < r.location + r.length) return r.attributes;
        return std::nullopt;
    }
    // Changes the attributes of a range (clamped to the string): runs are
    // split at its ends; bytes without a run get one from default attributes.
    void setAttributes(std::size_t location, std::size_t length, const std::function<void(TextAttributes&)>& change) {
        location = std::min(location, string.size());
        length = std::min(length, string.size() - location);
        if (length == 0) return;
        std::vector<AttributedRun> out;
        std::size_t at = 0;
        auto sorted = runs;
        std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.location < b.location; });
        auto emit = [&](std::size_t from, std::size_t to, const TextAttributes& a) {
            // Pieces inside the range change; the rest keeps its attributes.
            std::size_t cuts[] = {from, std::clamp(location, from, to), std::clamp(location + length, from, to), to};
            for (int i = 0; i < 3; ++i) {
                if (cuts[i + 1] <= cuts[i]) continue;
                AttributedRun r{cuts[i], cuts[i + 1] - cuts[i], a};
                if (i == 1) change(r.attributes);
                out.push_back(std::move(r));
            }
        };
        for (const auto& r : sorted) {
            std::size_t begin = std::max(r.location, at), end = std::min(r.location + r.length, string.size());
            if (begin > at) emit(at, begin, {});
            if (end > begin) emit(begin, end, r.attributes);
            at = std::max(at, end);
        }
        if (at < string.size()) emit(at, string.size(), {});
        runs = std::move(out);
    }
    // The runs that carry a link, in order.
    std::vector<AttributedRun> links() const {
        std::vector<AttributedRun> out;
        for (const auto& r : runs)
            if (r.attributes.link) out.push_back(r);
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.location < b.location; });
        return out;
    }
    std::vector<std::shared_ptr<const TextAttachment>> attachments() const {
        std::vector<std::shared_ptr<const TextAttachment>> out;
        for (const auto& r : runs)
            if (r.attributes.attachment) out.push_back(r.attributes.attachment);
        return out;
    }
    bool operator==(const AttributedString&) const = default;
};

} // namespace ui
