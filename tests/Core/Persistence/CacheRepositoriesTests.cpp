// The animated-image cache (memory and disk) and the options repository.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "Core/Persistence/CacheManager.hpp"
#include "Core/Persistence/Objects/WinnedMatchVisualizedObject.hpp"
#include "Core/Persistence/Repositories/OptionsRealmRepository.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniRose.hpp"
#include "PersistenceFixture.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// A fresh cache object per test on top of the persistence fixture, so memory entries don't leak
// from one test to the next. The disk tests work through the static CacheManager::directory(), and
// log checks read the fixture's crash object.
class CacheManagerTest : public PersistenceTest {
protected:
    static fnd::URL url(const std::string& text) {
        // A text that does not parse is reported here, and a fixed address is returned in its
        // place, so the calling test goes on without dereferencing an empty optional.
        auto parsed = fnd::URL::fromString(text);
        EXPECT_TRUE(parsed) << text;
        return parsed ? *parsed : *fnd::URL::fromString("http://invalid.example/");
    }
    static fnd::Data bytes(const std::string& text) { return fnd::Data(text.begin(), text.end()); }
    static std::string read(const std::filesystem::path& file) {
        auto data = fnd::FileManager::defaultManager().contents(file);
        // The marker is no content that a test saves, so a missing file shows up as an ordinary
        // mismatch in EXPECT_EQ and needs no check of its own.
        return data.isSuccess() ? std::string(data.value().begin(), data.value().end()) : std::string("<missing>");
    }
    bool logged(const std::string& line) const {
        auto lines = crash->lines();
        // The whole line must be equal, prefix included; a longer message that merely starts with
        // the text does not count.
        return std::find(lines.begin(), lines.end(), "[CacheManager] " + line) != lines.end();
    }
    CacheManager cache;
};

TEST_F(CacheManagerTest, FilesAreNamedByTheWholeAddress) {
    // Same last path component under other hosts and folders: each image keeps its own file.
    const char* addresses[] = {"http://a.example/gifs/anim.gif", "http://b.example/gifs/anim.gif",
                               "http://a.example/other/anim.gif", "http://a.example/gifs/anim.gif?v=2"};
    // All files are saved before any is read: two addresses sharing a file name would leave at
    // least one of them with another's content. Each content is its own address, which makes a
    // mix-up visible.
    for (const char* address : addresses) cache.saveImageToDisk(bytes(address), url(address));
    for (const char* address : addresses) {
        auto file = cache.localURL(url(address));
        ASSERT_TRUE(file);
        EXPECT_EQ(read(*file), address);
        EXPECT_EQ(file->parent_path(), CacheManager::directory());
        // 32 bytes of digest at two hex digits each give 64 characters, so the name has no room
        // for an extension or for a piece of the address.
        EXPECT_EQ(file->filename().string().size(), 64u) << "a SHA-256 digest in hex";
    }
}

// Percent-encoded dots and slashes, a plain parent folder and a bare slash all have to end up as
// one file directly inside the cache folder.
TEST_F(CacheManagerTest, NoServerNameLeavesTheFolder) {
    for (const char* address : {"http://h.example/a/%2E%2E%2F%2E%2E%2Fevil", "http://h.example/a/..",
                                "http://h.example/%2Fetc%2Fpasswd", "http://h.example/"}) {
        auto file = cache.localURL(url(address));
        ASSERT_TRUE(file) << address;
        EXPECT_EQ(file->parent_path(), CacheManager::directory()) << address;
        cache.saveImageToDisk(bytes(address), url(address));
        EXPECT_EQ(read(*file), address);
    }
    std::size_t entries = 0;
    // The walk starts at the fixture's folder, above the cache folder, to catch files that landed
    // beside it. The database file is the one exception that is let through.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
        if (entry.is_regular_file() && entry.path().parent_path() != CacheManager::directory() &&
            entry.path().filename() != RealmManager::fileName)
            ADD_FAILURE() << "written outside the folder: " << entry.path();
        ++entries;
    }
    // Guards the loop above: a walk that found nothing would report no stray file and pass without
    // having checked anything.
    EXPECT_GT(entries, 0u);
}

TEST_F(CacheManagerTest, AnAddressWithoutPathHasNoFile) {
    EXPECT_FALSE(cache.localURL(url("http://h.example")));
    cache.saveImageToDisk(bytes("x"), url("http://h.example"));
    EXPECT_TRUE(logged("SaveImageToDisk Error: Cannot find filename"));
    // The save has to give up before it makes the folder, so a refused address leaves no trace on
    // disk.
    EXPECT_FALSE(std::filesystem::exists(CacheManager::directory()));
}

TEST_F(CacheManagerTest, FirstSaveMakesTheFolderAndAFileIsNeverOverwritten) {
    EXPECT_FALSE(std::filesystem::exists(CacheManager::directory()));
    auto address = url("http://h.example/a.gif");
    cache.saveImageToDisk(bytes("first"), address);
    EXPECT_TRUE(std::filesystem::is_directory(CacheManager::directory()));
    // The second save under the same address is dropped and "first" stays. The save to b.gif then
    // shows that the existing folder does not block new files.
    cache.saveImageToDisk(bytes("second"), address);
    cache.saveImageToDisk(bytes("other"), url("http://h.example/b.gif"));
    EXPECT_EQ(read(*cache.localURL(address)), "first");
    EXPECT_EQ(read(*cache.localURL(url("http://h.example/b.gif"))), "other");
}

