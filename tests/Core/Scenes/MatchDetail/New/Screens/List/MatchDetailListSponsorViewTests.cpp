// The list's sponsor band: its model from a placement, the view tag logged
// once the picture is set, a tap opening the page, an inert band without a
// link, and a reuse that ends the previous configuration.
#include <gtest/gtest.h>

#include "Core/Scenes/MatchDetail/MatchDetailTestSupport.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListSponsorView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListSponsorViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailSceneResources.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/Services/RecordingAnalytics.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "support/FixtureFiles.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

// Each test feeds item() through MatchDetailListSponsorViewModel::make into a band and waits for
// the logged view tag, since the picture comes from the loopback server and is set some time after
// configure(). The base SetUp runs first because the route is added to its server.
class ListSponsorViewTest : public MatchDetailTest {
protected:
    void SetUp() override {
        MatchDetailTest::SetUp();
        registerMatchDetailSceneResources();
        // The recorder becomes the shared analytics, so the tags the band logs can be read back
        // through events(). TearDown puts null back before the base teardown, so the recorder does
        // not stay installed for the next test.
        services::Analytics::setShared(analytics);
        auto png = fixtureBytes("ui/sample-3x2.png");
        server.route("/sponsor.png", Route(200, {}, std::string(png.begin(), png.end()), "image/png"));
        // The application object is shared, so its list may already hold pages opened by earlier
        // tests. opened() subtracts this count: with 3 entries at the start and 4 after a tap, it
        // gives 1.
        openedBefore = ui::Application::shared().openedURLs().size();
    }
    void TearDown() override {
        services::Analytics::setShared(nullptr);
        MatchDetailTest::TearDown();
    }
    // Only the first picture address is given. The view tag has spaces on purpose: "a b c" is
    // expected to be logged as "a_b_c". The tap is the caller's, and nullopt makes a band without
    // a link.
    SectionSponsorItem item(std::optional<SectionSponsorItemTap> tap) const {
        SectionSponsorItem made(RemoteImage{fnd::URL::fromString(server.url("/sponsor.png")), std::nullopt});
        made.analyticsTag = "a b c";
        made.tap = std::move(tap);
        return made;
    }
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const auto& e : analytics->events()) out.push_back(e.name);
        return out;
    }
    std::size_t opened() const { return ui::Application::shared().openedURLs().size() - openedBefore; }

    // Googletest builds a new fixture object for each test, so every test starts with an empty
    // recorder.
    std::shared_ptr<services::RecordingAnalytics> analytics = std::make_shared<services::RecordingAnalytics>();
    std::size_t openedBefore = 0;
};

TEST_F(ListSponsorViewTest, ViewTagIsLoggedOnceThePictureIsSetAndATapOpensThePage) {
    SectionSponsorItemTap tap;
    // The tag is 47 characters long: 45 x, a space and a y. The cut to 39 falls inside the run of
    // x, so the logged tag holds neither the space nor an underscore in its place.
    tap.analyticsTag = std::string(45, 'x') + " y";
    tap.link = fnd::URL::fromString("https://sponsor.example/page");
    auto model = MatchDetailListSponsorViewModel::make(item(tap));
    ASSERT_TRUE(model.imageViewModel);
    // With no second address in the item, the dark picture falls back to the default one.
    EXPECT_EQ(model.imageViewModel->defaultImageURL, model.imageViewModel->darkImageURL);
    auto view = std::make_shared<MatchDetailListSponsorView>(ui::Rect{0, 0, 358, 60});
    view->configure(model);
    ASSERT_TRUE(pumpUntil([&] { return !events().empty(); }));
    // Comparing the whole list, before the tap, shows that the view tag was logged exactly once
    // and that nothing else came with it.
    EXPECT_EQ(events(), (std::vector<std::string>{"a_b_c"}));
    UIDriver driver(view);
    ASSERT_TRUE(driver.tap("MatchDetailListSponsorView.button"));
    ASSERT_EQ(opened(), 1u);
    EXPECT_EQ(ui::Application::shared().openedURLs().back().absoluteString(), "https://sponsor.example/page");
    // The tap tag cut to its first 39 characters.
    EXPECT_EQ(events().back(), std::string(39, 'x'));
}

TEST_F(ListSponsorViewTest, WithoutATapActionTheBandIsInertAndReuseEndsTheBinding) {
    auto inert = MatchDetailListSponsorViewModel::make(item(std::nullopt));
    EXPECT_FALSE(inert.linkURL);
    auto view = std::make_shared<MatchDetailListSponsorView>(ui::Rect{0, 0, 358, 60});
    view->configure(inert);
    // The view tag does not depend on a link: the inert band still loads its picture and logs "a b
    // c" in its cleaned form.
    ASSERT_TRUE(pumpUntil([&] { return !events().empty(); }));
    // An inert band is not shown, so nothing takes the tap.
    EXPECT_TRUE(view->button.lock()->isHidden());
    EXPECT_EQ(opened(), 0u);
    EXPECT_EQ(events().size(), 1u);

    SectionSponsorItemTap tap;
    tap.link = fnd::URL::fromString("https://sponsor.example/other");
    // The same view is configured a second time, now with a link, so the hidden state left by the
    // inert model has to be undone.
    view->configure(MatchDetailListSponsorViewModel::make(item(tap)));
    EXPECT_FALSE(view->button.lock()->isHidden());
    // No events are pumped between this call and the check after it, so the button must be hidden
    // synchronously. A recycled band could otherwise still offer the previous link.
    view->prepareForReuse();
    EXPECT_TRUE(view->button.lock()->isHidden());
    EXPECT_EQ(opened(), 0u);

    // No model at all: nothing changes; no item: no picture, tags or link.
    view->configure(std::nullopt);
    auto none = MatchDetailListSponsorViewModel::make(std::nullopt);
    EXPECT_FALSE(none.imageViewModel);
    EXPECT_FALSE(none.viewTag);
}

TEST_F(ListSponsorViewTest, TheButtonCoversExactlyThePictureAcrossTheBandsWidth) {
    SectionSponsorItemTap tap;
    tap.link = fnd::URL::fromString("https://sponsor.example/page");
    // Made as the list makes it, then given a tablet's width.
    auto made = ui::LayoutBuilderRegistry::shared().instantiateNib(MatchDetailListSponsorView::typeName);
    // The registry returns a general object for the type name; a wrong or missing class makes the
    // cast null and the assertion ends the test before the view is used.
    auto view = std::dynamic_pointer_cast<MatchDetailListSponsorView>(made);
    ASSERT_TRUE(view);
    view->configure(MatchDetailListSponsorViewModel::make(item(tap)));
    // The width changes after configuring, and the subviews' frames are read only once layout has
    // run, so both must have followed the new 820 points.
    view->setFrame({0, 0, 820, 60});
    view->layoutIfNeeded();
    auto image = view->imageView.lock();
    auto button = view->button.lock();
    EXPECT_EQ(image->frame(), (ui::Rect{0, 0, 820, 60}));
    EXPECT_EQ(button->frame(), image->frame());
    // The band asks for its picture's height when it is sized to fit.
    EXPECT_EQ(view->systemLayoutSizeFitting({820, 0}, ui::LayoutPriority::required, ui::LayoutPriority::fittingSizeLevel).height,
              60);
}

} // namespace
} // namespace drovo::test
