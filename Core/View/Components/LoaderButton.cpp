#include "Core/View/Components/LoaderButton.hpp"

#include "Platform/Rx/Binder.hpp"

namespace drovo {

LoaderButton::LoaderButton(const ButtonStyle& style, ui::Rect frame) : Button(style, frame) { setUpIndicator(); }

LoaderButton::LoaderButton(ui::FromNib nib, ui::Rect frame) : Button(nib, frame) { setUpIndicator(); }

void LoaderButton::setUpIndicator() {
    activityindicator_ = std::make_shared<ui::ActivityIndicatorView>(ui::ActivityIndicatorView::Style::medium);
    activityindicator_->hidesWhenStopped = true;
    activityindicator_->color = ui::Color::white();
    activityindicator_->translatesAutoresizingMaskIntoConstraints = false;
    addSubview(activityindicator_);
}

void LoaderButton::setLoading(bool loading) {
    loading_ = loading;
    if (loading) {
        activityindicator_->startAnimating();
        if (currentImage()) imageView()->setAlpha(0);
        setEnabled(false);
    } else {
        activityindicator_->stopAnimating();
    }
}

void LoaderButton::layoutSubviews() {
    Button::layoutSubviews();
    // Anchors need the button owned, which it is by its first layout pass.
    if (constrained_) return;
    constrained_ = true;
    ui::LayoutConstraint::activate({titleLabel()->leadingAnchor().constraintEqualTo(activityindicator_->trailingAnchor(), 8),
                                    activityindicator_->centerYAnchor().constraintEqualTo(centerYAnchor())});
}

rx::Binder<bool> isLoadingBinder(const std::shared_ptr<LoaderButton>& button) {
    return {button, [](LoaderButton& b, const bool& loading) { b.setLoading(loading); }};
}

} // namespace drovo
