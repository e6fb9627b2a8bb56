/*
 * Appends styled runs to an attributed string and trims characters off its ends. The four weight
 * builders share one helper and differ only in the face they pass. Trimming decodes one UTF-8 code
 * point at a time, tests it against the set and erases its bytes. Run positions are byte offsets,
 * so every erasure must also move the runs.
 */
#include "Core/View/Components/Style/AttributedTextBuilders.hpp"

#include "Core/View/Components/Style/LatoFont.hpp"

namespace drovo {

namespace {
ui::AttributedString& appendLatoRun(ui::AttributedString& text, const std::string& run, LatoFace face, double size,
                                    const std::optional<ui::Color>& color) {
    ui::TextAttributes attributes;
    attributes.font = latoFont(face, size);
    // With no colour given the attribute stays unset, which differs from setting a default colour.
    attributes.foregroundColor = color;
    text.append(ui::AttributedString(run, attributes));
    return text;
}

// The code point starting at `at` and its length in bytes (a broken byte counts as one character).
std::pair<char32_t, std::size_t> decodeTrimmedUtf8At(const std::string& s, std::size_t at) {
    auto byte = static_cast<unsigned char>(s[at]);
    // The lead byte's high bits give the length: 110 means 2 bytes, 1110 means 3, 11110 means 4.
    // Any other byte is taken alone.
    std::size_t length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 1;
    if (at + length > s.size()) return {byte, 1};
    // The mask drops the length bits of the lead byte. For C3 A9 it leaves 3, and the loop makes
    // (3 << 6) | 0x29 = 0xE9.
    char32_t c = length == 1 ? byte : byte & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        auto next = static_cast<unsigned char>(s[at + i]);
        if ((next & 0xC0) != 0x80) return {byte, 1};
        c = (c << 6) | (next & 0x3F);
    }
    return {c, length};
}

// The start of the last code point.
std::size_t lastTrimmedUtf8Start(const std::string& s) {
    // The text must not be empty, or this subtraction wraps around. The search then steps back
    // over at most three continuation bytes.
    std::size_t at = s.size() - 1;
    while (at > 0 && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80 && s.size() - at < 4) --at;
    // The sequence found counts only if it ends exactly at the end of the text; otherwise the last
    // byte is treated as a character of its own.
    return decodeTrimmedUtf8At(s, at).second == s.size() - at ? at : s.size() - 1;
}

// Removes bytes [location, location + length), moving and cutting the runs.
void eraseAttributedBytes(ui::AttributedString& text, std::size_t location, std::size_t length) {
    text.string.erase(location, length);
    std::vector<ui::AttributedRun> runs;
    for (auto run : text.runs) {
        std::size_t begin = run.location, end = run.location + run.length;
        // Offsets inside the erased range collapse to its start and later ones move back by its
        // length. Erasing [0, 2) turns a run [0, 5) into [0, 3).
        auto shift = [&](std::size_t p) { return p <= location ? p : p < location + length ? location : p - length; };
        begin = shift(begin);
        end = shift(end);
        // A run that lay wholly inside the erased bytes is now empty and is dropped.
        if (end > begin) runs.push_back({begin, end - begin, run.attributes});
    }
    text.runs = std::move(runs);
}
} // namespace

ui::AttributedString& black(ui::AttributedString& text, const std::string& run, double size,
                            const std::optional<ui::Color>& color) {
    return appendLatoRun(text, run, LatoFace::black, size, color);
}
ui::AttributedString& semiBold(ui::AttributedString& text, const std::string& run, double size,
                               const std::optional<ui::Color>& color) {
    return appendLatoRun(text, run, LatoFace::semiBold, size, color);
}
ui::AttributedString& bold(ui::AttributedString& text, const std::string& run, double size,
                           const std::optional<ui::Color>& color) {
    return appendLatoRun(text, run, LatoFace::bold, size, color);
}
ui::AttributedString& medium(ui::AttributedString& text, const std::string& run, double size,
                             const std::optional<ui::Color>& color) {
    return appendLatoRun(text, run, LatoFace::medium, size, color);
}

bool isWhitespaceOrNewline(char32_t c) {
    switch (c) {
    case U' ':
    case U'\t':
    case U'\n':
    case U'\r':
    case U'\v':
    case U'\f':
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000: return true;
    // The range ends at 0x200A, so the zero-width space 0x200B does not count as white space.
    default: return c >= 0x2000 && c <= 0x200A;
    }
}

ui::AttributedString& trimmingCharacters(ui::AttributedString& text, const CharacterSet& set) {
    while (!text.string.empty()) {
        auto [c, length] = decodeTrimmedUtf8At(text.string, 0);
        if (!set(c)) break;
        eraseAttributedBytes(text, 0, length);
    }
    // Emptiness is tested again because the first loop may have removed everything, and
    // lastTrimmedUtf8Start needs at least one byte.
    while (!text.string.empty()) {
        std::size_t start = lastTrimmedUtf8Start(text.string);
        if (!set(decodeTrimmedUtf8At(text.string, start).first)) break;
        eraseAttributedBytes(text, start, text.string.size() - start);
    }
    return text;
}

} // namespace drovo
