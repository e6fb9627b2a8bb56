#pragma once
// The cell class that serves as a page of the dashboard's carousel: no state
// of its own, it marks the cells a carousel's data source hands back as pages.
// Pages with a layout file derive from BaseXIBCarouselPage.
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace drovo {

class CORE_EXPORT CarouselPage : public ui::CollectionViewCell {
public:
    explicit CarouselPage(ui::Rect frame = {}) : ui::CollectionViewCell(frame) {}
    explicit CarouselPage(ui::FromNib nib, ui::Rect frame = {}) : ui::CollectionViewCell(nib, frame) {}
};

} // namespace drovo
