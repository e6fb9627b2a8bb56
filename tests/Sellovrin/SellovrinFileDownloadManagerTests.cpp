// Clip downloads into the cache: one session per file, resumption, the file
// placed under its cache name, sessions ending. Transfers run on their own
// threads; the manager hears them on the main lane that the test drains.
#include <gtest/gtest.h>

#include <fstream>

#include "Sellovrin/SellovrinFileDownloadManager.hpp"
#include "SellovrinTestSupport.hpp"
#include "support/RawHttpServer.hpp"
#include "support/TempDir.hpp"

namespace sellovrintest {
namespace {

using sellovrin::SellovrinFileDownloadManager;

class SellovrinDownloads : public SellovrinTest {
protected:
    void SetUp() override {
        SellovrinTest::SetUp();
        manager = SellovrinFileDownloadManager::initWithDestinationDirectory(folder.path().string());
    }
    void TearDown() override {
        manager->invalidateDownloadsInProgress();
        pumpUntil([&] { return manager->runningSessionCount() == 0; });
        SellovrinTest::TearDown();
    }
    fnd::Value descriptor(const std::string& url, const std::string& name) {
        return fnd::Value(fnd::Value::Object{{"content_url", url}, {"unique_media_filename", name}});
    }
    std::string fileText(const std::string& name) {
        std::ifstream in(folder.path() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    drovo::test::TempDir folder;
    std::shared_ptr<SellovrinFileDownloadManager> manager;
};

TEST_F(SellovrinDownloads, MidBodyDropResumesToAFileWhoseDigestMatches) {
    std::string body(150000, 'x');
    for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>('A' + i % 50);
    std::atomic<int> count{0};
    drovo::test::RawHttpServer server([&](const drovo::test::RecordedRequest& request, int socket) {
        if (++count == 1) {
            drovo::test::RawHttpServer::sendAll(socket, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                                                            "\r\nLast-Modified: Mon, 01 Jan 2024 00:00:00 GMT\r\n\r\n" +
                                                            body.substr(0, 60000));
            return;
        }
        auto from = std::stoul(request.header("Range").substr(6));
        drovo::test::RawHttpServer::sendAll(socket, "HTTP/1.1 206 Partial Content\r\nContent-Length: " +
                                                        std::to_string(body.size() - from) + "\r\n\r\n" + body.substr(from));
    });
    manager->retrieveMediaForData(descriptor(server.url("/clip"), "clip.brumavel"));
    EXPECT_EQ(manager->runningSessionCount(), 1u);
    ASSERT_TRUE(pumpUntil([&] { return manager->runningSessionCount() == 0; }));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(server.requests().at(1).header("If-Range"), "Mon, 01 Jan 2024 00:00:00 GMT");
    EXPECT_EQ(md5Hex(fileText("clip.brumavel")), md5Hex(body));
}

TEST_F(SellovrinDownloads, SecondRequestJoinsTheRunningSession) {
    server.route("/clip", [] {
        drovo::test::Route r{200, {}, std::string(1000, 'c'), "application/octet-stream"};
        r.delaySeconds = 0.3;
        return r;
    }());
    auto d = descriptor(server.url("/clip"), "c.brumavel");
    manager->retrieveMediaForData(d);
    manager->retrieveMediaForData(d);
    EXPECT_EQ(manager->runningSessionCount(), 1u);
    EXPECT_TRUE(manager->hasSession(SellovrinFileDownloadManager::sessionIdentifier("c.brumavel")));
    ASSERT_TRUE(pumpUntil([&] { return manager->runningSessionCount() == 0; }));
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(fileText("c.brumavel"), std::string(1000, 'c'));
    // After the session ended, a new request makes a fresh one.
    manager->retrieveMediaForData(d);
    ASSERT_TRUE(pumpUntil([&] { return manager->runningSessionCount() == 0; }));
    EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(SellovrinDownloads, FinishedFileReplacesADamagedOne) {
    std::ofstream(folder.path() / "d.brumavel") << "damaged";
    server.route("/clip", {200, {}, "fresh bytes", "application/octet-stream"});
    manager->retrieveMediaForData(descriptor(server.url("/clip"), "d.brumavel"));
    ASSERT_TRUE(pumpUntil([&] { return manager->runningSessionCount() == 0; }));
    EXPECT_EQ(fileText("d.brumavel"), "fresh bytes");
}

TEST_F(SellovrinDownloads, FailureWithoutResumeDataDropsTheRecordAndBadURLsMakeNone) {
    server.stop();
    manager->retrieveMediaForData(descriptor(server.url("/clip"), "f.brumavel"));
    EXPECT_EQ(manager->runningSessionCount(), 1u);
    ASSERT_TRUE(pumpUntil([&] { return manager->runningSessionCount() == 0; }));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "f.brumavel"));
    manager->retrieveMediaForData(descriptor("not a url", "g.brumavel"));
    EXPECT_EQ(manager->runningSessionCount(), 0u);
    manager->invalidateDownloadsInProgress(); // nothing to do
}

} // namespace
} // namespace sellovrintest
