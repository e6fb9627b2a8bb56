#pragma once
// The base of carousel pages whose content is the layout file named after
// their class, registered and dequeued under the class name. As for the other
// layout-file cells: made from that layout a page loads nothing; made in code,
// a subclass loads it in its own constructor (loadXIBContent(*this)).
#include "Core/ViewControllers/Base/CarouselPage.hpp"

namespace drovo {

class CORE_EXPORT BaseXIBCarouselPage : public CarouselPage {
public:
    explicit BaseXIBCarouselPage(ui::Rect frame = {}) : CarouselPage(frame) {}
    explicit BaseXIBCarouselPage(ui::FromNib nib, ui::Rect frame = {}) : CarouselPage(nib, frame) {}
};

} // namespace drovo
