#pragma once
// Counting and positions in UTF-8 text as the platform's strings see them:
// characters as a person perceives them (extended grapheme clusters, so an
// emoji or a letter with its accents is one) and UTF-16 code units (the
// platform's ranges of attributed text).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "FoundationExport.hpp"

namespace fnd {

// Characters as a person counts them; invalid UTF-8 counts by replacement characters.
FOUNDATION_EXPORT std::size_t characterCount(std::string_view utf8);
// The number of UTF-16 code units of the text.
FOUNDATION_EXPORT std::size_t utf16Length(std::string_view utf8);
// The byte offset of the text where `utf16Offset` code units have passed;
// none when the offset lies past the end or inside a character's surrogate pair.
FOUNDATION_EXPORT std::optional<std::size_t> utf8Offset(std::string_view utf8, std::size_t utf16Offset);

// Canonical composition (NFC), so texts that look alike compare alike.
FOUNDATION_EXPORT std::string normalizedNFC(std::string_view utf8);
// The first character as a person perceives it; empty for an empty text.
FOUNDATION_EXPORT std::string firstCharacter(std::string_view utf8);
// Case mappings of the root locale (no language's special rules).
FOUNDATION_EXPORT std::string uppercased(std::string_view utf8);
FOUNDATION_EXPORT std::string lowercased(std::string_view utf8);

// The text as a search compares it regardless of letter case and accents:
// decomposed, combining marks dropped, case-folded. Thread-safe.
FOUNDATION_EXPORT std::string foldedForSearch(std::string_view utf8);
// Whether `text` contains `query` regardless of letter case and accents; an
// empty query is contained in every text.
FOUNDATION_EXPORT bool containsIgnoringCaseAndDiacritics(std::string_view text, std::string_view query);

} // namespace fnd
