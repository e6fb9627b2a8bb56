#pragma once
// How stroked lines end (drawing contexts and shape layers).
namespace ui {

enum class LineCap { butt, round, square };

} // namespace ui
