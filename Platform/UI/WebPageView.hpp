#pragma once
// The scroll view a web view shows its page in: the page's height is its
// content size, its visible lines are its texts, and the renderer draws the
// part of the page under its bounds.
#include <memory>
#include <string>
#include <vector>

#include "Platform/UI/ScrollView.hpp"

namespace ui {

class GraphicsContext;
class WebPage;

class UI_EXPORT WebPageView : public ScrollView {
public:
    using ScrollView::ScrollView;
    std::string className() const override { return "WebPageView"; }
    std::vector<std::string> visibleTexts() const override;

    std::shared_ptr<WebPage> page() const { return page_; }
    // Shows a page (laid out again at this view's width) from its top.
    void setPage(std::shared_ptr<WebPage> page);
    // Lays the page out again at the current width, keeping its place.
    void relayout();
    // The page under the bounds, with the bounds' top left at the context's origin.
    void drawPage(GraphicsContext& context) const;

private:
    std::shared_ptr<WebPage> page_;
};

} // namespace ui
