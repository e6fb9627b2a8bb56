// The list rows as a person sees them: both sides of a double row, the
// mirrored placeholder of an empty side, compact mode, where a touch ends,
// the corner mask, the blink on the virtual clock and the away grid running
// from the trailing edge.
#include <gtest/gtest.h>

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailSceneResources.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailImagesCollectionFlowLayout.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListDoublePlayerCellViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListPlayerCells.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListPlayerViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListSinglePlayerCellViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailPillViews.hpp"
#include "Core/Scenes/Shared/Players/RolesStackView.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Shapes/CircleView.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/LayoutDirection.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/Window.hpp"
#include "support/DispatchTestMode.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

using PlayerKind = MatchDetailPlayerState::Kind;
using E = LiveSerieAPlayerEventType;

MatchDetailPlayerData rowPlayer(std::int64_t id, PlayerKind kind = PlayerKind::hasPlayed) {
    MatchDetailPlayerData p;
    p.id = id;
    p.name = "Giocatore " + std::to_string(id);
    p.grade = 6;
    p.fantaGrade = 7.5;
    p.state = MatchDetailPlayerState::of(kind);
    p.events = {E::goalScored, E::yellowCard};
    p.switchState = MatchDetailPlayerSwitchState::executed;
    return p;
}

class ListPlayerCellsTest : public DispatchTestMode {
protected:
    void SetUp() override {
        DispatchTestMode::SetUp();
        registerUIKitResources();
        registerMatchDetailSceneResources();
        draws.clear();
        MatchDetailListEmptyPlayerView::setRandomSource([this](std::uint32_t bound) {
            const std::uint32_t value = next++ * 7919u % bound;
            draws.push_back(value);
            return value;
        });
    }
    void TearDown() override {
        MatchDetailListEmptyPlayerView::setRandomSource({});
        DispatchTestMode::TearDown();
    }
    template <class Cell>
    std::shared_ptr<Cell> make() {
        auto cell = std::dynamic_pointer_cast<Cell>(ui::LayoutBuilderRegistry::shared().instantiateNib(Cell::typeName));
        EXPECT_TRUE(cell);
        return cell;
    }
    std::uint32_t next = 1;
    std::vector<std::uint32_t> draws;
};

TEST_F(ListPlayerCellsTest, DoubleRowShowsHomeAndMirrorsTheEmptyAwaySide) {
    auto cell = make<MatchDetailListDoublePlayerCell>();
    ASSERT_TRUE(cell);
    auto home = MatchDetailListPlayerViewModelType::normal(rowPlayer(1));
    auto away = MatchDetailListPlayerViewModelType::normal(std::nullopt);
    cell->configure(MatchDetailListDoublePlayerCellViewModel::make(home, away, false, MatchDetailMatchState::live, false, true));
    UIDriver driver(cell);
    EXPECT_EQ(driver.text("MatchDetailListDoublePlayerCell.homePlayerNameLabel"), "Giocatore 1");
    // The switch icon comes last and is counted.
    EXPECT_EQ(cell->shownEvents(false), (std::vector<E>{E::goalScored, E::yellowCard, E::switchExecuted}));
    EXPECT_FALSE(cell->homePlayer.eventsCollectionView.lock()->isHidden());
    EXPECT_TRUE(cell->awayPlayer.containerView.lock()->isHidden());
    auto empty = cell->awayPlayer.emptyView.lock();
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->isHidden());
    EXPECT_EQ(empty->transform(), ui::AffineTransform::scale(-1, 1));
    EXPECT_EQ(cell->homePlayer.emptyView.lock()->transform(), ui::AffineTransform::identity());
    EXPECT_EQ(empty->placeholderCenterAnchor->constant(), -50);
    EXPECT_EQ(empty->placeholderHeightConstraint->constant(), 36);
    EXPECT_EQ(cell->pillHeightConstraint.lock()->constant(), 36);
    // A bar from 20 to 59 points, drawn again at every configuration.
    for (int i = 0; i < 12; ++i) {
        cell->configure(
            MatchDetailListDoublePlayerCellViewModel::make(home, away, false, MatchDetailMatchState::live, false, true));
        EXPECT_GE(empty->boxTrailing->constant(), 20);
        EXPECT_LE(empty->boxTrailing->constant(), 59);
        EXPECT_EQ(empty->boxTrailing->constant(), 20.0 + draws.back());
    }
    EXPECT_GT(draws.size(), 12u);
}

