#pragma once
// What the floating button tells the host: a tap, or whether it should show.
namespace kavelta {

enum class FloatingButtonEvent { click, hide, show };

} // namespace kavelta
