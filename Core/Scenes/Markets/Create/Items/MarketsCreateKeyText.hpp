#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "CoreExport.hpp"

namespace drovo {

// A text given as a template argument (a localisation key, a wire key).
template <std::size_t N>
struct MarketsCreateKeyText {
    char text[N];
    constexpr MarketsCreateKeyText(const char (&key)[N]) { std::copy_n(key, N, text); }
    constexpr std::string_view view() const { return {text, N - 1}; }
};

} // namespace drovo