TEST_F(ListPlayerCellsTest, CompactRowsHideIconsAndPicturesAndNotPlayedShowsOnlyLiveOutsideCompact) {
    auto cell = make<MatchDetailListDoublePlayerCell>();
    ASSERT_TRUE(cell);
    auto benched = MatchDetailListPlayerViewModelType::normal(rowPlayer(2, PlayerKind::didNotPlay));
    auto empty = MatchDetailListPlayerViewModelType::normal(std::nullopt);
    cell->configure(
        MatchDetailListDoublePlayerCellViewModel::make(benched, empty, false, MatchDetailMatchState::live, true, true));
    EXPECT_FALSE(cell->homePlayer.notPlayedLabelContainer.lock()->isHidden());
    EXPECT_TRUE(cell->homePlayer.eventsCollectionView.lock()->isHidden());
    EXPECT_FALSE(cell->homePlayer.imageContainer.lock()->isHidden());
    EXPECT_TRUE(cell->homePlayer.bottomSpacerView.lock()->isHidden());

    cell->configure(
        MatchDetailListDoublePlayerCellViewModel::make(benched, empty, true, MatchDetailMatchState::live, false, true));
    EXPECT_TRUE(cell->homePlayer.notPlayedLabelContainer.lock()->isHidden());
    EXPECT_TRUE(cell->homePlayer.eventsCollectionView.lock()->isHidden());
    EXPECT_TRUE(cell->homePlayer.imageContainer.lock()->isHidden());
    EXPECT_EQ(cell->pillHeightConstraint.lock()->constant(), 24);
    EXPECT_EQ(cell->homePlayer.eventsCollectionHeight.lock()->constant(), 1);
    auto placeholder = cell->awayPlayer.emptyView.lock();
    EXPECT_EQ(placeholder->placeholderCenterAnchor->constant(), 0);
    EXPECT_EQ(placeholder->placeholderHeightConstraint->constant(), 24);

    // After the final result the not-played pill is a grade-less one.
    cell->configure(
        MatchDetailListDoublePlayerCellViewModel::make(benched, empty, false, MatchDetailMatchState::finalResult, false, true));
    EXPECT_TRUE(cell->homePlayer.notPlayedLabelContainer.lock()->isHidden());
    EXPECT_FALSE(cell->homePlayer.eventsCollectionView.lock()->isHidden());
    // Not part of the final result: half transparent, all but the role badges
    // (a faded badge's letter cannot be read); reuse restores it.
    EXPECT_EQ(cell->homePlayer.nameLabel.lock()->alpha(), 0.5);
    EXPECT_EQ(cell->homePlayer.pillView.lock()->alpha(), 0.5);
    EXPECT_EQ(cell->homePlayer.rolesView.lock()->alpha(), 1);
    EXPECT_EQ(cell->homePlayer.containerView.lock()->alpha(), 1);
    cell->prepareForReuse();
    EXPECT_EQ(cell->homePlayer.nameLabel.lock()->alpha(), 1);
    EXPECT_EQ(cell->homePlayer.pillView.lock()->alpha(), 1);
}

