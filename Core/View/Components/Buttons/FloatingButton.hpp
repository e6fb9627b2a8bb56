#pragma once
// A pill with an icon and a title that floats over a list and narrows to its
// icon (50 points) over the first 200 points of scrolling, the title fading
// out on the way. Every touch that ends, inside or not, counts as a tap.
#include <memory>

#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/Control.hpp"

namespace ui {
class ImageView;
class Label;
class LayoutConstraint;
class ScrollView;
} // namespace ui

namespace drovo {

class CORE_EXPORT FloatingButton : public ui::Control {
public:
    explicit FloatingButton(ui::Rect frame = {});
    explicit FloatingButton(ui::FromNib nib, ui::Rect frame = {});

    // Outlets of the layout.
    std::weak_ptr<ui::ImageView> icon;
    std::weak_ptr<ui::Label> label;
    std::weak_ptr<ui::View> container;
    std::weak_ptr<ui::LayoutConstraint> widthConstraint;

    // The full width with the title: the content's compressed fitting width,
    // measured when the button is made; a screen that sets a title measures
    // again (see fittingWidth).
    double maxWidth = 200;
    // The compressed fitting width of the content as it is now.
    double fittingWidth() const;

    rx::DisposeBag disposeBag;
    std::shared_ptr<ui::ScrollView> scrollView() const { return scrollView_.lock(); }
    // The button follows the list's scrolling through the shared scroll feed,
    // so the list's own delegate and other observers keep theirs.
    // The button is owned (a shared_ptr) by then.
    void setScrollView(const std::shared_ptr<ui::ScrollView>& scrollView);
    // Applies the list's vertical offset (see the header comment).
    void scrollViewDidScroll(const ui::ScrollView& scrollView);

    // The standard handling, then touch up inside wherever the touch ended (once).
    bool endTouch(ui::Point location) override;

    // Its layout file, under "FloatingButton".
    static void registerLayout();

private:
    void setUp();
    std::weak_ptr<ui::ScrollView> scrollView_;
};

} // namespace drovo
