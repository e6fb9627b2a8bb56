// The switch strip inside the line-up editor and the list its slots open, as
// a coach uses them: the strip shows only in leagues with a switch, its add
// buttons open the candidates, a pick fills the slot; the list's empty
// reason, its dimmed current choice, its Velandra roles header and its height.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/SetLineup/ChoosePlayer/SetLineupChoosePlayerCellViewModel.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupEditorCells.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupFieldBenchDataModel.hpp"
#include "Core/Scenes/SetLineup/Services/CurrentFormation.hpp"
#include "Core/Scenes/SetLineup/SetLineupScreenTestSupport.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchAvailablePlayersState.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchPlayerSelectionViewModel.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchPlayerView.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchSelectionView.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchView.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchViewModel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Screen.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

using R = PlayerRole;

class SetLineupSwitchSelectionTest : public SetLineupScreenTest {
protected:
    std::shared_ptr<SetLineupViewModel> show(std::int64_t switchType) {
        LineupLeagueOptions options = numberedBench();
        options.switchTypeRaw = switchType;
        storeOpenable(options);
        auto vm = open();
        if (vm) settle();
        return vm;
    }

    // The selection list on top of the editor, none when it is not shown.
    std::shared_ptr<SetLineupSwitchPlayerSelectionController> selection() const {
        auto stack = presentedChooserStack();
        return stack ? std::dynamic_pointer_cast<SetLineupSwitchPlayerSelectionController>(stack->topViewController()) : nullptr;
    }

    // The names the list shows, in order, each with whether it takes a pick.
    static std::vector<std::pair<std::string, bool>> rows(SetLineupSwitchPlayerSelectionController& list) {
        std::vector<std::pair<std::string, bool>> out;
        auto cv = list.collectionView.lock();
        cv->layoutIfNeeded();
        for (int i = 0; i < cv->numberOfItems(0); ++i) {
            // Rows below the fold come into view as the list scrolls.
            cv->scrollToItem({0, i}, false);
            cv->layoutIfNeeded();
            auto cell = std::dynamic_pointer_cast<SetLineupChoosePlayerCell>(cv->cellForItem({0, i}));
            if (!cell) continue;
            // A row that takes no pick is faded, all but its statistics button, which still opens them.
            UIDriver row(cell);
            EXPECT_EQ(row.find("SetLineupChoosePlayerCell.details")->alpha(), 1);
            out.emplace_back(row.text("SetLineupChoosePlayerCell.name"),
                             row.find("SetLineupChoosePlayerCell.name")->alpha() == 1);
        }
        return out;
    }

    // A tap on the row that shows the name.
    static bool pick(SetLineupSwitchPlayerSelectionController& list, const std::string& name) {
        auto cv = list.collectionView.lock();
        const auto shown = rows(list);
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (shown[i].first == name) {
                cv->scrollToItem({0, static_cast<int>(i)}, false);
                cv->layoutIfNeeded();
                return cv->tapItem({0, static_cast<int>(i)});
            }
        ADD_FAILURE() << name << " is not listed";
        return false;
    }

    std::shared_ptr<SetLineupSwitchPlayerView> card(const std::string& slot) const {
        auto view = UIDriver(screen->view()).find<SetLineupSwitchSelectionView>("SetLineupSwitchView." + slot);
        return view ? view->playerView.lock() : nullptr;
    }

    // A list opened over a plain stack for the given model.
    std::shared_ptr<SetLineupSwitchPlayerSelectionController> present(
        const std::shared_ptr<SetLineupSwitchPlayerSelectionViewModel>& model) {
        auto list = SetLineupSwitchPlayerSelectionController::make(model);
        home->present(std::make_shared<MainNavigationController>(list), false);
        settle();
        return list;
    }
};