TEST_F(ListPlayerCellsTest, ATouchEndingAtTheMiddleIsTheAwaySide) {
    auto cell = make<MatchDetailListDoublePlayerCell>();
    ASSERT_TRUE(cell);
    auto side = MatchDetailListPlayerViewModelType::normal(rowPlayer(3));
    cell->configure(MatchDetailListDoublePlayerCellViewModel::make(side, side, false, MatchDetailMatchState::live, false, false));
    UIDriver driver(cell);
    EXPECT_EQ(cell->lastPlayerTapped, MatchDetailListDoublePlayerCell::LastPlayerTapped::none);
    ASSERT_TRUE(driver.tapAt({60, 30}));
    EXPECT_EQ(cell->lastPlayerTapped, MatchDetailListDoublePlayerCell::LastPlayerTapped::home);
    ASSERT_TRUE(driver.tapAt({cell->bounds().size.width / 2, 30}));
    EXPECT_EQ(cell->lastPlayerTapped, MatchDetailListDoublePlayerCell::LastPlayerTapped::away);
    cell->prepareForReuse();
    EXPECT_EQ(cell->lastPlayerTapped, MatchDetailListDoublePlayerCell::LastPlayerTapped::none);
}

// The list's width is the screen's less its margins: a phone's row and a
// tablet's. Each side keeps half of it, its name between the picture and the
// pill, the pill at its trailing edge, the divider in the middle.
TEST_F(ListPlayerCellsTest, EachSideKeepsHalfTheRowAtAnyWidth) {
    for (const double width : {358.0, 788.0}) {
        SCOPED_TRACE(width);
        auto cell = make<MatchDetailListDoublePlayerCell>();
        ASSERT_TRUE(cell);
        auto side = MatchDetailListPlayerViewModelType::normal(rowPlayer(4));
        auto none = MatchDetailListPlayerViewModelType::normal(std::nullopt);
        cell->setFrame({0, 0, width, 60});
        cell->configure(
            MatchDetailListDoublePlayerCellViewModel::make(side, side, false, MatchDetailMatchState::live, false, true));
        cell->layoutIfNeeded();
        for (const auto* part : {&cell->homePlayer, &cell->awayPlayer}) {
            const bool away = part == &cell->awayPlayer;
            const auto box = part->containerView.lock()->frame();
            EXPECT_DOUBLE_EQ(box.minX(), away ? width / 2 : 0);
            EXPECT_DOUBLE_EQ(box.width(), width / 2);
            const auto name = part->nameLabel.lock()->frame();
            const auto pill = part->pillView.lock()->frame();
            EXPECT_LE(name.maxX(), pill.minX()) << "the name stops before the pill";
            EXPECT_GT(name.width(), width / 2 - 120) << "the name takes what the row gives";
            EXPECT_DOUBLE_EQ(pill.maxX(), width / 2 - 8) << "the pill keeps to the side's trailing edge";
            EXPECT_DOUBLE_EQ(part->bottomSpacerView.lock()->frame().maxX(), width / 2 - 8);
        }
        EXPECT_DOUBLE_EQ(cell->centralSpacerView.lock()->frame().midX(), width / 2);
        // The placeholder of a side without a player covers that side.
        cell->configure(
            MatchDetailListDoublePlayerCellViewModel::make(side, none, false, MatchDetailMatchState::live, false, true));
        cell->setNeedsLayout();
        cell->layoutIfNeeded();
        EXPECT_EQ(cell->awayPlayer.emptyView.lock()->frame(), cell->awayPlayer.containerView.lock()->frame());
    }
}

