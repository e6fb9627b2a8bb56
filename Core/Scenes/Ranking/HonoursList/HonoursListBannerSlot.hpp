#pragma once
// The banner slot of the hall of fame's tabs: at the bottom of the tab's
// view, telling the tab the room it takes.
#include <memory>
#include <string>

#include "CoreExport.hpp"

namespace ui {
class View;
}

namespace drovo {

class AdsBannerView;
class AdsBannerViewDelegate;

CORE_EXPORT std::shared_ptr<AdsBannerView> addHonoursListBannerSlot(ui::View& root, const std::string& identifier,
                                                                    const std::weak_ptr<AdsBannerViewDelegate>& tab);

} // namespace drovo
