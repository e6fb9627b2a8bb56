/*
 * Decides which entries the side menu lists, in what groups and in what order. The current role
 * and configuration are read in one place and passed as plain values to the overload that picks
 * the entry types; each section then turns its types into displayable items.
 */
#include "Core/Shell/SideMenu/SideMenuSection.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

// The identifier comes first because the other texts are built from it: markets gives the title
// key "side_menu_markets" and the image name "menu_icon_markets".
SideMenuItem makeSideMenuItem(SideMenuItemType type) {
    SideMenuItem item;
    item.sideMenuIdentifier = toRaw(type);
    item.sideMenuTitle = localizedString("side_menu_" + item.sideMenuIdentifier);
    if (sideMenuItemHasIcon(type)) item.sideMenuImage = ui::Image::named("menu_icon_" + item.sideMenuIdentifier);
    item.sideMenuBackgroundColor = ui::Color::white();
    item.sideMenuInferiorBorderVisible = false;
    return item;
}

SideMenuSection::SideMenuSection(SideMenuSectionType sectionType, const std::vector<SideMenuItemType>& itemTypes)
    : type(sectionType) {
    items.reserve(itemTypes.size());
    for (auto itemType : itemTypes) items.push_back(makeSideMenuItem(itemType));
}

std::vector<SideMenuSection> SideMenuSection::makeSections() {
    const auto& league = LeagueInfo::shared();
    return makeSections(league.isCurrentUserAdmin(), league.isCurrentUserSuperAdmin(),
                        ConfigurationValues::shared().value(ConfigurationKey::vostrelinMenu));
}

std::vector<SideMenuSection> SideMenuSection::makeSections(bool isAdmin, bool isSuperAdmin,
                                                           const std::optional<std::string>& showVostrelin) {
    using T = SideMenuItemType;
    using S = SideMenuSectionType;
    // An absent value counts as off, and so does other text such as "TRUE" or "1".
    const bool quiz = showVostrelin && *showVostrelin == "true";
    // Works on its own copy of the list and keeps infermeria last, with vostrelin just before it
    // when enabled.
    auto play = [quiz](std::vector<T> entries) {
        if (quiz) entries.push_back(T::vostrelin);
        entries.push_back(T::infermeria);
        return entries;
    };
    // Members find markets under play, while administrators find it under setup; the members'
    // archive entries move into management for administrators.
    if (!isAdmin) {
        return {
            SideMenuSection(S::play, play({T::markets, T::releasedPlayers, T::playersList, T::stats, T::movements, T::adminLog})),
            SideMenuSection(S::leagueInfo, {T::leagueProfile, T::partecipants, T::rulesOptions, T::competitions}),
            SideMenuSection(S::archive, {T::honorList, T::documents, T::comunications}),
            SideMenuSection(S::settings, {T::settings, T::support}),
        };
    }
    std::vector<T> management{T::calculus, T::roster, T::formations};
    // Inserted before the archive entries, so credits and penalties follow formations. The main
    // administrator gets eight management entries (3 + 2 + 3), other administrators six.
    if (isSuperAdmin) management.insert(management.end(), {T::credits, T::penalties});
    management.insert(management.end(), {T::honorList, T::documents, T::comunications});
    std::vector<T> settings{T::settings, T::support};
    if (isSuperAdmin) settings.push_back(T::whatsapp);
    return {
        SideMenuSection(S::setup,
                        {T::leagueProfile, T::partecipants, T::rulesOptions, T::competitions, T::divisions, T::markets}),
        SideMenuSection(S::play, play({T::releasedPlayers, T::playersList, T::stats, T::adminLog})),
        SideMenuSection(S::management, management),
        SideMenuSection(S::settings, settings),
    };
}

} // namespace drovo