// A row as a person sees it, at a phone's and a tablet's width: a Velandra
// player's three role badges down the row, a classic league's light
// goalkeeper and defender badges, the captain's badge, the two grades one over
// the other in the pill, a side without a player and one that did not play; no
// text over another, past the row or too faint on its badge, the badges in order.
TEST_F(ListPlayerCellsTest, EveryTextOfARowIsWholeAndClearOfTheOthersAtBothWidths) {
    for (const auto league : {LeagueType::velandra, LeagueType::classic}) {
        SCOPED_TRACE(league == LeagueType::velandra ? "velandra" : "classic");
        const bool velandra = league == LeagueType::velandra;
        LeagueInfo::shared().setLeagueType(league);
        auto star = rowPlayer(5);
        star.name = "Lautaro Martinez";
        star.roles = velandra ? std::vector<PlayerRole>{PlayerRole::Dc, PlayerRole::M, PlayerRole::A}
                              : std::vector<PlayerRole>{PlayerRole::D};
        star.captainState = MatchDetailPlayerCaptainState::captain;
        star.grade = 6.5;
        star.fantaGrade = 9.25;
        auto benched = rowPlayer(6, PlayerKind::didNotPlay);
        benched.roles = {velandra ? PlayerRole::Por : PlayerRole::P};
        struct Row {
            MatchDetailListPlayerViewModelType home, away;
            bool compact, pictures;
        };
        const std::vector<Row> rows{
            {MatchDetailListPlayerViewModelType::normal(star), MatchDetailListPlayerViewModelType::normal(star), false, true},
            {MatchDetailListPlayerViewModelType::normal(star), MatchDetailListPlayerViewModelType::normal(benched), false, false},
            {MatchDetailListPlayerViewModelType::normal(benched), MatchDetailListPlayerViewModelType::normal(std::nullopt), true,
             false},
        };
        for (const double width : {358.0, 788.0})
            for (std::size_t r = 0; r < rows.size(); ++r) {
                SCOPED_TRACE(std::to_string(width) + " row " + std::to_string(r));
                auto window = std::make_shared<ui::Window>();
                window->setFrame({0, 0, width + 32, 200});
                window->setBackgroundColor(ui::Color::white());
                auto cell = make<MatchDetailListDoublePlayerCell>();
                ASSERT_TRUE(cell);
                window->addSubview(cell);
                cell->setFrame({16, 40, width, 60});
                cell->configure(MatchDetailListDoublePlayerCellViewModel::make(
                    rows[r].home, rows[r].away, rows[r].compact, MatchDetailMatchState::live, false, rows[r].pictures));
                window->layoutIfNeeded();
                EXPECT_EQ(ui::formatLookFaults(ui::checkLooks(*window)), "");
                auto roles = cell->homePlayer.rolesView.lock();
                ASSERT_TRUE(roles);
                // A light badge's letter takes an ink that reads on it.
                const auto ink = roles->firstCircleView()->label()->textColor.light();
                const auto fill = roles->firstCircleView()->innerView()->backgroundColor()->light();
                EXPECT_GE(ui::contrastRatio(ink.red, ink.green, ink.blue, fill.red, fill.green, fill.blue),
                          ui::minimumTextContrast);
                if (velandra) {
                    // The badges run down the row, each circle below the one before.
                    const auto first = roles->firstCircleView()->label()->convertToWindow({0, 0});
                    const auto second = roles->secondCircleView()->label()->convertToWindow({0, 0});
                    const auto third = roles->thirdCircleView()->label()->convertToWindow({0, 0});
                    EXPECT_DOUBLE_EQ(second.y - first.y, 16);
                    EXPECT_DOUBLE_EQ(third.y - second.y, 16);
                    EXPECT_DOUBLE_EQ(first.x, third.x);
                }
                // Both pills keep the row's pill height.
                const double pill = rows[r].compact ? 24 : 36;
                for (const auto* side : {&cell->homePlayer, &cell->awayPlayer})
                    EXPECT_EQ(side->pillView.lock()->frame().height(), pill);
            }
    }
    LeagueInfo::shared().setLeagueType(LeagueType::classic);
}

TEST_F(ListPlayerCellsTest, CornerMaskIsWiderThanTheCellAndSurvivesLayoutUntilReuse) {
    auto cell = make<MatchDetailListSinglePlayerCell>();
    ASSERT_TRUE(cell);
    const unsigned top = ui::minXMinYCorner | ui::maxXMinYCorner;
    cell->roundCorners(top, 20);
    EXPECT_EQ(cell->cornerMask().rect, (ui::Rect{0, 0, cell->bounds().width() + 2, 60}));
    cell->setFrame({0, 0, 300, 50});
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->cornerMask().rect, (ui::Rect{0, 0, 302, 50}));
    EXPECT_EQ(cell->cornerMask().corners, top);
    EXPECT_EQ(cell->layer().cornerRadius, 20);
    cell->prepareForReuse();
    EXPECT_EQ(cell->cornerMask().corners, static_cast<unsigned>(ui::allCorners));
    EXPECT_EQ(cell->cornerMask().radius, 0);
}

