#pragma once
// The own view of a controller that shows bars around its screens (a
// navigation stack, tabs): lays out its bars and the shown screen when resized
// or when the controller's content changed, and widens the safe area of what
// lies under a shown bar by the bar (`widen`, the controller's own bars).
#include <memory>
#include <string>

#include "Platform/UI/View.hpp"

namespace ui {

template <class Controller, void (*widen)(EdgeInsets& bands, const View& subview, const View& container, Controller& controller)>
class BarContainerView : public View {
public:
    BarContainerView(Rect frame, std::weak_ptr<ViewController> owner) : View(frame), owner_(std::move(owner)) {}
    std::string className() const override { return "View"; }
    void setFrame(Rect frame) override {
        const Size before = this->frame().size;
        View::setFrame(frame);
        if (frame.size != before)
            if (auto c = controller()) c->layoutContent();
    }
    void layoutSubviews() override {
        if (auto c = controller()) c->layoutContent();
    }

protected:
    void willVisitInLayoutPass() override {
        if (auto c = controller(); c && c->contentLayoutChanged()) setNeedsLayout();
    }
    EdgeInsets safeAreaInsetsForSubview(const View& subview) const override {
        EdgeInsets bands = safeAreaInsets();
        if (auto c = controller()) widen(bands, subview, *this, *c);
        return bands;
    }

private:
    std::shared_ptr<Controller> controller() const { return std::static_pointer_cast<Controller>(owner_.lock()); }
    std::weak_ptr<ViewController> owner_;
};

} // namespace ui
