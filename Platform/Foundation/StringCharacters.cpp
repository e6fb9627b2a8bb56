/*
 * Answers questions about UTF-8 text by way of ICU, mostly by converting it to UTF-16, working
 * there and converting back. Grapheme boundaries come from a root-locale break iterator created
 * for each call, so no iterator is shared between threads. Where ICU cannot supply a service, the
 * functions fall back to a simpler answer instead of reporting an error.
 */
#include "Platform/Foundation/StringCharacters.hpp"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <memory>

namespace fnd {

std::size_t characterCount(std::string_view utf8) {
    if (utf8.empty()) return 0;
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    // Without an iterator the count falls back to code points, so "e" followed by U+0301 would
    // give 2 instead of 1.
    if (U_FAILURE(status) || !characters) return static_cast<std::size_t>(text.countChar32());
    characters->setText(text);
    std::size_t count = 0;
    for (int32_t at = characters->next(); at != icu::BreakIterator::DONE; at = characters->next()) ++count;
    return count;
}

std::size_t utf16Length(std::string_view utf8) {
    return static_cast<std::size_t>(
        icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size()))).length());
}

// Walks the bytes and counts the UTF-16 units each code point would take. For "a", U+1F600, "b":
// offset 1 gives byte 1, offset 3 gives byte 5, and offset 2 gives none because the count jumps
// from 1 to 3. An offset equal to the full length is valid and gives the byte size.
std::optional<std::size_t> utf8Offset(std::string_view utf8, std::size_t utf16Offset) {
    std::size_t units = 0;
    int32_t at = 0;
    const auto length = static_cast<int32_t>(utf8.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
    while (units < utf16Offset) {
        if (at >= length) return std::nullopt;
        UChar32 c = 0;
        // Advances `at` past the sequence. Ill-formed bytes give a negative c and so count as one
        // unit, like the replacement character that fromUTF8 puts in their place.
        U8_NEXT(bytes, at, length, c);
        units += (c >= 0x10000) ? 2 : 1;
    }
    if (units != utf16Offset) return std::nullopt;
    return static_cast<std::size_t>(at);
}

namespace {

icu::UnicodeString stringCharactersText(std::string_view utf8) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
}

std::string stringCharactersUTF8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

} // namespace

std::string normalizedNFC(std::string_view utf8) {
    UErrorCode status = U_ZERO_ERROR;
    // ICU owns this instance; it must not be deleted. If it is unavailable or normalizing fails,
    // the text is returned as it came.
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status) || !nfc) return std::string(utf8);
    auto normalized = nfc->normalize(stringCharactersText(utf8), status);
    if (U_FAILURE(status)) return std::string(utf8);
    return stringCharactersUTF8(normalized);
}

std::string firstCharacter(std::string_view utf8) {
    if (utf8.empty()) return {};
    auto text = stringCharactersText(utf8);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    // Falls back to the first code point; moveIndex32 keeps a surrogate pair whole.
    if (U_FAILURE(status) || !characters) return stringCharactersUTF8(text.tempSubString(0, text.moveIndex32(0, 1)));
    characters->setText(text);
    const int32_t end = characters->next();
    return stringCharactersUTF8(text.tempSubString(0, end == icu::BreakIterator::DONE ? text.length() : end));
}

// The length may change: U+00DF becomes "SS".
std::string uppercased(std::string_view utf8) {
    return stringCharactersUTF8(stringCharactersText(utf8).toUpper(icu::Locale::getRoot()));
}

std::string lowercased(std::string_view utf8) {
    return stringCharactersUTF8(stringCharactersText(utf8).toLower(icu::Locale::getRoot()));
}

// Decomposition must come first, as it splits a precomposed letter into base and mark: U+00C9
// becomes "E" plus U+0301, the mark is dropped, and folding leaves "e". Only non-spacing marks go;
// spacing ones stay. If decomposition fails, precomposed accents survive.
std::string foldedForSearch(std::string_view utf8) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    auto text = stringCharactersText(utf8);
    if (U_SUCCESS(status) && nfd) {
        auto decomposed = nfd->normalize(text, status);
        if (U_SUCCESS(status)) text = decomposed;
    }
    icu::UnicodeString bare;
    for (int32_t at = 0; at < text.length();) {
        const UChar32 c = text.char32At(at);
        at += U16_LENGTH(c);
        if (u_charType(c) != U_NON_SPACING_MARK) bare.append(c);
    }
    return stringCharactersUTF8(bare.foldCase());
}

// Both sides go through the same folding, so a plain substring search suffices: "STRASSE" is found
// in a text spelled with U+00DF, since that folds to "ss".
bool containsIgnoringCaseAndDiacritics(std::string_view text, std::string_view query) {
    if (query.empty()) return true;
    return foldedForSearch(text).find(foldedForSearch(query)) != std::string::npos;
}

} // namespace fnd
