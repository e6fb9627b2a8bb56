/*
 * Puts a spinner into a styled button. Both constructors let the base make the button first and
 * then build the spinner in one shared helper; setLoading drives it from there on, called directly
 * or through the binder.
 */
#include "Core/View/Components/Buttons/LoaderButton.hpp"

#include "Core/View/Layout.hpp"
#include "Platform/Rx/Binder.hpp"

namespace drovo {

LoaderButton::LoaderButton(const ButtonStyle& style, ui::Rect frame) : Button(style, frame) { setUpIndicator(); }

LoaderButton::LoaderButton(ui::FromNib nib, ui::Rect frame) : Button(nib, frame) { setUpIndicator(); }

void LoaderButton::setUpIndicator() {
    activityindicator_ = std::make_shared<ui::ActivityIndicatorView>(ui::ActivityIndicatorView::Style::medium);
    // Stopping the spinner also hides it, so setLoading has no visibility of its own to manage.
    activityindicator_->hidesWhenStopped = true;
    activityindicator_->color = ui::Color::white();
    activityindicator_->translatesAutoresizingMaskIntoConstraints = false;
    // Comes before the constraints: they tie the spinner to the title and the button, and need a
    // common ancestor to be activated.
    addSubview(activityindicator_);
    // Its trailing edge 8 points before the title, centred on the button's
    // height; the title keeps the frame the button's layout gives it.
    layout::activate({layout::before(*activityindicator_, *titleLabel(), 8),
                      layout::edgesTo(*activityindicator_, *this, {}, layout::edges::centerY)});
}

void LoaderButton::setLoading(bool loading) {
    loading_ = loading;
    if (loading) {
        activityindicator_->startAnimating();
        // Only the alpha changes, so the button keeps its image; a button without one is left
        // alone.
        if (currentImage()) imageView()->setAlpha(0);
        setEnabled(false);
    } else {
        activityindicator_->stopAnimating();
    }
}

rx::Binder<bool> isLoadingBinder(const std::shared_ptr<LoaderButton>& button) {
    return {button, [](LoaderButton& b, const bool& loading) { b.setLoading(loading); }};
}

} // namespace drovo
