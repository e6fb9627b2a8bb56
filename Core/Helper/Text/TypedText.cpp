/*
 * Checks a text that a person typed and words the refusal. typedTextFault decodes the UTF-8 one
 * code point at a time, notes in flags what it meets, and reports a single fault by a fixed
 * precedence. typedTextFaultText then turns that fault, with the kind of text, into a message from
 * the localisation table or a built-in Italian one. The typed text itself is never altered.
 */
#include "Core/Helper/Text/TypedText.hpp"

#include <cstdint>
#include <optional>

#include "Core/Helper/Text/LocalizedString.hpp"

namespace drovo {

namespace {

// The code point that starts at `at` (moving `at` past it), or none for bytes
// that are no well-formed UTF-8.
std::optional<std::uint32_t> typedTextNext(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    std::uint32_t code = 0;
    // The lead byte sets the length, and the mask keeps its payload bits. 0x80 to 0xBF only
    // continue a character, 0xC0 and 0xC1 could only start overlong forms, and leads above 0xF4
    // would pass U+10FFFF.
    if (lead < 0x80) length = 1, code = lead;
    else if (lead >= 0xC2 && lead <= 0xDF) length = 2, code = lead & 0x1Fu;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, code = lead & 0x0Fu;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, code = lead & 0x07u;
    else return std::nullopt;
    // A sequence cut off by the end of the text must be caught before the loop reads its bytes.
    if (at + length > text.size()) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC, the
        // euro sign.
        code = (code << 6) | (byte(at + i) & 0x3Fu);
    }
    // The byte checks alone still admit overlong forms, surrogates and values above U+10FFFF: E0
    // 80 80 would decode to 0. Two-byte forms need no test, as their leads start at 0xC2.
    if ((length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
        (length == 4 && (code < 0x10000 || code > 0x10FFFF)))
        return std::nullopt;
    at += length;
    return code;
}

bool typedTextIsControl(std::uint32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

// Characters that leave no mark: spaces of every width, zero-width and
// joining characters, direction and format marks, fillers, variation
// selectors and tags.
bool typedTextIsInvisible(std::uint32_t code) {
    struct Range {
        std::uint32_t from, to;
    };
    // Both ends belong to a range. The zero-width joiner U+200D is included, yet a joined emoji
    // still counts as visible through its other code points.
    static constexpr Range ranges[] = {
        {0x0009, 0x000D}, {0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x00AD, 0x00AD},   {0x034F, 0x034F},
        {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5}, {0x180B, 0x180E},   {0x2000, 0x200F},
        {0x2028, 0x202F}, {0x205F, 0x206F}, {0x3000, 0x3000}, {0x3164, 0x3164},   {0xFE00, 0xFE0F},
        {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF9, 0xFFFB}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
    };
    for (const auto& range : ranges)
        if (code >= range.from && code <= range.to) return true;
    return false;
}

// The embeddings, overrides and isolates with the marks that close them; the plain direction marks
// U+200E and U+200F are not among them.
bool typedTextTurnsDirection(std::uint32_t code) {
    return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

} // namespace

TypedTextFault typedTextFault(std::string_view text, TypedTextKind kind) {
    bool control = false, visible = false, turns = false;
    for (std::size_t at = 0; at < text.size();) {
        const auto code = typedTextNext(text, at);
        // Malformed bytes end the check at once and so outrank whatever the flags already hold.
        if (!code) return TypedTextFault::notText;
        // Only messages may hold line feeds and tabs. A carriage return stays a control character,
        // so "\r\n" is refused even there.
        const bool allowedBreak = kind == TypedTextKind::message && (*code == '\n' || *code == '\t');
        if (typedTextIsControl(*code) && !allowedBreak) control = true;
        if (typedTextTurnsDirection(*code)) turns = true;
        if (!typedTextIsInvisible(*code) && !typedTextIsControl(*code)) visible = true;
    }
    // Chosen after the whole text is read, so the order within the text does not matter: a name
    // with a direction override and then a tab reports the tab.
    if (control) return TypedTextFault::controlCharacters;
    if (turns) return TypedTextFault::directionOverride;
    // An empty text is no fault for any kind, nor is a message made only of spaces.
    if (kind != TypedTextKind::message && !text.empty() && !visible) return TypedTextFault::onlyInvisible;
    return TypedTextFault::none;
}

std::string typedTextFaultText(TypedTextFault fault, TypedTextKind kind) {
    // The application's table gives the texts; without it, the same words.
    const auto text = [](const std::string& key, const char* fallback) {
        // localizedString returns the key itself when the table has no text for it, which the
        // prefix reveals. A table text must therefore not begin with "typed_text.", or the
        // fallback replaces it.
        return key.empty() || key.rfind("typed_text.", 0) == 0 ? std::string(fallback) : key;
    };
    switch (fault) {
    case TypedTextFault::notText:
        return text(localizedString("typed_text.not_text"), "Il testo contiene caratteri non validi: scrivilo di nuovo.");
    case TypedTextFault::controlCharacters:
        return text(localizedString("typed_text.control_characters"),
                    "Il testo contiene caratteri di controllo, che non si possono salvare: toglili e riprova.");
    case TypedTextFault::directionOverride:
        if (kind == TypedTextKind::message)
            return text(localizedString("typed_text.direction_override_message"),
                        "Il messaggio non può contenere caratteri che cambiano la direzione del testo.");
        if (kind == TypedTextKind::nickname)
            return text(localizedString("typed_text.direction_override_nickname"),
                        "Il nome in chat non può contenere caratteri che cambiano la direzione del testo.");
        return text(localizedString("typed_text.direction_override"),
                    "Il nome non può contenere caratteri che cambiano la direzione del testo.");
    case TypedTextFault::onlyInvisible:
        return text(localizedString("typed_text.only_invisible"),
                    "Il nome non può essere fatto solo di spazi o di caratteri invisibili.");
    case TypedTextFault::none: break;
    }
    return {};
}

} // namespace drovo
