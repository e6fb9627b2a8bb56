/*
 * Runs image views against a loopback server and checks which picture each ends up with, and how
 * many requests stay registered for an address, as views are reused, restyled, given another
 * address or released. Delayed routes hold a download open long enough for its requests to be
 * counted, and pumpUntil then lets the work run until a condition holds. Views that need a table's
 * layout or a window's traits go through show, which puts them in a window the fixture owns.
 */
#include <gmock/gmock.h>

#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "PictoranTestSupport.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ui/UIDriver.hpp"

namespace pictorantest {
namespace {

using pictoran::DownloadableImageView;
using pictoran::DownloadableImageViewModel;

// A list cell with a club crest, as the application's cells have.
class CrestCell : public ui::TableViewCell {
public:
    CrestCell() {
        crest->accessibilityIdentifier = "crest";
        contentView()->addSubview(crest);
    }
    // The crest has to give up its wait for the old row's picture here. The first test sees it in
    // the request count, which falls from 2 to 1 once row 0's cell is reused.
    void prepareForReuse() override {
        ui::TableViewCell::prepareForReuse();
        crest->prepareForReuse();
    }
    std::shared_ptr<DownloadableImageView> crest = std::make_shared<DownloadableImageView>(ui::Rect{0, 0, 40, 40});
};

// The fields must be filled before the table asks for its rows: addresses gives their number, and
// a cell starts its row's fetch while it is being handed out.
struct CrestRows : ui::TableViewDataSource {
    std::vector<std::string> addresses;
    std::shared_ptr<pictoran::ImageDownloader> downloader;
    int numberOfRows(ui::TableView&, int) override { return static_cast<int>(addresses.size()); }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath p) override {
        auto cell = table.dequeue<CrestCell>("crest", p);
        cell->crest->fetchImage(addresses[static_cast<std::size_t>(p.item)], downloader);
        return cell;
    }
};

class ImageViews : public DownloaderTest {
protected:
    // The layout registry is shared by the whole process, so a builder left in it would reach
    // later tests. The window goes before the base teardown, while the downloader its views used
    // is still set up.
    void TearDown() override {
        ui::LayoutBuilderRegistry::shared().removeAll();
        window.reset();
        DownloaderTest::TearDown();
    }
    // A window with a screen holding the view.
    void show(const std::shared_ptr<ui::View>& view) {
        auto screen = std::make_shared<ui::ViewController>();
        screen->view()->addSubview(view);
        window = std::make_shared<ui::Window>();
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
    }
    // Owning the window here keeps it and its views alive after show returns.
    std::shared_ptr<ui::Window> window;
};

// Gives null if the table returns no cell or one of another class, hence the check on the first
// cell before its use.
std::shared_ptr<CrestCell> crestCell(ui::TableView& table, int row) {
    return std::dynamic_pointer_cast<CrestCell>(table.cellForRow({0, row}));
}

TEST_F(ImageViews, AReusedCellShowsOnlyItsNewPictureWhileASiblingStillGetsTheSharedOne) {
    // The delay keeps the home crest on its way while the table is scrolled below.
    server.route("/home.png", imageRoute(pngBytes(7, 7), "image/png", 0.3));
    server.route("/away.png", imageRoute(pngBytes(3, 3)));
    auto rows = std::make_shared<CrestRows>();
    // Each address serves two rows, so a cell that gives up a crest always leaves a sibling that
    // may still want it.
    rows->addresses = {server.url("/home.png"), server.url("/home.png"), server.url("/away.png"), server.url("/away.png")};
    rows->downloader = downloader;
    auto table = std::make_shared<ui::TableView>(ui::Rect{0, 0, 320, 88}, ui::TableViewStyle::plain);
    table->registerClass<CrestCell>("crest");
    table->setDataSource(rows);
    show(table);
    auto first = crestCell(*table, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(downloader->getRequestCount(url("/home.png")), 2);

    // Row 0 scrolls away while its crest downloads; its cell comes back for row 2.
    table->drag({0, 50});
    // The same object must come back, or the checks that follow would say nothing about reuse.
    ASSERT_EQ(crestCell(*table, 2), first);
    EXPECT_FALSE(first->crest->image);
    // Only row 1 still waits for the home crest; row 0's registration went with the reuse.
    EXPECT_EQ(downloader->getRequestCount(url("/home.png")), 1);

    ASSERT_TRUE(pumpUntil([&] { return idle(url("/home.png")) && idle(url("/away.png")); }));
    EXPECT_EQ(pixelSize(crestCell(*table, 1)->crest->image), std::make_pair(7, 7));
    // This is the reused cell: a late home crest landing in it would measure 7 by 7.
    EXPECT_EQ(pixelSize(crestCell(*table, 2)->crest->image), std::make_pair(3, 3));
    EXPECT_EQ(pixelSize(crestCell(*table, 3)->crest->image), std::make_pair(3, 3));
    // Four rows with two addresses cost the server two requests, since rows with the same address
    // share a transfer.
    EXPECT_EQ(server.requestCount(), 2u);
}

// A view whose picture has come, reused (a list's sizing cell shown each row
// in turn), leaves alone another view's download of the same address, one
// the server answers late: that view still gets the picture.
TEST_F(ImageViews, AViewWhosePictureCameStopsNoOtherViewsDownloadOfIt) {
    server.route("/crest.png", imageRoute(pngBytes(6, 6), "image/png", 0.3));
    const auto crest = url("/crest.png");
    auto sizing = std::make_shared<DownloadableImageView>(ui::Rect{0, 0, 40, 40});
    auto shown = std::make_shared<DownloadableImageView>(ui::Rect{0, 0, 40, 40});
    for (bool fromCache : {false, true}) {
        SCOPED_TRACE(fromCache ? "the first picture from the cache" : "the first picture downloaded");
        // Each pass starts with an empty cache; otherwise the second would find the picture left
        // by the first.
        downloader->cleanCache();
        if (fromCache) {
            // Fills the cache, so that the sizing view's fetch below is answered from there and
            // not by the server.
            auto earlier = std::make_shared<DownloadableImageView>();
            earlier->fetchImage(crest, downloader);
            ASSERT_TRUE(pumpUntil([&] { return earlier->image != nullptr; }));
        }
        sizing->fetchImage(crest, downloader);
        ASSERT_TRUE(pumpUntil([&] { return sizing->image != nullptr; }));
        // The shown view's download, from a cache emptied meanwhile.
        downloader->cleanCache();
        shown->prepareForReuse();
        shown->fetchImage(crest, downloader);
        ASSERT_EQ(downloader->getRequestCount(crest), 1);
        // The sizing view has its picture and so no registration left to withdraw. If it cancelled
        // by address all the same, the count would fall to 0 and the shown view would wait in
        // vain.
        sizing->prepareForReuse();
        EXPECT_EQ(downloader->getRequestCount(crest), 1) << "the shown view's wait stands";
        ASSERT_TRUE(pumpUntil([&] { return shown->image != nullptr; }));
        EXPECT_EQ(pixelSize(shown->image), std::make_pair(6, 6));
        // Ends the pass with no transfer running, so the next pass counts its own requests only.
        ASSERT_TRUE(sessionIdle());
    }
}

TEST_F(ImageViews, AModelFollowsTheWindowsStyle) {
    server.route("/light.png", imageRoute(pngBytes(2, 2)));
    server.route("/dark.png", imageRoute(pngBytes(5, 5), "image/png", 0.3));
    auto light = url("/light.png"), dark = url("/dark.png");
    auto view = std::make_shared<DownloadableImageView>();
    show(view);
    // Set before the model is given, so that the first choice between the two addresses already
    // falls on the dark one.
    window->setUserInterfaceStyle(ui::UserInterfaceStyle::dark);

    view->fetch(DownloadableImageViewModel(light, dark), downloader);
    EXPECT_EQ(downloader->getRequestCount(dark), 1);
    EXPECT_EQ(downloader->getRequestCount(light), 0);

    // Light: the picture clears at once, the dark download stops, the default comes.
    view->image = std::make_shared<ui::Image>("shown before", ui::Size{1, 1});
    window->setUserInterfaceStyle(ui::UserInterfaceStyle::light);
    EXPECT_FALSE(view->image);
    EXPECT_TRUE(idle(dark));
    EXPECT_EQ(downloader->getRequestCount(light), 1);
    ASSERT_TRUE(pumpUntil([&] { return view->image != nullptr; }));
    EXPECT_EQ(pixelSize(view->image), std::make_pair(2, 2));
    // Once the session has run out, the picture is checked again: a dark one arriving late would
    // turn 2 by 2 into 5 by 5.
    ASSERT_TRUE(sessionIdle());
    EXPECT_EQ(pixelSize(view->image), std::make_pair(2, 2));
    dispatch::TestMode::advance(0.5); // the cross-fade ends

    // Any trait change fetches again: the cached default comes back within the call.
    window->setContentSizeCategory(ui::ContentSizeCategory::extraLarge);
    EXPECT_EQ(pixelSize(view->image), std::make_pair(2, 2));
    // A picture found in the cache is set without the cross-fade that a downloaded one gets.
    EXPECT_EQ(view->runningAnimationCount(), 0u);

    // Without a dark URL the default shows in the dark style too.
    window->setUserInterfaceStyle(ui::UserInterfaceStyle::dark);
    view->fetch(DownloadableImageViewModel(server.url("/light.png"), ""), downloader);
    EXPECT_EQ(pixelSize(view->image), std::make_pair(2, 2));

    // No model: the picture stays and trait changes do nothing any more.
    view->fetch(std::optional<DownloadableImageViewModel>(), downloader);
    window->setUserInterfaceStyle(ui::UserInterfaceStyle::light);
    EXPECT_EQ(pixelSize(view->image), std::make_pair(2, 2));
    // The light picture was fetched several times over the test, yet the server was asked once;
    // the cache answered the rest.
    EXPECT_EQ(requestsFor("/light.png"), 1u);
}

TEST_F(ImageViews, ACachedPictureIsThereWhenTheFetchReturnsADownloadedOneFadesIn) {
    // The view comes from a layout builder, as most of the application's do.
    ui::LayoutBuilderRegistry::shared().registerNib("PlayerHeader", [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 120});
        auto photo = std::make_shared<DownloadableImageView>();
        photo->accessibilityIdentifier = "photo";
        root->addSubview(photo);
        return root;
    });
    show(ui::LayoutBuilderRegistry::shared().instantiateNib("PlayerHeader"));
    drovo::test::UIDriver driver(window);
    auto photo = driver.find<DownloadableImageView>("photo");
    ASSERT_TRUE(photo);
    server.route("/photo.jpg", imageRoute(jpegBytes(9, 12), "image/jpeg"));

