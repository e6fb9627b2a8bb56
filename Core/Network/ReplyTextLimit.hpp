#pragma once
// The longest text a reply of the back-ends may carry. A name, a token or a
// description thousands of pages long is a damaged or hostile reply, refused
// like one that does not decode, so it never reaches the screens, the stored
// data or the headers of later requests.
#include <cstddef>
#include <optional>
#include <string_view>

#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"

namespace drovo {

inline constexpr std::size_t maxReplyTextBytes = 64 * 1024;

// The length in bytes, as written, of the longest string (key or value) of the JSON text.
CORE_EXPORT std::size_t longestJsonText(std::string_view text);
// A decoding error (4864, "data corrupted") when a string of the reply is longer than the limit.
CORE_EXPORT std::optional<fnd::Error> absurdReplyText(std::string_view text, std::size_t limit = maxReplyTextBytes);

} // namespace drovo
