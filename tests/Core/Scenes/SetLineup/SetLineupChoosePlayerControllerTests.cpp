// The player chooser as a person uses it: sections with their headers, full
// or compact rows, dimmed rows that ignore taps, the details button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Resources/ImageCatalogue.hpp"
#include "Core/Scenes/SetLineup/ChoosePlayer/SetLineupChoosePlayerCellViewModel.hpp"
#include "Core/Scenes/SetLineup/ChoosePlayer/SetLineupChoosePlayerViewModel.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupEditorCells.hpp"
#include "Core/Scenes/SetLineup/SetLineupScreenTestSupport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

// Shows the chooser on a real navigation controller and checks it through its list, as rows,
// headers and taps. The fixture builds the view model, pushes the controller and waits for the
// sections before the tests read any cell. A tap on a row comes back through the view model's
// playerSelected, while the details button reports through the row's own relay, so the tests
// subscribe to both before they tap. Players are told apart by id: 1 Bianchi, 2 Alfieri and 3
// Conti in the roster, 4 Deri on the bench.
FormationPlayer choosePlayerRow(std::int64_t id, std::string name) {
    auto p = lineupPlayer(id, {PlayerRole::C});
    p.name = std::move(name);
    return p;
}

// Model and chooser are members so that a test can subscribe to the model after showChooser
// returns, and can put a second pair in their place, as the captain part below does.
class ChoosePlayerScreenTest : public SetLineupScreenTest {
protected:
    // Uses EXPECT and not ASSERT, because the ASSERT macros return void and cannot stand in a
    // function that returns a value. A failed wait therefore still goes on to the return, and the
    // callers assert the list themselves.
    std::shared_ptr<ui::CollectionView> showChooser(bool isAdmin) {
        const auto roster =
            std::vector{choosePlayerRow(1, "Bianchi"), choosePlayerRow(2, "Alfieri"), choosePlayerRow(3, "Conti")};
        // A pitch slot: Conti already on the pitch, Deri on the bench.
        model = std::make_shared<SetLineupChoosePlayerViewModel>(
            roster, std::vector{choosePlayerRow(4, "Deri")}, std::set<std::int64_t>{3}, std::set<std::int64_t>{}, false, isAdmin);
        chooser = SetLineupChoosePlayerController::make(model);
        navigation->pushViewController(chooser, false);
        // Waiting for the counts keeps the tests off a half-filled list. Section 0 holds two rows,
        // since Conti's id 3 is in the set of players on the pitch and moves him to section 2;
        // Deri makes up section 1.
        EXPECT_TRUE(pumpUntil([&] {
            auto list = UIDriver(chooser->view()).find<ui::CollectionView>("SetLineupChoosePlayerController.collectionView");
            return list && list->numberOfSections() == 3 && list->numberOfItems(0) == 2;
        }));
        chooser->view()->layoutIfNeeded();
        return UIDriver(chooser->view()).find<ui::CollectionView>("SetLineupChoosePlayerController.collectionView");
    }
    std::shared_ptr<SetLineupChoosePlayerViewModel> model;
    std::shared_ptr<SetLineupChoosePlayerController> chooser;
};

