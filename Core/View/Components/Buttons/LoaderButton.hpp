#pragma once
// A styled button that can show a spinner before its title. Loading starts
// the spinner, hides the image and disables the button; ending it stops the
// spinner only: enabling the button again is its owner's task.
#include <memory>

#include "Core/View/Components/Buttons/Button.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"

namespace rx {
template <class T>
class Binder;
}

namespace drovo {

class CORE_EXPORT LoaderButton : public Button {
public:
    LoaderButton(const ButtonStyle& style, ui::Rect frame);
    explicit LoaderButton(ui::FromNib nib, ui::Rect frame = {});

    const std::shared_ptr<ui::ActivityIndicatorView>& activityindicator() const { return activityindicator_; }
    bool isLoading() const { return loading_; }
    void setLoading(bool loading);

private:
    void setUpIndicator();
    std::shared_ptr<ui::ActivityIndicatorView> activityindicator_;
    bool loading_ = false;
};

// isLoading as a binding target (main queue; the button is held weakly).
CORE_EXPORT rx::Binder<bool> isLoadingBinder(const std::shared_ptr<LoaderButton>& button);

} // namespace drovo
