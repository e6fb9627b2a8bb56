// The clip manifest, the cache and its prefetch window, on the virtual clock.
#include <gtest/gtest.h>

#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Foundation/JsonParser.hpp"
#include "Sellovrin/Host/FileAttributes.hpp"
#include "Sellovrin/SellovrinFileDownloadManager.hpp"
#include "Sellovrin/SellovrinMediaManager.hpp"
#include "SellovrinTestSupport.hpp"

namespace sellovrintest {
namespace {

using sellovrin::SellovrinMediaManager;

class SellovrinMedia : public SellovrinTest {
protected:
    enum class Outcome { none, ready, notYet, failure };
    struct Check {
        Outcome outcome = Outcome::none;
        double at = 0;
        fnd::Value manifest;
    };
    std::shared_ptr<Check> check(const std::string& path) {
        auto result = std::make_shared<Check>();
        auto done = [result](Outcome o) {
            EXPECT_TRUE(dispatch::Queue::main()->isCurrent());
            EXPECT_EQ(result->outcome, Outcome::none);
            result->outcome = o;
            result->at = dispatch::Clock::uptime();
        };
        SellovrinMediaManager::sharedInstance()->checkMediaFilesAvailabilityForPlayback(
            *fnd::URL::fromString(base() + path),
            [result, done](fnd::Value manifest) {
                result->manifest = std::move(manifest);
                done(Outcome::ready);
            },
            [done] { done(Outcome::notYet); }, [done] { done(Outcome::failure); });
        return result;
    }
    // Waits for the manifest's answer (real time), at virtual time 0.
    void waitForDownloads() {
        ASSERT_TRUE(
            pumpUntil([] { return SellovrinMediaManager::sharedInstance()->fileDownloadManager().runningSessionCount() == 0; }));
    }
    std::string clipURL(const std::string& name) const { return base() + "/clips/" + name; }
    double start = 1000;
};

TEST_F(SellovrinMedia, CachedClipsGiveTheAmendedManifestAtOnce) {
    ClipShape shape;
    auto bytes = clipBytes(shape);
    auto name = cacheClip(clipURL("p"), bytes);
    server.route("/manifest", {200, {}, manifestJSON({{"portrait", clipURL("p"), md5Hex(bytes)}}), "application/json"});
    auto result = check("/manifest");
    ASSERT_TRUE(pumpUntil([&] { return result->outcome != Outcome::none; }));
    EXPECT_EQ(result->outcome, Outcome::ready);
    auto descriptor = result->manifest.find("brumavel")->find("media_files")->find("portrait");
    EXPECT_EQ(*descriptor->find("unique_media_filename")->asString(), name);
    EXPECT_EQ(name, SellovrinMediaManager::MD5FromString(clipURL("p") + "_" + md5Hex(bytes)) + ".brumavel");
    EXPECT_TRUE(hits("/clips").empty());
}

TEST_F(SellovrinMedia, ManifestProblemsFailAndDownloadNothing) {
    server.route("/text", {200, {}, "not json", "text/plain"});
    server.route("/nosettings", {200, {}, manifestJSON({}, 0, false), "application/json"});
    server.route("/noroot", {200, {}, "{\"other\":{}}", "application/json"});
    server.route("/ftp", {200, {}, manifestJSON({{"portrait", "ftp://h/clip", "x"}}), "application/json"});
    for (const char* path : {"/text", "/nosettings", "/noroot", "/ftp", "/missing-empty-404"}) {
        auto result = check(path);
        ASSERT_TRUE(pumpUntil([&] { return result->outcome != Outcome::none; })) << path;
        EXPECT_EQ(result->outcome, Outcome::failure) << path;
    }
    EXPECT_TRUE(hits("/clips").empty());
}

TEST_F(SellovrinMedia, ValidationTable) {
    auto valid = [](const std::string& json) { return SellovrinMediaManager::validateBrumap(fnd::json::parse(json).value()); };
    EXPECT_TRUE(valid(manifestJSON({{"portrait", "HTTP://h/c", "m"}})));
    EXPECT_FALSE(valid(manifestJSON({{"portrait", "ftp://h/c", "m"}})));
    EXPECT_FALSE(valid(R"({"brumavel":{"version":1,"supported_orientations":[],"media_files":{}}})"));
    EXPECT_FALSE(valid(R"({"brumavel":{"version":"1","supported_orientations":["sideways"],"media_files":{}}})"));
    // "Portrait" passes the name check but needs a descriptor under that key.
    EXPECT_FALSE(valid(R"({"brumavel":{"version":"1","supported_orientations":["Portrait"],"media_files":{"portrait":{}}}})"));
    EXPECT_TRUE(valid(R"({"brumavel":{"version":"1","supported_orientations":["Portrait"],"media_files":{"Portrait":
        {"content_url":"https://h/c","md5sum":"m","frame_width":1,"frame_height":1}}}})"));
    EXPECT_TRUE(valid(R"({"brumavel":{"version":"1"}})"));
    EXPECT_TRUE(valid(R"({"nothing":1})"));
}

TEST_F(SellovrinMedia, ClipArrivingInTheWindowIsFoundAtTheThirdPass) {
    ClipShape shape;
    auto bytes = clipBytes(shape);
    // The server cannot deliver the clip: the test puts it in place itself,
    // 1.5 seconds into the window, as a download finishing then would.
    server.route("/manifest", {200, {}, manifestJSON({{"portrait", clipURL("late"), md5Hex(bytes)}}, 3), "application/json"});
    auto result = check("/manifest");
    ASSERT_TRUE(pumpUntil([&] { return !hits("/clips/late").empty(); }));
    waitForDownloads();
    advanceBy(1.5);
    EXPECT_EQ(result->outcome, Outcome::none);
    cacheClip(clipURL("late"), bytes);
    advanceBy(1.0);
    EXPECT_EQ(result->outcome, Outcome::ready);
    EXPECT_NEAR(result->at - dispatch::TestMode::startUptime, 2.0, 0.05);
    // One download for the whole check.
    EXPECT_EQ(hits("/clips/late").size(), 1u);
}

