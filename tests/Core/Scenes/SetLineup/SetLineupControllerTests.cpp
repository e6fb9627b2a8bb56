// The line-up editor screen as a coach and an administrator see and use it:
// its bars and headers, the bench's sizes, the menu, the roles toggle and
// drags between pitch, bench and the captain slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Network/Services/Content/SectionsSponsorService.hpp"
#include "Core/Resources/ImageCatalogue.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsController.hpp"
#include "Core/Scenes/SetLineup/ChoosePlayer/SetLineupChoosePlayerCellViewModel.hpp"
#include "Core/Scenes/SetLineup/ChoosePlayer/SetLineupChoosePlayerController.hpp"
#include "Core/Scenes/SetLineup/ChoosePlayer/SetLineupChoosePlayerViewModel.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupEditorCells.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupFieldLayout.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupPositionCellViewModel.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupFieldBenchDataModel.hpp"
#include "Core/Scenes/SetLineup/Services/CurrentFormation.hpp"
#include "Core/Scenes/SetLineup/SetLineupScreenTestSupport.hpp"
#include "Core/Scenes/Shared/Players/SetLineupPlayerRolesView.hpp"
#include "Core/ViewControllers/BottomSheet/BottomSheetController.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Services/RecordingAnalytics.hpp"
#include "Platform/UI/ActivityViewController.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/DropInteraction.hpp"
#include "Platform/UI/FeedbackGenerator.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayerAnimation.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/ShapeLayer.hpp"
#include "Platform/UI/TouchInput.hpp"
#include "Platform/UI/ViewRenderer.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

// Opens the line-up editor on a test server and works it as a person would, with taps, drags and
// whole touch strokes, then reads both the views and the data model. A test stores a league with
// storeOpenable, may set size or league type, and only then calls show; fill puts eleven players
// on the pitch for the tests that need them. Work is queued, so settle or pumpUntil stands between
// an action and its check. Tests that open the editor several times pop it from the navigation
// stack before the next round. SuggestedFormationTest builds on the same fixture for the screen of
// suggested line-ups.
class SetLineupEditorTest : public SetLineupScreenTest {
protected:
    // The editor opened and shown, its view laid out with the line-up loaded.
    std::shared_ptr<SetLineupViewModel> show(bool isAdmin = false) {
        // A null from open is passed on instead of being reported here, so the tests assert the
        // result before they touch the screen.
        auto vm = open(isAdmin);
        if (!vm) return nullptr;
        settle();
        return vm;
    }

    // The first eleven of the roster on the pitch, as a suggestion applies them.
    void fill(SetLineupViewModel& vm) {
        // The roster needs at least eleven players, as the range is taken without a check. Players
        // go to the slots in roster order, and the drag tests count on it: the player lifted from
        // slot {0, 5} is players[5].
        const auto roster = vm.loadedFormation()->players;
        vm.applySuggestedFormation("343", std::vector<FormationPlayer>(roster.begin(), roster.begin() + 11));
        settle();
    }

    // Outlets are found by an identifier made of the controller's name and the outlet's. The
    // search starts at the current screen each time, so a reopened editor gives its own list; a
    // missing outlet gives null, which the caller has to check.
    std::shared_ptr<ui::CollectionView> collection(const std::string& outlet) const {
        UIDriver driver(screen->view());
        return driver.find<ui::CollectionView>(std::string("SetLineupController.") + outlet);
    }

    // The phone's and the tablet's screens, for a test run at both sizes.
    struct ScreenSize {
        const char* name;
        ui::Rect screen;
        bool pad;
    };
    // The two sizes differ in more than width: with the pad flag a roster panel takes 384 points,
    // which leaves a column of 820 - 384 = 436, while the phone's column is its full 390.
    static constexpr ScreenSize bothSizes[] = {{"phone", {0, 0, 390, 844}, false}, {"tablet", {0, 0, 820, 1180}, true}};
    // Called before show, so that the editor is built for the size. The idiom is set along with
    // the frame because a wide window alone would still count as a phone.
    void useSize(const ScreenSize& size) {
        window->setFrame(size.screen);
        auto traits = window->windowTraits();
        traits.userInterfaceIdiom = size.pad ? ui::UserInterfaceIdiom::pad : ui::UserInterfaceIdiom::phone;
        window->setTraits(traits);
    }
};

TEST_F(SetLineupEditorTest, CoachAndAdministratorSeeTheirForms) {
    installImageCatalogue(); // the roles toggle's picture, read by name
    struct Case {
        const char* name;
        bool isAdmin;
        LeagueType league;
    };
    for (const Case& c :
         {Case{"coach, classic", false, LeagueType::classic}, Case{"coach, Velandra", false, LeagueType::velandra},
          Case{"administrator, classic", true, LeagueType::classic},
          Case{"administrator, Velandra", true, LeagueType::velandra}}) {
        SCOPED_TRACE(c.name);
        storeOpenable();
        // The league type is set once the league is stored and before the editor opens, so the
        // form is built for it. It is shared state, hence the return to classic at the end of the
        // round.
        LeagueInfo::shared().setLeagueType(c.league);
        auto vm = show(c.isAdmin);
        ASSERT_TRUE(vm);
        UIDriver driver(screen->view());
        EXPECT_EQ(driver.text("SetLineupController.leagueDayLabel"), "5ª giornata");
        const auto& item = screen->navigationItem();
        // The share button is looked for by identity among the bar's items, so another button in
        // its place would not pass. A coach has it, an administrator does not.
        const bool hasShare = std::any_of(item.rightBarButtonItems.begin(), item.rightBarButtonItems.end(),
                                          [&](const auto& b) { return b == screen->shareButton; });
        EXPECT_EQ(hasShare, !c.isAdmin);
        // The team's name is not the navigation title but a custom view in the second item on the
        // left, so the two labels are searched inside that view.
        ASSERT_EQ(item.leftBarButtonItems.size(), 2u);
        UIDriver title(item.leftBarButtonItems[1]->customView);
        EXPECT_EQ(title.text("SetLineupController.titleLabel"), "Dream Team");
        EXPECT_EQ(title.text("SetLineupController.subtitleLabel"), "Competition 7");
        // For an administrator the header is both hidden and reduced to a height of 0; hiding
        // alone would leave an empty band of 40 points above the pitch.
        EXPECT_EQ(screen->headerViewHeightConstraint, c.isAdmin ? 0 : 40);
        EXPECT_EQ(driver.find("SetLineupController.headerContainer")->isHidden(), c.isAdmin);
        EXPECT_EQ(collection("menuCollectionView")->isHidden(), c.isAdmin);
        EXPECT_EQ(collection("menuCollectionView")->numberOfItems(0), c.isAdmin ? 0 : 4);
        // One of the four cases shows the roles toggle and the simulation button: a coach in a
        // Velandra league. The other three must hide both.
        const bool velandraCoach = !c.isAdmin && c.league == LeagueType::velandra;
        EXPECT_EQ(driver.find("SetLineupController.showRolesButtonContainer")->isHidden(), !velandraCoach);
        EXPECT_EQ(driver.find("SetLineupController.velandraSimButton")->isHidden(), !velandraCoach);
        auto icon = driver.find<ui::ImageView>("SetLineupController.showRolesImageView");
        ASSERT_TRUE(icon);
        // The picture is set in every case, even where its container is hidden, and its name
        // follows the league type alone, not who is looking.
        ASSERT_TRUE(icon->image);
        EXPECT_EQ(icon->image->name(),
                  c.league == LeagueType::velandra ? "set_lineup_velandra_roles" : "set_lineup_classic_roles");
        // The toggle's picture is drawn at the toggle's size, not squeezed into it.
        if (velandraCoach) {
            const auto* artwork = imageCatalogueEntry("set_lineup_velandra_roles");
            ASSERT_TRUE(artwork);
            EXPECT_LE(artwork->size.width, icon->frame().width() + 0.5);
            EXPECT_LE(artwork->size.height, icon->frame().height() + 0.5);
            EXPECT_GT(icon->frame().width(), 0);
        }
        // Eleven slots on the pitch, empty before anyone is placed.
        auto pitch = collection("fieldCollectionView");
        // Slots exist before any player does: eleven items, of which the first shows the add cell.
        // The layout has a place for the last, index 10, too.
        ASSERT_EQ(pitch->numberOfItems(0), 11);
        EXPECT_TRUE(std::dynamic_pointer_cast<SetLineupAddPlayerCell>(pitch->cellForItem({0, 0})));
        EXPECT_TRUE(pitch->layoutAttributesForItem({0, 10}).has_value());
        // Back to the root, so the next case opens an editor of its own instead of stacking one on
        // this.
        navigation->popToRootViewController(false);
        settle();
        LeagueInfo::shared().setLeagueType(LeagueType::classic);
    }
}

