#pragma once
// The errors of JSON parsing, decoding and encoding, with the platform's domain and codes.
//
//   4865  a required key is missing, or a required value is null
//   4864  a value has the wrong type, a number does not fit its member (fractional into an
//         integer, out of range), a raw value names no case, an unknown key under a reader
//         that rejects them, or the data is not JSON at all
//   4866  a value cannot be encoded (a number that is not finite)
//   3840  the bare parser met text that is not JSON
//
// Every error carries the platform's words for its kind, in Italian, under
// "NSLocalizedDescription" (what a person reads), the detail naming the key path under
// "NSDebugDescription" (what a log line shows), and the path itself (text, empty at the
// top level) under "NSCodingPath".
#include <string>
#include <string_view>

#include "FoundationExport.hpp"
#include "Platform/Foundation/Error.hpp"

namespace fnd::json {

inline constexpr const char* errorDomain = "NSCocoaErrorDomain";
inline constexpr long decodingCorruptCode = 4864;  // type mismatch, data corrupted
inline constexpr long decodingNotFoundCode = 4865; // key not found, value not found
inline constexpr long encodingInvalidCode = 4866;  // invalid value while encoding
inline constexpr long parseCorruptCode = 3840;     // text that is not JSON
inline constexpr const char* codingPathKey = "NSCodingPath";
inline constexpr const char* debugDescriptionKey = "NSDebugDescription";

// "at "data.items[2].id"" or "at the top level".
FOUNDATION_EXPORT std::string describePath(std::string_view path);

FOUNDATION_EXPORT Error makeError(long code, std::string_view path, std::string message);

} // namespace fnd::json

namespace fnd::json {

// The error of decoding text that did not parse: 4864, with the parser's description.
FOUNDATION_EXPORT Error decodingErrorFromParse(const Error& parseError);

} // namespace fnd::json
