#pragma once
// A picture of a scroll view's whole content, not only of what shows: the
// view is stretched to its content size, drawn page by page, and put back
// where and as large as it was. None when no picture can be drawn (an empty
// content size). Main thread, like every view.
#include "Platform/UI/Image.hpp"
#include "UIExport.hpp"

namespace ui {

class ScrollView;

// At the main screen's scale. A view with no visible height draws one page.
UI_EXPORT ImagePtr contentSnapshot(ScrollView& view);

} // namespace ui
