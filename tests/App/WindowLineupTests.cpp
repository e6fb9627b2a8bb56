// The line-up editor in the desktop window: a press on a player of the pitch,
// moved onto the bench and let go, moves the player there, and the pitch's
// pixels show the change.
#include <gtest/gtest.h>

#include "App/WindowPointer.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupEditorCells.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupFieldBenchDataModel.hpp"
#include "Core/Scenes/SetLineup/Services/CurrentFormation.hpp"
#include "Core/Scenes/SetLineup/SetLineupScreenTestSupport.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/ViewDump.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

class DesktopWindowLineupTest : public SetLineupScreenTest {
protected:
    void TearDown() override {
        pointer.desktop.reset();
        ui::Screen::main().setBounds(phoneScreen);
        SetLineupScreenTest::TearDown();
    }
    const ui::Rect phoneScreen = ui::Screen::main().bounds();
    std::shared_ptr<ui::CollectionView> collection(const std::string& outlet) const {
        return UIDriver(screen->view()).find<ui::CollectionView>(std::string("SetLineupController.") + outlet);
    }
    WindowPointer pointer{[this] { return window; }, [] { settle(0.5); }};

    // A press on the fourth starter, moved onto the bench's first place and let
    // go: the player leaves the pitch for that place, and the pitch is drawn without him.
    void dragsAStarterOntoTheBench() {
        storeOpenable();
        auto vm = open();
        ASSERT_TRUE(vm);
        settle();
        const auto roster = vm->loadedFormation()->players;
        vm->applySuggestedFormation("343", std::vector<FormationPlayer>(roster.begin(), roster.begin() + 11));
        settle();
        pointer.open();
        auto pitch = collection("fieldCollectionView");
        auto bench = collection("benchCollectionView");
        ASSERT_TRUE(pitch && bench);
        auto player = pitch->cellForItem({0, 3});
        ASSERT_TRUE(std::dynamic_pointer_cast<SetLineupFieldPlayerCell>(player)) << ui::dumpViewTree(*window);
        auto place = bench->cellForItem({0, 0});
        ASSERT_TRUE(place) << ui::dumpViewTree(*window);
        // Both are where a person sees them: inside the window, the place below the pitch.
        const ui::Rect shown = window->bounds();
        const auto from = WindowPointer::centre(*player), to = WindowPointer::centre(*place);
        ASSERT_TRUE(shown.contains(from) && shown.contains(to)) << ui::dumpViewTree(*window);
        EXPECT_GT(to.y, pitch->convertToWindow({0, pitch->bounds().maxY()}).y - 1);
        const auto moved = roster[3];
        ASSERT_TRUE(vm->dataModel()->fieldPlayerIds().count(moved.id));
        const auto before = pointer.under(*pitch);

        pointer.drag(from, to);
        EXPECT_FALSE(vm->dataModel()->fieldPlayerIds().count(moved.id)) << "off the pitch";
        EXPECT_TRUE(vm->dataModel()->benchPlayerIds().count(moved.id)) << "on the bench";
        EXPECT_NE(pointer.under(*pitch), before) << "the pitch is drawn without the player";
    }
};

TEST_F(DesktopWindowLineupTest, ADragMovesAPlayerFromThePitchToTheBench) { dragsAStarterOntoTheBench(); }

TEST_F(DesktopWindowLineupTest, OnATabletsScreenADragLandsOnThePlaceItIsShownOn) {
    // The tablet's screen: wider and taller, with the roster panel at the side
    // (the desktop window opens at the screen's size, so it shows all of it).
    ui::Screen::main().setBounds({0, 0, 820, 1180});
    window->setFrame({0, 0, 820, 1180});
    auto pad = window->windowTraits();
    pad.userInterfaceIdiom = ui::UserInterfaceIdiom::pad;
    window->setTraits(pad);
    settle();
    dragsAStarterOntoTheBench();
    auto pitch = UIDriver(screen->view()).find("SetLineupController.fieldImageView");
    ASSERT_TRUE(pitch);
    EXPECT_GT(pitch->bounds().width(), phoneScreen.width()) << "the pitch takes the room beside the panel";
    EXPECT_TRUE(collection("playersListCollectionView"));
}

} // namespace
} // namespace drovo::test
