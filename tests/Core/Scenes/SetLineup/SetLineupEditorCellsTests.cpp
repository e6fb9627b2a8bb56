// The editor's small views: the percentage bar clamps, an empty slot shows
// up to three role chips and speaks its roles.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/SetLineup/SetLineupEditorCells.hpp"
#include "Core/Scenes/SetLineup/SetLineupPositionCellViewModel.hpp"
#include "Core/Scenes/SetLineup/SetLineupScreenTestSupport.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo::test {
namespace {

using EditorCellsTest = SetLineupScreenTest;

TEST_F(EditorCellsTest, PercentageBarClamps) {
    auto bar = std::make_shared<SetLineupPercentualView>(ui::Rect{0, 0, 80, 4});
    for (auto [value, width] : std::vector<std::pair<double, double>>{{-5, 0}, {0, 0}, {64, 51.2}, {100, 80}, {150, 80}}) {
        bar->setPercentual(value);
        EXPECT_NEAR(bar->bar.lock()->frame().width(), width, 1e-9) << value;
    }
}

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
        if (!c.roles.empty()) {
            EXPECT_EQ(chips[0].lock()->text().value_or(""), toRaw(c.roles[0]));
            EXPECT_EQ(*chips[0].lock()->backgroundColor(), color(c.roles[0]).withAlpha(0.9));
        }
    }
    auto pitch = std::make_shared<SetLineupAddPlayerCell>(ui::Rect{0, 0, 80, 80});
    pitch->configure({});
    EXPECT_EQ(pitch->accessibilityLabel, localizedString("set_lineup.add_player", {std::string()}));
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
