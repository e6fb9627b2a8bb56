/*
 * Drives an image downloader against a loopback server and checks what reaches its completions,
 * its cache and its per-URL counters. A test sets a route, calls the downloader with a completion
 * that writes into the shared recorder, pumps the dispatch queues until a delivery arrives or the
 * URL is idle, and then compares counts. The order matters: a check placed before a pump sees only
 * what happened inside the call itself, which is how cached answers are told from downloaded ones.
 * Waiting for the session to empty before a final count lets a surplus delivery show up. Two local
 * builders supply picture bytes that the shared encoders do not make.
 */
#include <gmock/gmock.h>

#include "Pictoran/ImageDownloader.hpp"
#include "PictoranTestSupport.hpp"
#include "Platform/Http/URLSessionTask.hpp"
#include "Platform/UI/ImageView.hpp"

namespace pictorantest {
namespace {

using testing::ElementsAre;

using Downloader = DownloaderTest;

// A PNG of its signature and header chunk alone, announcing a size.
std::string pngHeaderOnly(std::uint32_t width, std::uint32_t height) {
    // Big-endian, as PNG stores its integers: 100000 is 0x000186A0 and becomes the bytes 00 01 86
    // A0.
    auto big = [](std::uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; };
    // The explicit length 5 keeps the zero bytes, at which a plain C string would end.
    std::string chunk = "IHDR" + big(width) + big(height) + std::string("\x08\x06\x00\x00\x00", 5);
    // PNG's CRC-32 starts from all ones, covers the chunk's type and data but not its length
    // field, and is inverted at the end.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : chunk) {
        crc ^= c;
        // Subtracting the low bit from zero gives an all-ones mask when it is set and zero when it
        // is not, so the polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    // The announced length, 13, counts the data alone: 4 bytes of width, 4 of height and the 5
    // that follow. The type's four letters are left out, so the whole result is 8 + 4 + 17 + 4 =
    // 33 bytes.
    return std::string("\x89PNG\r\n\x1a\n", 8) + big(13) + chunk + big(~crc);
}

// A one-pixel GIF, whole.
std::string tinyGIF() {
    const unsigned char bytes[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0xFF, 0xFF,
                                   0xFF, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00,
                                   0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
    // The size is passed because the array contains zero bytes.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

TEST_F(Downloader, RequestersOfOneUncachedURLShareOneTransferAndAreCalledInOrderOnMain) {
    // The delay holds the reply back so that the transfer is still running when the counters and
    // the task are read.
    server.route("/crest.png", imageRoute(pngBytes(3, 2), "image/png", 0.2));
    auto crest = url("/crest.png");

    downloader->fetchImage(crest, recorder.completion("first"));
    downloader->fetchImage(crest, recorder.completion("second"));
    EXPECT_EQ(downloader->getRequestCount(crest), 2);
    EXPECT_EQ(downloader->getObserverCount(crest), 2);
    auto task = downloader->getTask(crest);
    ASSERT_TRUE(task);
    std::vector<std::shared_ptr<http::URLSessionTask>> running;
    // The list arrives through a callback, so the queues must run before it is looked at. Finding
    // only the task that getTask gave shows that the second request started none of its own.
    downloader->getCurrentTasks([&](auto tasks) { running = std::move(tasks); });
    dispatch::TestMode::runUntilIdle();
    EXPECT_THAT(running, ElementsAre(task));
    EXPECT_TRUE(recorder.deliveries.empty());

    ASSERT_TRUE(pumpUntil([&] { return recorder.deliveries.size() == 2; }));
    EXPECT_THAT(recorder.requesters(), ElementsAre("first", "second"));
    for (const auto& d : recorder.deliveries) {
        EXPECT_FALSE(d.fromCache);
        EXPECT_TRUE(d.onMainQueue);
        EXPECT_EQ(pixelSize(d.image), std::make_pair(3, 2));
    }
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_TRUE(idle(crest));
    ASSERT_TRUE(sessionIdle());
    EXPECT_EQ(recorder.deliveries.size(), 2u); // each completion once
}

// The second fetch and the one by a new downloader must both be answered from the cache, with the
// server seeing a single request overall.
TEST_F(Downloader, AStoredReplyAnswersWithinTheCallAlsoAfterARestart) {
    server.route("/player.jpg", imageRoute(jpegBytes(8, 6), "image/jpeg"));
    auto player = url("/player.jpg");
    downloader->fetchImage(player, recorder.completion("download"));
    ASSERT_TRUE(pumpUntil([&] { return recorder.deliveries.size() == 1; }));
    ASSERT_TRUE(sessionIdle());

    downloader->fetchImage(player, recorder.completion("cached"));
    // No pump runs between the fetch and this check, so the completion can only have been called
    // inside fetchImage.
    ASSERT_EQ(recorder.deliveries.size(), 2u); // before fetchImage returned
    EXPECT_TRUE(recorder.deliveries[1].fromCache);
    EXPECT_EQ(pixelSize(recorder.deliveries[1].image), std::make_pair(8, 6));
    EXPECT_TRUE(idle(player));
    downloader->cancelFetch(player); // nothing registered: no effect
    EXPECT_TRUE(idle(player));

    // A new downloader on the same folder, as after a restart, with the server gone.
    server.stop();
    // The fixture's downloader still exists here; what the two have in common is the folder path.
    auto restarted = pictoran::ImageDownloader::make(cacheFolder().string());
    restarted->fetchImage(player, recorder.completion("after restart"));
    ASSERT_EQ(recorder.deliveries.size(), 3u);
    EXPECT_TRUE(recorder.deliveries[2].fromCache);
    EXPECT_EQ(pixelSize(restarted->getCachedImage(player)), std::make_pair(8, 6));
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(Downloader, ACancelWithdrawsOneRegistrationAndTheLastStopsTheTransfer) {
    server.route("/shared.png", imageRoute(pngBytes(2, 2), "image/png", 0.2));
    server.route("/alone.png", imageRoute(pngBytes(2, 2), "image/png", 0.2));
    auto shared = url("/shared.png"), alone = url("/alone.png");

    downloader->fetchImage(shared, recorder.completion("stays"));
    downloader->fetchImage(shared, recorder.completion("cancels"));
    downloader->cancelFetch(shared);
    EXPECT_EQ(downloader->getRequestCount(shared), 1);
    // A cancel lowers the request count but leaves the observer in place, so the counts part: 2 -
    // 1 = 1 request, still 2 observers. The transfer runs on for the remaining request and calls
    // both.
    EXPECT_EQ(downloader->getObserverCount(shared), 2);
    EXPECT_TRUE(downloader->getTask(shared));

    downloader->fetchImage(alone, recorder.completion("alone"));
    // This was the only request for the URL, so the count reaches zero and the registration and
    // task are gone before any queue runs.
    downloader->cancelFetch(alone);
    EXPECT_TRUE(idle(alone));

    // The canceller of a shared transfer is still called; the last one never is.
    ASSERT_TRUE(pumpUntil([&] { return recorder.deliveries.size() == 2; }));
    EXPECT_THAT(recorder.requesters(), ElementsAre("stays", "cancels"));
    ASSERT_TRUE(sessionIdle());
    // Counted again once the session is empty, when a late call for the cancelled lone request
    // would have arrived.
    EXPECT_EQ(recorder.deliveries.size(), 2u);
    EXPECT_TRUE(idle(alone));
    EXPECT_TRUE(idle(shared));
}

TEST_F(Downloader, ARefetchAfterACancelGetsThePictureWhatEverTheOldTransferDoesAtItsEnd) {
    server.route("/logo.png", imageRoute(pngBytes(4, 4), "image/png", 0.1));
    auto logo = url("/logo.png");
    downloader->fetchImage(logo, recorder.completion("cancelled"));
    // Keeping the old task alive also means the new one cannot reuse its address, so the
    // comparison below is meaningful.
    auto cancelledTask = downloader->getTask(logo);
    downloader->cancelFetch(logo);
    // The cancelled transfer's end is still queued on the session's queue.
    downloader->fetchImage(logo, recorder.completion("new"));
    // Nothing is pumped between the cancel and the second fetch, so the old transfer's end is
    // handled while the new registration exists. Ending whatever is registered under the URL,
    // without regard to the task, would lose the new request.
    auto newTask = downloader->getTask(logo);
    ASSERT_TRUE(newTask);
    EXPECT_NE(newTask, cancelledTask);

    ASSERT_TRUE(pumpUntil([&] { return !recorder.deliveries.empty(); }));
    ASSERT_TRUE(sessionIdle());
    EXPECT_THAT(recorder.requesters(), ElementsAre("new"));
    EXPECT_TRUE(idle(logo));
}

TEST_F(Downloader, BodiesThatAreNotPicturesCallNobodyAndLeaveTheURLIdle) {
    struct Case {
        const char* name;
        drovo::test::Route route;
        bool delivered;
    };
    // The two widths around the default limit show that it is inclusive: 8192 is delivered, 8193
    // is not. Both pictures are one pixel high, which keeps their area small.
    const std::vector<Case> cases = {
        {"an HTML page", drovo::test::Route{200, {}, "<html><body>Non trovato</body></html>", "text/html"}, false},
        {"an empty body", drovo::test::Route{200, {}, "", "image/png"}, false},
        {"a truncated PNG", imageRoute(pngBytes(6, 6).substr(0, 40)), false},
        // Its end chunk (12 bytes) and the last bytes of its pixel data gone.
        {"a PNG cut inside its pixels", imageRoute(pngBytes(6, 6).substr(0, pngBytes(6, 6).size() - 18)), false},
        {"a cut PNG that comes late", imageRoute(pngBytes(6, 6).substr(0, 40), "image/png", 0.3), false},
        {"a PNG signature and garbage", imageRoute(pngBytes(6, 6).substr(0, 8) + std::string(600, '\x7f')), false},
        {"a PNG header announcing 100,000 pixels a side", imageRoute(pngHeaderOnly(100000, 100000)), false},
        {"a JPEG cut after its header", imageRoute(jpegBytes(16, 16).substr(0, 200), "image/jpeg"), false},
        {"a JPEG cut before its end", imageRoute(jpegBytes(64, 64).substr(0, jpegBytes(64, 64).size() / 2), "image/jpeg"), false},
        {"a JPEG start and garbage", imageRoute(std::string("\xff\xd8\xff", 3) + std::string(600, '\x01'), "image/jpeg"), false},
        {"a GIF header only", imageRoute(tinyGIF().substr(0, 13), "image/gif"), false},
        {"a GIF cut inside its pixels", imageRoute(tinyGIF().substr(0, tinyGIF().size() - 4), "image/gif"), false},
        {"a whole small GIF", imageRoute(tinyGIF(), "image/gif"), true},
        {"JSON", drovo::test::Route{200, {}, "{\"url\": [1e400]}", "application/json"}, false},
        {"5 MB of garbage", imageRoute(std::string(5 << 20, '\x5a')), false},
        {"wider than 8,192 pixels", imageRoute(pngBytes(8193, 1)), false},
        {"8,192 pixels wide", imageRoute(pngBytes(8192, 1)), true},
        // The status is not examined: a picture is a picture.
        {"a picture with status 404", drovo::test::Route{404, {}, pngBytes(2, 2), "image/png"}, true},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A path for each case (/case0, /case1 and so on) keeps a reply cached for one from
        // answering another.
        std::string path = "/case" + std::to_string(index++);
        server.route(path, c.route);
        auto address = url(path);
        // The recorder and the server's counter run on across the cases, so results are taken as
        // differences from these values.
        std::size_t before = recorder.deliveries.size();
        auto requestsBefore = server.requestCount();
        downloader->fetchImage(address, recorder.completion(c.name));
        // Waits on the URL and not on a delivery, since a refused body never brings one.
        ASSERT_TRUE(pumpUntil([&] { return idle(address); }));
        ASSERT_TRUE(sessionIdle());
        EXPECT_EQ(recorder.deliveries.size() - before, c.delivered ? 1u : 0u);
        if (c.delivered) continue;
        // Whatever the cache kept of it is no picture either.
        EXPECT_FALSE(downloader->getCachedImage(address));
        // The next request for the URL starts a new transfer.
        downloader->fetchImage(address, recorder.completion(c.name));
        // A task right after the call means that neither the cache nor a memory of the failure
        // stood in for a real transfer.
        EXPECT_TRUE(downloader->getTask(address));
        ASSERT_TRUE(pumpUntil([&] { return idle(address); }));
        EXPECT_EQ(server.requestCount() - requestsBefore, 2u);
        EXPECT_EQ(recorder.deliveries.size(), before);
    }
}

TEST_F(Downloader, ThePixelLimitIsASetting) {
    // The first limit bounds a side, the second the pixel total, both inclusive. 40 x 30 = 1200
    // exceeds 1000 and is refused, 40 x 25 = 1000 just fits, and 1 x 101 has few pixels but a side
    // over 100.
    auto strict = pictoran::ImageDownloader::make((caches.path() / "Strict").string(), {100, 1000});
    server.route("/1200.png", imageRoute(pngBytes(40, 30)));
    server.route("/1000.png", imageRoute(pngBytes(40, 25)));
    server.route("/tall.png", imageRoute(pngBytes(1, 101)));
    for (const char* path : {"/1200.png", "/1000.png", "/tall.png"}) strict->fetchImage(url(path), recorder.completion(path));
    // The fixture's idle() asks its own downloader, so this one's tasks are polled directly.
    ASSERT_TRUE(pumpUntil([&] {
        for (const char* path : {"/1200.png", "/1000.png", "/tall.png"})
            if (strict->getTask(url(path))) return false;
        return true;
    }));
    EXPECT_THAT(recorder.requesters(), ElementsAre("/1000.png"));
    // A stored reply is held to the same limit.
    EXPECT_FALSE(strict->getCachedImage(url("/1200.png")));
    EXPECT_TRUE(strict->getCachedImage(url("/1000.png")));
}

TEST_F(Downloader, AbsentOrMalformedAddressesDoNothing) {
    for (const std::string& text : {std::string(), std::string("http://exa mple.it/a.png"), std::string("%%%")}) {
        downloader->fetchImage(text, recorder.completion("text"));
        downloader->cancelFetch(text);
    }
    downloader->fetchImage(std::optional<fnd::URL>(), recorder.completion("none"));
    downloader->cancelFetch(std::optional<fnd::URL>());
    downloader->bindImageView(std::make_shared<ui::ImageView>(), std::nullopt);
    // Runs whatever the calls may have queued, so that the empty results below also cover deferred
    // work.
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(recorder.deliveries.empty());
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(Downloader, CleaningTheCacheLeavesTransfersAloneAndOnlyAffectsLaterLookups) {
    server.route("/early.png", imageRoute(pngBytes(2, 2)));
    server.route("/later.png", imageRoute(pngBytes(3, 3)));
    server.route("/running.png", imageRoute(pngBytes(5, 5), "image/png", 0.2));
    auto early = url("/early.png"), later = url("/later.png"), running = url("/running.png");

    downloader->fetchImage(early, recorder.completion("early"));
    ASSERT_TRUE(pumpUntil([&] { return idle(early); }));
    // Puts a minute between the two stored replies. The cutoff 30 seconds before now then falls
    // between them: the later one goes and the earlier one stays.
    dispatch::TestMode::advance(60);
    downloader->fetchImage(later, recorder.completion("later"));
    ASSERT_TRUE(pumpUntil([&] { return idle(later); }));
    // Only what was stored at or after the date goes.
    downloader->cleanCache(fnd::Date::now() - 30);
    EXPECT_TRUE(downloader->getCachedImage(early));
    EXPECT_FALSE(downloader->getCachedImage(later));
    downloader->cleanCache(early);
    EXPECT_FALSE(downloader->getCachedImage(early));

    downloader->fetchImage(later, recorder.completion("later again"));
    ASSERT_TRUE(pumpUntil([&] { return idle(later); }));
    downloader->fetchImage(running, recorder.completion("running"));
    // Cleans while a transfer is running: its registration must survive and its completion still
    // be called. The reply stored again for the other URL is removed, as the last check shows.
    downloader->cleanCache();
    EXPECT_EQ(downloader->getRequestCount(running), 1);
    ASSERT_TRUE(pumpUntil([&] { return idle(running); }));
    EXPECT_THAT(recorder.requesters(), ElementsAre("early", "later", "later again", "running"));
    EXPECT_FALSE(downloader->getCachedImage(later));
}

TEST_F(Downloader, APlainImageViewShowsACachedPictureAtOnceAndFadesADownloadedOneIn) {
    server.route("/badge.png", imageRoute(pngBytes(6, 3)));
    auto badge = url("/badge.png");
    auto first = std::make_shared<ui::ImageView>();
    downloader->bindImageView(first, badge);
    EXPECT_FALSE(first->image);
    ASSERT_TRUE(pumpUntil([&] { return first->image != nullptr; }));
    EXPECT_EQ(first->runningAnimationCount(), 1u); // the 0.4 s cross-fade
    // 0.39 s is just short of the fade's 0.4 s, and the further 0.02 s makes 0.41 and passes it.
    dispatch::TestMode::advance(0.39);
    EXPECT_EQ(first->runningAnimationCount(), 1u);
    dispatch::TestMode::advance(0.02);
    EXPECT_EQ(first->runningAnimationCount(), 0u);

    auto second = std::make_shared<ui::ImageView>();
    downloader->bindImageView(second, badge);
    // Read without a pump after binding: a cached picture is set inside the call, and with no
    // animation.
    EXPECT_EQ(pixelSize(second->image), std::make_pair(6, 3));
    EXPECT_EQ(second->runningAnimationCount(), 0u);
    // Binding no address leaves the picture already shown in place.
    downloader->bindImageView(second, std::nullopt);
    EXPECT_TRUE(second->image);
}

TEST_F(Downloader, AReleasedDownloaderIsNotKeptAliveByItsTransfers) {
    server.route("/slow.png", imageRoute(pngBytes(2, 2), "image/png", 0.3));
    downloader->fetchImage(url("/slow.png"), recorder.completion("gone"));
    std::weak_ptr<pictoran::ImageDownloader> weak = downloader;
    downloader.reset();
    // Checked before any queue runs: the fixture held the last strong reference, so neither the
    // running transfer nor a queued block may own the downloader.
    EXPECT_TRUE(weak.expired());
    dispatch::TestMode::runUntilIdle();
    // The completion of the abandoned request is dropped, not called with an empty picture.
    EXPECT_TRUE(recorder.deliveries.empty());
}

} // namespace
} // namespace pictorantest
