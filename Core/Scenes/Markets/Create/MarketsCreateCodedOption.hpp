#pragma once
// The small option records the markets' create bodies and market records
// share: an option's code under its own key with the number entered with it
// ("value", left out when there is none), and a team's own number of
// purchases. Included by .cpp files only.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// A wire key given as a template argument.
template <std::size_t N>
struct MarketsCreateWireKey {
    char text[N];
    constexpr MarketsCreateWireKey(const char (&key)[N]) { std::copy_n(key, N, text); }
    constexpr std::string_view view() const { return {text, N - 1}; }
};

// The code always written under `Key`, the number only when there is one.
template <MarketsCreateWireKey Key>
struct MarketsCreateCodedOption {
    std::int64_t code = 0;
    std::optional<std::int64_t> value;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required(Key.view(), &MarketsCreateCodedOption::code),
                          optional("value", &MarketsCreateCodedOption::value)};
    }
};

// One entry of "cprtm": a team with its own number of purchases. Both keys
// are required: an entry without one fails the whole record.
struct MarketsCreateTeamPurchases {
    std::string tid;
    std::int64_t mprch = 0;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("tid", &MarketsCreateTeamPurchases::tid),
                          required("mprch", &MarketsCreateTeamPurchases::mprch)};
    }
};

} // namespace drovo
