#pragma once
// What a tap on a sponsor placement does, performed by the screen that shows
// it: the route, then the tap tag logged (also when the route found nothing
// to open). Missing data (no link, no "app_url", an address the system cannot
// open, no navigation stack) opens nothing and shows nothing.
#include <functional>
#include <memory>

#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "CoreExport.hpp"

namespace ui {
class ViewController;
}

namespace drovo {

class CORE_EXPORT SectionSponsorTapPerformer {
public:
    using RouteHandler = std::function<void(const std::shared_ptr<ui::ViewController>& from)>;

    static void perform(const SectionSponsorItemTap& tap, const std::shared_ptr<ui::ViewController>& from);

    // The chat and the live quiz belong to their features, which install their openers.
    static void setChatOpener(RouteHandler opener);
    static void setLiveQuizPresenter(RouteHandler presenter);
};

} // namespace drovo
