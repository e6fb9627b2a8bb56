#pragma once
// Inside Foundation only: the reader whose verdict on JSON text is final (see JsonParser.cpp).
// Fails with the 3840 error a text that is not JSON has always given.
#include <string_view>

#include "Platform/Foundation/Result.hpp"
#include "Platform/Foundation/Value.hpp"

namespace fnd::json::detail {

Result<Value> parseWithReference(std::string_view text);

} // namespace fnd::json::detail
