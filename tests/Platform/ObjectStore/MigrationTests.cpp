/*
 * Exercises what happens when a database file is opened with a class shape or schema version other
 * than the one it was written with. A file is first made in one shape, then reopened on a fresh
 * thread under a configuration that differs in version, in class, or in both. Going up a version
 * runs the migration function, which can read the old object and fill the new one. A file newer
 * than the configuration, or a changed class under an unchanged version, is refused with an error
 * code.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Fixtures.hpp"

namespace {

// Version 0 of a class: fewer properties, and one that is dropped later.
odb::ObjectSchema sponsorV0("Sponsor", {odb::Property::integer("id").asPrimaryKey(), odb::Property::text("nome"),
                                        odb::Property::text("legacy")});

// Carries the same class name as the version 0 schema above, so both describe the same stored
// class. Against that schema it drops "legacy" and gains img, colore and rank.
class Sponsor : public odb::Model<Sponsor> {
public:
    static constexpr const char* className = "Sponsor";
    odb::Int id{this, "id", 0, odb::primaryKey};
    odb::Text nome{this, "nome"};
    // The default is deliberately not empty: a migrated object that reads "" must have got it from
    // the migration function.
    odb::Text img{this, "img", "missing"};
    odb::Text colore{this, "colore", "missing"};
    odb::Int rank{this, "rank", 7};
};

odb::Configuration config(const std::filesystem::path& file, std::uint64_t version) {
    odb::Configuration c;
    c.path = file;
    c.schemaVersion = version;
    c.classes = {&Sponsor::schema()};
    return c;
}

// Reads in binary mode so that no newline translation hides a difference. A file that cannot be
// read gives an empty string.
std::string bytesOf(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

} // namespace

TEST(MigrationTest, FromVersionZeroSetsPropertiesByNameAndKeepsOtherData) {
    drovo::test::TempDir dir;
    auto file = dir.path() / "m.db";
    odb::Configuration old;
    old.path = file;
    old.schemaVersion = 0;
    old.classes = {&sponsorV0};
    ASSERT_TRUE(odb::FaultInjection::createFile(old));
    {
        auto db = odb::Database::open(old).value();
        ASSERT_TRUE(db.write([&] {
            for (int i = 1; i <= 3; ++i) {
                auto s = std::make_shared<odb::Object>(sponsorV0);
                s->set("id", i);
                s->set("nome", "S" + std::to_string(i));
                s->set("legacy", "x");
                db.add(s);
            }
        }));
    }
    std::thread([] {}).join();

    std::vector<std::string> seenOld;
    // Starts at a value the test never passes as a version, so a later 0 proves that the function
    // ran.
    std::uint64_t seenVersion = 99;
    // Runs on another thread because a thread keeps its open handle per file in the shape it
    // opened, and this one opened the old shape.
    std::thread([&] {
        auto c = config(file, 32);
        c.migration = [&](odb::Migration& m, std::uint64_t oldVersion) {
            seenVersion = oldVersion;
            if (oldVersion != 0) return;
            m.enumerateObjects("Sponsor", [&](const odb::Object* before, odb::Object* after) {
                seenOld.push_back(*before->get("legacy").asString());
                ASSERT_NE(after, nullptr);
                EXPECT_TRUE(after->set("img", ""));
                EXPECT_TRUE(after->set("colore", ""));
            });
        };
        auto r = odb::Database::open(c);
        ASSERT_TRUE(r.isSuccess()) << r.error().localizedDescription();
        auto db = r.value();
        EXPECT_EQ(seenVersion, 0u);
        EXPECT_EQ(seenOld, (std::vector<std::string>{"x", "x", "x"}));
        auto all = db.objects<Sponsor>();
        ASSERT_EQ(all.size(), 3u);
        for (auto s : all) {
            EXPECT_EQ(s->img(), "");
            EXPECT_EQ(s->colore(), "");
            EXPECT_EQ(s->rank(), 7); // new property gets its default
        }
        EXPECT_EQ(all[1]->nome(), "S2");
        // A property the new class no longer has reads as null instead of failing.
        EXPECT_TRUE(all[0]->get("legacy").isNull());
        // A later version that changes nothing through the function keeps the values.
    }).join();

    std::thread([&] {
        auto c = config(file, 33);
        bool called = false;
        // True needs both that the function ran and that it was told 32, the version left by the
        // previous open.
        c.migration = [&](odb::Migration&, std::uint64_t v) { called = v == 32; };
        auto db = odb::Database::open(c).value();
        EXPECT_TRUE(called);
        EXPECT_EQ(db.object<Sponsor>(1)->nome(), "S1");
        EXPECT_EQ(db.object<Sponsor>(1)->img(), "");
    }).join();
}

TEST(MigrationTest, NewerVersionFileFailsToOpenAndIsUnchanged) {
    drovo::test::TempDir dir;
    auto file = dir.path() / "n.db";
    ASSERT_TRUE(odb::FaultInjection::createFile(config(file, 40)));
    auto before = bytesOf(file);
    std::thread([&] {
        auto r = odb::Database::open(config(file, 32));
        ASSERT_TRUE(r.isFailure());
        EXPECT_EQ(r.error().code(), static_cast<long>(odb::ErrorCode::newerSchema));
        // The message has to name the file's own version, 40, not just report a mismatch.
        EXPECT_NE(r.error().localizedDescription().find("40"), std::string::npos);
    }).join();
    EXPECT_EQ(bytesOf(file), before);
    EXPECT_TRUE(std::filesystem::exists(file));
}

// The version stays at 5 while the properties differ, so the open must fail with schemaMismatch
// instead of adapting the file.
TEST(MigrationTest, SameVersionWithChangedClassNeedsAMigration) {
    drovo::test::TempDir dir;
    auto file = dir.path() / "s.db";
    odb::Configuration old;
    old.path = file;
    old.schemaVersion = 5;
    old.classes = {&sponsorV0};
    ASSERT_TRUE(odb::FaultInjection::createFile(old));
    std::thread([&] {
        auto r = odb::Database::open(config(file, 5));
        ASSERT_TRUE(r.isFailure());
        EXPECT_EQ(r.error().code(), static_cast<long>(odb::ErrorCode::schemaMismatch));
    }).join();
}
