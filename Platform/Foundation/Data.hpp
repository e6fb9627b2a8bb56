#pragma once
// Bytes. A plain vector of octets: value semantics, contiguous storage and the
// whole standard library for free, which is all the application asks of it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FoundationExport.hpp"

namespace fnd {

using Data = std::vector<std::uint8_t>;

// The bytes of a text (UTF-8 as stored, no terminator).
FOUNDATION_EXPORT Data dataFromString(std::string_view text);
// The bytes as a text, unchanged (no UTF-8 validation).
FOUNDATION_EXPORT std::string stringFromData(const Data& data);
// Two lower-case hexadecimal digits per byte.
FOUNDATION_EXPORT std::string hexString(const Data& data);

} // namespace fnd