TEST_F(SetLineupEditorTest, TheSharedPictureStandsOnTheScreensGradient) {
    storeOpenable();
    auto vm = show();
    ASSERT_TRUE(vm);
    fill(*vm);
    // The driver starts at the window, not at the screen's view, because the share button is an
    // item of the navigation bar and lies outside that view.
    UIDriver driver(window);
    ASSERT_TRUE(driver.tap("SetLineupController.shareButton"));
    settle();
    // The choices are not presented directly: the bottom sheet is what is presented, and the
    // controller with the buttons sits inside it as injectedController.
    auto choices = std::dynamic_pointer_cast<BottomSheetController>(presented());
    ASSERT_TRUE(choices && choices->injectedController) << "the share choices open";
    ASSERT_TRUE(UIDriver(choices->injectedController->view()).tap("SetLineupShareController.shareAsImageButton"));
    settle();
    auto sheet = std::dynamic_pointer_cast<ui::ActivityViewController>(presented());
    ASSERT_TRUE(sheet) << "the share sheet opens";
    const auto anchor = sheet->popoverPresentationController().barButtonItem.lock();
    EXPECT_TRUE(anchor && anchor->accessibilityIdentifier == "SetLineupController.shareButton")
        << "its popover points at the screen's share button";
    // The activity items are variants, and the picture may stand anywhere among them. The loop
    // keeps the last image it meets, and shared stays null if there is none.
    ui::ImagePtr shared;
    for (const auto& item : sheet->activityItems())
        if (const auto* image = std::get_if<ui::ImagePtr>(&item)) shared = *image;
    ASSERT_TRUE(shared && shared->bitmap()) << "the line-up goes out as a picture";
    const auto& picture = *shared->bitmap();
    // Every pixel opaque: outside the pitch the white texts stand on the
    // gradient, which runs from blue at the top to violet at the bottom.
    int seeThrough = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.pixel(x, y).alpha < 1) ++seeThrough;
    EXPECT_EQ(seeThrough, 0);
    // Channels run from 0 to 1, so the expected values are divided by 255. The margin of 0.06 is
    // about 15 steps of 255, enough for the gradient having moved a little by the pixel that is
    // read.
    auto near = [](ui::RGBA p, double r, double g, double b) {
        return std::abs(p.red - r / 255) < 0.06 && std::abs(p.green - g / 255) < 0.06 && std::abs(p.blue - b / 255) < 0.06;
    };
    // Column 1, close to the left edge, is outside the pitch, so the gradient is what shows there.
    // The rows are the second from the top and the second from the bottom.
    EXPECT_TRUE(near(picture.pixel(1, 1), 46, 107, 230)) << "the top in the gradient's blue";
    EXPECT_TRUE(near(picture.pixel(1, picture.height - 2), 74, 11, 209)) << "the bottom in its violet";
    navigation->dismiss(false);
    settle();
}

TEST_F(SetLineupEditorTest, TheBenchFitsWholeItemsToItsWidth) {
    struct Case {
        double width;
        int perRow;
        double side;
    };
    // The expected sides fill the width with gaps of 21 between items: 4 x 70 + 3 x 21 = 343, and
    // 5 x 63.2 + 4 x 21 = 400. A width of 60 gives one item of 60. A width of 0, as before the
    // first layout, still counts one item per row and must give 0, not a division by zero.
    for (const Case& c : {Case{343, 4, 70}, Case{400, 5, 63.2}, Case{60, 1, 60}, Case{0, 1, 0}}) {
        SCOPED_TRACE(c.width);
        const auto size = SetLineupController::benchItemSize(c.width);
        EXPECT_NEAR(size.width, c.side, 1e-9);
        EXPECT_FALSE(std::isnan(size.width));
    }
    // On screens whose column leaves the bench 343 and 400 points wide (the
    // column's margins are 16 each side).
    storeOpenable(numberedBench());
    for (const Case& c : {Case{343, 4, 70}, Case{400, 5, 63.2}}) {
        // The screen is made 32 wider than the bench should be, 375 for 343 and 432 for 400, so
        // the column's two margins leave exactly the width of the case.
        SCOPED_TRACE(c.width);
        window->setFrame({0, 0, c.width + 32, 844});
        auto vm = show();
        ASSERT_TRUE(vm);
        auto bench = collection("benchCollectionView");
        ASSERT_TRUE(bench);
        // At least five items are needed, or a row of five could not be told from a bench that
        // merely has fewer.
        ASSERT_GE(bench->numberOfItems(0), 5);
        settle();
        EXPECT_DOUBLE_EQ(bench->frame().width(), c.width);
        auto first = bench->layoutAttributesForItem({0, 0});
        ASSERT_TRUE(first);
        EXPECT_NEAR(first->frame.width(), c.side, 1e-9);
        EXPECT_NEAR(first->frame.height(), c.side, 1e-9);
        // Items with the same top edge as the first make up its row. That count is the real number
        // per row, taken from the layout and not from the size function checked above.
        int sameRow = 0;
        for (int i = 0; i < bench->numberOfItems(0); ++i)
            if (bench->layoutAttributesForItem({0, i})->frame.minY() == first->frame.minY()) ++sameRow;
        EXPECT_EQ(sameRow, c.perRow);
        // The bench grows to its content, and the column to the bench.
        EXPECT_EQ(bench->frame().height(), bench->contentSize().height);
        auto scroll = UIDriver(screen->view()).find<ui::ScrollView>("SetLineupController.scrollView");
        ASSERT_TRUE(scroll);
        // The bench is nested in the column, so its bottom edge is converted to the scroll view's
        // coordinates first. The page ends 16 points under it; a page that did not grow with the
        // bench would cut off its last row.
        EXPECT_DOUBLE_EQ(scroll->contentSize().height,
                         bench->convert(ui::Point{0, bench->bounds().height()}, scroll.get()).y + 16);
        navigation->popToRootViewController(false);
        settle();
    }
}

// The role letters of an empty place and of a player's badges read on their
// role's colour: white, dark only where the fill is too light for white.
TEST_F(SetLineupEditorTest, RoleLettersReadOnTheirRolesColour) {
    // Gives the contrast ratio of a text and its background from the light components of both
    // colours; the order of the two tells which is which for the reader.
    auto contrast = [](const ui::Color& ink, const ui::Color& fill) {
        const auto a = ink.light(), b = fill.light();
        return ui::contrastRatio(a.red, a.green, a.blue, b.red, b.green, b.blue);
    };
    auto place = std::make_shared<SetLineupAddBenchPlayerCell>(ui::Rect{0, 0, 70, 70});
    // Both views are built on their own with a fixed frame and configured again for every role. A
    // text colour left over from the previous role would therefore show up as too little contrast.
    auto badges = std::make_shared<SetLineupPlayerRolesView>(ui::Rect{0, 0, 66, 20});
    for (auto role : {PlayerRole::P, PlayerRole::D, PlayerRole::C, PlayerRole::A, PlayerRole::Por, PlayerRole::Dc}) {
        SCOPED_TRACE(toRaw(role));
        SetLineupPositionCellViewModel position;
        position.roles = {role};
        place->configure(position);
        auto chip = place->firstTypeLabel.lock();
        ASSERT_TRUE(chip);
        EXPECT_EQ(chip->text(), toRaw(role));
        EXPECT_GE(contrast(chip->textColor, color(role)), ui::minimumTextContrast);
        // Dark letters are an exception that has to be earned: where white reaches the minimum
        // contrast on the role's colour, the chip must be white, and the check above alone would
        // also accept dark.
        if (contrast(ui::Color::white(), color(role)) >= ui::minimumTextContrast) {
            EXPECT_EQ(chip->textColor, ui::Color::white());
        }
        badges->configure({role});
        auto badge = badges->roleLabels[0].lock();
        ASSERT_TRUE(badge);
        EXPECT_GE(contrast(badge->textColor, color(role)), ui::minimumTextContrast);
    }
    // The add symbol and the chip centred one above the other in the place.
    place->layoutIfNeeded();
    // The place is 70 by 70, so the centre lies at 35. The symbol has to end before the chips
    // begin, and the chips have to end inside the 70 points.
    auto icon = place->iconImageView.lock();
    auto chips = place->labelContainerView.lock();
    ASSERT_TRUE(icon && chips);
    EXPECT_NEAR(icon->frame().midX(), 35, 0.5);
    EXPECT_NEAR(chips->frame().midX(), 35, 0.5);
    EXPECT_LE(icon->frame().maxY(), chips->frame().minY());
    EXPECT_LE(chips->frame().maxY(), 70);
}

