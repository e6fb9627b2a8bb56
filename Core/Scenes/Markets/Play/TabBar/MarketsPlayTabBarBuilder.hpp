#pragma once
// The four-tab bar the standard and quotation markets show as their main
// screen: "Hub" (tag 0), "Acquista", "Svincola" and "Movimenti" (tag 1), the
// images inset 6 from the top and -6 from the bottom, over the kind's sponsor
// section. Wrapping it for a tablet and pushing it stay with the module.
#include <memory>

#include "Core/Scenes/Shared/SectionSponsor/SectionSponsor.hpp"
#include "CoreExport.hpp"

namespace ui {
class ViewController;
}

namespace drovo {

class MarketsPlayTabBarController;
class SectionSponsorGetSponsorItemUseCase;

struct CORE_EXPORT MarketsPlayTabBarBuilder {
    static std::shared_ptr<MarketsPlayTabBarController> build(std::shared_ptr<ui::ViewController> hub,
                                                              std::shared_ptr<ui::ViewController> purchase,
                                                              std::shared_ptr<ui::ViewController> release,
                                                              std::shared_ptr<ui::ViewController> movements,
                                                              std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase,
                                                              SectionSponsor::Section section);
};

} // namespace drovo
