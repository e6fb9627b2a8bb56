#pragma once
// A key of a button style's state table: one exact raw control state (a
// combined state such as disabled and highlighted, raw 3, is its own key).
#include <cstddef>
#include <functional>

#include "Platform/UI/Control.hpp"

namespace drovo {

struct ControlState {
    unsigned uiControlState = ui::controlStateNormal;

    bool operator==(const ControlState&) const = default;
    auto operator<=>(const ControlState&) const = default;

    static constexpr ControlState normal() { return {ui::controlStateNormal}; }
    static constexpr ControlState highlighted() { return {ui::controlStateHighlighted}; }
    static constexpr ControlState disabled() { return {ui::controlStateDisabled}; }
    static constexpr ControlState selected() { return {ui::controlStateSelected}; }
};

} // namespace drovo

template <>
struct std::hash<drovo::ControlState> {
    std::size_t operator()(const drovo::ControlState& s) const noexcept { return std::hash<unsigned>{}(s.uiControlState); }
};