TEST_F(CacheManagerTest, FolderThatCannotBeMadeIsLoggedAndNothingIsWritten) {
    // A file where the folder should be.
    ASSERT_TRUE(fnd::FileManager::defaultManager().writeAtomically(CacheManager::directory(), std::string_view("x")));
    auto address = url("http://h.example/a.gif");
    cache.saveImageToDisk(bytes("gif"), address);
    auto lines = crash->lines();
    // Only the start of the line is compared, because the rest of the message is not fixed by this
    // test.
    auto errors = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("[CacheManager] SaveImageToDisk Error: ", 0) == 0;
    });
    // The failed folder step does not end the save; the write is still tried and logs its own
    // error.
    EXPECT_EQ(errors, 2) << "the folder, then the file";
    EXPECT_EQ(read(CacheManager::directory()), "x");
}

// Eviction goes by last use, not by insertion: 25 entries fill the cache, and a further key pushes
// out the one left unused longest.
TEST_F(CacheManagerTest, MemoryKeepsTheLast25Used) {
    for (int i = 0; i < 25; ++i) cache.setCachedGif("k" + std::to_string(i), bytes(std::to_string(i)));
    EXPECT_EQ(cache.cachedGifCount(), 25u);
    ASSERT_TRUE(cache.cachedGif("k0")); // used again: k1 is now the oldest
    cache.setCachedGif("k25", bytes("25"));
    EXPECT_EQ(cache.cachedGifCount(), 25u);
    EXPECT_FALSE(cache.cachedGif("k1"));
    EXPECT_EQ(cache.cachedGif("k0"), bytes("0"));
    EXPECT_EQ(cache.cachedGif("k25"), bytes("25"));
    // Setting a key that is already held replaces its value in place, so the count stays at 25 and
    // nothing is evicted.
    cache.setCachedGif("k0", bytes("new"));
    EXPECT_EQ(cache.cachedGif("k0"), bytes("new"));
    EXPECT_EQ(cache.cachedGifCount(), 25u);
}

TEST_F(CacheManagerTest, MemoryFromSeveralThreads) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([this, t] {
            for (int i = 0; i < 200; ++i) {
                // The offset of 7 per thread makes the threads meet on the same 40 keys at
                // different moments. With 200 steps each thread goes through all 40 keys.
                auto key = "k" + std::to_string((t * 7 + i) % 40);
                cache.setCachedGif(key, bytes(key));
                auto got = cache.cachedGif(key);
                // Another thread may evict the key between the set and the get, so an empty answer
                // is allowed. A present one must match its key, since every thread stores the same
                // value under it.
                if (got) {
                    EXPECT_EQ(*got, bytes(key));
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();
    // 40 distinct keys were stored, more than the 25 places, so the cache must be exactly full
    // whatever the order of the threads.
    EXPECT_EQ(cache.cachedGifCount(), 25u);
    EXPECT_EQ(&CacheManager::shared(), &CacheManager::shared());
}

class OptionsRepositoryTest : public PersistenceTest {};

// The value is reached in steps: login, its league, that league's options, their roster part. Each
// step is first tested missing and then added, and every gap gives an empty optional.
TEST_F(OptionsRepositoryTest, UnderAOfTheCurrentLeague) {
    OptionsRealmRepository repository;
    EXPECT_FALSE(repository.underA()) << "no login, no options";
    ASSERT_TRUE(RLM_Login::replace(1, "mario", "t", "s"));
    auto realm = RealmManager::shared().realm();
    ASSERT_TRUE(realm);
    auto login = RLM_Login::current(realm);
    RealmManager::updateFields(*realm, [&] { login->id_lega = 12; });
    EXPECT_FALSE(repository.underA()) << "no options";

    auto options = std::make_shared<RLM_DrovoOpzioni>();
    options->id_lega = 12;
    RealmManager::shared().saveObject(options);
    EXPECT_FALSE(repository.underA()) << "no roster options";

    struct Case {
        std::int64_t stored;
        std::optional<std::int64_t> expected;
    };
    // Zero and negative numbers count as no limit: 0 and -3 give none, while 1 and 23 come back
    // unchanged.
    for (auto [stored, expected] : {Case{0, std::nullopt}, Case{-3, std::nullopt}, Case{1, 1}, Case{23, 23}}) {
        auto withRoster = std::make_shared<RLM_DrovoOpzioni>();
        withRoster->id_lega = 12;
        auto roster = std::make_shared<RLM_DrovoOpzioni_OpzioniRose>();
        roster->id_lega = 12;
        roster->under_a = stored;
        withRoster->opzioni_rose = roster;
        RealmManager::shared().saveObject(withRoster);
        EXPECT_EQ(repository.underA(), expected) << stored;
    }

    // Another league's options do not count.
    RealmManager::updateFields(*realm, [&] { login->id_lega = 13; });
    // League 12 still has 23 stored at this point, so an answer here would mean that the login's
    // league was ignored.
    EXPECT_FALSE(repository.underA());
}

TEST_F(OptionsRepositoryTest, WonMatchMarkersAreStoredByKey) {
    auto marker = std::make_shared<WinnedMatchVisualizedObject>();
    marker->key = "12_5";
    marker->league = 12;
    marker->day = 5;
    RealmManager::shared().saveObject(marker);
    auto realm = RealmManager::shared().realm();
    ASSERT_TRUE(realm) << ::testing::PrintToString(crash->lines());
    // The lookup goes by the text key alone; league and day are plain fields that are read back
    // afterwards.
    auto stored = realm->object<WinnedMatchVisualizedObject>(odb::PropertyValue(std::string("12_5")));
    ASSERT_TRUE(stored) << ::testing::PrintToString(crash->lines());
    EXPECT_EQ(stored->league(), 12);
    EXPECT_EQ(stored->day(), 5);
}

} // namespace
