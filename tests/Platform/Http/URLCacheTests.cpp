/*
 * Stores replies under their request URLs and checks lookup, removal, eviction and what lasts on
 * disk. Each test has a temporary folder of its own, and the cache keeps its files in a named
 * folder inside it. To see what really reached the disk, a test opens a second URLCache on the
 * same folder, whose memory part has nothing from the first. Whole entries are compared, so body,
 * headers and date must all come back.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <fstream>

#include "Platform/Http/URLCache.hpp"
#include "support/TempDir.hpp"

using http::CachedURLResponse;
using http::URLCache;
using http::URLRequest;

namespace {

URLRequest keyRequest(const std::string& url) { return URLRequest(*fnd::URL::fromString(url)); }

// Status and headers are fixed, so two entries differ only in their body and date. The date is
// passed in rather than read from the clock, which lets the tests choose the age of an entry.
CachedURLResponse entry(const std::string& body, double at1970) {
    return CachedURLResponse{http::HTTPURLResponse("http://h/x", 200, {{"Content-Type", "image/png"}, {"ETag", "\"1\""}}),
                             http::toBytes(body), fnd::Date::fromTimeIntervalSince1970(at1970)};
}

} // namespace

TEST(URLCache, StoresLooksUpAndRemovesByRequestURL) {
    drovo::test::TempDir caches;
    URLCache cache(1 << 20, 1 << 22, "ImageCache", caches.path());
    EXPECT_EQ(cache.directory(), caches.path() / "ImageCache");
    EXPECT_FALSE(cache.cachedResponse(keyRequest("http://h/a")));

    cache.storeCachedResponse(entry("A", 1000), keyRequest("http://h/a"));
    cache.storeCachedResponse(entry("B", 2000), keyRequest("http://h/b"));
    cache.storeCachedResponse(entry("C", 3000), keyRequest("http://h/c"));
    cache.storeCachedResponse(entry("A2", 1500), keyRequest("http://h/a")); // replaces
    // The second store under the same URL wins although B and C were stored in between; the entry
    // now carries the date 1500, which the removal by date below depends on.
    EXPECT_EQ(cache.cachedResponse(keyRequest("http://h/a")), entry("A2", 1500));
    EXPECT_FALSE(cache.cachedResponse(keyRequest("http://h/a?v=1"))); // the query is part of the key

    cache.removeCachedResponse(keyRequest("http://h/b"));
    EXPECT_FALSE(cache.cachedResponse(keyRequest("http://h/b")));
    // C, dated exactly 3000, goes, while A2, dated 1500, stays: the bound itself belongs to the
    // removed range.
    cache.removeCachedResponses(fnd::Date::fromTimeIntervalSince1970(3000)); // at or after
    EXPECT_FALSE(cache.cachedResponse(keyRequest("http://h/c")));
    EXPECT_TRUE(cache.cachedResponse(keyRequest("http://h/a")));

    cache.removeAllCachedResponses();
    EXPECT_FALSE(cache.cachedResponse(keyRequest("http://h/a")));
    EXPECT_EQ(cache.currentDiskUsage(), 0u);
    EXPECT_EQ(cache.currentMemoryUsage(), 0u);

    URLCache reopened(1 << 20, 1 << 22, "ImageCache", caches.path());
    EXPECT_FALSE(reopened.cachedResponse(keyRequest("http://h/a"))); // removals reached the disk
}

TEST(URLCache, DiskPartSurvivesReopeningAndSkipsDamagedEntries) {
    drovo::test::TempDir caches;
    {
        // The inner block ends this cache before its files are changed, so the later lookups can't
        // be answered from its memory.
        URLCache cache(1 << 20, 1 << 22, "ImageCache", caches.path());
        cache.storeCachedResponse(entry("kept", 10), keyRequest("http://h/kept"));
        cache.storeCachedResponse(entry("damaged", 20), keyRequest("http://h/damaged"));
    }
    // Truncate one entry file as an interrupted write elsewhere would leave it.
    std::vector<std::filesystem::path> files;
    for (const auto& f : std::filesystem::directory_iterator(caches.path() / "ImageCache")) files.push_back(f.path());
    ASSERT_EQ(files.size(), 2u);
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        // The word is in both the URL and the body of one entry and in neither of the other, so it
        // picks out the right file whatever the file names are. Cutting that file to half its
        // length loses its tail.
        if (text.find("damaged") != std::string::npos) std::filesystem::resize_file(f, text.size() / 2);
    }

    URLCache reopened(0, 1 << 22, "ImageCache", caches.path()); // no memory part: the disk answers
    EXPECT_EQ(reopened.cachedResponse(keyRequest("http://h/kept")), entry("kept", 10));
    EXPECT_FALSE(reopened.cachedResponse(keyRequest("http://h/damaged")));
}

TEST(URLCache, CapacitiesEvictTheOldestAndRefuseOversizedReplies) {
    drovo::test::TempDir caches;
    // Ten bodies of 1000 bytes come to 10000, far above 4096, so at most four can stay. Their
    // dates run from 100 to 109, which makes entry 0 the oldest and entry 9 the newest.
    URLCache cache(4096, 4096, "c", caches.path());
    for (int i = 0; i < 10; ++i)
        cache.storeCachedResponse(entry(std::string(1000, 'x'), 100 + i), keyRequest("http://h/" + std::to_string(i)));
    EXPECT_LE(cache.currentDiskUsage(), 4096u);
    EXPECT_LE(cache.currentMemoryUsage(), 4096u);
    EXPECT_TRUE(cache.cachedResponse(keyRequest("http://h/9")));
    EXPECT_FALSE(cache.cachedResponse(keyRequest("http://h/0")));
    cache.storeCachedResponse(entry(std::string(10000, 'y'), 500), keyRequest("http://h/big"));
    EXPECT_FALSE(cache.cachedResponse(keyRequest("http://h/big")));
    // The 10000-byte reply could not fit even in an empty cache. Refusing it must leave the
    // entries already there alone, not evict them to make room.
    EXPECT_TRUE(cache.cachedResponse(keyRequest("http://h/9")));
}

TEST(URLCache, DiskPartWrittenByAnotherProcessIsFound) {
    drovo::test::TempDir caches;
    // After the fork the two processes share no ordinary memory, so the parent can learn of the
    // entry only through the folder.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The writer process: stores, then ends without any clean-up.
        URLCache cache(1 << 20, 1 << 22, "ImageCache", caches.path());
        cache.storeCachedResponse(entry("from the other process", 42), keyRequest("http://h/img?w=64"));
        // _exit runs no destructors, so neither the cache nor the child's copy of the TempDir is
        // torn down before the parent reads. The status tells the parent whether the child could
        // read back its own entry.
        _exit(cache.cachedResponse(keyRequest("http://h/img?w=64")) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit status, so this must hold before WEXITSTATUS means
    // anything.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    URLCache reader(1 << 20, 1 << 22, "ImageCache", caches.path());
    EXPECT_EQ(reader.cachedResponse(keyRequest("http://h/img?w=64")), entry("from the other process", 42));
    EXPECT_GT(reader.currentDiskUsage(), 0u);
}