// On a phone and on a tablet the column reads from top to bottom without an
// overlap: the menu under the bar, the pitch at the column's width, the
// captain slots, the bench; the bottom bar's buttons show their whole titles.
TEST_F(SetLineupEditorTest, TheColumnFollowsTheScreensWidthWithoutOverlaps) {
    for (const auto& size : bothSizes) {
        SCOPED_TRACE(size.name);
        // The size is set before the editor opens, since the roster panel of the tablet takes part
        // in the layout from the start.
        useSize(size);
        storeOpenable();
        auto vm = show();
        ASSERT_TRUE(vm);
        fill(*vm);
        window->layoutIfNeeded();
        UIDriver driver(screen->view());
        auto scroll = driver.find<ui::ScrollView>("SetLineupController.scrollView");
        auto menu = collection("menuCollectionView");
        auto pitch = collection("fieldCollectionView");
        auto bench = collection("benchCollectionView");
        auto captains = driver.find("SetLineupController.captainsContainerView");
        auto bottom = driver.find("SetLineupController.buttonBottomContainer");
        ASSERT_TRUE(scroll && menu && pitch && bench && captains && bottom);
        // Gives 390 on the phone and 820 - 384 = 436 on the tablet. The widths below follow from
        // it, the bench's being 32 less: 358 and 404.
        const double column = size.pad ? size.screen.width() - 384 : size.screen.width();
        EXPECT_DOUBLE_EQ(scroll->bounds().width(), column) << "the roster panel takes the side of a tablet";
        auto picture = driver.find("SetLineupController.fieldImageView");
        ASSERT_TRUE(picture);
        EXPECT_DOUBLE_EQ(picture->frame().width(), column);
        EXPECT_GE(pitch->frame().minY(), menu->frame().maxY()) << "the pitch starts under the menu";
        // The captain slots between the pitch and the bench when the league has captains.
        if (!captains->isHidden()) {
            // Captain slots depend on the league, so their place is only checked when they show.
            // The bench against the pitch is checked outside this block and holds either way.
            EXPECT_GE(captains->frame().minY(), pitch->frame().maxY());
            EXPECT_GE(bench->frame().minY(), captains->frame().maxY());
        }
        EXPECT_GE(bench->frame().minY(), pitch->frame().maxY());
        EXPECT_DOUBLE_EQ(bench->frame().width(), column - 32);
        // The switch strip's two slots share its width, whatever the column's.
        auto box = driver.find("SetLineupController.switchContainer");
        auto out = driver.find("SetLineupSwitchView.field"), in = driver.find("SetLineupSwitchView.bench");
        ASSERT_TRUE(box && out && in);
        // A hidden strip takes no part in the order from top to bottom. When it shows, it lies
        // between pitch and bench.
        if (!box->isHidden()) {
            EXPECT_GE(box->frame().minY(), pitch->frame().maxY());
            EXPECT_LE(box->frame().maxY(), bench->frame().minY());
            EXPECT_NEAR(out->frame().width(), in->frame().width(), 0.5);
            // The space left of the first slot is compared with the space right of the second, so
            // the pair stands in the middle of the strip; equal widths alone would not show that.
            EXPECT_NEAR(out->frame().minX(), box->bounds().width() - in->frame().maxX(), 1);
            EXPECT_LT(out->frame().maxX(), in->frame().minX());
        }
        EXPECT_GE(scroll->contentSize().height, bench->frame().maxY());
        // The scroll view ends where the bottom bar starts, above the screen's bottom.
        EXPECT_NEAR(scroll->frame().maxY(), bottom->frame().minY(), 0.5);
        // The bar's lower edge is taken in window coordinates, as its own frame is relative to its
        // parent and could not be compared with the screen's height.
        EXPECT_LE(bottom->convertToWindow({0, bottom->bounds().height()}).y, size.screen.height());
        // The bar's colour runs to the screen's bottom (no gradient band under
        // it), its buttons stay inside the safe area; the gradient runs up to
        // the window's top under the transparent navigation bar.
        EXPECT_NEAR(bottom->convertToWindow({0, bottom->bounds().height()}).y, size.screen.height(), 0.5);
        // Background and buttons have different limits: the bar itself reaches the edge of the
        // screen, while the save button has to end above the bottom safe area.
        if (auto save = driver.find<ui::Button>("SetLineupController.saveButton")) {
            EXPECT_LE(save->convertToWindow({0, save->bounds().height()}).y,
                      size.screen.height() - screen->view()->safeAreaInsets().bottom);
        }
        auto gradient = driver.find("SetLineupController.gradientView");
        ASSERT_TRUE(gradient);
        EXPECT_LE(gradient->convertToWindow({0, 0}).y, 0.5);
        // The slots' add buttons show their symbol beside their title, not over it.
        for (const char* slot : {"SetLineupSwitchView.field", "SetLineupSwitchView.bench"}) {
            SCOPED_TRACE(slot);
            auto holder = driver.find(slot);
            ASSERT_TRUE(holder);
            UIDriver inSlot(holder);
            auto add = inSlot.find<ui::Button>("SetLineupSwitchSelectionView.add");
            ASSERT_TRUE(add);
            // The button is laid out before its parts are read, otherwise symbol and title could
            // still have the frames from before their final size.
            add->layoutIfNeeded();
            auto icon = add->imageView();
            auto title = add->titleLabel();
            ASSERT_TRUE(icon && title && icon->image);
            EXPECT_GT(icon->frame().width(), 0);
            EXPECT_LE(icon->frame().maxX(), title->frame().minX()) << "the symbol sits before the title";
            // A label narrower than its intrinsic width would shorten its text, so the frame must
            // be at least that wide.
            EXPECT_GE(title->frame().width(), title->intrinsicContentSize().width) << "the title is whole";
        }
        // The menu's entries side by side, each as wide as its title.
        menu->layoutIfNeeded();
        // Two entries at least, or the loop over neighbouring pairs would compare nothing and
        // pass.
        ASSERT_GE(menu->numberOfItems(0), 2);
        for (int i = 0; i + 1 < menu->numberOfItems(0); ++i)
            EXPECT_LE(menu->layoutAttributesForItem({0, i})->frame.maxX(),
                      menu->layoutAttributesForItem({0, i + 1})->frame.minX());
        // The four buttons side by side inside the bar.
        double previousEnd = 0;
        for (const char* button : {"emptyButton", "resetButton", "rosterButton", "saveButton"}) {
            auto shown = driver.find<ui::Button>(std::string("SetLineupController.") + button);
            ASSERT_TRUE(shown) << button;
            // This box is the button's origin in the window and hides the outer box, the switch
            // container, inside the loop. Each button has to start at or after the end of the one
            // before, so the list of names also fixes their order.
            const auto box = shown->convertToWindow({0, 0});
            EXPECT_GE(box.x, previousEnd) << button;
            previousEnd = box.x + shown->bounds().width();
            EXPECT_LE(previousEnd, bottom->convertToWindow({bottom->bounds().width(), 0}).x) << button;
            EXPECT_GT(shown->bounds().height(), 0) << button;
        }
        // The filled save button's title keeps clear of its round ends, whole.
        if (auto save = driver.find<ui::Button>("SetLineupController.saveButton")) {
            save->layoutIfNeeded();
            const auto title = save->titleLabel();
            ASSERT_TRUE(title);
            // Twelve points are kept free on either side of the title; the 0.01 only absorbs
            // rounding.
            EXPECT_GE(title->frame().minX(), 12 - 0.01);
            EXPECT_LE(title->frame().maxX(), save->bounds().width() - 12 + 0.01);
            const std::string text = title->text().value_or("");
            // The title may be drawn smaller than its nominal font. Where the label shrinks its
            // text, the font is worked out for the actual width first, since measuring at full
            // size would report a title as cut although it fits.
            const ui::Font drawn =
                title->adjustsFontSizeToFitWidth
                    ? ui::fontShrunkToFit(text, title->font, title->bounds().width(), title->minimumScaleFactor)
                    : title->font;
            EXPECT_LE(ui::GraphicsContext::measureText(text, drawn).width, title->bounds().width()) << text << " is cut";
        }
        navigation->popToRootViewController(false);
        settle();
    }
}

// The outer players of a four-man line: their names (one line or wrapped to
// two) stand whole inside the pitch's white lines, not on them.
TEST_F(SetLineupEditorTest, PitchNamesStandWholeInsideThePitchsLines) {
    for (const auto& size : bothSizes) {
        SCOPED_TRACE(size.name);
        useSize(size);
        storeOpenable();
        auto vm = show();
        ASSERT_TRUE(vm);
        const auto roster = vm->loadedFormation()->players;
        // The 4-3-3 is applied here instead of the fixture's 3-4-3, because its back line of four
        // puts the outer players close to the side lines.
        vm->applySuggestedFormation("433", std::vector<FormationPlayer>(roster.begin(), roster.begin() + 11));
        settle();
        window->layoutIfNeeded();
        UIDriver driver(screen->view());
        auto picture = driver.find("SetLineupController.fieldImageView");
        auto pitch = collection("fieldCollectionView");
        ASSERT_TRUE(picture && pitch);
        pitch->layoutIfNeeded();
        const auto origin = picture->convertToWindow({0, 0});
        // The white lines are part of the picture, so no view marks them. Their distance from the
        // edge is the share pitchLinesInset of the picture's shorter side, and left and right are
        // that far in from the picture's edges in window coordinates.
        const double lines = std::min(picture->bounds().width(), picture->bounds().height()) * pitchLinesInset;
        const double left = origin.x + lines, right = origin.x + picture->bounds().width() - lines;
        for (int item = 0; item < 11; ++item) {
            auto cell = std::dynamic_pointer_cast<SetLineupFieldPlayerCell>(pitch->cellForItem({0, item}));
            ASSERT_TRUE(cell) << item;
            // Each cell is laid out before its label is measured, as the position of the name
            // depends on the cell's own layout.
            cell->layoutIfNeeded();
            auto name = cell->nameLabel.lock();
            ASSERT_TRUE(name);
            const std::string text = name->text().value_or("");
            SCOPED_TRACE(text);
            const auto at = name->convertToWindow({0, 0});
            // The name must clear the line by more than a point on each side, so a text that only
            // touches it fails as well.
            EXPECT_GT(at.x, left + 1) << "starts on or past the left line";
            EXPECT_LT(at.x + name->bounds().width(), right - 1) << "ends on or past the right line";
            // Measures the text wrapped at the label's width. A height above the label's means a
            // line is lost, a width above it means a word is too long; half a point is allowed for
            // rounding.
            const auto fits = name->textSizeFitting(name->bounds().width());
            EXPECT_LE(fits.width, name->bounds().width() + 0.5) << "cut";
            EXPECT_LE(fits.height, name->bounds().height() + 0.5) << "cut";
        }
        navigation->popToRootViewController(false);
        settle();
    }
}

TEST_F(SetLineupEditorTest, MenuRowsSendTheirEntries) {
    storeOpenable();
    auto vm = show();
    ASSERT_TRUE(vm);
    std::vector<SetLineupMenuItem> sent;
    rx::DisposeBag bag;
    // Subscribed before the first tap, so that no entry can be missed.
    vm->menuItemSelected().asObservable().subscribe([&](SetLineupMenuItem i) { sent.push_back(i); }).disposed(bag);
    auto menu = collection("menuCollectionView");
    ASSERT_EQ(menu->numberOfItems(0), 4);
    screen->view()->layoutIfNeeded();
    UIDriver driver(screen->view());
    auto firstEntry = std::dynamic_pointer_cast<SetLineupMenuCell>(menu->cellForItem({0, 0}));
    ASSERT_TRUE(firstEntry);
    EXPECT_EQ(UIDriver(firstEntry).text("SetLineupMenuCell.title"), localizedString("set_lineup.menu.suggested_formation.title"));
    EXPECT_TRUE(menu->tapItem({0, 2})); // the unavailable players: nothing opens yet
    // A tap on a row that does not exist reports false. The list of sent entries is compared whole
    // afterwards, so it also shows that this tap sent nothing.
    EXPECT_FALSE(menu->tapItem({0, 4})) << "no fifth row";
    EXPECT_EQ(sent, std::vector<SetLineupMenuItem>{SetLineupMenuItem::medical});
}

