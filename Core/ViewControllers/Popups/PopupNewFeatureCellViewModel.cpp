/*
 * Turns a page's texts and addresses into what its cell shows, with a picture or animation model
 * only where the page supplies one.
 */
#include "Core/ViewControllers/Popups/PopupNewFeatureCellViewModel.hpp"

#include "Core/Model/Media/PopupNewFeaturePage.hpp"

namespace drovo {

PopupNewFeatureCellViewModel::PopupNewFeatureCellViewModel(const PopupNewFeaturePage& page)
    : title(page.title), description(page.text) {
    if (page.image) imageViewModel.emplace(page.image->light, page.image->dark.value_or(page.image->light));
    if (page.animation)
        if (auto light = fnd::URL::fromString(page.animation->light)) {
            std::optional<fnd::URL> dark = page.animation->dark ? fnd::URL::fromString(*page.animation->dark) : std::nullopt;
            animationViewModel = RemoteLottieViewModel{*light, dark.value_or(*light)};
        }
    // Derived last, once both models are settled, so that a view is visible exactly when it has a
    // model.
    isImageHidden = !imageViewModel;
    isAnimationHidden = !animationViewModel;
}

} // namespace drovo
