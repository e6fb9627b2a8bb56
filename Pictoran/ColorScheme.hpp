#pragma once
// The colour scheme a declarative view is shown in (its environment's).
namespace pictoran {

enum class ColorScheme { light, dark };

} // namespace pictoran