TEST_F(SetLineupEditorTest, TheRolesToggleSpinsThenFinishesItsTurn) {
    storeOpenable();
    // The toggle is shown to coaches of a Velandra league only, so the type is set before the
    // editor opens and put back to classic at the end.
    LeagueInfo::shared().setLeagueType(LeagueType::velandra);
    auto vm = show();
    ASSERT_TRUE(vm);
    UIDriver driver(screen->view());
    auto icon = driver.find<ui::ImageView>("SetLineupController.showRolesImageView");
    auto box = driver.find("SetLineupController.showRolesButtonContainer");
    ASSERT_TRUE(icon && box);
    // The point 20, 20 inside the container is converted to the screen's view, because tapAt takes
    // its coordinates there. The tap thus goes through hit testing and does not call the button
    // directly.
    const auto centre = box->convert(ui::Point{20, 20}, screen->view().get());
    ASSERT_TRUE(driver.tapAt(centre));
    auto spin = ui::animationForKey(icon->layer(), "rotate");
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->keyPath, "transform.rotation.z");
    // The spin has no end of its own: it repeats without limit at one turn a second until a second
    // tap replaces it.
    EXPECT_TRUE(std::isinf(spin->repeatCount));
    EXPECT_DOUBLE_EQ(spin->duration, 1);
    // At one second a turn, 5.25 seconds leave the icon a quarter turn on, an angle of pi / 2. The
    // closing animation has to start from just there, or the icon would jump.
    dispatch::TestMode::advance(5.25); // five turns and a quarter: still turning
    EXPECT_TRUE(ui::animationForKey(icon->layer(), "rotate"));
    ASSERT_TRUE(driver.tapAt(centre));
    // The list must hold the closing animation alone. With the endless one still on the layer,
    // both would drive the same rotation.
    EXPECT_EQ(ui::propertyAnimationKeys(icon->layer()), std::vector<std::string>{"completeRotation"});
    auto finish = ui::animationForKey(icon->layer(), "completeRotation");
    ASSERT_TRUE(finish);
    EXPECT_NEAR(finish->fromValue, std::numbers::pi / 2, 1e-6);
    // The turn is finished forwards, up to a full 2 pi, which looks the same as the resting
    // position, so nothing jumps when the animation is removed.
    EXPECT_NEAR(finish->toValue, 2 * std::numbers::pi, 1e-12);
    // The two steps add up to 0.41 and lie on either side of the 0.4 seconds: at 0.39 the
    // animation still runs, at 0.41 it is gone.
    dispatch::TestMode::advance(0.39);
    EXPECT_TRUE(ui::animationForKey(icon->layer(), "completeRotation"));
    dispatch::TestMode::advance(0.02);
    EXPECT_TRUE(ui::propertyAnimationKeys(icon->layer()).empty()) << "the icon rests after 0.4 s";
    LeagueInfo::shared().setLeagueType(LeagueType::classic);
}

TEST_F(SetLineupEditorTest, DragsBetweenPitchBenchAndCaptains) {
    storeOpenable();
    auto vm = show();
    ASSERT_TRUE(vm);
    auto pitch = collection("fieldCollectionView");
    auto bench = collection("benchCollectionView");
    ASSERT_TRUE(pitch && bench);
    // An empty slot lifts nothing.
    EXPECT_FALSE(ui::DragDriver::lift(pitch, {0, 3}));
    fill(*vm);
    ASSERT_TRUE(std::dynamic_pointer_cast<SetLineupFieldPlayerCell>(pitch->cellForItem({0, 3})));

    // Hovering: a haptic for each new place, none for the same index path elsewhere.
    ui::ImpactFeedbackGenerator::resetRecordedImpacts();
    auto drag = ui::DragDriver::lift(pitch, {0, 3});
    ASSERT_TRUE(drag);
    ASSERT_EQ(drag->session()->items().size(), 1u);
    // The item carries a function that builds the preview, not a finished view. Calling it here is
    // what makes the 120 by 120 picture under the finger.
    ASSERT_TRUE(drag->session()->items()[0].previewProvider);
    auto preview = drag->session()->items()[0].previewProvider();
    EXPECT_EQ(preview->bounds().size, (ui::Size{120, 120}));
    drag->hover(pitch, ui::IndexPath{0, 0});
    drag->hover(pitch, ui::IndexPath{0, 0});
    EXPECT_EQ(ui::ImpactFeedbackGenerator::recordedImpacts(), 1);
    // The remembered place is an index path without its list. Changing from pitch to bench at the
    // same path is therefore no new place, and the count stays at 1.
    drag->hover(bench, ui::IndexPath{0, 0});
    EXPECT_EQ(ui::ImpactFeedbackGenerator::recordedImpacts(), 1) << "pitch (0, 0) then bench (0, 0) is no change";
    // Leaving all places refuses the drop and also forgets the last one. That is why the return to
    // {0, 0} in the next step counts as new and brings the impacts from 1 to 2.
    EXPECT_EQ(drag->hover(pitch, std::nullopt).operation, ui::DropOperation::forbidden);
    drag->hover(pitch, ui::IndexPath{0, 0});
    EXPECT_EQ(ui::ImpactFeedbackGenerator::recordedImpacts(), 2);
    // Cancelling has to clear the remembered place, or the next drag would give no haptic if it
    // began over the same index path.
    drag->cancel();
    EXPECT_FALSE(screen->latestDragSessionIndexPath);

    // A drop on the bench without a place lands at its end.
    const auto player4 = vm->loadedFormation()->players[3];
    drag = ui::DragDriver::lift(pitch, {0, 3});
    ASSERT_TRUE(drag);
    // Hovering the bench without a place is refused, so the driver itself could not perform such a
    // drop. The one below is handed straight to the delegate for that reason.
    const auto proposal = drag->hover(bench, std::nullopt);
    EXPECT_EQ(proposal.operation, ui::DropOperation::forbidden);
    drag->hover(bench, ui::IndexPath{0, bench->numberOfItems(0)});
    // The coordinator is put together by hand with the lifted item and no destination, which is
    // the case where the editor has to choose the place itself.
    ui::DropCoordinator coordinator;
    coordinator.items.push_back({drag->session()->items()[0], std::nullopt});
    auto delegate = bench->dropDelegate.lock();
    ASSERT_TRUE(delegate);
    delegate->performDrop(*bench, coordinator); // no destination
    // The delegate was called past the driver, so the driver's session is still open and is ended
    // here before the next lift.
    drag->cancel();
    settle();
    EXPECT_TRUE(vm->dataModel()->benchPlayerIds().count(player4.id));
    const int last = bench->numberOfItems(0) - 1;
    bool atEnd = false;
    // The result is overwritten at each cell that shows a player, and cells of empty places are
    // skipped. After the loop it tells about the last player on the bench, wherever the empty
    // places lie.
    for (int i = 0; i <= last; ++i)
        if (auto cell = std::dynamic_pointer_cast<SetLineupFieldPlayerCell>(bench->cellForItem({0, i})))
            atEnd = cell->accessibilityLabel == player4.name;
    EXPECT_TRUE(atEnd) << "the last player of the bench is the dropped one";

    // The captain slots: a drop in the captain's frame makes a captain, between the frames nothing.
    UIDriver driver(screen->view());
    auto captain = driver.find("SetLineupController.captainView");
    ASSERT_TRUE(captain);
    const auto player6 = vm->loadedFormation()->players[5];
    drag = ui::DragDriver::lift(pitch, {0, 5});
    ASSERT_TRUE(drag);
    // Five points past the right edge of the captain's slot. The hover is accepted there, as the
    // area around the slots takes drags, but on the drop no slot lies under the point.
    EXPECT_EQ(drag->hover(captain, ui::Point{captain->bounds().width() + 5, 10}).operation, ui::DropOperation::copy);
    EXPECT_TRUE(drag->drop());
    // There may be no captain at all at this point; the default player stands in for him so that
    // the ids can be compared without reading an empty optional.
    EXPECT_NE(vm->selectedCaptain().value().value_or(FormationPlayer{}).id, player6.id) << "between the slots";
    drag = ui::DragDriver::lift(pitch, {0, 5});
    ASSERT_TRUE(drag);
    // The same player is lifted again and dropped at 20, 20, inside the slot. Only the point
    // differs from the attempt before, so the frame is what decides.
    drag->hover(captain, ui::Point{20, 20});
    EXPECT_TRUE(drag->drop());
    settle();
    ASSERT_TRUE(vm->selectedCaptain().value());
    EXPECT_EQ(vm->selectedCaptain().value()->id, player6.id);
    EXPECT_EQ(driver.text("SetLineupCaptainView.captain.name"), player6.name);
}

// A finger on the pitch: a quick pan scrolls the page (the bench comes up
// from under the button bar) and moves no player; a player held first is
// lifted and goes with the finger over the pitch, the page staying.
TEST_F(SetLineupEditorTest, APanOnThePitchScrollsThePageAndAHeldPlayerIsLifted) {
    storeOpenable();
    auto vm = show();
    ASSERT_TRUE(vm);
    fill(*vm);
    // A short screen, so the bench lies below it.
    window->setFrame({0, 0, 390, 560});
    window->layoutIfNeeded();
    auto pitch = collection("fieldCollectionView");
    UIDriver driver(screen->view());
    auto page = driver.find<ui::ScrollView>("SetLineupController.scrollView");
    ASSERT_TRUE(pitch && page);
    // A page that fits its screen could not scroll, and the pan would then fail for the wrong
    // reason.
    ASSERT_GT(page->contentSize().height, page->bounds().height()) << "a page taller than the screen";
    auto cell = pitch->cellForItem({0, 5});
    ASSERT_TRUE(cell);
    // Computed anew at each call, because the cell's place in the window changes when the page
    // scrolls or is laid out again.
    const auto onPlayer = [&] { return cell->convertToWindow({cell->bounds().midX(), cell->bounds().midY()}); };
    const auto player6 = vm->loadedFormation()->players[5];

    ui::TouchInput touch(window);
    const auto from = onPlayer();
    ui::ImpactFeedbackGenerator::resetRecordedImpacts();
    // The finger moves 200 points up at once. The page must follow by more than 100 and not by the
    // full 200, which leaves room for the distance a pan needs before it is recognised.
    touch.stroke(from, {from.x, from.y - 200}, {});
    settle();
    EXPECT_GT(page->contentOffset().y, 100) << "the page follows the finger";
    EXPECT_EQ(vm->loadedFormation()->players[5].id, player6.id);
    EXPECT_EQ(ui::ImpactFeedbackGenerator::recordedImpacts(), 0) << "nothing lifted";

    // The first half left the page scrolled. Back at the top, any offset after the held stroke can
    // only come from that stroke.
    page->setContentOffset({0, 0});
    window->layoutIfNeeded();
    auto other = pitch->cellForItem({0, 0});
    ASSERT_TRUE(other);
    ui::ImpactFeedbackGenerator::resetRecordedImpacts();
    // Begins at the same player as the pan did, but rests there before moving. The rest alone
    // separates lifting a player from scrolling the page.
    touch.heldStroke(onPlayer(), other->convertToWindow({other->bounds().midX(), other->bounds().midY()}));
    settle();
    EXPECT_EQ(page->contentOffset().y, 0) << "a held player does not scroll the page";
    EXPECT_GE(ui::ImpactFeedbackGenerator::recordedImpacts(), 1) << "lifted, he was moved over the pitch";
}