    photo->fetchImage(server.url("/photo.jpg"), downloader);
    EXPECT_FALSE(photo->image);
    ASSERT_TRUE(pumpUntil([&] { return photo->image != nullptr; }));
    EXPECT_EQ(photo->runningAnimationCount(), 1u);
    // The two steps bracket the end of the fade: it still runs at 0.39 s and is over at 0.39 +
    // 0.02 = 0.41 s.
    dispatch::TestMode::advance(0.39);
    EXPECT_EQ(photo->runningAnimationCount(), 1u);
    dispatch::TestMode::advance(0.02);
    EXPECT_EQ(photo->runningAnimationCount(), 0u);

    auto again = std::make_shared<DownloadableImageView>();
    // Nothing is pumped between this call and the check, so the picture must be set before
    // fetchImage returns.
    again->fetchImage(url("/photo.jpg"), downloader);
    EXPECT_EQ(pixelSize(again->image), std::make_pair(9, 12));
    EXPECT_EQ(again->runningAnimationCount(), 0u);
}

TEST_F(ImageViews, AnAddressThatIsNoURLKeepsThePictureAndDropsTheEarlierFetchsPicture) {
    server.route("/late.png", imageRoute(pngBytes(4, 4), "image/png", 0.2));
    auto shown = std::make_shared<ui::Image>("shown", ui::Size{1, 1});
    // The second text has a space in its host, which no URL may have.
    for (const std::string text : {"", "http://exa mple.it/x.png"}) {
        SCOPED_TRACE(text);
        auto view = std::make_shared<DownloadableImageView>(shown, nullptr);
        view->fetchImage(server.url("/late.png"), downloader);
        // Comes while the first download is held back by its 0.2 s delay, so that picture arrives
        // after the view has been given the other text.
        view->fetchImage(text, downloader);
        // The earlier fetch was not cancelled: its transfer still runs and ends.
        EXPECT_EQ(downloader->getRequestCount(url("/late.png")), 1);
        ASSERT_TRUE(pumpUntil([&] { return idle(url("/late.png")); }));
        // Compares the image objects themselves: the late picture has ended its transfer but must
        // not replace the one given at the start.
        EXPECT_EQ(view->image, shown);
        // With the picture still cached, the next round's first fetch would be answered at once
        // and leave no running transfer to check.
        downloader->cleanCache();
    }
}