TEST_F(SetLineupSwitchSelectionTest, TheEditorShowsTheStripOnlyWithASwitchAndItsSlotsPickPlayers) {
    {
        SCOPED_TRACE("no switch");
        auto vm = show(0);
        ASSERT_TRUE(vm);
        UIDriver driver(screen->view());
        EXPECT_TRUE(driver.find("SetLineupController.switchContainer")->isHidden());
        EXPECT_FALSE(screen->switchView.lock()->viewModel());
        // The bench follows the captains directly.
        EXPECT_LT(driver.find("SetLineupController.benchCollectionView")->frame().minY(),
                  driver.find("SetLineupController.captainsContainerView")->frame().maxY() + 40);
        navigation->popToRootViewController(false);
        settle();
    }
    auto vm = show(2);
    ASSERT_TRUE(vm);
    UIDriver driver(screen->view());
    EXPECT_FALSE(driver.find("SetLineupController.switchContainer")->isHidden());
    ASSERT_TRUE(vm->switchViewModel());
    EXPECT_EQ(screen->switchView.lock()->viewModel(), vm->switchViewModel()) << "the strip shows the editor's switch";
    EXPECT_GE(driver.find("SetLineupController.benchCollectionView")->frame().minY(),
              driver.find("SetLineupController.switchContainer")->frame().maxY());

    // Starters on the pitch, two midfielders on the bench.
    const auto roster = vm->loadedFormation()->players;
    vm->applySuggestedFormation("343", std::vector<FormationPlayer>(roster.begin(), roster.begin() + 11));
    vm->dataModel()->placeOnBench(roster[12], {0, 0});
    vm->dataModel()->placeOnBench(roster[13], {0, 1});
    settle();

    // The leaving starter: every starter is listed; a pick fills the slot and closes the list.
    ASSERT_TRUE(driver.tap("Chi esce"));
    settle();
    auto list = selection();
    ASSERT_TRUE(list) << "the candidates open over the editor, in a sheet";
    EXPECT_TRUE(list->navigationController()->isNavigationBarHidden()) << "no bar while the list shows";
    EXPECT_EQ(rows(*list).size(), 11u);
    EXPECT_TRUE(UIDriver(list->view()).find("SetLineupSwitchPlayerSelectionController.velandraHeaderContainer")->isHidden());
    EXPECT_TRUE(UIDriver(list->view()).find("SetLineupSwitchPlayerSelectionController.emptyView")->isHidden());
    ASSERT_TRUE(pick(*list, "Player 6"));
    settle();
    EXPECT_FALSE(selection()) << "a pick closes the list";
    ASSERT_TRUE(card("field"));
    EXPECT_TRUE(card("field")->isEffectivelyVisible());
    EXPECT_EQ(card("field")->playerNameLabel.lock()->text(), std::optional<std::string>("Player 6"));

    // Picking again: the current starter is listed dimmed and ignores the tap.
    ASSERT_TRUE(UIDriver(card("field")).tap("SetLineupSwitchPlayerView.player"));
    settle();
    list = selection();
    ASSERT_TRUE(list);
    const auto shown = rows(*list);
    EXPECT_NE(std::find(shown.begin(), shown.end(), std::pair<std::string, bool>{"Player 6", false}), shown.end());
    pick(*list, "Player 6");
    settle();
    EXPECT_TRUE(selection()) << "the dimmed row did not close the list";
    ASSERT_TRUE(UIDriver(window).tap("BottomSheetController.topView"));
    settle();
    EXPECT_FALSE(selection()) << "a tap on the editor above the sheet closes the list";
    EXPECT_EQ(card("field")->playerNameLabel.lock()->text(), std::optional<std::string>("Player 6")) << "without a pick";

    // The incoming player: the bench players the switch engine allows for him.
    ASSERT_TRUE(driver.tap("Chi entra"));
    settle();
    list = selection();
    ASSERT_TRUE(list);
    const auto bench = rows(*list);
    ASSERT_FALSE(bench.empty()) << UIDriver(list->view()).dump();
    for (const auto& row : bench) EXPECT_TRUE(row.first == "Player 13" || row.first == "Player 14") << row.first;
    ASSERT_TRUE(pick(*list, bench.front().first));
    settle();
    EXPECT_EQ(card("bench")->playerNameLabel.lock()->text(), std::optional<std::string>(bench.front().first));
    ASSERT_TRUE(vm->dataModel()->switchBenchPlayer());
    EXPECT_EQ(vm->dataModel()->switchFieldPlayer()->id, 6);
}

// The incoming player's slot tapped right after the leaving player's pick,
// while that list still slides away (what is ready has run, the clock has not
// moved): its list opens once the first one is gone.
TEST_F(SetLineupSwitchSelectionTest, TheSecondSlotTappedAsTheFirstListClosesOpensItsList) {
    auto vm = show(2);
    ASSERT_TRUE(vm);
    const auto roster = vm->loadedFormation()->players;
    vm->applySuggestedFormation("343", std::vector<FormationPlayer>(roster.begin(), roster.begin() + 11));
    vm->dataModel()->placeOnBench(roster[12], {0, 0});
    vm->dataModel()->placeOnBench(roster[13], {0, 1});
    settle();
    UIDriver driver(screen->view());
    ASSERT_TRUE(driver.tap("Chi esce"));
    settle();
    auto first = selection();
    ASSERT_TRUE(first);
    ASSERT_TRUE(pick(*first, "Player 6"));
    dispatch::TestMode::runUntilIdle();
    ASSERT_TRUE(presented() && presented()->isBeingDismissed()) << "the first list is on its way out";
    ASSERT_TRUE(driver.tap("Chi entra"));
    settle();
    auto second = selection();
    ASSERT_TRUE(second) << "the tap opened its list";
    EXPECT_NE(second, first);
    for (const auto& row : rows(*second)) EXPECT_TRUE(row.first == "Player 13" || row.first == "Player 14") << row.first;
    EXPECT_EQ(card("field")->playerNameLabel.lock()->text(), std::optional<std::string>("Player 6"));
}

