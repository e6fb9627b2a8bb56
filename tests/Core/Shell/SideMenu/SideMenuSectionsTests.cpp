// The side menu's vocabulary and the sections of each role: the three lists,
// the live quiz's switch read exactly, how an entry gets its title and icon,
// and the header dequeue that logs what it cannot find.
#include <gmock/gmock.h>

#include "Core/Shell/SideMenu/SideMenuSection.hpp"
#include "Core/Shell/SideMenu/SideMenuTableHeaderView.hpp"
#include "Core/View/Components/Lists/TableViewRegistration.hpp"
#include "Core/ViewControllers/ShellScreenTest.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/TableView.hpp"
#include "support/LocalizedTexts.hpp"

namespace drovo {
namespace {

using Layout = std::vector<std::pair<std::string, std::vector<std::string>>>;

Layout sideMenuLayoutOf(const std::vector<SideMenuSection>& sections) {
    Layout out;
    for (const auto& section : sections) {
        std::vector<std::string> ids;
        for (const auto& item : section.items) ids.push_back(item.sideMenuIdentifier);
        out.emplace_back(toRaw(section.type), ids);
    }
    return out;
}

struct SideMenuRoleCase {
    const char* name;
    bool admin;
    bool superAdmin;
    std::optional<std::string> showVostrelin;
    Layout expected;
};

const Layout memberLayout{
    {"play", {"markets", "released_players", "players_list", "stats", "movements", "admin_log", "infermeria"}},
    {"league_info", {"league_profile", "partecipants", "rules_options", "competitions"}},
    {"archive", {"honor_list", "documents", "comunications"}},
    {"settings", {"settings", "support"}},
};
const Layout adminLayout{
    {"setup", {"league_profile", "partecipants", "rules_options", "competitions", "divisions", "markets"}},
    {"play", {"released_players", "players_list", "stats", "admin_log", "infermeria"}},
    {"management", {"calculus", "roster", "formations", "honor_list", "documents", "comunications"}},
    {"settings", {"settings", "support"}},
};
const Layout superAdminWithQuizLayout{
    {"setup", {"league_profile", "partecipants", "rules_options", "competitions", "divisions", "markets"}},
    {"play", {"released_players", "players_list", "stats", "admin_log", "vostrelin", "infermeria"}},
    {"management", {"calculus", "roster", "formations", "credits", "penalties", "honor_list", "documents", "comunications"}},
    {"settings", {"settings", "support", "whatsapp_support"}},
};
Layout memberWithQuizLayout() {
    auto layout = memberLayout;
    auto& play = layout[0].second;
    play.insert(play.end() - 1, "vostrelin");
    return layout;
}

class SideMenuSections : public test::ShellScreenTest {};

TEST_F(SideMenuSections, EachRoleGetsItsFourSectionsAndTheQuizOnlyForExactlyTrue) {
    const std::vector<SideMenuRoleCase> cases{
        {"member, no switch", false, false, std::nullopt, memberLayout},
        {"member, TRUE", false, false, "TRUE", memberLayout},
        {"member, 1", false, false, "1", memberLayout},
        {"member, true", false, false, "true", memberWithQuizLayout()},
        {"main-administrator flag alone", false, true, "true", memberWithQuizLayout()},
        {"administrator", true, false, std::nullopt, adminLayout},
        {"main administrator, true", true, true, "true", superAdminWithQuizLayout},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sideMenuLayoutOf(SideMenuSection::makeSections(c.admin, c.superAdmin, c.showVostrelin)), c.expected) << c.name;
}

TEST_F(SideMenuSections, AnEntryTakesItsTitleKeyItsIconWhiteAndNoBorder) {
    test::ItalianTexts texts;
    ASSERT_TRUE(texts.loaded());
    SideMenuSection section(SideMenuSectionType::play,
                            {SideMenuItemType::stats, SideMenuItemType::whatsapp, SideMenuItemType::support});
    ASSERT_EQ(section.items.size(), 3u);
    EXPECT_EQ(section.items[0].sideMenuTitle, "Statistiche");
    ASSERT_NE(section.items[0].sideMenuImage, nullptr) << "the shell's resources hold the icons";
    EXPECT_EQ(section.items[0].sideMenuBackgroundColor, ui::Color::white());
    EXPECT_FALSE(section.items[0].sideMenuInferiorBorderVisible);
    EXPECT_EQ(section.items[1].sideMenuIdentifier, "whatsapp_support");
    EXPECT_EQ(section.items[1].sideMenuImage, nullptr);
    EXPECT_EQ(section.items[2].sideMenuImage, nullptr);
}

TEST_F(SideMenuSections, RawValuesReadBackExactlyAndOthersAreNoType) {
    test::ItalianTexts texts;
    ASSERT_TRUE(texts.loaded());
    for (int index = 0; index <= static_cast<int>(SideMenuItemType::infermeria); ++index) {
        const auto type = static_cast<SideMenuItemType>(index);
        EXPECT_EQ(sideMenuItemTypeFromRaw(toRaw(type)), type) << toRaw(type);
    }
    EXPECT_EQ(toRaw(SideMenuItemType::whatsapp), "whatsapp_support");
    EXPECT_EQ(toRaw(SideMenuItemType::travimont), "travimont_app");
    EXPECT_EQ(sideMenuItemTypeFromRaw("Support"), std::nullopt);
    EXPECT_EQ(sideMenuItemTypeFromRaw(""), std::nullopt);
    EXPECT_EQ(toRaw(SideMenuSectionType::leagueInfo), "league_info");
    EXPECT_EQ(sideMenuSectionTitle(SideMenuSectionType::management), "Gestione");
    EXPECT_FALSE(sideMenuSectionHasHeader(SideMenuSectionType::settings));
    EXPECT_FALSE(sideMenuSectionHasHeader(SideMenuSectionType::support));
    EXPECT_TRUE(sideMenuSectionHasHeader(SideMenuSectionType::archive));
}

TEST_F(SideMenuSections, AHeaderOfAnUnregisteredClassIsLoggedAsNotAvailable) {
    auto table = std::make_shared<ui::TableView>(ui::Rect{0, 0, 320, 480}, ui::TableViewStyle::plain);
    EXPECT_EQ(dequeueXIBHeaderFooter<SideMenuTableHeaderView>(*table), nullptr);
    EXPECT_TRUE(logged("[TableViewRegistration] SideMenuTableHeaderView || Identifier: SideMenuTableHeaderView || NOT AVAILABLE"))
        << ::testing::PrintToString(crash->lines());
    registerHeaderFooterNib<SideMenuTableHeaderView>(*table);
    auto header = dequeueXIBHeaderFooter<SideMenuTableHeaderView>(*table);
    ASSERT_NE(header, nullptr);
    EXPECT_NE(header->titleLabel.lock(), nullptr);
}

} // namespace
} // namespace drovo