// Captain and vice-captain chosen by tapping their slots stay through the
// swaps of other starters, saved or not, under either captain rule; only a
// captain who leaves pitch and bench loses his slot, and only where the
// league does not fix its captains.
TEST_F(SetLineupEditorTest, ChosenCaptainsStayThroughTheSwapsOfOtherStarters) {
    // The flag says what is expected when the captain himself leaves the line-up: with designation
    // 0 his slot is emptied, with 1 he stays captain although he no longer plays.
    struct Case {
        std::int64_t designation;
        bool captainLeavingIsCleared;
    };
    for (const auto& c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE("capitano_designazione " + std::to_string(c.designation));
        LineupLeagueOptions options;
        options.capitano_attivo = true;
        options.capitano_designazione = c.designation;
        storeOpenable(options);
        auto vm = show();
        ASSERT_TRUE(vm);
        fill(*vm);
        UIDriver driver(screen->view());
        // Picks in the chooser the slot opened: the row of that name, or the first offered.
        // A captain slot by identifier, else the pitch slot `item`.
        auto choose = [&](const std::string& slot, const std::string& name, int item = 0) -> std::string {
            // An empty slot name means the pitch, where the item gives the place. Every step that
            // fails returns an empty string, so the caller's comparison with a name fails instead
            // of the helper crashing.
            if (slot.empty()) {
                if (!collection("fieldCollectionView")->tapItem({0, item})) return "";
            } else if (!driver.tap(slot)) {
                return "";
            }
            settle();
            auto stack = presentedChooserStack();
            auto chooser =
                stack ? std::dynamic_pointer_cast<SetLineupChoosePlayerController>(stack->topViewController()) : nullptr;
            if (!chooser) return "";
            // The chooser's content arrives after it is presented, so the queue is settled a
            // second time before its rows are read.
            settle();
            // The row of the name (or the first), tapped where the list shows it.
            const auto sections = chooser->viewModel()->makeSections();
            for (std::size_t section = 0; section < sections.size(); ++section)
                for (std::size_t item = 0; item < sections[section].items.size(); ++item) {
                    // The rows are searched in the view model, and the position found there is
                    // used as the index path of the list; this holds because both use the same
                    // sections. The loop's item hides the parameter of that name, which has
                    // already been used above.
                    const auto& player = sections[section].items[item]->player;
                    // An empty name skips nobody, so the very first row is taken. For a pitch slot
                    // that row comes from the players not yet in use, which makes the pick a real
                    // change.
                    if (!name.empty() && player.name != name) continue;
                    auto list = chooser->collectionView.lock();
                    if (!list || !list->tapItem({static_cast<int>(section), static_cast<int>(item)})) return "";
                    settle();
                    return player.name;
                }
            return "";
        };
        // Three different starters are noted before anything changes: slot 6 for the captain, 7
        // for the vice-captain and 4 for the one to be swapped. Read later, slots 4 and 6 would
        // already hold other players.
        const auto captain = vm->dataModel()->fieldPlayer(6);
        const auto vice = vm->dataModel()->fieldPlayer(7);
        const auto swapped = vm->dataModel()->fieldPlayer(4);
        ASSERT_TRUE(captain && vice && swapped);
        ASSERT_EQ(choose("SetLineupController.captainView", captain->name), captain->name);
        ASSERT_EQ(choose("SetLineupController.viceCaptainView", vice->name), vice->name);
        EXPECT_EQ(driver.text("SetLineupCaptainView.captain.name"), captain->name);

        // Another starter swapped for a midfielder of the roster: both slots keep their players.
        const auto in = choose("", "", 4);
        // An empty name would mean that the chooser did not open or offered nobody, and the checks
        // on the captains would then pass without any swap.
        ASSERT_FALSE(in.empty());
        settle(0.2);
        ASSERT_TRUE(vm->dataModel()->fieldPlayer(4));
        EXPECT_EQ(vm->dataModel()->fieldPlayer(4)->name, in);
        // The slot must hold somebody new. Without this, picking the same player again would look
        // like a swap that kept the captains.
        EXPECT_NE(in, swapped->name);
        ASSERT_TRUE(vm->dataModel()->captain());
        ASSERT_TRUE(vm->dataModel()->viceCaptain());
        // Model and labels are both checked: the slots on the screen are redrawn after a swap and
        // could lose a player whom the model still has.
        EXPECT_EQ(vm->dataModel()->captain()->id, captain->id);
        EXPECT_EQ(vm->dataModel()->viceCaptain()->id, vice->id);
        EXPECT_EQ(driver.text("SetLineupCaptainView.captain.name"), captain->name) << driver.dump();
        EXPECT_EQ(driver.text("SetLineupCaptainView.vice.name"), vice->name) << driver.dump();
        EXPECT_TRUE(vm->dataModel()->validateFormation().isSuccess()) << "a line-up with both captains saves";

        // The captain himself swapped out, and not on the bench.
        ASSERT_FALSE(choose("", "", 6).empty());
        settle(0.2);
        // First the swap itself is confirmed, so that the state of the captain below is the answer
        // to his leaving and not to a tap that did nothing.
        ASSERT_NE(vm->dataModel()->fieldPlayer(6)->id, captain->id);
        EXPECT_EQ(!vm->dataModel()->captain(), c.captainLeavingIsCleared);
        ASSERT_TRUE(vm->dataModel()->viceCaptain()) << "the vice-captain stays";
        EXPECT_EQ(vm->dataModel()->viceCaptain()->id, vice->id);

        // Everything opened in this round is closed and the screen released, since the second rule
        // needs an editor that reads the league's options afresh.
        navigation->popToRootViewController(false);
        navigation->dismiss(false);
        screen.reset();
        settle();
    }
}

// A pitch slot's chooser rises as a sheet over the editor, at either size, for
// a coach and for an administrator: no navigation bar and no "Chiudi" in it,
// the editor's top left in sight above it, each name beside its photo; a tap
// on the dimmed editor closes it and leaves the slot as it was.
TEST_F(SetLineupEditorTest, ThePlayerChooserIsASheetWithoutABarThatATapAboveCloses) {
    for (const auto& size : bothSizes)
        for (const bool isAdmin : {false, true}) {
            SCOPED_TRACE(std::string(size.name) + (isAdmin ? ", administrator" : ", coach"));
            useSize(size);
            storeOpenable();
            auto vm = show(isAdmin);
            ASSERT_TRUE(vm);
            fill(*vm);
            ASSERT_TRUE(vm->dataModel()->fieldPlayer(4));
            // The id is kept from before the chooser opens, to show at the end that closing it
            // without a pick changed nothing.
            const auto before = vm->dataModel()->fieldPlayer(4)->id;
            ASSERT_TRUE(collection("fieldCollectionView")->tapItem({0, 4}));
            settle();
            auto sheet = std::dynamic_pointer_cast<BottomSheetController>(presented());
            // Two layers have to be there: the bottom sheet that is presented, and inside it the
            // navigation stack whose top is the chooser.
            auto stack = presentedChooserStack();
            ASSERT_TRUE(sheet && stack);
            auto chooser = std::dynamic_pointer_cast<SetLineupChoosePlayerController>(stack->topViewController());
            ASSERT_TRUE(chooser);
            EXPECT_TRUE(stack->isNavigationBarHidden());
            UIDriver shown(sheet->view());
            EXPECT_FALSE(shown.find(localizedString("general.close"))) << shown.dump();

            auto body = shown.find("BottomSheetController.sheet");
            ASSERT_TRUE(body);
            const double top = body->convertToWindow({0, 0}).y;
            // More than 20 points below the safe area must stay free, so the sheet can never pass
            // for a full screen. With the next check its place is fixed at both ends.
            EXPECT_GT(top, window->safeAreaInsets().top + 20) << "the editor stays in sight above the sheet";
            EXPECT_NEAR(top + body->bounds().height(), window->bounds().height(), 0.5) << "the sheet stands on the bottom";

            auto list = chooser->collectionView.lock();
            ASSERT_TRUE(list);
            EXPECT_DOUBLE_EQ(list->bounds().width(), window->bounds().width());
            EXPECT_FALSE(list->bounces) << "the sheet knows the list: at its top a drag down moves the sheet";
            auto cell = list->cellForItem({0, 0});
            ASSERT_TRUE(cell);
            cell->layoutIfNeeded();
            // The two kinds of row name their parts alike after the class prefix, so the same
            // checks serve the coach's and the administrator's cells.
            const std::string kind = isAdmin ? "SetLineupChoosePlayerAdminCell" : "SetLineupChoosePlayerCell";
            auto photo = UIDriver(cell).find(kind + ".photo");
            auto name = UIDriver(cell).find<ui::Label>(kind + ".name");
            ASSERT_TRUE(photo && name);
            EXPECT_FALSE(name->text().value_or("").empty());
            EXPECT_EQ(name->textAlignment, ui::TextAlignment::left);
            // The distance from the photo's right edge to the name's left. Below 0 they would
            // overlap; above 12 the name would float away from its photo, as a centred text does.
            const double gap = name->frame().minX() - photo->frame().maxX();
            EXPECT_GE(gap, 0) << "the name clear of the photo";
            EXPECT_LE(gap, 12) << "the name beside the photo";
            EXPECT_GT(name->frame().midY(), photo->frame().minY());
            EXPECT_LT(name->frame().midY(), photo->frame().maxY());

            // The tap goes to the area above the sheet and is looked up from the window, since the
            // sheet covers the editor and is not part of its view.
            ASSERT_TRUE(UIDriver(window).tap("BottomSheetController.topView"));
            settle();
            EXPECT_FALSE(presented()) << "a tap above the sheet closes it";
            EXPECT_EQ(vm->dataModel()->fieldPlayer(4)->id, before) << "closed without a pick";
            navigation->popToRootViewController(false);
            // The fixture's reference is dropped as well, so that the next of the four rounds
            // starts without the old screen.
            screen.reset();
            settle();
        }
}

