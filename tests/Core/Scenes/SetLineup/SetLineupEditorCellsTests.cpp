// The editor's small views: the percentage bar clamps, an empty slot shows
// up to three role chips and speaks its roles.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupEditorCells.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupPositionCellViewModel.hpp"
#include "Core/Scenes/SetLineup/Model/FormationPlayerPresentation.hpp"
#include "Core/Scenes/SetLineup/SetLineupScreenTestSupport.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LookCheck.hpp"

namespace drovo::test {
namespace {

using EditorCellsTest = SetLineupScreenTest;

// The bar is 80 wide, so a value in range gives value / 100 * 80: 64 gives 51.2. Values outside 0
// to 100 take the nearest end, so -5 draws nothing and 150 fills the bar exactly as 100 does.
TEST_F(EditorCellsTest, PercentageBarClamps) {
    auto bar = std::make_shared<SetLineupPercentualView>(ui::Rect{0, 0, 80, 4});
    for (auto [value, width] : std::vector<std::pair<double, double>>{{-5, 0}, {0, 0}, {64, 51.2}, {100, 80}, {150, 80}}) {
        bar->setPercentual(value);
        EXPECT_NEAR(bar->bar.lock()->frame().width(), width, 1e-9) << value;
    }
}

// One to three roles get a chip each, but four roles do not show the first three: the cell falls
// back to a single chip with the first role. An empty list also leaves one chip visible. The chip
// width grows to 75 for exactly three chips and is 50 in the other cases.
TEST_F(EditorCellsTest, EmptySlotChipsAndSpokenRoles) {
    using R = PlayerRole;
    struct Case {
        std::vector<PlayerRole> roles;
        std::vector<bool> shown;
        double width;
    };
    for (const auto& c : std::vector<Case>{{{}, {true, false, false}, 50},
                                           {{R::Dc, R::B}, {true, true, false}, 50},
                                           {{R::Dc, R::B, R::Dd}, {true, true, true}, 75},
                                           {{R::Dc, R::B, R::Dd, R::E}, {true, false, false}, 50}}) {
        SCOPED_TRACE(c.roles.size());
        auto cell = std::make_shared<SetLineupAddPlayerCell>(ui::Rect{0, 0, 80, 80});
        cell->configure(c.roles);
        const std::vector<std::weak_ptr<ui::Label>> chips{cell->firstTypeLabel, cell->secondTypeLabel, cell->thirdTypeLabel};
        for (std::size_t i = 0; i < chips.size(); ++i) EXPECT_EQ(!chips[i].lock()->isHidden(), c.shown[i]) << i;
        EXPECT_DOUBLE_EQ(cell->widthTypeLabelConstraint, c.width);
        // With no roles the first chip is still visible but there is no role to compare it with,
        // and c.roles[0] would read past the end of an empty vector.
        if (!c.roles.empty()) {
            EXPECT_EQ(chips[0].lock()->text().value_or(""), toRaw(c.roles[0]));
            EXPECT_EQ(*chips[0].lock()->backgroundColor(), color(c.roles[0]).withAlpha(0.9));
        }
    }
    auto pitch = std::make_shared<SetLineupAddPlayerCell>(ui::Rect{0, 0, 80, 80});
    pitch->configure({});
    EXPECT_EQ(pitch->accessibilityLabel, localizedString("set_lineup.add_player", {std::string()}));
    // The same cell is configured a second time, so the spoken text has to be rebuilt from the new
    // roles. The pitch cell closes its role with a semicolon, while the bench cell below closes it
    // with a full stop.
    pitch->configure({PlayerRole::P});
    const std::string spoken = displayName(PlayerRole::P).value_or("P");
    EXPECT_EQ(pitch->accessibilityLabel, localizedString("set_lineup.add_player", {spoken + ";"}));
    auto bench = std::make_shared<SetLineupAddBenchPlayerCell>(ui::Rect{0, 0, 80, 80});
    bench->configure(SetLineupPositionCellViewModel{"b", 50, {}, {PlayerRole::P}, false});
    EXPECT_EQ(bench->accessibilityLabel, localizedString("set_lineup.add_player", {spoken + "."}));
    EXPECT_FALSE(bench->infinityLabel.lock()->isHidden()) << "a free bench shows the infinity marker";
}

} // namespace
} // namespace drovo::test

namespace drovo::test {
namespace {

// The details strip's percentage reads on its bar and on the pale track a
// short bar leaves: a player from the bench keeps his dark blue on grey.
TEST_F(EditorCellsTest, DetailsStripPercentageReadsOnItsBarAndTrack) {
    struct Case {
        int percentage;
        int teamIndex;
        ui::Color bar;
    };
    const ui::Color green(72 / 255.0, 217 / 255.0, 43 / 255.0), orange(235 / 255.0, 155 / 255.0, 45 / 255.0),
        grey(163 / 255.0, 179 / 255.0, 204 / 255.0), track(237 / 255.0, 241 / 255.0, 247 / 255.0);
    // Both colours are resolved to their light variant before the contrast is measured, so the
    // dark appearance is not covered here.
    auto readable = [](const ui::Color& ink, const ui::Color& fill) {
        const auto a = ink.light(), b = fill.light();
        return ui::contrastRatio(a.red, a.green, a.blue, b.red, b.green, b.blue);
    };
    auto strip = std::make_shared<SetLineupPlayerDetailsView>(ui::Rect{0, 0, 189, 16});
    // One strip is reused for the four players, so each configure must overwrite the previous
    // colours and icon. The order matters: the last case, 80 % with team index 14, stays on the
    // strip and is what the width loop below measures.
    for (const Case& c : {Case{90, 3, green}, Case{40, 5, orange}, Case{0, 0, orange}, Case{80, 14, grey}}) {
        SCOPED_TRACE(c.percentage);
        FormationPlayer player;
        player.status = FormationPlayerStatus::isPlaying;
        player.playingPercentual = c.percentage;
        player.teamIndex = c.teamIndex;
        strip->configure(player);
        auto label = strip->percentageLabel.lock();
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), std::to_string(c.percentage) + "%");
        EXPECT_EQ(strip->percentageBar.lock()->backgroundColor(), c.bar);
        EXPECT_GE(readable(label->textColor, c.bar), ui::minimumTextContrast);
        EXPECT_GE(readable(label->textColor, track), ui::minimumTextContrast);
        // Index 11 is the last one without the bench icon, so of the four cases just index 14
        // shows it.
        EXPECT_EQ(strip->fromBenchIcon.lock()->isHidden(), c.teamIndex <= 11);
    }
    // A narrower strip shortens its track: the bench icon stays inside and the
    // bar keeps its share (80 % of the track).
    for (double width : {189.0, 150.0}) {
        SCOPED_TRACE(width);
        strip->setFrame({0, 0, width, 16});
        // The new frame reaches the subviews through a layout pass, so the pass is forced before
        // their frames are read.
        strip->layoutIfNeeded();
        auto icon = strip->fromBenchIcon.lock();
        auto track = strip->percentageContainer.lock();
        EXPECT_LE(icon->frame().maxX(), width);
        EXPECT_LE(track->frame().maxX(), icon->frame().minX());
        EXPECT_NEAR(strip->percentageBar.lock()->frame().width(), 0.8 * track->frame().width(), 1e-9);
    }
    // The strip still has the last width of the loop: 150 less 72 and 20 leaves a track of 58, of
    // which the bar takes 46.4.
    EXPECT_DOUBLE_EQ(strip->percentageContainer.lock()->frame().width(), 150 - 72 - 20);
}

} // namespace
} // namespace drovo::test
