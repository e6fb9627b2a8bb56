// The picture under the players: the built-in pitch without a sponsor, the
// sponsor's picture with its view tag, the tap bands sized once, and a band
// tap opening the page.
#include <gtest/gtest.h>

#include "Core/Scenes/MatchDetail/MatchDetailTestSupport.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldSectionModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldSponsorView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldSponsorViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailSceneResources.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/Services/RecordingAnalytics.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "support/FixtureFiles.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

// A fixture that drives one sponsor view from a configure call to its visible and logged results.
// Set-up routes the sponsor's picture on the test server, swaps in an analytics recorder and notes
// how many URLs the application has opened; the tests then configure the view, wait until its
// bands are sized where a picture has to arrive, and read the view's parts, the recorded events
// and the opened count.
class FieldSponsorViewTest : public MatchDetailTest {
protected:
    void SetUp() override {
        // The base is set up first and torn down last, so the recorder is installed on top of it
        // and taken away before it goes.
        MatchDetailTest::SetUp();
        registerMatchDetailSceneResources();
        services::Analytics::setShared(analytics);
        auto png = fixtureBytes("ui/sample-3x2.png");
        // The string is built from the byte range, so zero bytes inside the PNG are kept. The path
        // is the one sponsor() asks for.
        server.route("/pitch.png", Route(200, {}, std::string(png.begin(), png.end()), "image/png"));
        // The application object is shared and may already hold opened URLs, so the count is kept
        // here and subtracted in opened(): 4 before and 5 now gives 1.
        openedBefore = ui::Application::shared().openedURLs().size();
        // 565.5 is 1.45 times 390, the same proportion the tablet test gives the pitch.
        view = std::make_shared<MatchDetailFieldSponsorView>(ui::Rect{0, 0, 390, 565.5});
    }
    void TearDown() override {
        // The recorder belongs to this fixture, so it must not stay the shared analytics once the
        // test ends.
        services::Analytics::setShared(nullptr);
        MatchDetailTest::TearDown();
    }
    // Both tags hold spaces on purpose: the tests expect them logged with underscores, "a b c" as
    // "a_b_c" and "pitch tap" as "pitch_tap".
    SectionSponsorItem sponsor() const {
        SectionSponsorItem item(RemoteImage{fnd::URL::fromString(server.url("/pitch.png")), std::nullopt});
        item.analyticsTag = "a b c";
        SectionSponsorItemTap tap;
        tap.link = fnd::URL::fromString("https://sponsor.example/pitch");
        tap.analyticsTag = "pitch tap";
        item.tap = tap;
        return item;
    }
    // Keeps the names in the order they were logged, so a test can compare the whole list or just
    // its last entry.
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const auto& e : analytics->events()) out.push_back(e.name);
        return out;
    }
    std::size_t opened() const { return ui::Application::shared().openedURLs().size() - openedBefore; }

    std::shared_ptr<services::RecordingAnalytics> analytics = std::make_shared<services::RecordingAnalytics>();
    std::shared_ptr<MatchDetailFieldSponsorView> view;
    std::size_t openedBefore = 0;
};

TEST_F(FieldSponsorViewTest, WithoutASponsorTheBuiltInPitchAndInertBands) {
    view->configure(MatchDetailFieldSponsorViewModel(std::nullopt, MatchDetailFieldSponsorViewModel::singleTeamImage,
                                                     MatchDetailFieldSponsorViewModel::singleTeamButtonProportion));
    // The view's parts are reached through weak pointers, so each is locked before use. The
    // assertion stops the test before a missing picture is read.
    auto image = view->fieldImageView.lock();
    ASSERT_TRUE(image && image->image);
    EXPECT_EQ(image->image->name(), "match_detail_single_team_field");
    // Bands that open nothing are not shown, so no tap reaches them.
    EXPECT_TRUE(view->topButton.lock()->isHidden());
    EXPECT_TRUE(view->bottomButton.lock()->isHidden());
    EXPECT_EQ(opened(), 0u);
    EXPECT_TRUE(events().empty());
    // No constraint exists without a sponsor, which is what lets the other tests take its
    // appearance as the sign that the sponsor's picture has been handled.
    EXPECT_FALSE(view->topButtonHeightConstraint);
}