TEST_F(SetLineupEditorTest, AnEmptyCaptainSlotShowsItsBadgeInADashedOutlineAndAPlayerTakesTheirPlace) {
    installImageCatalogue(); // the badges
    storeOpenable();
    auto vm = show();
    ASSERT_TRUE(vm);
    fill(*vm);
    settle();
    // The screen holds its slots weakly, so they are locked once here and kept for the whole test.
    auto captain = screen->captainView.lock(), vice = screen->viceCaptainView.lock();
    ASSERT_TRUE(captain && vice);
    // Each slot its own badge, centred in it, inside the dashed outline; no text beside it.
    for (const auto& slot : {captain, vice}) {
        auto badge = slot->centerImageView.lock();
        ASSERT_TRUE(badge);
        EXPECT_FALSE(badge->isHidden());
        EXPECT_TRUE(badge->image);
        // The badge's frame is measured in the slot's coordinates, so the middle of the slot's
        // bounds is the point to compare it with.
        EXPECT_NEAR(badge->frame().midX(), slot->bounds().midX(), 0.5);
        EXPECT_NEAR(badge->frame().midY(), slot->bounds().midY(), 0.5);
        EXPECT_TRUE(slot->playerImageView.lock()->isHidden());
        EXPECT_EQ(slot->playerNameLabel.lock()->text().value_or(""), "");
        // The outline is shown by giving the dash layer a stroke colour and hidden by taking it
        // away; the layer itself stays. The check after the drop relies on the same rule.
        EXPECT_TRUE(slot->dashLayer->strokeColor);
        EXPECT_EQ(slot->dashLayer->lineDashPattern, (std::vector<double>{6, 6}));
        EXPECT_EQ(slot->dashLayer->frame, slot->bounds());
        // The dashes follow the slot's bounds exactly and the slot's corners are round by 10, so
        // layer and slot have to change size together.
        EXPECT_EQ(slot->layer().cornerRadius, 10);
    }
    EXPECT_NE(captain->image(), vice->image()) << "the captain's and the vice-captain's badges differ";

    // A captain dropped in: his photo and name, neither badge nor outline.
    const auto player = vm->loadedFormation()->players[5];
    // Lifted from slot 5, where fill has put players[5]; his name is what the slot has to show
    // after the drop.
    auto drag = ui::DragDriver::lift(collection("fieldCollectionView"), {0, 5});
    ASSERT_TRUE(drag);
    drag->hover(captain, ui::Point{20, 20});
    EXPECT_TRUE(drag->drop());
    settle();
    EXPECT_TRUE(captain->centerImageView.lock()->isHidden());
    EXPECT_FALSE(captain->dashLayer->strokeColor);
    EXPECT_FALSE(captain->playerImageView.lock()->isHidden());
    EXPECT_EQ(captain->playerNameLabel.lock()->text().value_or(""), player.name);
    // The drop concerns one slot only. If both were redrawn from the captain, the vice-captain's
    // badge would vanish here.
    EXPECT_FALSE(vice->centerImageView.lock()->isHidden()) << "the vice-captain's slot stays empty";
}

TEST_F(SetLineupEditorTest, OnATabletTheRosterPanelListsThePlayersAndTakesNoDrop) {
    storeOpenable();
    // Size and idiom are both changed before the editor opens, as the panel is part of the
    // tablet's form.
    window->setFrame({0, 0, 820, 1180});
    auto pad = window->windowTraits();
    pad.userInterfaceIdiom = ui::UserInterfaceIdiom::pad;
    window->setTraits(pad);
    auto vm = show();
    ASSERT_TRUE(vm);
    auto list = collection("playersListCollectionView");
    ASSERT_TRUE(list) << "the tablet's roster panel";
    list->layoutIfNeeded();
    std::vector<std::string> names;
    std::optional<ui::IndexPath> first;
    for (int s = 0; s < list->numberOfSections(); ++s)
        for (int i = 0; i < list->numberOfItems(s); ++i) {
            list->scrollToItem({s, i}, false); // rows below the fold come into view
            list->layoutIfNeeded();
            // A row of another kind, or one without a cell, adds no name. The count against the
            // roster further down would then fall short, so nothing is skipped in silence.
            if (auto row = std::dynamic_pointer_cast<SetLineupChoosePlayerCell>(list->cellForItem({s, i}))) {
                names.push_back(UIDriver(row).text("SetLineupChoosePlayerCell.name"));
                if (!first) first = ui::IndexPath{s, i};
                // The details strip, its bench icon last, inside the row beside the roles.
                row->layoutIfNeeded();
                auto icon = UIDriver(row).find("SetLineupPlayerDetailsView.fromBenchIcon");
                ASSERT_TRUE(icon);
                // The lower right corner of the strip's last icon is taken in the row's
                // coordinates. If that corner lies inside the row, the icons before it fit as
                // well.
                const auto end = icon->convert(ui::Point{icon->bounds().width(), icon->bounds().height()}, row.get());
                EXPECT_LE(end.x, row->bounds().width()) << names.back();
                EXPECT_LE(end.y, row->bounds().height()) << names.back();
            }
        }
    // The loop has left the list at its last row. The first one is brought back into view, because
    // a lift needs a cell that is on the screen.
    list->scrollToItem(*first, false);
    list->layoutIfNeeded();
    ASSERT_EQ(names.size(), vm->loadedFormation()->players.size()) << "one row per roster player";
    ASSERT_TRUE(first);

    // A row lifted from the panel lands on the pitch; the panel itself takes nothing.
    auto drag = ui::DragDriver::lift(list, *first);
    ASSERT_TRUE(drag);
    ASSERT_TRUE(drag->session()->items()[0].previewProvider) << "the row's photo is the preview";
    // The panel is a source of drags only: over itself the drop is refused, while the same session
    // is accepted over the pitch a moment later.
    EXPECT_EQ(drag->hover(list, *first).operation, ui::DropOperation::forbidden);
    auto pitch = collection("fieldCollectionView");
    EXPECT_NE(drag->hover(pitch, ui::IndexPath{0, 0}).operation, ui::DropOperation::forbidden);
    EXPECT_TRUE(drag->drop());
    settle();
    // The pitch was not filled in this test, so the one id is that of the dropped player.
    EXPECT_EQ(vm->dataModel()->fieldPlayerIds().size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<SetLineupFieldPlayerCell>(pitch->cellForItem({0, 0})));
}

TEST_F(SetLineupEditorTest, ThePitchSponsorLoadsItsPictureAndLogsItsTagCut) {
    // The recorder takes the place of the shared analytics before the screen opens, since the tag
    // is logged as the sponsor appears. It is removed again at the end so that later tests do not
    // write into it.
    auto analytics = std::make_shared<services::RecordingAnalytics>();
    services::Analytics::setShared(analytics);
    configure({{"section_sponsors_url", server.url("/sponsors.json")}});
    server.route("/sponsors.json",
                 Route(200, {},
                       R"([{"sectionId":"LINEUP_CREATION","main":[{"anTagView":"pitch sponsor of the line up editor screen",)"
                       R"("imageSmall":{"light":")" +
                           server.url("/pitch.png") + R"("},"imageLarge":{}}]}])",
                       "application/json"));
    // The sponsors are fetched and stored before the editor opens. The editor reads what is
    // stored, so without this run it would have no picture to load.
    auto stored = run(SectionsSponsorService());
    ASSERT_TRUE(stored && stored->isSuccess());
    storeOpenable();
    auto vm = show();
    ASSERT_TRUE(vm);
    EXPECT_TRUE(pumpUntil([&] { return requestsTo("/pitch.png") > 0; })) << "the phone's picture is fetched";
    settle();
    std::vector<std::string> names;
    for (const auto& e : analytics->events()) names.push_back(e.name);
    // The tag from the reply becomes an event name: blanks turn into underscores and the rest is
    // dropped after 39 characters, which ends "screen" at "scr".
    EXPECT_NE(std::find(names.begin(), names.end(), "pitch_sponsor_of_the_line_up_editor_scr"), names.end())
        << "spaces become \"_\", cut to 39 characters";
    services::Analytics::setShared(nullptr);
}

