#pragma once
// What a carousel asks of the screen that owns it: the number of pages, the
// title of each in the switch, and each page, dequeued by the screen from the
// carousel's `dataCollectionView` under its own reuse identifier.
#include <memory>
#include <string>

#include "Platform/UI/IndexPath.hpp"

namespace drovo {

class CarouselView;
class CarouselPage;

class CarouselViewDataSource {
public:
    virtual ~CarouselViewDataSource() = default;
    virtual int carouselControllerNumberOfElements(CarouselView& carousel) = 0;
    // Row = page index, section 0.
    virtual std::string carouselControllerTitleForPage(CarouselView& carousel, ui::IndexPath indexPath) = 0;
    virtual std::shared_ptr<CarouselPage> carouselControllerPage(CarouselView& carousel, ui::IndexPath indexPath) = 0;
};

} // namespace drovo
