// How a public league looks in a row and in the detail's header: one rule
// set for the participants and game-type badges, the place, the market kind
// and the first matchday; rows are told apart by their entry's identifier.
#include <gtest/gtest.h>

#include "Core/View/Components/Style/ReadableInk.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseDetailHeaderView.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseDetailHeaderViewModel.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseListCell.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseListCellViewModel.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseModel.hpp"
#include "Core/Scenes/CreateLeague/Showcase/ShowcaseTestSupport.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo::test {
namespace {

// Builds one league with fixed texts, so a test varies only the counts and the game type. The city
// is in small letters on purpose: the views are expected to show it in capitals.
LeaguesShowcaseModel showcaseCellLeague(std::int64_t current, std::int64_t maximum, LeagueType type = LeagueType::classic) {
    LeaguesShowcaseModel model;
    model.id = "e1";
    model.title = "Lega Bar";
    model.city = "milano";
    model.currentPartecipants = current;
    model.maxPartecipants = maximum;
    model.gameType = type;
    model.marketType = OpenLeagueMarketType::envelopes;
    model.startingDay = 7;
    return model;
}

class ShowcaseCellTest : public ShowcaseScreenTest {
protected:
    void TearDown() override {
        // The table is shared by the whole process, so texts set by one test would otherwise reach
        // the next, where a key may be expected instead of wording.
        fnd::LocalizationTable::main().removeAll();
        ShowcaseScreenTest::TearDown();
    }
};

// The badge looks at the free places, not at the share taken. 7/10 leaves 3 and is amber, 6/10
// leaves 4 and stays green; with twelve places the border lies between 9 and 8. An overfull 12/10
// leaves -2, which still counts as almost full, and its text is not clamped.
TEST_F(ShowcaseCellTest, TheParticipantsBadgeTurnsAmberBelowFourFreePlaces) {
    const ui::Color amber(248 / 255.0, 171 / 255.0, 41 / 255.0, 1);
    const auto green = assetColor("greenAppleTwo");
    struct Case {
        std::int64_t current, maximum;
        const char* text;
        bool almostFull;
    };
    for (const auto& c : {Case{7, 10, "7/10", true}, Case{6, 10, "6/10", false}, Case{12, 10, "12/10", true},
                          Case{9, 12, "9/12", true}, Case{8, 12, "8/12", false}}) {
        SCOPED_TRACE(c.text);
        // Row and header are built from equal leagues and checked against the same expectations,
        // so a change to the rule in only one of them fails here.
        LeaguesShowcaseListCellViewModel row(showcaseCellLeague(c.current, c.maximum));
        LeaguesShowcaseDetailHeaderViewModel header(showcaseCellLeague(c.current, c.maximum));
        const auto expected = c.almostFull ? amber : green;
        EXPECT_EQ(row.participantsCountText, c.text);
        EXPECT_EQ(row.participantsCountTextColor, expected);
        // The background is the text colour itself at alpha 0.2, so the two change together.
        EXPECT_EQ(row.participantsCountBackgroundColor, expected.withAlpha(0.2));
        EXPECT_EQ(header.participantsCountText, c.text);
        EXPECT_EQ(header.participantsCountTextColor, expected);
        EXPECT_EQ(header.participantsCountBackgroundColor, expected.withAlpha(0.2));
    }
}

TEST_F(ShowcaseCellTest, TheRowShowsTheLeagueAndHidesTheSponsorship) {
    auto& texts = fnd::LocalizationTable::main();
    // The texts are registered before the view models are built, so that the lookups find wording.
    // Game type and city are then shown in capitals (Classica becomes CLASSICA), while the market
    // kind keeps its own case. The matchday text is a format whose %d takes the starting day 7.
    texts.setText("general.classic", "Classica");
    texts.setText("general.velandra", "Velandra");
    texts.setText("open_league.market_type_envelopes", "Buste");
    texts.setText("leagues_showcase.starting_day", "Dalla %d\u00aa giornata");
    auto cell = std::make_shared<LeaguesShowcaseListCell>();
    cell->configure(LeaguesShowcaseListCellViewModel(showcaseCellLeague(4, 10)));
    UIDriver shown(std::static_pointer_cast<ui::View>(cell));
    EXPECT_EQ(shown.text("LeaguesShowcaseListCell.title"), "Lega Bar");
    EXPECT_EQ(shown.text("LeaguesShowcaseListCell.location"), "MILANO");
    EXPECT_EQ(shown.text("LeaguesShowcaseListCell.gameType"), "CLASSICA");
    EXPECT_EQ(shown.text("LeaguesShowcaseListCell.marketType"), "Buste");
    EXPECT_EQ(shown.text("LeaguesShowcaseListCell.startingDay"), "Dalla 7\u00aa giornata");
    // The look's colour, darkened where it would not read on its tint.
    EXPECT_EQ(cell->outlets.gameTypeLabel.lock()->textColor,
              readableShade(assetColor("azul"), assetColor("azul").withAlpha(0.2), 4.5));
    // Only the text is darkened; the tint behind it keeps the plain colour at alpha 0.2, which is
    // also the background the shade is computed against.
    EXPECT_EQ(cell->outlets.gameTypeView.lock()->backgroundColor(), assetColor("azul").withAlpha(0.2));
    EXPECT_FALSE(cell->outlets.locationView.lock()->isHidden());
    EXPECT_TRUE(cell->sponsorshipImageView.lock()->isHidden());

    auto header = std::make_shared<LeaguesShowcaseDetailHeaderView>(ui::Rect{0, 0, 358, 130});
    auto velandra = showcaseCellLeague(4, 10, LeagueType::velandra);
    // The empty city tests the header alone: its label becomes empty but the location view stays
    // visible.
    velandra.city = "";
    header->bind(LeaguesShowcaseDetailHeaderViewModel(velandra));
    UIDriver detail(std::static_pointer_cast<ui::View>(header));
    EXPECT_EQ(detail.text("LeaguesShowcaseDetailHeaderView.gameType"), "VELANDRA");
    const ui::Color velandraRed(242 / 255.0, 26 / 255.0, 60 / 255.0, 1);
    EXPECT_EQ(header->outlets.gameTypeLabel.lock()->textColor, readableShade(velandraRed, velandraRed.withAlpha(0.2), 4.5));
    EXPECT_EQ(detail.text("LeaguesShowcaseDetailHeaderView.location"), "");
    EXPECT_FALSE(header->outlets.locationView.lock()->isHidden()) << "an empty city keeps its row";
}

// Two notions of equality live side by side. Row view models compare identifiers only, so a and b
// count as the same row although b's title is "Altra"; changing the identifier to e2 separates
// them. Equal rows therefore do not prove equal content: to notice a changed league, compare the
// models.
TEST_F(ShowcaseCellTest, RowsAreTheSameByIdentifierAndLeaguesByEveryField) {
    auto a = showcaseCellLeague(1, 10);
    auto b = a;
    b.title = "Altra";
    EXPECT_EQ(LeaguesShowcaseListCellViewModel(a), LeaguesShowcaseListCellViewModel(b));
    b.id = "e2";
    EXPECT_FALSE(LeaguesShowcaseListCellViewModel(a) == LeaguesShowcaseListCellViewModel(b));
    auto c = a;
    EXPECT_EQ(a, c);
    // One field that no row text above depends on is enough to make two league records differ.
    c.marketStartDate = 1;
    EXPECT_FALSE(a == c) << "a league record compares every field";
}

} // namespace
} // namespace drovo::test
