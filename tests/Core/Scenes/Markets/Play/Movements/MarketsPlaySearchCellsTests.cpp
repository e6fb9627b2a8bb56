// The search rows and the search bar's look: a player row's under badge
// across reuse, a team row that shows no stale logo, and a bar styled twice.
#include <gtest/gtest.h>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/MarketsKitResources.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCells.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlayTeamsSearchCellViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TextField.hpp"
#include "support/ShellTest.hpp"

namespace drovo::test {
namespace {

class MarketsPlaySearchRows : public ShellTest {
protected:
    // The kit's resources are registered before any cell is built, since the tests look up colours
    // and images by name.
    void SetUp() override {
        ShellTest::SetUp();
        registerMarketsKitResources();
    }
};

TEST_F(MarketsPlaySearchRows, APlayerRowHidesTheBadgeOnceReusedWithoutOne) {
    MarketsPlayer rossi;
    rossi.id = 4;
    rossi.name = "Rossi";
    rossi.classicRole = {PlayerRole::A};
    MarketsPlayPlayersSearchCellViewModel young{
        4, std::make_shared<MarketsPlayPlayerViewModel>(rossi, false, assetColor("surface2")), "Rossi", "Velari",
        MarketsPlayUnderViewModel(21, false)};
    MarketsPlayPlayersSearchCell cell;
    cell.configure(young);
    EXPECT_EQ(cell.nameLabel->text(), "Rossi");
    EXPECT_EQ(cell.teamAbbreviationLabel->text(), "Velari");
    EXPECT_FALSE(cell.underView->isHidden());

    cell.prepareForReuse();
    // A copy that differs only in the name and the missing badge, so the hidden badge can come
    // from nothing else. A configure that only ever showed the badge would leave the one from the
    // first use visible.
    auto older = young;
    older.playerName = "Verdi";
    older.underViewModel.reset();
    cell.configure(older);
    EXPECT_TRUE(cell.underView->isHidden());
    EXPECT_EQ(cell.nameLabel->text(), "Verdi");
}

// A logo left from the previous team would sit beside the new team's name until its own image
// arrived, so the image has to be empty both after the reset and after the next configure.
TEST_F(MarketsPlaySearchRows, ATeamRowReusedShowsNoStaleLogo) {
    MarketsPlayTeamsSearchCell cell;
    cell.configure({7, "http://127.0.0.1:9/first.png", "Dinamo", "Mario"});
    // Set by hand to act as a logo that the first use had already loaded; the test waits for no
    // download.
    cell.logoImageView->image = ui::Image::named("markets_placeholder_cart");
    cell.prepareForReuse();
    EXPECT_EQ(cell.logoImageView->image, nullptr);
    cell.configure({8, "http://127.0.0.1:9/second.png", "Astori", "Luca & Anna"});
    EXPECT_EQ(cell.logoImageView->image, nullptr);
    EXPECT_EQ(cell.teamNameLabel->text(), "Astori");
    EXPECT_EQ(cell.managerNameLabel->text(), "Luca & Anna");
}

// Styling has to be repeatable: the second call replaces the placeholder and must not add a second
// text field or undo the look of the first.
TEST_F(MarketsPlaySearchRows, ABarStyledTwiceKeepsItsLookAndTheLatestPlaceholder) {
    ui::SearchBar bar({0, 0, 358, 44});
    MarketsPlaySearchBarCustomizer::customize(bar, "Cerca calciatore");
    MarketsPlaySearchBarCustomizer::customize(bar, "Cerca per squadra");
    EXPECT_EQ(bar.placeholder(), std::optional<std::string>("Cerca per squadra"));
    EXPECT_EQ(bar.tintColor(), assetColor("onSurface"));
    EXPECT_EQ(bar.backgroundColor(), std::optional<ui::Color>(assetColor("surface2")));
    ASSERT_NE(bar.backgroundImage, nullptr);
    // Half of the bar's height of 44, which makes its ends fully round.
    EXPECT_EQ(bar.layer().cornerRadius, 22);
    EXPECT_TRUE(bar.clipsToBounds());
    const auto& field = bar.searchTextField();
    EXPECT_EQ(field->backgroundColor(), std::optional<ui::Color>(assetColor("surface2")));
    EXPECT_EQ(field->font, std::optional<ui::Font>(ui::Font::system(17)));
    EXPECT_EQ(field->textColor, std::optional<ui::Color>(assetColor("onSurface")));
    EXPECT_EQ(field->layer().cornerRadius, 22);
    EXPECT_TRUE(field->clipsToBounds());
    EXPECT_EQ(bar.subviews().size(), 1u); // the field once
}

} // namespace
} // namespace drovo::test
