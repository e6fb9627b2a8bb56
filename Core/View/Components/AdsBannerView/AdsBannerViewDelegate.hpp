#pragma once
// What a screen without a scroll view hears from its banner: the height the
// banner takes at the bottom (50 when shown, minus the bottom safe area when
// it gave up).
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT AdsBannerViewDelegate {
public:
    virtual ~AdsBannerViewDelegate();
    virtual void adsBannerViewWithHeightDidChangeTo(double height) = 0;
};

} // namespace drovo