TEST_F(SetLineupEditorTest, TheMoreMenuClosesAndTellsTheEditorsModelWhichEntry) {
    storeOpenable();
    auto vm = show();
    ASSERT_TRUE(vm);
    std::vector<std::string> sent;
    rx::DisposeBag bag;
    vm->probableFormationsButtonSelected()
        .asObservable()
        .subscribe([&](const rx::Void&) { sent.push_back("probables"); })
        .disposed(bag);
    vm->suggestedFormationButtonSelected()
        .asObservable()
        .subscribe([&](const rx::Void&) { sent.push_back("suggested"); })
        .disposed(bag);
    vm->comparatorButtonSelected().asObservable().subscribe([&](const rx::Void&) { sent.push_back("comparator"); }).disposed(bag);
    // Opens the menu and unpacks it from its sheet. A button that is missing or a sheet with other
    // content gives null, which the loop asserts.
    auto openMenu = [&]() -> std::shared_ptr<DFExtraMenuController> {
        if (!UIDriver(screen->view()).tap("SetLineupController.moreButton")) return nullptr;
        settle();
        auto sheet = std::dynamic_pointer_cast<BottomSheetController>(presented());
        return sheet ? std::dynamic_pointer_cast<DFExtraMenuController>(sheet->injectedController) : nullptr;
    };
    struct Case {
        double y;
        const char* entry;
    };
    // The heights are 56 apart and start at 28, which fits the middles of three rows 56 high. Rows
    // of another height would send these taps to the wrong entry.
    for (const Case& c : {Case{28, "probables"}, Case{84, "suggested"}, Case{140, "comparator"}}) {
        SCOPED_TRACE(c.entry);
        // Cleared for each entry, so the comparison after the tap shows both which entry was sent
        // and that it was sent once.
        sent.clear();
        auto menu = openMenu();
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->screenName(), std::optional<std::string>("lineup_creation_menu"));
        ASSERT_TRUE(UIDriver(menu->view()).tapAt({195, c.y}));
        EXPECT_EQ(sent, std::vector<std::string>{c.entry}) << "one entry, once";
        settle();
        // Asks for a bottom sheet and not for any presented controller, because the chosen entry
        // may by now have presented a screen of its own.
        EXPECT_FALSE(std::dynamic_pointer_cast<BottomSheetController>(presented())) << "the sheet closed";
        if (std::string(c.entry) == "probables") {
            EXPECT_TRUE(std::dynamic_pointer_cast<ProbableLineupsController>(navigation->topViewController()))
                << "the probable line-ups are pushed on the editor's stack";
        }
        // Whatever the entry opened is closed again for the next one.
        if (auto top = presented()) top->dismiss(false);
        // An entry can also push a screen instead of presenting one. The editor has to be on top
        // again, or its menu button could not be tapped in the next round.
        if (navigation->topViewController() != screen) navigation->popToViewController(screen, false);
        settle();
    }

    // A menu whose editor is gone stays open and sends nothing.
    sent.clear();
    // The delegate is an empty weak pointer, the state a menu is in once its editor has been
    // released. Its tap finds nobody to tell.
    auto orphan = std::make_shared<DFExtraMenuController>(std::weak_ptr<DFExtraMenuDelegate>{});
    auto sheet = std::make_shared<BottomSheetController>(orphan);
    home->present(sheet, false);
    settle();
    ASSERT_TRUE(UIDriver(orphan->view()).tapAt({195, 28}));
    settle();
    EXPECT_TRUE(sent.empty());
    // The same sheet must still be there: the menu closes as part of telling its delegate, so
    // without one nothing happens at all.
    EXPECT_EQ(presented(), sheet);
    sheet->dismiss(false);
    settle();
}

// A line-up saved in a formation the league no longer allows: the sheet
// offers the league's own (none marked), and a save as it stands is refused
// with the reason, nothing sent; once a formation of the league is chosen the
// save goes through.
TEST_F(SetLineupEditorTest, TheFormationSheetOffersTheLeaguesModulesAndASaveInAnotherIsRefused) {
    LineupLeagueOptions options;
    // The saved line-up below is a 442, which is not in this list. That mismatch is what the whole
    // test turns on.
    options.moduli = {"343", "433"};
    storeOpenable(options);
    std::string starters;
    // Builds the ids 1 to 11 as quoted JSON strings; the first gets no comma in front, so the
    // result can be put between the brackets as it is.
    for (int id = 1; id <= 11; ++id) starters += (starters.empty() ? "\"" : ",\"") + std::to_string(id) + "\"";
    server.route("/v1_legaFormazioni/visualizza",
                 Route(200, {},
                       lineupScreenRosterReply(R"({"id":1,"giornata_lega":12,"giornata_serie_a":20,"modulo":"442","titolari":[)" +
                                               starters +
                                               R"(],"panchinari":[],"capitani":[],"visibile":false,)"
                                               R"("modifica":"2024-01-01 10:00","azione":1,"id_utente":4,"is_insert":false,)"
                                               R"("tutte_comp":false,"switch":0,"switchA":0,"switchB":0,"switchModulo":""})"),
                       "application/json"));
    server.route("/v1_legaFormazioni/salva",
                 Route(200, {}, R"({"success":true,"data":{"ids":[{"id_comp":7,"success":true}]}})", "application/json"));
    auto vm = show();
    ASSERT_TRUE(vm);
    UIDriver driver(screen->view());
    // The module is kept as "442" and shown as "4-4-2". An old formation is displayed as saved,
    // not replaced by one the league allows.
    EXPECT_EQ(driver.text("SetLineupController.chooseModuleButton"), "4-4-2");

    // The save as it stands: refused with the formations the league allows.
    ASSERT_TRUE(driver.tap("SetLineupController.saveButton"));
    settle();
    // The message names the saved formation first and then the allowed ones, in the order of the
    // league's list.
    EXPECT_EQ(toastText(), localizedString("deployFormationModuleError", {"4-4-2", "3-4-3, 4-3-3"}));
    // The check happens in the app before any request, so the route for saving must not have been
    // called at all.
    EXPECT_EQ(requestsTo("/v1_legaFormazioni/salva"), 0u) << "nothing sent";
    EXPECT_FALSE(presented()) << "no options sheet, no confirmation";
    ToastView::hideBanner(false);
    settle(5);

    // The sheet lists the league's two formations and marks neither.
    ASSERT_TRUE(driver.tap("SetLineupController.chooseModuleButton"));
    settle();
    auto sheet = std::dynamic_pointer_cast<BottomSheetController>(presented());
    ASSERT_TRUE(sheet);
    auto chooser = std::dynamic_pointer_cast<SetLineupChooseFormationController>(sheet->injectedController);
    ASSERT_TRUE(chooser);
    UIDriver sheetDriver(std::static_pointer_cast<ui::ViewController>(chooser));
    auto grid = sheetDriver.find<ui::CollectionView>("SetLineupChooseFormationController.collectionView");
    ASSERT_TRUE(grid);
    // The grid is filled from the league's list alone; the formation of the saved line-up is not
    // added to it.
    ASSERT_EQ(grid->numberOfItems(0), 2);
    EXPECT_EQ(UIDriver(grid->cellForItem({0, 0})).text("SetLineupChooseFormationCell.title"), "3-4-3");
    EXPECT_EQ(UIDriver(grid->cellForItem({0, 1})).text("SetLineupChooseFormationCell.title"), "4-3-3");
    EXPECT_TRUE(grid->indexPathsForSelectedItems().empty()) << "4-4-2 is not among them";

    // Choosing 4-3-3 closes the sheet, re-lays the pitch, and the save goes through.
    grid->tapItem({0, 1});
    settle();
    EXPECT_FALSE(std::dynamic_pointer_cast<BottomSheetController>(presented()));
    // The pick goes into the data model, and the button's text follows from there. The save reads
    // the model, so this is the value it will send.
    EXPECT_EQ(vm->dataModel()->module(), "433");
    EXPECT_EQ(driver.text("SetLineupController.chooseModuleButton"), "4-3-3");
    ASSERT_TRUE(driver.tap("SetLineupController.saveButton"));
    // Exactly one request: the refused attempt had sent none, so this one belongs to the second
    // tap.
    ASSERT_TRUE(pumpUntil([&] { return requestsTo("/v1_legaFormazioni/salva") == 1u; }));
    // The body of the latest request is searched for the new module, since a count alone would not
    // show that the old 442 had been left behind.
    EXPECT_NE(server.requests().back().body.find(R"("modulo":"433")"), std::string::npos) << server.requests().back().body;
}

// A save the back-end refuses because the matchday has begun (its own clock
// past the first kick-off while the editor was open): the back-end's words in
// the toast, no confirmation, the line-up as edited still on the screen.
TEST_F(SetLineupEditorTest, ASaveTheBackEndRefusesOnceTheMatchdayHasBegunShowsItsWordsAndKeepsTheLineUp) {
    LineupLeagueOptions options;
    // The saved module is the one the league allows, so the app's own check lets the save pass and
    // the refusal can only come from the server.
    options.moduli = {"433"};
    storeOpenable(options);
    std::string starters;
    for (int id = 1; id <= 11; ++id) starters += (starters.empty() ? "\"" : ",\"") + std::to_string(id) + "\"";
    server.route("/v1_legaFormazioni/visualizza",
                 Route(200, {},
                       lineupScreenRosterReply(R"({"id":1,"giornata_lega":12,"giornata_serie_a":20,"modulo":"433","titolari":[)" +
                                               starters +
                                               R"(],"panchinari":[],"capitani":[],"visibile":false,)"
                                               R"("modifica":"2024-01-01 10:00","azione":1,"id_utente":4,"is_insert":false,)"
                                               R"("tutte_comp":false,"switch":0,"switchA":0,"switchB":0,"switchModulo":""})"),
                       "application/json"));
    const std::string refusal = "La giornata è già iniziata: formazione non modificabile";
    // The refusal comes with status 200 and success set to false, so it has to be read from the
    // body. A client going by the status alone would take it for a save.
    server.route("/v1_legaFormazioni/salva",
                 Route(200, {}, R"({"success":false,"error_msgs":[{"id":"FO07","descrizione":")" + refusal + R"("}]})",
                       "application/json"));
    auto vm = show();
    ASSERT_TRUE(vm);
    UIDriver driver(screen->view());
    ASSERT_TRUE(driver.tap("SetLineupController.saveButton"));
    // Two waits in turn: first the request has to arrive, then its answer has to become a toast.
    // With the first one separate, a failure tells whether nothing was sent or nothing was shown.
    ASSERT_TRUE(pumpUntil([&] { return requestsTo("/v1_legaFormazioni/salva") == 1u; }));
    ASSERT_TRUE(pumpUntil([&] { return toastText() == refusal; })) << toastText();
    EXPECT_FALSE(presented()) << "no confirmation of a save that did not happen";
    // A refused save must not reload or reset the editor, so module and button are as they were
    // before the tap.
    EXPECT_EQ(vm->dataModel()->module(), "433");
    EXPECT_EQ(driver.text("SetLineupController.chooseModuleButton"), "4-3-3") << "the line-up as edited";
}

} // namespace
} // namespace drovo::test

