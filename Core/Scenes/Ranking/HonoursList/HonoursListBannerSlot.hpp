#pragma once
// The banner slot of the hall of fame's tabs: at the bottom of the tab's
// view, telling the tab the room it takes.
#include <memory>
#include <source_location>

#include "CoreExport.hpp"
#include "Platform/UI/Identifier.hpp"

namespace ui {
class View;
}

namespace drovo {

class AdsBannerView;
class AdsBannerViewDelegate;

CORE_EXPORT std::shared_ptr<AdsBannerView> addHonoursListBannerSlot(ui::View& root, ui::Identifier::Set identifier,
                                                                    const std::weak_ptr<AdsBannerViewDelegate>& tab,
                                                                    std::source_location where = std::source_location::current());

} // namespace drovo
