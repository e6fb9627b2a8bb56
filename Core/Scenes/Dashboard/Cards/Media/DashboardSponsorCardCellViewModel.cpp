/*
 * Flattens a sponsor item into the card's fields, with the picture chosen by device idiom; an item
 * without tap data leaves the destination fields at their defaults.
 */
#include "Core/Scenes/Dashboard/Cards/Media/DashboardSponsorCardCellViewModel.hpp"

#include "Core/Scenes/Dashboard/Cards/DashboardFlowLayout.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"

namespace drovo {

DashboardSponsorCardCellViewModel::DashboardSponsorCardCellViewModel(const SectionSponsorItem& item)
    : DashboardSponsorCardCellViewModel(item, dashboardDeviceIdiom()) {}

DashboardSponsorCardCellViewModel::DashboardSponsorCardCellViewModel(const SectionSponsorItem& item, ui::UserInterfaceIdiom idiom)
    : sponsorImageURL(item.imageURL(idiom)) {
    if (item.tap) {
        appRouteType = item.tap->route;
        link = item.tap->link;
        routeMeta = item.tap->routeData.value_or(std::map<std::string, std::string>{});
        hideOnTap = item.tap->hideOnClick;
        tapTag = item.tap->analyticsTag;
    }
    viewTag = item.analyticsTag;
    // Ends the key built by hiddenMarkerKey(), so a changed identifier would no longer match a
    // stored marker.
    identifier = item.identifier();
}

} // namespace drovo
