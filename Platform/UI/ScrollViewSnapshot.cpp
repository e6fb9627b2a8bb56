#include "Platform/UI/ScrollViewSnapshot.hpp"

#include <cmath>

#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/ViewSnapshot.hpp"

namespace ui {

ImagePtr contentSnapshot(ScrollView& view) {
    const Size content = view.contentSize();
    if (!(content.width > 0) || !(content.height > 0)) return nullptr;
    GraphicsContext context(content, Screen::main().scale(), false);
    const Point savedOffset = view.contentOffset();
    const Rect savedFrame = view.frame();
    const double visibleHeight = savedFrame.height();

    view.setFrame({0, 0, content.width, content.height});
    view.layoutIfNeeded();
    // The page count is undefined for a view that shows nothing: one page.
    const int pages = visibleHeight > 0 ? static_cast<int>(std::ceil(content.height / visibleHeight)) : 1;
    for (int page = 0; page < pages; ++page) {
        const Rect current = view.frame();
        view.scrollRectToVisible(
            {0, page * current.height() - view.adjustedContentInset().bottom, current.width(), current.height()}, false);
        renderView(context, view);
    }
    auto image = context.makeImage();
    view.setContentOffset(savedOffset, false);
    view.setFrame(savedFrame);
    return image;
}

} // namespace ui
