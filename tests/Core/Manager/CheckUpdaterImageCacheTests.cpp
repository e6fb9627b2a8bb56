// The update check's image-cache step: a changed "campioncini" stamp empties
// the shared image downloader's cache before the refresh steps start; an
// unchanged one leaves it.
#include <gtest/gtest.h>

#include "../Network/NetworkTestSupport.hpp"
#include "Core/Manager/CheckUpdater.hpp"
#include "Core/Persistence/Schemas/App/RLM_Update.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Observable.hpp"
#include "support/FixtureFiles.hpp"

namespace drovo::test {
namespace {

// Runs the updater's real cache-cleaning step against a local server. Each test sets the stored
// stamp and the server's stamp, caches a picture, and sees whether it survives the check.
class CheckUpdaterImageCacheTest : public NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        // The server's addresses are known only once the base SetUp has run, so the bundle is
        // built here for each test.
        fnd::Bundle::setMain(fnd::Bundle(fnd::Value::Object{{"API_KEY", fnd::Value(testAppKey)},
                                                            {"MINI_CHECK_URL", fnd::Value(server.url("/mini.json"))},
                                                            {"CHECK_URL", fnd::Value(server.url("/check.json"))}}));
        auto png = fixtureBytes("ui/sample-3x2.png");
        server.route("/picture.png", Route(200, {}, std::string(png.begin(), png.end()), "image/png"));
        // A well-formed answer with nothing in it: the check can succeed without bringing any
        // configuration along.
        server.route("/check.json",
                     Route(200, {}, R"({"update_version":[],"configuration":[],"resources":[]})", "application/json"));
        picture = fnd::URL::fromString(server.url("/picture.png"));
        ASSERT_TRUE(picture);
    }

    void storeStamps(const std::string& pictures) {
        // The season is the same "2024" that serverStamps sends as its fifth element, so the
        // season is not what differs between the two sides.
        auto stamps = std::make_shared<RLM_Update>();
        stamps->campioncini = pictures;
        stamps->seasonId = "2024";
        RealmManager::shared().saveObject(stamps);
    }
    void serverStamps(const std::string& pictures) {
        // The picture stamp is the second element: "img2" gives
        // ["p","img2","chk","tim","2024","38","vc",""]. The text is pasted in unescaped, so it
        // must not contain quotes.
        server.route("/mini.json",
                     Route(200, {}, R"(["p",")" + pictures + R"(","chk","tim","2024","38","vc",""])", "application/json"));
    }
    void cachePicture() {
        // The callback writes to this local, so the method waits for it before returning.
        bool fetched = false;
        pictoran::ImageDownloader::shared()->fetchImage(*picture, [&](const auto& image, bool) { fetched = image != nullptr; });
        ASSERT_TRUE(pumpUntil([&] { return fetched; }));
        ASSERT_TRUE(cached());
    }
    bool cached() const { return pictoran::ImageDownloader::shared()->getCachedImage(*picture) != nullptr; }

    // Runs a check whose section-sponsors step notes whether the picture was still cached when it began.
    std::optional<bool> cachedWhenTheStepsStart() {
        auto steps = CheckUpdater::defaultSteps();
        // Only the cache step is taken over from the defaults; the sponsors step is replaced by a
        // probe.
        CheckUpdater::Steps only;
        only.cleanImageCache = steps.cleanImageCache;
        // Stays empty if the probe never runs, so a check that stops early fails the comparison
        // with false instead of passing as an emptied cache.
        std::optional<bool> seen;
        only.sectionSponsors = [&] {
            seen = cached();
            return rx::Observable<rx::Void>::just(rx::Void{});
        };
        CheckUpdater updater(only);
        std::optional<fnd::Result<bool>> outcome;
        updater.check([&](fnd::Result<bool> result) { outcome = std::move(result); });
        // The updater and the callback's target are locals, so the result must arrive before this
        // method returns.
        EXPECT_TRUE(pumpUntil([&] { return outcome.has_value(); }));
        EXPECT_TRUE(outcome && outcome->isSuccess());
        return seen;
    }

    std::optional<fnd::URL> picture;
};

TEST_F(CheckUpdaterImageCacheTest, AChangedPictureStampEmptiesTheCacheBeforeTheSteps) {
    storeStamps("img1");
    serverStamps("img2");
    // cachePicture asserts that the picture really is cached, so a later false means the check
    // removed it.
    cachePicture();
    EXPECT_EQ(cachedWhenTheStepsStart(), std::optional<bool>(false));
    EXPECT_FALSE(cached());
}

TEST_F(CheckUpdaterImageCacheTest, AnUnchangedPictureStampKeepsTheCache) {
    storeStamps("img1");
    serverStamps("img1");
    cachePicture();
    // Reading true also proves that the probe ran.
    EXPECT_EQ(cachedWhenTheStepsStart(), std::optional<bool>(true));
}

} // namespace
} // namespace drovo::test