TEST_F(SellovrinMedia, ClipNeverArrivingGivesNotYetAfterTheWindow) {
    server.route("/manifest", {200, {}, manifestJSON({{"portrait", clipURL("never"), "0123"}}, 3), "application/json"});
    auto result = check("/manifest");
    ASSERT_TRUE(pumpUntil([&] { return !hits("/clips/never").empty(); }));
    waitForDownloads();
    advanceBy(2.9);
    EXPECT_EQ(result->outcome, Outcome::none);
    advanceBy(0.2);
    EXPECT_EQ(result->outcome, Outcome::notYet);
    EXPECT_NEAR(result->at - dispatch::TestMode::startUptime, 3.0, 0.05);
}

TEST_F(SellovrinMedia, WithoutAWindowAMissingClipStartsDownloadingAndALaterCheckFindsIt) {
    ClipShape shape;
    auto bytes = clipBytes(shape);
    server.route("/clips/now", {200, {}, bytes, "application/octet-stream"});
    server.route("/manifest", {200, {}, manifestJSON({{"portrait", clipURL("now"), md5Hex(bytes)}}), "application/json"});
    auto first = check("/manifest");
    ASSERT_TRUE(pumpUntil([&] { return first->outcome != Outcome::none; }));
    EXPECT_EQ(first->outcome, Outcome::notYet);
    waitForDownloads();
    auto second = check("/manifest");
    ASSERT_TRUE(pumpUntil([&] { return second->outcome != Outcome::none; }));
    EXPECT_EQ(second->outcome, Outcome::ready);
    EXPECT_EQ(hits("/clips/now").size(), 1u);
}

TEST_F(SellovrinMedia, DamagedCachedClipIsDeleted) {
    auto name = cacheClip(clipURL("d"), "damaged");
    EXPECT_FALSE(SellovrinMediaManager::sharedInstance()->isMediaAvailable(name, md5Hex("original")));
    auto directory = SellovrinMediaManager::getMediaDirectoryPath().value();
    EXPECT_FALSE(std::filesystem::exists(directory + "/" + name));
    // Upper-case digits never match.
    auto good = cacheClip(clipURL("u"), "bytes");
    auto upper = md5Hex("bytes");
    for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_FALSE(SellovrinMediaManager::sharedInstance()->isMediaAvailable(good, upper));
}

TEST_F(SellovrinMedia, PurgeRemovesFilesNotReadForMoreThanFifteenDays) {
    auto directory = SellovrinMediaManager::getMediaDirectoryPath().value();
    auto old = cacheClip(clipURL("old"), "old");
    auto edge = cacheClip(clipURL("edge"), "edge");
    auto fresh = cacheClip(clipURL("fresh"), "fresh");
    std::filesystem::create_directory(directory + "/folder");
    double now = dispatch::Clock::now();
    sellovrin::host::FileAttributes::setContentAccessDate(directory + "/" + old, now - 1296000 - 1);
    sellovrin::host::FileAttributes::setContentAccessDate(directory + "/" + edge, now - 1296000);
    sellovrin::host::FileAttributes::setContentAccessDate(directory + "/folder", now - 5000000);
    SellovrinMediaManager::sharedInstance()->purgeMediaDirectory();
    EXPECT_FALSE(std::filesystem::exists(directory + "/" + old));
    EXPECT_TRUE(std::filesystem::exists(directory + "/" + edge));
    EXPECT_TRUE(std::filesystem::exists(directory + "/" + fresh));
    EXPECT_TRUE(std::filesystem::exists(directory + "/folder"));
    // A read stamps the access date: the file is young again.
    sellovrin::host::FileAttributes::setContentAccessDate(directory + "/" + edge, now - 2000000);
    SellovrinMediaManager::sharedInstance()->isMediaAvailable(edge, md5Hex("edge"));
    SellovrinMediaManager::sharedInstance()->purgeMediaDirectory();
    EXPECT_TRUE(std::filesystem::exists(directory + "/" + edge));
}

TEST_F(SellovrinMedia, DirectoryThatLostItsBackupMarkIsEmptiedAndMadeAgain) {
    auto directory = SellovrinMediaManager::getMediaDirectoryPath().value();
    EXPECT_EQ(directory, (fnd::FileManager::defaultManager().documentsDirectory() / "BrumavelMedia").string());
    EXPECT_TRUE(sellovrin::host::FileAttributes::isExcludedFromBackup(directory));
    cacheClip(clipURL("x"), "x");
    sellovrin::host::FileAttributes::setExcludedFromBackup(directory, false);
    EXPECT_EQ(SellovrinMediaManager::getMediaDirectoryPath(), directory);
    EXPECT_TRUE(std::filesystem::is_empty(directory));
    EXPECT_TRUE(sellovrin::host::FileAttributes::isExcludedFromBackup(directory));
    // A file in its place is replaced by the directory.
    std::filesystem::remove_all(directory);
    std::ofstream(directory) << "file";
    EXPECT_EQ(SellovrinMediaManager::getMediaDirectoryPath(), directory);
    EXPECT_TRUE(std::filesystem::is_directory(directory));
}

} // namespace
} // namespace sellovrintest
