// The share picture of a tab as a person uses it: the sections it keeps from
// the pitch and from the list, the tap that logs, renders the whole content
// into one picture and hands it to the share sheet, and the list scrolled
// back where it was.
#include <gtest/gtest.h>

#include "../MatchDetailTabScreenTestSupport.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldSponsorView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailBenchHeaderView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Share/MatchDetailShareController.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailShareFilterSectionsUseCase.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFieldPlayerCell.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/UI/ActivityViewController.hpp"
#include "Platform/UI/StackView.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

using ShareKind = MatchDetailSharedSectionType::Kind;

// The share screen is fed with sections a real tab has built: share() opens the tab, takes its
// last recorded build, filters it and puts the controller on screen. The tests then inspect the
// sections, the laid out views and the picture left after a tap.
class MatchDetailShareTest : public MatchDetailTabScreenTest {
protected:
    // A tap leaves the share sheet presented, so it is dismissed before the controller behind it
    // is released, and both go before the base fixture takes its own parts down. The null check
    // covers a test that ended before any navigation existed.
    void TearDown() override {
        if (navigation && navigation->presentedViewController()) navigation->dismiss(false);
        screen.reset();
        MatchDetailTabScreenTest::TearDown();
    }
    static bool hasKind(const MatchDetailTabViewModel::Sections& sections, MatchDetailSharedCellType::Kind kind) {
        for (const auto& section : sections)
            for (const auto& item : section.items)
                if (item.kind == kind) return true;
        return false;
    }
    // It returns void because gtest's fatal assertions can only be used in void functions. Both
    // ways wait for the tab to finish first, since the filter runs once here on whatever the last
    // build holds.
    void share(bool fromField, bool unavailable = false) {
        open();
        if (unavailable) {
            // An unavailable tab is recognised by its content: the newest list build must hold an
            // unavailable item. The empty check comes first because back() on an empty vector is
            // undefined.
            ASSERT_TRUE(pumpUntil(
                [&] { return !listBuilds.empty() && hasKind(listBuilds.back(), MatchDetailSharedCellType::Kind::unavailable); }));
        } else {
            ASSERT_TRUE(loaded());
        }
        const auto& tab = fromField ? fieldBuilds.back() : listBuilds.back();
        auto filter = std::make_shared<MatchDetailShareFilterSectionsUseCase>();
        // The same filter object serves twice: it makes the first sections here and goes into the
        // view model along with them, so both work by one rule.
        screen = std::make_shared<MatchDetailShareController>(
            std::make_shared<MatchDetailShareViewModel>(fromField, filter, filter->execute(tab, fromField)));
        show(screen);
        settle();
        // Forces the pending layout now, so a test can ask for cells and supplementary views
        // straight after share().
        screen->collectionView.lock()->layoutIfNeeded();
    }
    std::shared_ptr<MatchDetailShareController> screen;
};

TEST_F(MatchDetailShareTest, ThePitchPictureKeepsTheHeaderAndThePitchOverABlankSponsorArea) {
    share(true);
    EXPECT_EQ(screen->screenName(), "share_match_detail");
    // The whole vector is compared, so an extra section fails as surely as a missing or misplaced
    // one.
    ASSERT_EQ(kinds(screen->sections()), (std::vector<ShareKind>{ShareKind::header, ShareKind::doubleTeamField}))
        << "no bench, results or loading";
    for (const auto& item : screen->sections()[0].items) EXPECT_NE(item.kind, MatchDetailSharedCellType::Kind::navigationBar);
    auto collection = screen->collectionView.lock();
    // Index paths read section, then item: {1, 0} is the pitch, second of the two kinds asserted
    // above.
    auto pitch = std::dynamic_pointer_cast<MatchDetailFieldSponsorView>(
        collection->supplementaryView(MatchDetailFieldSponsorView::typeName, {1, 0}));
    ASSERT_TRUE(pitch);
    EXPECT_EQ(pitch->layer().zPosition, 1);
    auto picture = pitch->fieldImageView.lock();
    ASSERT_TRUE(picture && picture->image);
    EXPECT_EQ(picture->image->name(), "match_detail_double_team_field") << "the built-in pitch, no sponsor's picture";
}

