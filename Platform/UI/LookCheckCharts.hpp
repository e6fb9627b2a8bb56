#pragma once
// The look check's judgement of what charts and cards draw: a chart's labels
// (its values, its axes') written over its marks, over its axes' lines and
// labels, over each other or past the chart's edges; a card whose band of
// bare background between what it shows is taller than all it shows. Used by checkLooks().
#include <vector>

#include "Platform/UI/LookCheck.hpp"

namespace ui {

struct Bitmap;
class Window;

// The faults of the charts and cards shown in the window, judged on its
// picture (window points at scale 1).
std::vector<LookFault> chartAndCardFaults(Window& window, const Bitmap& picture);

} // namespace ui