TEST_F(FieldSponsorViewTest, TheSponsorsPictureLogsItsTagAndSizesTheBandsOnce) {
    view->configure(MatchDetailFieldSponsorViewModel(sponsor(), MatchDetailFieldSponsorViewModel::singleTeamImage,
                                                     MatchDetailFieldSponsorViewModel::singleTeamButtonProportion));
    // The bands are sized after configure returns, so the test waits for both constraints. It must
    // stop here on a timeout, since the lines below dereference them.
    ASSERT_TRUE(pumpUntil([&] { return view->topButtonHeightConstraint && view->bottomButtonHeightConstraint; }));
    EXPECT_EQ(events(), (std::vector<std::string>{"a_b_c"}));
    // The divisors are written as doubles because 3 / 29 in integers is 0. On this view's 565.5
    // points the band comes to 58.5.
    EXPECT_DOUBLE_EQ(view->topButtonHeightConstraint->multiplier(), 3.0 / 29.0);
    UIDriver driver(view);
    ASSERT_TRUE(driver.tap("MatchDetailFieldSponsorView.bottomButton"));
    EXPECT_EQ(opened(), 1u);
    EXPECT_EQ(events().back(), "pitch_tap");

    EXPECT_FALSE(view->topButton.lock()->isHidden());
    // Reused for two teams: the bands keep their first proportion.
    view->prepareForReuse();
    EXPECT_TRUE(view->topButton.lock()->isHidden());
    view->configure(MatchDetailFieldSponsorViewModel(sponsor(), MatchDetailFieldSponsorViewModel::doubleTeamImage,
                                                     MatchDetailFieldSponsorViewModel::doubleTeamButtonProportion));
    // The constraints are left from the first configure and can't signal the second one, so the
    // event count does: "a_b_c", "pitch_tap", then "a_b_c" again makes three.
    ASSERT_TRUE(pumpUntil([&] { return events().size() >= 3; }));
    // Drains the queued work, so a late resizing would have happened before the multiplier is
    // read.
    dispatch::TestMode::runUntilIdle();
    EXPECT_DOUBLE_EQ(view->topButtonHeightConstraint->multiplier(), 3.0 / 29.0);
    EXPECT_EQ(events().back(), "a_b_c");
}

TEST_F(FieldSponsorViewTest, AtATabletsWidthThePictureAndTheBandsSpanThePitch) {
    view->configure(MatchDetailFieldSponsorViewModel(sponsor(), MatchDetailFieldSponsorViewModel::singleTeamImage,
                                                     MatchDetailFieldSponsorViewModel::singleTeamButtonProportion));
    ASSERT_TRUE(pumpUntil([&] { return view->topButtonHeightConstraint && view->bottomButtonHeightConstraint; }));
    // The layout gives the pitch a tablet's width and 1.45 times its height.
    const double width = 820, height = 1.45 * width;
    view->setFrame({0, 0, width, height});
    // The frames below are read only after this pass has applied the new size: 820 wide gives 1189
    // high and bands of 123, the lower one starting at 1066.
    view->layoutIfNeeded();
    auto image = view->fieldImageView.lock();
    auto top = view->topButton.lock(), bottom = view->bottomButton.lock();
    EXPECT_EQ(image->frame(), (ui::Rect{0, 0, width, height}));
    // Each band is as wide as the picture, 3/29 of its height, at its edge.
    const double band = height * 3.0 / 29.0;
    EXPECT_EQ(top->frame().size.width, width);
    // Heights that come from the 3/29 share are compared with a small tolerance, while widths and
    // the top edge must match exactly.
    EXPECT_NEAR(top->frame().size.height, band, 0.01);
    EXPECT_EQ(top->frame().origin.y, 0);
    EXPECT_EQ(bottom->frame().size.width, width);
    EXPECT_NEAR(bottom->frame().maxY(), height, 0.01);
    EXPECT_NEAR(bottom->frame().size.height, band, 0.01);
}

} // namespace
} // namespace drovo::test
