#pragma once
// JSON text to fnd::Value. Any value is accepted at the top level ("3", "\"text\"", "[1]",
// "null"), not only objects and arrays. Text that is not JSON (including trailing content,
// ill-formed UTF-8, numbers beyond the range of a double and nesting deeper than
// `maxDepth`) gives an error of "NSCocoaErrorDomain" code 3840 whose description says what
// is wrong and at which byte. Never throws.
#include <cstddef>
#include <string_view>

#include "FoundationExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Foundation/Value.hpp"

namespace fnd::json {

inline constexpr std::size_t maxDepth = 512;

FOUNDATION_EXPORT Result<Value> parse(std::string_view text);

} // namespace fnd::json
