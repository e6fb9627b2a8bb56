// Sharing to stories: offered only with the stories application and an
// image; performing it writes one expiring pasteboard item and opens the
// stories application; the share sheet carries the activity only when its
// artwork exists.
#include <gtest/gtest.h>

#include "Core/Helper/InstagramStoriesActivity.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "Platform/UI/Pasteboard.hpp"
#include "Platform/UI/ViewController.hpp"

using namespace drovo;

namespace {

// The fixture replaces the process-wide state that sharing reads and writes: the main bundle, the
// application's openable schemes and opened URLs, the general pasteboard and the named images.
// Each test builds a share sheet through makeShareActivityController and checks which activities
// it offers. Two tests then perform the activity, drain the dispatch queue and read the outcome
// back from the pasteboard and the application. That state outlives a single test, so SetUp starts
// from a reset and TearDown undoes it.
class StoriesShareTest : public ::testing::Test {
protected:
    void SetUp() override {
        dispatch::TestMode::enable();
        // Copied by value, because the next line replaces the main bundle and TearDown has to put
        // this one back.
        previous = *fnd::Bundle::main();
        // The identifier is the front part of the activity type the first test expects,
        // "it.example.app.instagramStory".
        fnd::Bundle::setMain(fnd::Bundle(fnd::Value::Object{{"CFBundleIdentifier", fnd::Value("it.example.app")}}));
        ui::Application::shared().reset();
        ui::Application::shared().setOpenableSchemes({"instagram-stories"});
        ui::Pasteboard::general().reset();
        // The activity's artwork. Without this registration the sheet carries no application
        // activity at all, and the tests that expect one offered would fail.
        ui::Image::registerNamed("instagramStory", {30, 30});
    }
    void TearDown() override {
        ui::Image::removeAllNamed();
        ui::Pasteboard::general().reset();
        ui::Application::shared().reset();
        fnd::Bundle::setMain(previous);
        dispatch::TestMode::disable();
    }
    // The image is backed by a real bitmap, so it can be encoded as PNG. The named image from
    // SetUp serves as the counterpart that cannot.
    static ui::ImagePtr picture() {
        auto bitmap = std::make_shared<ui::Bitmap>(2, 2);
        return ui::Image::withBitmap(bitmap);
    }
    std::shared_ptr<ui::ActivityViewController> sheet(std::vector<ui::ActivityItem> items) {
        return makeShareActivityController(*presenting, std::move(items));
    }

