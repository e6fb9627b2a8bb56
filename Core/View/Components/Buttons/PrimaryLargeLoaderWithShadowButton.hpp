#pragma once
// A loader button of the primary-large-with-shadow style; placed by layout files only.
#include "Core/View/Components/Buttons/LoaderButton.hpp"

namespace drovo {

class CORE_EXPORT PrimaryLargeLoaderWithShadowButton : public LoaderButton {
public:
    explicit PrimaryLargeLoaderWithShadowButton(ui::FromNib nib, ui::Rect frame = {});
};

} // namespace drovo
