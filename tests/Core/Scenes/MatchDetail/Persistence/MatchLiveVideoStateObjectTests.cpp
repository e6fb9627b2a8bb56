// The shown live clips' record: a stored class of the database file, keyed by
// its key, so a clip seen again on the same day replaces its record.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "../MatchDetailTestSupport.hpp"
#include "Core/Persistence/Objects/MatchLiveVideoStateObject.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Platform/ObjectStore/Database.hpp"

namespace drovo::test {
namespace {

// Checks the record class from two sides: the schema the shared RealmManager opened its file with,
// and the rows that saving through that manager leaves behind. The second check reads through a
// handle of its own on another thread, so it rests on committed data and not on the objects the
// writer still holds.
class MatchLiveVideoStateObjectTest : public MatchDetailTest {};

TEST_F(MatchLiveVideoStateObjectTest, IsAStoredClassWithItsFourPropertiesKeyedByKey) {
    auto realm = RealmManager::shared().realm();
    ASSERT_TRUE(realm);
    const auto& classes = realm->configuration().classes;
    auto found =
        std::find_if(classes.begin(), classes.end(), [](const auto* s) { return s->name() == "MatchLiveVideoStateObject"; });
    // Ends the test here when the name is missing, because the end iterator must not be
    // dereferenced below.
    ASSERT_NE(found, classes.end());

    std::vector<std::pair<std::string, odb::PropertyType>> properties;
    for (const auto& p : (*found)->properties()) properties.emplace_back(p.name, p.type);
    // The vectors are compared whole, so an added property or a changed order fails as well as a
    // wrong type.
    const std::vector<std::pair<std::string, odb::PropertyType>> expected{{"key", odb::PropertyType::text},
                                                                          {"season", odb::PropertyType::integer},
                                                                          {"day", odb::PropertyType::integer},
                                                                          {"eventIdentifier", odb::PropertyType::text}};
    EXPECT_EQ(properties, expected);
    ASSERT_NE((*found)->primaryKey(), nullptr);
    EXPECT_EQ((*found)->primaryKey()->name, "key");

    MatchLiveVideoStateObject fresh;
    EXPECT_EQ(fresh.key(), "");
    EXPECT_EQ(fresh.eventIdentifier(), "");
    EXPECT_EQ(fresh.season(), 0);
    EXPECT_EQ(fresh.day(), 0);
}

TEST_F(MatchLiveVideoStateObjectTest, ARecordIsWrittenToTheFileAndTheSameKeyReplacesIt) {
    auto save = [](const std::string& clip, std::int64_t season) {
        // A new object for each save: what replaces the record is the equal key, not an edit of an
        // object already stored.
        auto seen = std::make_shared<MatchLiveVideoStateObject>();
        // The prefix is fixed, so the saves for 2025 and 2026 share the key 2026_19_clip-a, and
        // the season tells which of them was kept.
        seen->key = "2026_19_" + clip;
        seen->season = season;
        seen->day = 19;
        seen->eventIdentifier = clip;
        RealmManager::shared().saveObject(seen);
    };
    save("clip-a", 2025);
    save("clip-a", 2026);
    save("clip-b", 2026);

    // Another thread opens its own handle on the file: it reads what was committed.
    const auto configuration = RealmManager::shared().realm()->configuration();
    // Filled by the reader and compared only after join(). A failed ASSERT in the lambda leaves
    // just the lambda, and the count of 0 then fails below.
    std::size_t count = 0;
    std::int64_t season = 0;
    std::string identifier;
    std::thread reader([&] {
        auto database = odb::Database::open(configuration);
        ASSERT_TRUE(database.isSuccess());
        count = database.value().objects<MatchLiveVideoStateObject>().size();
        if (auto a = database.value().object<MatchLiveVideoStateObject>(odb::PropertyValue(std::string("2026_19_clip-a")))) {
            season = a->season();
            identifier = a->eventIdentifier();
        }
    });
    reader.join();
    // Three saves under two keys: clip-a written twice and clip-b once.
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(season, 2026);
    EXPECT_EQ(identifier, "clip-a");
}

} // namespace
} // namespace drovo::test