    fnd::Bundle previous;
    std::shared_ptr<ui::ViewController> presenting = std::make_shared<ui::ViewController>();
};

TEST_F(StoriesShareTest, TheStickerReachesThePasteboardAndTheStoriesApplicationOpens) {
    auto image = picture();
    auto share = sheet({std::string("look"), image});
    ASSERT_EQ(share->offeredActivities().size(), 1u);
    auto activity = share->offeredActivities()[0];
    EXPECT_EQ(activity->activityTitle(), "Instagram Stories");
    EXPECT_EQ(activity->activityType(), "it.example.app.instagramStory");
    EXPECT_EQ(activity->activityCategory(), ui::ActivityCategory::share);
    // The popover holds its source view weakly, hence lock(). The fixture's presenting controller
    // keeps that view alive.
    EXPECT_EQ(share->popoverPresentationController().sourceView.lock(), presenting->view());

    // Left empty until the handler runs, so a handler that is never called fails the check just as
    // a wrong result would.
    std::optional<bool> completed;
    share->completionWithItemsHandler = [&](std::optional<std::string>, bool done, const std::vector<ui::ActivityItem>&,
                                            const std::optional<fnd::Error>&) { completed = done; };
    // Read before the activity is performed. The expiry is later compared with exactly 300 seconds
    // from here, which holds only while the test clock stands still in between.
    const auto writtenAt = fnd::Date::now();
    ASSERT_TRUE(share->performActivity(activity->activityType()));
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(completed, true);

    auto items = ui::Pasteboard::general().items();
    ASSERT_EQ(items.size(), 1u);
    const auto& item = items[0];
    EXPECT_EQ(std::get<std::string>(item.at(InstagramStoriesActivity::backgroundTopColorKey)), "#3e72cc");
    EXPECT_EQ(std::get<std::string>(item.at(InstagramStoriesActivity::backgroundBottomColorKey)), "#122b58");
    EXPECT_EQ(std::get<std::string>(item.at(InstagramStoriesActivity::contentURLKey)), "https://www.drovo.it");
    // Encoding the same bitmap again gives the expected bytes, so the sticker is compared whole
    // and not just for presence.
    auto png = ui::ImageCodec::encodePNG(*image->bitmap());
    ASSERT_TRUE(png.isSuccess());
    EXPECT_EQ(std::get<fnd::Data>(item.at(InstagramStoriesActivity::stickerImageKey)), png.value());
    auto expiry = ui::Pasteboard::general().options().expirationDate;
    ASSERT_TRUE(expiry);
    EXPECT_DOUBLE_EQ(expiry->timeIntervalSince(writtenAt), 300);
    ASSERT_EQ(ui::Application::shared().openedURLs().size(), 1u);
    EXPECT_EQ(ui::Application::shared().openedURLs()[0].absoluteString(), "instagram-stories://share");

    // Moves the clock to exactly the expiry moment, which shows that the item is already gone at
    // 300 s and not only after it.
    dispatch::TestMode::advance(300);
    EXPECT_TRUE(ui::Pasteboard::general().items().empty()) << "gone 300 s after it was written";
}

TEST_F(StoriesShareTest, OfferedOnlyWithTheStoriesApplicationAndAnImage) {
    EXPECT_TRUE(sheet({std::string("text")})->offeredActivities().empty());
    EXPECT_TRUE(sheet({*fnd::URL::fromString("file:///tmp/list.bvlist")})->offeredActivities().empty());
    EXPECT_TRUE(sheet({})->offeredActivities().empty());
    // From here the items hold a picture, so the scheme is the one condition that fails.
    ui::Application::shared().setOpenableSchemes({});
    EXPECT_TRUE(sheet({picture()})->offeredActivities().empty()) << "no stories application";
    ui::Application::shared().setOpenableSchemes({"instagram-stories"});
    // The scheme is back and the artwork is gone. The check therefore looks at
    // applicationActivities, the list before any filtering by items.
    ui::Image::removeAllNamed();
    auto share = sheet({picture()});
    EXPECT_TRUE(share->applicationActivities().empty()) << "no artwork, no activity";
}

TEST_F(StoriesShareTest, AnImageWithoutPNGFormWritesAndOpensNothing) {
    // An image is enough for the activity to be offered. Whether it can be encoded shows only when
    // the activity is performed: performActivity still returns true, and the failure arrives
    // through the handler as false.
    auto share = sheet({ui::Image::named("instagramStory")});
    ASSERT_EQ(share->offeredActivities().size(), 1u);
    std::optional<bool> completed;
    share->completionWithItemsHandler = [&](std::optional<std::string>, bool done, const std::vector<ui::ActivityItem>&,
                                            const std::optional<fnd::Error>&) { completed = done; };
    ASSERT_TRUE(share->performActivity(share->offeredActivities()[0]->activityType()));
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(completed, false);
    // SetUp reset the pasteboard, so a count of 0 means nothing was ever written, not that
    // something was written and then cleared.
    EXPECT_EQ(ui::Pasteboard::general().changeCount(), 0);
    EXPECT_TRUE(ui::Application::shared().openedURLs().empty());
}

TEST_F(StoriesShareTest, SettingsAndExcludedTypes) {
    // This bundle has both settings and no identifier, so the type below comes from the setting
    // and not from the identifier.
    fnd::Bundle::setMain(fnd::Bundle(fnd::Value::Object{{"STORY_CONTENT_URL", fnd::Value("https://site.example")},
                                                        {"STORY_ACTIVITY_TYPE", fnd::Value("x.y.story")}}));
    EXPECT_EQ(InstagramStoriesActivity::storyContentURL(), "https://site.example");
    EXPECT_EQ(InstagramStoriesActivity::storyActivityType(), "x.y.story");
    // A picture, the scheme and the artwork are all present, so only the exclusion can empty the
    // offer. It has to match the type taken from the settings.
    auto share = makeShareActivityController(*presenting, {picture()}, std::vector<std::string>{"x.y.story"});
    EXPECT_TRUE(share->offeredActivities().empty());
    EXPECT_EQ(share->excludedActivityTypes, std::vector<std::string>{"x.y.story"});
}

} // namespace
