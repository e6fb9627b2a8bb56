/*
 * Checks two further ways for a picture to reach the screen: a stream of optional URLs bound to an
 * image view, and a Pictor, whose body gives a placeholder or the picture along with closures for
 * appearing and leaving. The stream test uses the shared downloader, the Pictor tests the one of
 * their fixture. No screen is drawn: the tests call onAppear and onDisappear themselves and read
 * the request counts to see whether a fetch was started, withdrawn or left alone.
 */
#include <gmock/gmock.h>

#include "Pictoran/Pictoran.hpp"
#include "PictoranTestSupport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace pictorantest {
namespace {

using pictoran::ColorScheme;
using pictoran::Pictor;
using pictoran::PictorContent;

// The stream binding goes through the shared downloader.
class StreamBinding : public drovo::test::DispatchTestMode {
protected:
    void SetUp() override {
        DispatchTestMode::SetUp();
        // The shared downloader lives as long as the process, so pictures that earlier tests
        // cached have to go first.
        pictoran::ImageDownloader::shared()->cleanCache();
    }
    void TearDown() override {
        // Runs what the test left queued while the test mode is still on; the test's last event,
        // for one, comes right at its end.
        dispatch::TestMode::runUntilIdle();
        DispatchTestMode::TearDown();
    }
    drovo::test::LoopbackServer server;
};

TEST_F(StreamBinding, AnAbsentURLCancelsTheRunningFetchAndKeepsThePicture) {
    const auto& shared = pictoran::ImageDownloader::shared();
    server.route("/team.png", imageRoute(pngBytes(5, 4)));
    server.route("/slow.png", imageRoute(pngBytes(2, 2), "image/png", 0.3));
    auto team = *fnd::URL::fromString(server.url("/team.png"));
    auto slow = *fnd::URL::fromString(server.url("/slow.png"));
    auto view = std::make_shared<pictoran::DownloadableImageView>();
    rx::PublishRelay<std::optional<fnd::URL>> logo;
    rx::DisposeBag bag;
    // The subscription belongs to the bag and ends with it.
    bag.insert(logo.asObservable().bind(pictoran::reactive::fetchImage(view)));

    logo.accept(team);
    ASSERT_TRUE(pumpUntil([&] { return view->image != nullptr; }));
    // No fetch is running at this point, so this event shows only that an absent URL leaves the
    // picture in place; the next one meets a running fetch.
    logo.accept(std::nullopt);
    EXPECT_EQ(pixelSize(view->image), std::make_pair(5, 4));

    logo.accept(slow);
    EXPECT_EQ(shared->getRequestCount(slow), 1);
    logo.accept(std::nullopt);
    // The view was the only requester, so withdrawing its registration takes the count from 1 to 0
    // and the task goes with it.
    EXPECT_EQ(shared->getRequestCount(slow), 0);
    EXPECT_FALSE(shared->getTask(slow));
    EXPECT_EQ(pixelSize(view->image), std::make_pair(5, 4));

    // The binding holds the view weakly.
    std::weak_ptr<pictoran::DownloadableImageView> weak = view;
    view.reset();
    EXPECT_TRUE(weak.expired());
    // An event sent after the view has gone must find the weak reference empty and pass without
    // harm.
    logo.accept(team);
}

class Pictors : public DownloaderTest {
protected:
    // Stores the picture of the path in the downloader's cache.
    void store(const std::string& path) {
        // Returns only when the transfer has ended, so a later fetch of the path can be answered
        // from the cache.
        downloader->fetchImage(url(path), recorder.completion("store"));
        ASSERT_TRUE(pumpUntil([&] { return idle(url(path)); }));
    }
};

TEST_F(Pictors, ACachedPictureReplacesThePlaceholderOnTheNextMainQueueTurn) {
    server.route("/cup.png", imageRoute(pngBytes(6, 2)));
    store("/cup.png");
    auto pictor = Pictor(server.url("/cup.png"), downloader)
                      .resizable({1, 2, 3, 4}, ui::ImageResizingMode::tile)
                      .renderingMode(ui::ImageRenderingMode::alwaysTemplate);
    // Has to be set before body() is called, because the content takes its identity from it.
    pictor.colorScheme = ColorScheme::dark;
    std::vector<ui::ImagePtr> published;
    rx::DisposeBag bag;
    // Subscribes before onAppear, so that the empty value the binder starts with is counted along
    // with the picture.
    bag.insert(pictor.imageBinder()->image().subscribe([&](const ui::ImagePtr& image) { published.push_back(image); }));

    auto placeholder = pictor.body();
    EXPECT_EQ(placeholder.kind, PictorContent::Kind::placeholder);
    EXPECT_EQ(placeholder.frame, PictorContent::Frame{});
    // The placeholder may grow to any width, while the picture further down comes with no frame at
    // all.
    EXPECT_EQ(placeholder.frame->maxWidth, std::numeric_limits<double>::infinity());
    EXPECT_EQ(placeholder.identity, ColorScheme::dark);
    EXPECT_FALSE(placeholder.onDisappear); // no cancelling unless asked
    placeholder.onAppear();
    // An image view shows a cached picture as soon as its fetch returns; a Pictor still gives the
    // placeholder here, until the main queue has run.
    EXPECT_EQ(pictor.body().kind, PictorContent::Kind::placeholder);

    dispatch::TestMode::runUntilIdle();
    auto content = pictor.body();
    ASSERT_EQ(content.kind, PictorContent::Kind::picture);
    EXPECT_EQ(content.transition, PictorContent::Transition::opacity);
    EXPECT_EQ(content.identity, ColorScheme::dark);
    EXPECT_FALSE(content.frame);
    EXPECT_EQ(pixelSize(content.image), std::make_pair(6, 2));
    // The modifiers apply in the order they were added.
    EXPECT_TRUE(content.image->isResizable());
    EXPECT_EQ(content.image->capInsets(), (ui::EdgeInsets{1, 2, 3, 4}));
    EXPECT_EQ(content.image->resizingMode(), ui::ImageResizingMode::tile);
    EXPECT_EQ(content.image->renderingMode(), ui::ImageRenderingMode::alwaysTemplate);
    EXPECT_EQ(published.size(), 2u); // none, then the picture
    EXPECT_EQ(published.back(), pictor.imageBinder()->currentImage());
}

TEST_F(Pictors, TheColourSchemeChoosesTheURL) {
    server.route("/default.png", imageRoute(pngBytes(2, 2), "image/png", 0.2));
    server.route("/dark.png", imageRoute(pngBytes(3, 3), "image/png", 0.2));
    auto both = pictoran::DownloadableImageViewModel(server.url("/default.png"), server.url("/dark.png"));
    auto defaultOnly = pictoran::DownloadableImageViewModel(server.url("/default.png"), "");
    // fetched is the path that must be requested for the model under the scheme.
    struct Case {
        const char* name;
        pictoran::DownloadableImageViewModel model;
        ColorScheme scheme;
        const char* fetched;
    };
    for (const auto& c : {Case{"dark with a dark URL", both, ColorScheme::dark, "/dark.png"},
                          Case{"dark without one", defaultOnly, ColorScheme::dark, "/default.png"},
                          Case{"light", both, ColorScheme::light, "/default.png"}}) {
        SCOPED_TRACE(c.name);
        Pictor pictor(c.model, downloader);
        pictor.colorScheme = c.scheme;
        // The content is a temporary, but the fetch it starts belongs to the pictor's binder,
        // which can therefore cancel it below.
        pictor.body().onAppear();
        EXPECT_EQ(downloader->getRequestCount(url(c.fetched)), 1);
        // Withdrawn before the 0.2 s delay ends, so nothing gets cached. A stored default picture
        // would let the next case, which uses the same address, find it without registering a
        // request.
        pictor.imageBinder()->cancelFetch();
        EXPECT_TRUE(idle(url("/default.png")));
        EXPECT_TRUE(idle(url("/dark.png")));
    }
}

TEST_F(Pictors, LeavingBeforeThePictureCancelsOnlyWhenAskedAndOnlyItsOwnFetch) {
    server.route("/default.png", imageRoute(pngBytes(2, 2), "image/png", 0.2));
    server.route("/dark.png", imageRoute(pngBytes(3, 3), "image/png", 0.2));
    auto model = pictoran::DownloadableImageViewModel(server.url("/default.png"), server.url("/dark.png"));
    // Another requester waits for the default picture.
    downloader->fetchImage(url("/default.png"), recorder.completion("other"));

    // Given the dark scheme below, it fetches the dark picture and shares no address with the
    // other requester.
    auto leaving = Pictor(model, downloader).cancelOnDisappear(true);
    leaving.colorScheme = ColorScheme::dark;
    auto content = leaving.body();
    content.onAppear();
    EXPECT_EQ(downloader->getRequestCount(url("/dark.png")), 1);
    ASSERT_TRUE(content.onDisappear);
    content.onDisappear();
    EXPECT_TRUE(idle(url("/dark.png")));
    EXPECT_EQ(downloader->getRequestCount(url("/default.png")), 1); // not withdrawn

    auto staying = Pictor(model, downloader);
    staying.body().onAppear();
    EXPECT_FALSE(staying.body().onDisappear);
    // Here two wait for the default picture, the recorder's requester and this binder, and both
    // must get it.
    ASSERT_TRUE(pumpUntil([&] { return staying.imageBinder()->currentImage() != nullptr; }));
    EXPECT_EQ(pixelSize(staying.imageBinder()->currentImage()), std::make_pair(2, 2));
    EXPECT_THAT(recorder.requesters(), testing::ElementsAre("other"));
    // Its dark fetch was withdrawn and the default picture was never its own, so it stays without
    // one.
    EXPECT_FALSE(leaving.imageBinder()->currentImage());

    // A picture that came from the cache registered nothing, so leaving
    // withdraws nothing, not even a registration another requester made since.
    auto cached = Pictor(model, downloader).cancelOnDisappear(true);
    auto placeholder = cached.body();
    placeholder.onAppear();
    // The order matters: onAppear has already taken the picture from the cache, though it is
    // published only on a later main queue turn. Emptying the cache now makes the next fetch
    // register a real download of the same address before the placeholder leaves.
    downloader->cleanCache(url("/default.png"));
    downloader->fetchImage(url("/default.png"), recorder.completion("waits"));
    dispatch::TestMode::runUntilIdle();
    ASSERT_TRUE(cached.imageBinder()->currentImage());
    placeholder.onDisappear(); // the placeholder makes way for the picture
    // The one registration is that of "waits". Had the leaving placeholder cancelled by address,
    // it would be 0 and the second delivery would not come.
    EXPECT_EQ(downloader->getRequestCount(url("/default.png")), 1);
    ASSERT_TRUE(pumpUntil([&] { return recorder.deliveries.size() == 2; }));
    EXPECT_THAT(recorder.requesters(), testing::ElementsAre("other", "waits"));
}

} // namespace
} // namespace pictorantest
