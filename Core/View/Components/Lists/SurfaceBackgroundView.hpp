#pragma once
// The tinted section background ("iceBlueTwo") a collection layout places
// behind its content as a decoration view.
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace drovo {

class CORE_EXPORT SurfaceBackgroundView : public ui::CollectionReusableView {
public:
    explicit SurfaceBackgroundView(ui::Rect frame = {});
    explicit SurfaceBackgroundView(ui::FromNib nib, ui::Rect frame = {});
};

} // namespace drovo