TEST_F(ChoosePlayerScreenTest, RowsHeadersAndTaps) {
    installImageCatalogue(); // the headers' pictures
    auto list = showChooser(false);
    ASSERT_TRUE(list);
    EXPECT_EQ(chooser->screenName(), "lineup_creation_add_player");
    // No bar while the chooser shows; the screen it pushes (a player's statistics) has it back.
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    EXPECT_TRUE(chooser->navigationItem().rightBarButtonItems.empty());
    // A plain controller without wishes of its own stands in for the pushed screen, so the bar
    // that returns is due to the chooser leaving the top. The queued work is drained before each
    // reading of the bar.
    navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    dispatch::TestMode::runUntilIdle();
    EXPECT_FALSE(navigation->isNavigationBarHidden());
    navigation->popViewController(false);
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(navigation->isNavigationBarHidden()) << "hidden again once the chooser is back";
    chooser->view()->layoutIfNeeded();
    std::vector<std::int64_t> picked;
    // Declared after picked, so it is destroyed first and the subscription ends before the vector
    // that its callback writes to.
    rx::DisposeBag bag;
    model->playerSelected().asObservable().subscribe([&](const FormationPlayer& p) { picked.push_back(p.id); }).disposed(bag);

    // Rows are as wide as the list and 76 high; section 0 has no header, the others their titles.
    EXPECT_EQ(list->layoutAttributesForItem({0, 0})->frame.size, (ui::Size{list->bounds().width(), 76}));
    EXPECT_FALSE(list->supplementaryView(ui::elementKindSectionHeader, {0, 0}));
    auto benchHeader = std::dynamic_pointer_cast<SetLineupAppPlayerBenchHeaderView>(
        list->supplementaryView(ui::elementKindSectionHeader, {1, 0}));
    ASSERT_TRUE(benchHeader);
    EXPECT_EQ(UIDriver(benchHeader).text("SetLineupAppPlayerBenchHeaderView.title"), "Scegli dalla panchina");
    auto fieldHeader = std::dynamic_pointer_cast<SetLineupAppPlayerBenchHeaderView>(
        list->supplementaryView(ui::elementKindSectionHeader, {2, 0}));
    ASSERT_TRUE(fieldHeader);
    EXPECT_EQ(UIDriver(fieldHeader).text("SetLineupAppPlayerBenchHeaderView.title"), "In campo");
    // Each title beside its place's picture: the bench for the bench's players, the pitch for the starters.
    for (const auto& [header, image] : {std::pair{benchHeader, "bench"}, std::pair{fieldHeader, "field-icon"}}) {
        auto icon = header->imageView.lock();
        ASSERT_TRUE(icon) << image;
        EXPECT_FALSE(icon->isHidden());
        ASSERT_TRUE(icon->image) << image;
        EXPECT_EQ(icon->image->name(), image);
    }

    // Alfieri comes first although Bianchi leads the roster: both have the role C, so the name
    // decides.
    auto first = std::dynamic_pointer_cast<SetLineupChoosePlayerCell>(list->cellForItem({0, 0}));
    ASSERT_TRUE(first);
    EXPECT_EQ(UIDriver(first).text("SetLineupChoosePlayerCell.name"), "Alfieri");
    EXPECT_EQ(UIDriver(first).text("SetLineupPlayerDetailsView.percentageLabel"), "90%") << "the details strip of the row";
    EXPECT_TRUE(UIDriver(first).find("SetLineupPlayerDetailsView.unavailableContainer")->isHidden());
    // Section 2 holds Conti, the one already on the pitch, and in this chooser his row is the
    // dimmed one.
    auto dimmed = std::dynamic_pointer_cast<SetLineupChoosePlayerCell>(list->cellForItem({2, 0}));
    ASSERT_TRUE(dimmed);
    // Dimmed, all but the statistics button, which still opens the player's statistics.
    for (const char* part :
         {"SetLineupChoosePlayerCell.name", "SetLineupChoosePlayerCell.photo", "SetLineupChoosePlayerCell.roles"}) {
        // The dimming sits on the single parts and not on the whole cell, because a cell at 0.5
        // would fade the details button too. The first row is measured beside it to show that the
        // parts are otherwise at full strength.
        EXPECT_DOUBLE_EQ(UIDriver(dimmed).find(part)->alpha(), 0.5) << part;
        EXPECT_DOUBLE_EQ(UIDriver(first).find(part)->alpha(), 1) << part;
    }
    EXPECT_DOUBLE_EQ(UIDriver(dimmed).find("SetLineupChoosePlayerCell.details")->alpha(), 1);

    list->tapItem({2, 0});
    EXPECT_TRUE(picked.empty()) << "a dimmed row ignores taps";
    // Row 1 of section 0 is Bianchi, id 1. The vector keeps growing, so the dimmed row had to be
    // checked before this tap, and the exact match here shows again that it added nothing.
    list->tapItem({0, 1});
    EXPECT_EQ(picked, std::vector<std::int64_t>{1});

    // The details button reports the row's player.
    std::vector<std::int64_t> details;
    // The relay belongs to the row's view model, which the list hands out as a std::any. The cast
    // throws if the list ever holds another type, so a change of the row's pointer type must be
    // made here too.
    auto row = std::any_cast<SetLineupChoosePlayerCellPtr>(list->modelAnyAt({0, 0}));
    row->playerStatisticsSelected.asObservable().subscribe([&](std::int64_t id) { details.push_back(id); }).disposed(bag);
    ASSERT_TRUE(UIDriver(first).tap("SetLineupChoosePlayerCell.details"));
    // Id 2 is Alfieri, whose cell was tapped and whose view model was subscribed to; the two have
    // to be the same row.
    EXPECT_EQ(details, std::vector<std::int64_t>{2});
}

TEST_F(ChoosePlayerScreenTest, AnAdministratorGetsCompactRowsAndEmptySectionsNoHeader) {
    auto list = showChooser(true);
    ASSERT_TRUE(list);
    // The administrator flag changes the class of the cell, while order and selection work as for
    // a coach: the tap on the first row still reports Alfieri, id 2.
    EXPECT_TRUE(std::dynamic_pointer_cast<SetLineupChoosePlayerAdminCell>(list->cellForItem({0, 0})));
    std::vector<std::int64_t> picked;
    rx::DisposeBag bag;
    model->playerSelected().asObservable().subscribe([&](const FormationPlayer& p) { picked.push_back(p.id); }).disposed(bag);
    list->tapItem({0, 0});
    EXPECT_EQ(picked, std::vector<std::int64_t>{2});
    // A captain chooser has one filled section: the others show no header.
    model = std::make_shared<SetLineupChoosePlayerViewModel>(std::vector{choosePlayerRow(1, "Bianchi")},
                                                             std::vector<FormationPlayer>{}, std::set<std::int64_t>{},
                                                             std::set<std::int64_t>{}, std::nullopt, false);
    // Both members now point to the captain chooser, which is pushed over the first one. The
    // earlier subscription stays with the old model, so picks made here would not reach picked.
    chooser = SetLineupChoosePlayerController::make(model);
    navigation->pushViewController(chooser, false);
    auto captains = UIDriver(chooser->view()).find<ui::CollectionView>("SetLineupChoosePlayerController.collectionView");
    // All three sections exist even when only the first has a row. That makes the two checks below
    // meaningful: the header is absent because the section is empty, not because the section is.
    ASSERT_TRUE(pumpUntil([&] { return captains->numberOfSections() == 3 && captains->numberOfItems(0) == 1; }));
    chooser->view()->layoutIfNeeded();
    EXPECT_FALSE(captains->supplementaryView(ui::elementKindSectionHeader, {1, 0}));
    EXPECT_FALSE(captains->supplementaryView(ui::elementKindSectionHeader, {2, 0}));
}

} // namespace
} // namespace drovo::test