TEST_F(ListPlayerCellsTest, SingleRowShowsThePlayerAndHidesIconsWhenCompact) {
    auto cell = make<MatchDetailListSinglePlayerCell>();
    ASSERT_TRUE(cell);
    MatchDetailListSinglePlayerCellViewModel model;
    model.playerModel = MatchDetailListPlayerViewModel::player(rowPlayer(4), false, MatchDetailMatchState::live);
    model.isPlayerImageHidden = true;
    cell->configure(model);
    UIDriver driver(cell);
    EXPECT_EQ(driver.text("MatchDetailListSinglePlayerCell.NameLabel"), "Giocatore 4");
    EXPECT_EQ(cell->shownEvents().size(), 3u);
    EXPECT_TRUE(cell->playerImageContainer.lock()->isHidden());
    EXPECT_FALSE(cell->eventsCollectionView.lock()->isHidden());
    EXPECT_EQ(cell->pillHeightConstraint.lock()->constant(), 36);
    model.isCompact = true;
    model.playerModel = MatchDetailListPlayerViewModel::player(rowPlayer(4), true, MatchDetailMatchState::live);
    cell->configure(model);
    EXPECT_TRUE(cell->eventsCollectionView.lock()->isHidden());
    EXPECT_EQ(cell->pillHeightConstraint.lock()->constant(), 24);
}

TEST_F(ListPlayerCellsTest, BlinkRisesTwiceAndFadesBackOnTheVirtualClock) {
    auto blink = std::make_shared<ui::View>(ui::Rect{0, 0, 10, 10});
    blink->setAlpha(1);
    matchDetailListBlink(blink);
    EXPECT_EQ(blink->alpha(), 0.6);
    EXPECT_EQ(blink->runningAnimationCount(), 1u);
    dispatch::TestMode::advance(0.79);
    EXPECT_EQ(blink->alpha(), 0.6);
    EXPECT_EQ(blink->runningAnimationCount(), 1u);
    // Two cycles of 0.4 s, then back to 0 in 0.2 s.
    dispatch::TestMode::advance(0.02);
    EXPECT_EQ(blink->alpha(), 0);
    EXPECT_EQ(blink->runningAnimationCount(), 1u);
    dispatch::TestMode::advance(0.2);
    EXPECT_EQ(blink->runningAnimationCount(), 0u);
}

TEST_F(ListPlayerCellsTest, FlippedGridRunsFromTheTrailingEdgeRightToLeft) {
    auto layout = std::make_shared<MatchDetailFlippedImagesCollectionFlowLayout>();
    auto grid = std::make_shared<ui::CollectionView>(layout);
    grid->setFrame({0, 0, 100, 40});
    auto first = [&] { return layout->layoutAttributesForItem({0, 0}); };
    struct Source : ui::CollectionViewDataSource {
        int numberOfItems(ui::CollectionView&, int) override { return 2; }
        std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView&, ui::IndexPath) override {
            return std::make_shared<ui::CollectionViewCell>();
        }
    };
    auto source = std::make_shared<Source>();
    grid->setDataSource(source);
    grid->layoutIfNeeded();
    ASSERT_TRUE(first());
    EXPECT_EQ(first()->frame.origin.x, 0);
    ui::setSemanticContentAttribute(*grid, ui::SemanticContentAttribute::forceRightToLeft);
    EXPECT_EQ(first()->frame.origin.x, 82);
    // The home layout keeps its direction.
    auto plain = std::make_shared<MatchDetailImagesCollectionFlowLayout>();
    grid->setCollectionViewLayout(plain);
    grid->layoutIfNeeded();
    EXPECT_EQ(plain->layoutAttributesForItem({0, 0})->frame.origin.x, 0);
}

} // namespace
} // namespace drovo::test