namespace drovo::test {
namespace {

// Adds the way into the suggestions screen to the editor's fixture, so its tests start from an
// open editor and can check what comes back to it.
class SuggestedFormationTest : public SetLineupEditorTest {
protected:
    // Sends the entry through the view model's relay instead of tapping the menu row, which has
    // its own test. The result is null if another screen is on top, so the callers assert it.
    std::shared_ptr<DFSuggestedFormationController> openSuggestions(SetLineupViewModel& vm) {
        vm.menuItemSelected().accept(SetLineupMenuItem::suggestedLineup);
        settle();
        return std::dynamic_pointer_cast<DFSuggestedFormationController>(navigation->topViewController());
    }
    // Reduces the selected index paths to item numbers; the strip has one section, so these
    // suffice to name a formation.
    static std::vector<int> selectedItems(const ui::CollectionView& strip) {
        std::vector<int> out;
        for (const auto& path : strip.indexPathsForSelectedItems()) out.push_back(path.item);
        return out;
    }
};

TEST_F(SuggestedFormationTest, TheStripPicksAFormationWhosePitchIsDeployedIntoTheEditor) {
    LineupLeagueOptions options;
    options.moduli = {"343", "442", "352"};
    storeOpenable(options);
    auto vm = show();
    ASSERT_TRUE(vm);
    auto suggested = openSuggestions(*vm);
    ASSERT_TRUE(suggested);
    EXPECT_EQ(suggested->screenName(), "lineup_creation_suggest");
    // The title is the custom view of the last item on the left. Without any items the pointer is
    // null and the assertion below reports it, where back on an empty list would be undefined.
    auto title = suggested->navigationItem().leftBarButtonItems.empty()
                     ? nullptr
                     : suggested->navigationItem().leftBarButtonItems.back()->customView;
    ASSERT_TRUE(title);
    EXPECT_TRUE(UIDriver(title).findByText("Formazione Consigliata"));
    EXPECT_DOUBLE_EQ(suggested->bottomView.lock()->layer().shadowRadius, 15);

    // On entry the first formation is selected and its eleven stand on the pitch.
    auto strip = suggested->modulesCollectionView.lock();
    auto pitch = suggested->fieldCollectionView.lock();
    ASSERT_TRUE(strip && pitch);
    // Strip and pitch are both laid out before their cells are asked for, as the colours and
    // widths below are read from live cells.
    strip->layoutIfNeeded();
    pitch->layoutIfNeeded();
    ASSERT_EQ(strip->numberOfItems(0), 3);
    auto first = std::dynamic_pointer_cast<DFSuggestFormationModuleCell>(strip->cellForItem({0, 0}));
    auto second = std::dynamic_pointer_cast<DFSuggestFormationModuleCell>(strip->cellForItem({0, 1}));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->moduleLabel.lock()->text(), "3-4-3");
    EXPECT_EQ(selectedItems(*strip), (std::vector<int>{0}));
    // Two looks to tell apart: the selected pill is filled navy with white text, the others have a
    // grey border and grey text.
    const ui::Color navy(29 / 255.0, 66 / 255.0, 124 / 255.0), grey(136 / 255.0, 136 / 255.0, 136 / 255.0);
    EXPECT_EQ(first->contentView()->backgroundColor(), navy);
    EXPECT_EQ(first->moduleLabel.lock()->textColor, ui::Color::white());
    EXPECT_EQ(second->contentView()->layer().borderColor, grey);
    EXPECT_EQ(second->moduleLabel.lock()->textColor, grey);
    EXPECT_GT(first->frame().width(), 30) << "the cell is as wide as its text and margins";
    // A strip of three short pills does not scroll: the selected one stands whole.
    suggested->view()->layoutIfNeeded();
    // Selecting a pill could scroll the strip towards it. Three short pills fit, so the offset
    // must stay at 0 and the first may not slide out to the left.
    EXPECT_EQ(strip->contentOffset().x, 0);
    EXPECT_GE(first->frame().minX() - strip->contentOffset().x, 0);
    EXPECT_DOUBLE_EQ(first->frame().height(), 30);
    EXPECT_EQ(suggested->fieldLayout->currentModule, "343");
    // The players are summed over all sections, so the check does not depend on how the eleven are
    // divided among them.
    int players = 0;
    for (int s = 0; s < pitch->numberOfSections(); ++s) players += pitch->numberOfItems(s);
    EXPECT_EQ(players, 11);
    // One cached frame per player: fewer would leave somebody without a place, more would be left
    // over from an earlier layout.
    EXPECT_EQ(suggested->fieldLayout->cachedAttributes.size(), 11u);
    EXPECT_TRUE(std::dynamic_pointer_cast<SetLineupFieldPlayerCell>(pitch->cellForItem({0, 0})));

    // A person picks "352": the pitch is laid out again and the highlight moves.
    ASSERT_TRUE(strip->tapItem({0, 2}));
    settle();
    // The wish and the result are checked separately. If the module changed without a new
    // calculation, the players of the 3-5-2 would stand in the places of the 3-4-3.
    EXPECT_EQ(suggested->fieldLayout->currentModule, "352");
    EXPECT_EQ(suggested->fieldLayout->lastCalculatedModule, "352");
    // The list holds the third pill alone, so the first has lost its selection.
    EXPECT_EQ(selectedItems(*strip), (std::vector<int>{2}));
    auto third = std::dynamic_pointer_cast<DFSuggestFormationModuleCell>(strip->cellForItem({0, 2}));
    ASSERT_TRUE(third);
    EXPECT_EQ(third->contentView()->backgroundColor(), navy);

    // Deploying closes the screen and the editor takes formation and players.
    ASSERT_TRUE(UIDriver(suggested).tap("DFSuggestedFormationController.deployButton"));
    settle();
    EXPECT_EQ(navigation->topViewController(), screen);
    // The module goes back to the editor together with the players; eleven ids show that the pitch
    // was filled and not just laid out anew.
    EXPECT_EQ(vm->currentModule(), "352");
    EXPECT_EQ(vm->dataModel()->fieldPlayerIds().size(), 11u);
}

// As on the editor's pitch, every name stands inside the picture's lines.
TEST_F(SuggestedFormationTest, ItsPitchNamesStandInsideThePitchsLines) {
    storeOpenable();
    auto vm = show();
    ASSERT_TRUE(vm);
    auto suggested = openSuggestions(*vm);
    ASSERT_TRUE(suggested);
    suggested->view()->layoutIfNeeded();
    auto picture = suggested->fieldImageView.lock();
    auto pitch = suggested->fieldCollectionView.lock();
    ASSERT_TRUE(picture && pitch);
    // The names are placed when the cells are laid out, so the pitch goes first and each cell
    // again inside the loop.
    pitch->layoutIfNeeded();
    const auto origin = picture->convertToWindow({0, 0});
    // The lines are found as on the editor's pitch, as a share of the picture's shorter side,
    // since both pictures carry them inside the image.
    const double lines = std::min(picture->bounds().width(), picture->bounds().height()) * pitchLinesInset;
    const double left = origin.x + lines, right = origin.x + picture->bounds().width() - lines;
    int names = 0;
    for (int section = 0; section < pitch->numberOfSections(); ++section) {
        for (int item = 0; item < pitch->numberOfItems(section); ++item) {
            // This pitch may spread its players over several sections, so section and item both
            // run; on the editor's pitch one section holds all eleven.
            auto cell = std::dynamic_pointer_cast<SetLineupFieldPlayerCell>(pitch->cellForItem({section, item}));
            ASSERT_TRUE(cell) << item;
            cell->layoutIfNeeded();
            auto name = cell->nameLabel.lock();
            ASSERT_TRUE(name);
            SCOPED_TRACE(name->text().value_or(""));
            const auto at = name->convertToWindow({0, 0});
            EXPECT_GT(at.x, left + 1) << "starts on or past the left line";
            EXPECT_LT(at.x + name->bounds().width(), right - 1) << "ends on or past the right line";
            ++names;
        }
    }
    // Counts the names that were really looked at. An empty pitch would run through no checks at
    // all and would otherwise pass.
    EXPECT_EQ(names, 11);
}

TEST_F(SuggestedFormationTest, ThePitchSponsorPlaysItsPictureAndLogsItsTag) {
    auto analytics = std::make_shared<services::RecordingAnalytics>();
    services::Analytics::setShared(analytics);
    configure({{"section_sponsors_url", server.url("/sponsors.json")}});
    server.route("/sponsors.json",
                 Route(200, {},
                       R"([{"sectionId":"LINEUP_CREATION","main":[{"anTagView":"suggested pitch sponsor of the line up screen",)"
                       R"("imageSmall":{"light":")" +
                           server.url("/pitch.png") + R"("},"imageLarge":{}}]}])",
                       "application/json"));
    auto stored = run(SectionsSponsorService());
    ASSERT_TRUE(stored && stored->isSuccess());
    storeOpenable();
    auto vm = show();
    ASSERT_TRUE(vm);
    // The editor shows the same sponsor first. Its picture has to be requested before the counts
    // below are taken, or a late request could be credited to the suggestions screen.
    EXPECT_TRUE(pumpUntil([&] { return requestsTo("/pitch.png") > 0; }));
    settle();
    const auto fetched = requestsTo("/pitch.png");
    // The editor's own events lie before this mark. Only those after it are searched, so the tag
    // has to be logged again by the new screen.
    const auto logged = analytics->events().size();
    auto suggested = openSuggestions(*vm);
    ASSERT_TRUE(suggested);
    settle();
    std::vector<std::string> names;
    for (std::size_t i = logged; i < analytics->events().size(); ++i) names.push_back(analytics->events()[i].name);
    // Exactly one event. The cut after 39 characters falls right behind "up", so the name ends in
    // the underscore that stood for the next blank.
    EXPECT_EQ(std::count(names.begin(), names.end(), "suggested_pitch_sponsor_of_the_line_up_"), 1)
        << "spaces become \"_\", cut to 39 characters";
    // Either way is fine: a cached picture is set without another request, and one that is not
    // cached raises the number of requests above the count taken before.
    EXPECT_TRUE(suggested->sponsorFieldImageView.lock()->image || requestsTo("/pitch.png") > fetched)
        << "the picture is shown from the cache or fetched again";
    services::Analytics::setShared(nullptr);
}

} // namespace
} // namespace drovo::test
