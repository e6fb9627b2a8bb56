#pragma once
// The sponsor card's model, from one item of the dashboard's sponsor slot:
// its picture for this device, the impression and tap tags, where a tap leads
// and whether the tapped card is hidden for good (under "sponsor_card_" and
// the item's fingerprint).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/AppRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TraitCollection.hpp"

namespace drovo {

struct SectionSponsorItem;

struct CORE_EXPORT DashboardSponsorCardCellViewModel {
    DashboardSponsorCardCellViewModel(const SectionSponsorItem& item, ui::UserInterfaceIdiom idiom);
    explicit DashboardSponsorCardCellViewModel(const SectionSponsorItem& item);

    bool chatContainerHidden = true;
    std::vector<ui::Color> gradientColors;
    std::string messageText;
    ui::Color textColor = ui::Color::clear();
    std::optional<fnd::URL> sponsorImageURL;
    std::optional<AppRoute> appRouteType;
    std::map<std::string, std::string> routeMeta;
    bool hideOnTap = false;
    std::optional<fnd::URL> link;
    std::optional<std::string> viewTag;
    std::optional<std::string> tapTag;
    std::string identifier;

    // The user default that hides the card once tapped.
    std::string hiddenMarkerKey() const { return "sponsor_card_" + identifier; }
};

} // namespace drovo