TEST_F(ImageViews, AViewGivenAModelAndThenAPlainURLFollowsTheModelAtTheNextTraitChange) {
    server.route("/model.png", imageRoute(pngBytes(2, 2)));
    server.route("/plain.png", imageRoute(pngBytes(6, 6)));
    auto view = std::make_shared<DownloadableImageView>(ui::Rect{0, 0, 10, 10});
    show(view);
    view->fetch(DownloadableImageViewModel(server.url("/model.png"), ""), downloader);
    ASSERT_TRUE(pumpUntil([&] { return view->image != nullptr; }));
    view->fetchImage(url("/plain.png"), downloader);
    // Waits for the size and not just for a picture, as the view already shows the model's 2 by 2
    // one.
    ASSERT_TRUE(pumpUntil([&] { return pixelSize(view->image) == std::make_pair(6, 6); }));
    // The plain URL did not displace the model, so the change fetches the model's address again.
    // Its picture is cached, which is why the next line can check it without pumping.
    window->setUserInterfaceStyle(ui::UserInterfaceStyle::dark);
    EXPECT_EQ(pixelSize(view->image), std::make_pair(2, 2));
}

TEST_F(ImageViews, AViewReleasedWhileItsPictureDownloadsIsGone) {
    server.route("/slow.png", imageRoute(pngBytes(2, 2), "image/png", 0.1));
    auto view = std::make_shared<DownloadableImageView>();
    view->fetch(DownloadableImageViewModel(server.url("/slow.png"), ""), downloader);
    std::weak_ptr<DownloadableImageView> weak = view;
    view.reset();
    EXPECT_TRUE(weak.expired()); // neither the downloader nor the model keeps it
    // Waits until no request for the address is left, so that the teardown does not meet a running
    // one.
    ASSERT_TRUE(pumpUntil([&] { return idle(url("/slow.png")); }));
}

} // namespace
} // namespace pictorantest