TEST_F(SetLineupSwitchSelectionTest, AnEmptyListSaysWhyAndKeepsItsHeightToTwoThirdsOfTheScreen) {
    storeLeague();
    auto model = SetLineupFieldBenchDataModel::make(7, 42, 12, false).value();
    auto empty = std::make_shared<SetLineupSwitchPlayerSelectionViewModel>(
        model, SetLineupSwitchAvailablePlayersState::empty(SetLineupSwitchAvailablePlayersEmptyState::noFormationWithoutMalus),
        SetLineupSwitchSelectionType::bench, SwitchType::formationChange, false);
    auto list = present(empty);
    UIDriver driver(list->view());
    EXPECT_FALSE(driver.find("SetLineupSwitchPlayerSelectionController.emptyView")->isHidden());
    EXPECT_EQ(driver.text("SetLineupSwitchPlayerSelectionController.emptyLabel"),
              localizedString("set_lineup.switch.player_selection.no_lineup_without_malus"));
    EXPECT_EQ(list->collectionView.lock()->numberOfItems(0), 0);
    EXPECT_EQ(list->collectionViewMinimumHeight, 0) << "an empty list is as tall as its content";
    // No bar while it shows.
    EXPECT_TRUE(list->navigationController()->isNavigationBarHidden());
    EXPECT_TRUE(list->navigationItem().rightBarButtonItems.empty());
    home->dismiss(false);
    settle();

    // Fifteen starters' worth of rows: more than two thirds of the screen.
    for (int slot = 0; slot < 11; ++slot) model->placeOnField(lineupPlayer(100 + slot, {R::C}), {0, slot});
    std::vector<std::int64_t> ids;
    for (int slot = 0; slot < 11; ++slot) ids.push_back(100 + slot);
    auto full = std::make_shared<SetLineupSwitchPlayerSelectionViewModel>(
        model, SetLineupSwitchAvailablePlayersState::onlyId(ids), SetLineupSwitchSelectionType::field, SwitchType::standard,
        false);
    list = present(full);
    const double twoThirds = ui::Screen::main().bounds().height() * 2 / 3;
    EXPECT_EQ(list->collectionView.lock()->numberOfItems(0), 11);
    EXPECT_DOUBLE_EQ(list->collectionViewMinimumHeight, std::min(11 * 76.0, twoThirds));
    EXPECT_GE(list->collectionView.lock()->frame().height(), twoThirds);
    // The list runs to the foot of the screen: no row is cut above a blank band.
    list->view()->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(list->collectionView.lock()->frame().maxY(), list->view()->bounds().height());
    EXPECT_TRUE(UIDriver(list->view()).find("SetLineupSwitchPlayerSelectionController.emptyView")->isHidden());
    list->dismiss(false);
    settle();
}

TEST_F(SetLineupSwitchSelectionTest, AVelandraStandardSwitchShowsTheRolesOfTheLeavingStartersSlot) {
    LineupLeagueOptions options;
    options.moduli = {"4312"};
    options.switchTypeRaw = 2;
    storeLeague(options, LeagueType::velandra);
    auto model = SetLineupFieldBenchDataModel::make(7, 42, 12, false).value();
    model->changeModule("4312");
    const auto keeper = lineupPlayer(1, {R::Por});
    const auto striker = lineupPlayer(11, {R::T, R::A});
    model->placeOnField(keeper, {0, 0});
    model->placeOnField(striker, {0, 10});
    model->placeOnBench(lineupPlayer(20, {R::Por}), {0, 0});
    struct Case {
        FormationPlayer leaving;
        SwitchType type;
        bool headerShown;
        std::vector<std::string> badges;
    };
    for (const auto& c :
         {Case{keeper, SwitchType::standard, true, {"Por"}}, Case{striker, SwitchType::standard, true, {"T", "A", "Pc"}},
          Case{striker, SwitchType::formationChange, false, {}}}) {
        SCOPED_TRACE(c.leaving.name);
        model->setSwitchFieldPlayer(c.leaving);
        auto list = present(std::make_shared<SetLineupSwitchPlayerSelectionViewModel>(
            model, SetLineupSwitchAvailablePlayersState::onlyId({20}), SetLineupSwitchSelectionType::bench, c.type, false));
        UIDriver driver(list->view());
        EXPECT_EQ(!driver.find("SetLineupSwitchPlayerSelectionController.velandraHeaderContainer")->isHidden(), c.headerShown);
        std::vector<std::string> badges;
        for (const char* which : {"first", "second", "third"})
            if (!driver.find(std::string("SetLineupSwitchPlayerSelectionController.") + which + "RoleContainer")->isHidden())
                badges.push_back(driver.text(std::string("SetLineupSwitchPlayerSelectionController.") + which + "RoleLabel"));
        if (c.headerShown) {
            EXPECT_EQ(badges, c.badges);
            EXPECT_EQ(list->firstRoleContainer.lock()->backgroundColor(),
                      std::optional<ui::Color>(color(playerRoleFromRaw(c.badges[0]).value())));
        }
        list->dismiss(false);
        settle();
    }
}

} // namespace
} // namespace drovo::test