TEST_F(MatchDetailShareTest, ThePitchPictureDrawsAllTwentyTwoFiguresWhereverThePitchWasScrolled) {
    share(true);
    auto collection = screen->collectionView.lock();
    // Counts player cells among the visible ones. The cast gives null for other cells, and each
    // comparison adds 1 or 0 to the sum.
    const auto onScreen = [&] {
        int shown = 0;
        for (const auto& cell : collection->visibleCells())
            shown += dynamic_cast<MatchDetailFieldPlayerCell*>(cell.get()) != nullptr;
        return shown;
    };
    // Once from the top and once 400 points down, so different figures are off screen each time
    // the picture is made.
    for (const double offset : {0.0, 400.0}) {
        SCOPED_TRACE(offset);
        collection->setContentOffset({0, offset});
        collection->layoutIfNeeded();
        // A precondition: if all 22 figures were visible already, the count below would not show
        // that the picture lays out more than the screen does.
        ASSERT_LT(onScreen(), 22) << "the screen shows only part of the pitch";
        UIDriver driver(screen->view());
        ASSERT_TRUE(driver.tap("MatchDetailShareController.share"));
        settle();
        ASSERT_TRUE(screen->lastPicture());
        EXPECT_EQ(screen->lastPictureFigures(), 22) << "both elevens, laid out for the picture";
        // The frame adds 30 to the content height: content 1000 high must give a picture between
        // 1029.5 and 1030.5.
        EXPECT_NEAR(screen->lastPicture()->size().height, collection->contentSize().height + 30, 0.5);
        EXPECT_EQ(collection->contentOffset().y, offset);
        // The sheet of this round has to go before the next round taps the button again.
        navigation->dismiss(false);
        settle();
    }
}

TEST_F(MatchDetailShareTest, TheListPictureKeepsTheBenchWithoutButtonsAndTheTapSharesTheWholeContent) {
    share(false);
    // The bench stays in the list picture, whereas the pitch picture drops it.
    ASSERT_EQ(kinds(screen->sections()),
              (std::vector<ShareKind>{ShareKind::header, ShareKind::startersList, ShareKind::benchList}));
    auto collection = screen->collectionView.lock();
    // Scrolling to section 2, the bench, brings its header into the layout and also moves the list
    // away from the top, which the offset check at the end relies on.
    collection->scrollToItem({2, 0}, false);
    collection->layoutIfNeeded();
    auto bench = std::dynamic_pointer_cast<MatchDetailBenchHeaderView>(
        collection->supplementaryView(MatchDetailBenchHeaderView::typeName, {2, 0}));
    ASSERT_TRUE(bench);
    EXPECT_TRUE(bench->buttonsContainer.lock()->isHidden());
    EXPECT_EQ(bench->topSpaceConstraint.lock()->constant(), 22);

    const auto offset = collection->contentOffset();
    const auto content = collection->contentSize();
    // With an offset of 0 the list would look restored even if nothing had scrolled it back.
    ASSERT_GT(offset.y, 0);
    // Drops what was logged while the screens opened, so the single event expected below can come
    // only from the tap.
    analytics->clear();
    UIDriver driver(screen->view());
    ASSERT_TRUE(driver.tap("MatchDetailShareController.share"));
    settle();
    ASSERT_EQ(analytics->events().size(), 1u);
    EXPECT_EQ(analytics->events()[0].name, "event_share_match_detail_tap");
    auto picture = screen->lastPicture();
    ASSERT_TRUE(picture);
    // The picture is made of whole pixels: its size is the content's, framed, to a pixel.
    EXPECT_NEAR(picture->size().width, content.width + 16, 0.5);
    EXPECT_NEAR(picture->size().height, content.height + 30, 0.5);
    // Follows the chain of presented controllers to the topmost one, as the sheet need not be
    // presented by the navigation controller itself. If nothing is presented, the result is null
    // and the assertion on the sheet fails.
    auto shown = navigation->presentedViewController();
    while (shown && shown->presentedViewController()) shown = shown->presentedViewController();
    auto sheet = std::dynamic_pointer_cast<ui::ActivityViewController>(shown);
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->activityItems().size(), 1u);
    // Compares handles, not pixels: the sheet must carry the very picture the screen kept.
    // std::get throws if the item holds some other type, which fails the test as well.
    EXPECT_EQ(std::get<ui::ImagePtr>(sheet->activityItems()[0]), picture);
    EXPECT_EQ(collection->superview(), screen->collectionViewContainer.lock()) << "the collection is back in place";
    EXPECT_EQ(collection->contentOffset(), offset) << "scrolled back where it was";
}

TEST_F(MatchDetailShareTest, AnUnavailableListPictureShowsItsMessageInAnEmptySponsorSlot) {
    // The route has to be set before share() opens the tab, because that is when the lineups are
    // requested. The reply is a successful one with no lineups in it.
    server.route(matchDetailLineupsPath, Route(200, {}, lineupsReply({}), "application/json"));
    share(false, true);
    const auto& shown = screen->sections();
    // Guards the index 1 used next; the comparison is loose because later sections do not matter
    // here.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[1].model.kind, ShareKind::startersList);
    ASSERT_FALSE(shown[1].items.empty());
    EXPECT_EQ(shown[1].items[0].kind, MatchDetailSharedCellType::Kind::unavailable);
    auto collection = screen->collectionView.lock();
    EXPECT_TRUE(collection->cellForItem({1, 0})) << "the unavailable cell renders";
}

} // namespace
} // namespace drovo::test
