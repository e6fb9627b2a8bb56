/*
 * Gives the promise-of-release setting its integer codes, which start at 1, not 0.
 */
#pragma once
#include <cstdint>

#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

enum class MarketsPromiseFreeAgency { none = 1, basic = 2, plus = 3 };
inline std::int64_t toRaw(MarketsPromiseFreeAgency value) { return static_cast<std::int64_t>(value); }

} // namespace drovo
