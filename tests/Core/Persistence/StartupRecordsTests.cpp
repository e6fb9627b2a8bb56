// The start-up check, the update stamps and the server timer as stored
// classes: strict decoding, the lookups, the test for complete reference
// data, the data-set decisions and the writing of a check after a failed
// data set; against a real database file in a temporary folder.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check.hpp"
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "Core/Persistence/Schemas/App/RLM_Update.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Campionati.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Sponsor.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriStatisticheClassic.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Squadre.hpp"
#include "PersistenceFixture.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// A record from JSON text.
template <typename C>
fnd::Result<std::shared_ptr<C>> decodeText(const std::string& text) {
    // The view borrows the caller's text for the length of the call. The result holds either the
    // record or an error, so the tests check isSuccess() before they use value().
    return decodeRecord<C>(std::string_view(text));
}

// The code and platform are pasted in without JSON escaping, so callers must pass plain
// characters. For example, dataEntry("c1", "IOS") gives
// {"cod":"c1","value":"v-c1","version":1,"platform":"IOS"}.
std::string dataEntry(const std::string& cod, const std::string& platform, int version = 1) {
    return R"({"cod":")" + cod + R"(","value":"v-)" + cod + R"(","version":)" + std::to_string(version) + R"(,"platform":")" +
           platform + R"("})";
}
// Only the code, message and platform differ between entries. The message repeats the code ("u1"
// gives "m-u1"), so a test can tell from a decoded entry which input it came from.
std::string updateEntry(const std::string& cod, const std::string& platform) {
    return R"({"cod":")" + cod + R"(","value":"2.1.0","version":3,"mandatory":false,"descr":"d","message":"m-)" + cod +
           R"(","url":"u","platform":")" + platform + R"("})";
}

// Reduces a list to its codes in list order, so that a single vector comparison checks which
// entries were kept and in what sequence.
std::vector<std::string> codes(const std::vector<std::shared_ptr<RLM_Check_Data>>& entries) {
    std::vector<std::string> out;
    for (auto& e : entries) out.push_back(e->cod());
    return out;
}

TEST(CheckDecoding, KeepsOnlyThisPlatformsEntriesInOrder) {
    // Each of the three lists mixes the exact "IOS" with other spellings or platforms, so the
    // filter is exercised separately for each list and not just for one of them.
    const std::string body = R"({"update_version":[)" + updateEntry("u1", "IOS") + "," + updateEntry("u2", "ALL") + "," +
                             updateEntry("u3", "ios") + "," + updateEntry("u4", "AND") + R"(],"configuration":[)" +
                             dataEntry("c1", "IOS") + "," + dataEntry("c2", "ALL") + "," + dataEntry("c3", "ios") + "," +
                             dataEntry("c4", "AND") + R"(],"resources":[)" + dataEntry("r1", "ALL") + "," +
                             dataEntry("r2", "Ios") + "," + dataEntry("r3", "IOS") + "]}";
    // The platform match is case-sensitive: "ios" and "Ios" are dropped just like "AND". A dropped
    // entry is no error, so the decoding as a whole still succeeds.
    auto check = decodeText<RLM_Check>(body);
    ASSERT_TRUE(check.isSuccess()) << check.error().localizedDescription();
    // The body carries no id, so the record keeps 0. With the same id on each decoded check, a
    // later one can take the place of an earlier one in the database.
    EXPECT_EQ(check.value()->id(), 0);
    EXPECT_EQ(codes(check.value()->configuration.get()), (std::vector<std::string>{"c1", "c2"}));
    EXPECT_EQ(codes(check.value()->resources.get()), (std::vector<std::string>{"r1", "r3"}));
    // Four entries go in and two remain: u1 for "IOS" and u2 for "ALL". The first is recognised by
    // its message, the second by its platform.
    auto versions = check.value()->update_version.get();
    ASSERT_EQ(versions.size(), 2u);
    EXPECT_EQ(versions[0]->message(), "m-u1");
    EXPECT_EQ(versions[1]->platform(), "ALL");
}

TEST(CheckDecoding, RejectsMissingOrMistypedParts) {
    // These two lists are well formed, so in the bodies built from them it is the resources part
    // alone that is out of shape.
    const std::string lists = R"("update_version":[],"configuration":[])";
    for (
        const std::string& body : std::vector<std::string>{
            "{" + lists + "}",                                                                         // no resources
            "{" + lists + R"(,"resources":null})",                                                     // null resources
            "{" + lists + R"(,"resources":{}})",                                                       // not a list
            "{" + lists + R"(,"resources":[{"cod":"x","value":"v","platform":"IOS"}]})",               // entry without version
            "{" + lists + R"(,"resources":[{"cod":"x","value":"v","version":"1","platform":"IOS"}]})", // text version
            "{" + lists + R"(,"resources":[)" + dataEntry("a", "IOS") +
                R"(,{"cod":"b","value":"v","version":1.5,"platform":"AND"}]})",
            R"({"update_version":[{"cod":"u","value":"1","version":1,"mandatory":1,"descr":"","message":"","url":"","platform":"IOS"}],"configuration":[],"resources":[]})",
        }) {
        // One bad entry fails the whole check; it is not skipped. The body with version 1.5 has
        // that value in an "AND" entry, which the platform filter would drop anyway, so entries
        // are validated even when they are for another platform. The last body fails on
        // "mandatory":1, because a number is not accepted as a boolean.
        EXPECT_TRUE(decodeText<RLM_Check>(body).isFailure()) << body;
    }
}

TEST(UpdateDecoding, ReadsTextsByPosition) {
    // Six texts are the shortest accepted form. Positions 0 to 5 fill the fields checked below,
    // and the two video fields, which would come from positions 6 and 7, read as empty texts.
    auto six = decodeText<RLM_Update>(R"(["p","img","chk","tim","2025","38"])");
    ASSERT_TRUE(six.isSuccess());
    EXPECT_EQ(six.value()->calciatori(), "p");
    EXPECT_EQ(six.value()->campioncini(), "img");
    EXPECT_EQ(six.value()->check(), "chk");
    EXPECT_EQ(six.value()->timer(), "tim");
    EXPECT_EQ(six.value()->seasonId(), "2025");
    EXPECT_EQ(six.value()->matchDays(), "38");
    EXPECT_EQ(six.value()->videoCategories(), "");
    EXPECT_EQ(six.value()->videos(), "");

    // Positions 6 and 7 now supply the video fields. The ninth text does not make the decoding
    // fail, so a longer array is tolerated while a shorter one is not.
    auto nine = decodeText<RLM_Update>(R"(["1","2","3","4","5","6","7","8","9"])");
    ASSERT_TRUE(nine.isSuccess());
    EXPECT_EQ(nine.value()->videoCategories(), "7");
    EXPECT_EQ(nine.value()->videos(), "8");

    // The rejected inputs are an array one text short of six, an array whose sixth element is a
    // number, an object with a named field instead of positions, and an empty array.
    for (const char* bad : {R"(["1","2","3","4","5"])", R"(["1","2","3","4","5",6])", R"({"calciatori":"1"})", "[]"})
        EXPECT_TRUE(decodeText<RLM_Update>(bad).isFailure()) << bad;
}

TEST(UpdateDecoding, SeasonIdValue) {
    // The whole text must be one signed decimal number, otherwise the value is 0. "20a5" therefore
    // gives 0 and not 20, and the leading space in " 5" also gives 0. The twenty nines exceed the
    // largest 64-bit value, 9223372036854775807, and give 0 instead of a wrapped or clamped
    // number.
    const std::pair<const char*, std::int64_t> cases[] = {{"2025", 2025}, {"+7", 7}, {"-3", -3}, {"", 0},
                                                          {"20a5", 0},    {"+", 0},  {" 5", 0},  {"99999999999999999999", 0}};
    for (auto [text, expected] : cases) {
        // A fresh record that is not stored is enough here, since the value is derived from the
        // text field alone. No database is opened in this test.
        RLM_Update stamps;
        stamps.seasonId = text;
        EXPECT_EQ(stamps.seasonIdValue(), expected) << text;
    }
}

// tData goes into the JSON without quotes, so the caller decides its type: plain digits make a
// number, and digits inside escaped quotes make a text. The other fields are valid, which leaves
// t_data as the only possible cause of a failure.
std::string timerBody(const std::string& tData, const std::string& extra = "") {
    return R"({"id_stagione":2024,"giornata":12,"disponibile":true,"zolvermandina":false,"borsk":false,"italia":false,)"
           R"("comunicato":false,"rinviate":"0","mercato":true,"data_inizio_turno":"2024-10-01T12:00:00",)"
           R"("data_fine_turno":"2024-10-03T22:00:00","termine_inserimento":3600000,"t_data_turno_fine_live":1727992800000,)"
           R"("t_data_turno":1727784000500.0,"t_data":)" +
           tData + extra + "}";
}

TEST(TimerDecoding, StoresWholeSecondsOfTheMilliseconds) {
    // 1727780400999 milliseconds are 1727780400.999 seconds. The expected 1727780400 shows that
    // the fraction is cut off, because rounding would give 1727780401.
    auto timer = decodeText<RLM_Timer>(timerBody("1727780400999"));
    ASSERT_TRUE(timer.isSuccess()) << timer.error().localizedDescription();
    EXPECT_EQ(timer.value()->t_data(), 1727780400);
    // This input was written as 1727784000500.0, so a number with a decimal point is accepted too,
    // and its half second is dropped.
    EXPECT_EQ(timer.value()->t_data_turno(), 1727784000);
    EXPECT_EQ(timer.value()->t_data_turno_fine_live(), 1727992800);
    // This duration is not converted. It stays 3600000 as received, unlike the three times above,
    // so code that combines them must allow for the different units.
    EXPECT_EQ(timer.value()->termine_inserimento(), 3600000.0);
    EXPECT_EQ(timer.value()->giornata(), 12);
    EXPECT_TRUE(timer.value()->mercato());

    EXPECT_TRUE(decodeText<RLM_Timer>(timerBody("\"1727780400999\"")).isFailure());
    // Even after division by 1000 this value is far outside the 64-bit range, so the decoding has
    // to refuse it before converting it to an integer. The body after it holds only the season and
    // fails because the other fields are required.
    EXPECT_TRUE(decodeText<RLM_Timer>(timerBody("1e300")).isFailure());
    EXPECT_TRUE(decodeText<RLM_Timer>(R"({"id_stagione":2024})").isFailure());
}

// The helpers are static so that the lambdas in the table of incomplete cases can call them
// without capturing the test object.
class StartupRecordsTest : public PersistenceTest {
protected:
    // Takes the base pointer, so one helper serves records of every class, and writes through the
    // shared manager that the tests also use for reading and deleting.
    static void save(const odb::ObjectPtr& object) { RealmManager::shared().saveObject(object); }

    // Two values decide how the completeness test sees a player: e at 0 counts as not yet filled,
    // and ced at 1 takes the player off the list. The complete case uses e = 3 and ced = 0.
    static void storePlayer(std::int64_t id, std::int64_t e, std::int64_t ced = 0) {
        auto p = std::make_shared<RLM_Calciatori>();
        p->id = id;
        p->e = e;
        p->ced = ced;
        save(p);
    }
    static void storeStatistics(std::vector<double> v) {
        auto s = std::make_shared<RLM_CalciatoriStatisticheClassic>();
        // The id is fixed because the completeness test looks for the statistics of this very
        // player. The caller chooses only the values, which may be an empty list.
        s->id = 2610;
        s->v.set(v);
        save(s);
    }
    static void storeSponsor() {
        auto s = std::make_shared<RLM_Sponsor>();
        s->id = 1;
        save(s);
    }
    static void storeClub() {
        auto s = std::make_shared<RLM_Squadre>();
        s->id_s = 1;
        save(s);
    }
    static void storeChampionship() {
        auto c = std::make_shared<RLM_Campionati>();
        c->id_camp = 1;
        save(c);
    }
    // The smallest set of records that counts as complete. If the completeness test starts to
    // require another class, a record of it belongs here and in each row of the incomplete cases,
    // or those rows would fail to isolate their own gap.
    static void storeComplete() {
        storePlayer(1, 3);
        storeStatistics({1.0});
        storeSponsor();
        storeClub();
        storeChampionship();
    }
    // Builds an unstored check whose entries keep the order of the argument. An empty argument
    // gives a check without resources, which the tests use for a missing entry.
    static std::shared_ptr<RLM_Check> checkWith(std::vector<std::pair<std::string, std::int64_t>> resources) {
        auto check = std::make_shared<RLM_Check>();
        for (auto& [cod, version] : resources) {
            auto e = std::make_shared<RLM_Check_Data>();
            e->cod = cod;
            e->value = "http://example.invalid/" + cod;
            e->version = version;
            e->platform = "ALL";
            check->resources.append(e);
        }
        return check;
    }
};

TEST_F(StartupRecordsTest, CompleteReferenceDataNeedsEveryPiece) {
    // An empty database is asked first, which shows that the later positive answer comes from the
    // stored records.
    EXPECT_FALSE(RLM_Check::storedDataIsComplete());
    storeComplete();
    EXPECT_TRUE(RLM_Check::storedDataIsComplete());
}

TEST_F(StartupRecordsTest, IncompleteReferenceData) {
    struct Case {
        const char* name;
        std::function<void()> store;
    };
    // Each row departs from the complete set in a single piece, so a negative answer can be traced
    // to that piece. The name is printed when a row fails.
    const Case cases[] = {
        {"first player never filled",
         [] {
             storePlayer(1, 0);
             storeStatistics({1});
             storeSponsor();
             storeClub();
             storeChampionship();
         }},
        {"statistics of 2610 missing",
         [] {
             storePlayer(1, 3);
             storeSponsor();
             storeClub();
             storeChampionship();
         }},
        {"statistics of 2610 empty",
         [] {
             storePlayer(1, 3);
             // The record exists here but holds no values, so finding it is not enough: its list
             // must have content as well.
             storeStatistics({});
             storeSponsor();
             storeClub();
             storeChampionship();
         }},
        {"no sponsor",
         [] {
             storePlayer(1, 3);
             storeStatistics({1});
             storeClub();
             storeChampionship();
         }},
        {"no club",
         [] {
             storePlayer(1, 3);
             storeStatistics({1});
             storeSponsor();
             storeChampionship();
         }},
        {"no championship",
         [] {
             storePlayer(1, 3);
             storeStatistics({1});
             storeSponsor();
             storeClub();
         }},
        // Every stored player delisted: the first stored one looks filled, but the list is empty.
        {"no listed player",
         [] {
             storePlayer(1, 3, 1);
             storeStatistics({1});
             storeSponsor();
             storeClub();
             storeChampionship();
         }},
    };
    for (const auto& c : cases) {
        // The rows share one database, so it is emptied before each of them. Without this, the
        // statistics saved by the first row would still be there for the second and hide the gap
        // it is meant to show.
        RealmManager::shared().deleteAll<RLM_Calciatori>();
        RealmManager::shared().deleteAll<RLM_CalciatoriStatisticheClassic>();
        RealmManager::shared().deleteAll<RLM_Sponsor>();
        RealmManager::shared().deleteAll<RLM_Squadre>();
        RealmManager::shared().deleteAll<RLM_Campionati>();
        c.store();
        EXPECT_FALSE(RLM_Check::storedDataIsComplete()) << c.name;
    }
}

TEST_F(StartupRecordsTest, NoDatabaseMeansIncompleteAndNoStoredRecords) {
    useFolderWithoutDatabase();
    EXPECT_FALSE(RLM_Check::storedDataIsComplete());
    EXPECT_EQ(RLM_Check::stored(), nullptr);
    EXPECT_EQ(RLM_Update::stored(), nullptr);
    EXPECT_EQ(RLM_Timer::latest(), nullptr);
    auto current = checkWith({{"sponsor", 1}});
    // The versions are equal, so the answer depends on whether sponsors are stored. Without a
    // database none can be found, and the data set is asked for. The temporary check lives until
    // the end of the full expression, so the raw pointer stays valid during the call.
    EXPECT_TRUE(RLM_Check::resourceNeedsDownload(checkWith({{"sponsor", 1}}).get(), *current, "sponsor", RLM_Sponsor::className));
}

TEST_F(StartupRecordsTest, DataSetDecisions) {
    // Only a sponsor is stored at first. The championship is added further down, because the case
    // with equal versions and an empty class needs it to be absent until then.
    storeSponsor();
    auto v1 = checkWith({{"sponsor", 1}, {"campionati", 3}});
    // Compared with v1, the sponsor version rises from 1 to 2 while the campionati version falls
    // from 3 to 2, which covers both directions of change.
    auto v2 = checkWith({{"sponsor", 2}, {"campionati", 2}});
    auto without = checkWith({});
    // No previous check: always asked, whatever is stored.
    EXPECT_TRUE(RLM_Check::resourceNeedsDownload(nullptr, *v1, "sponsor", RLM_Sponsor::className));
    // Equal versions: asked only when nothing is stored.
    EXPECT_FALSE(RLM_Check::resourceNeedsDownload(v1.get(), *v1, "sponsor", RLM_Sponsor::className));
    // Both sides say version 3, yet no championship is stored, so the set is needed all the same.
    EXPECT_TRUE(RLM_Check::resourceNeedsDownload(v1.get(), *v1, "campionati", RLM_Campionati::className));
    // Any difference of version, lower included.
    EXPECT_TRUE(RLM_Check::resourceNeedsDownload(v1.get(), *v2, "sponsor", RLM_Sponsor::className));
    // With a championship stored, an empty class can no longer explain the next answer. Only the
    // drop from 3 to 2 is left as the reason.
    storeChampionship();
    EXPECT_TRUE(RLM_Check::resourceNeedsDownload(v1.get(), *v2, "campionati", RLM_Campionati::className));
    // An entry missing on either side: kept while the class holds records.
    EXPECT_FALSE(RLM_Check::resourceNeedsDownload(without.get(), *v1, "sponsor", RLM_Sponsor::className));
    EXPECT_FALSE(RLM_Check::resourceNeedsDownload(v1.get(), *without, "sponsor", RLM_Sponsor::className));
}

TEST_F(StartupRecordsTest, StoredCheckReplacesThePreviousOne) {
    RLM_Check::storeCheck(*checkWith({{"sponsor", 1}, {"province", 1}}));
    // The second check has no province entry on purpose: if storing merged the two checks instead
    // of replacing the first, province would survive and the comparison of codes below would fail.
    RLM_Check::storeCheck(*checkWith({{"sponsor", 2}}));
    auto realm = RealmManager::shared().realm();
    ASSERT_TRUE(realm);
    EXPECT_EQ(realm->objects<RLM_Check>().size(), 1u);
    auto stored = RLM_Check::stored(realm);
    ASSERT_TRUE(stored);
    EXPECT_EQ(codes(stored->resources.get()), (std::vector<std::string>{"sponsor"}));
    EXPECT_EQ(stored->resource("sponsor")->version(), 2);
}

TEST_F(StartupRecordsTest, FailedDataSetKeepsItsPreviousVersion) {
    auto previous = checkWith({{"sponsor", 1}, {"province", 1}});
    RLM_Check::storeCheck(*previous);
    auto current = checkWith({{"sponsor", 2}, {"province", 2}, {"campionati", 5}});
    // Sponsor succeeded and takes the new version 2. Province failed and goes back to version 1
    // from the previous check. Campionati failed too but has no previous version, so its entry is
    // left out instead of being stored as 5, which would record a download that did not succeed.
    RLM_Check::storeCheck(*current, previous.get(), {"province", "campionati"});
    auto stored = RLM_Check::stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->resource("sponsor")->version(), 2);
    // The lookup returns null for an unknown code, so the entry is asserted before its version is
    // read.
    ASSERT_TRUE(stored->resource("province"));
    EXPECT_EQ(stored->resource("province")->version(), 1);
    // The next check with the same versions still asks for the failed sets.
    EXPECT_TRUE(RLM_Check::resourceNeedsDownload(stored.get(), *current, "province", "RLM_Province"));
    EXPECT_EQ(stored->resource("campionati"), nullptr);
}

TEST_F(StartupRecordsTest, LatestTimerIsTheHighestSeason) {
    // The newer season is saved first and gets the lower giornata, 5 against 30. A lookup that
    // took the last saved record or the highest giornata would return 2023 and fail.
    for (std::int64_t season : {2024, 2023}) {
        auto t = std::make_shared<RLM_Timer>();
        t->id_stagione = season;
        t->giornata = season == 2024 ? 5 : 30;
        save(t);
    }
    auto latest = RLM_Timer::latest();
    ASSERT_TRUE(latest);
    EXPECT_EQ(latest->id_stagione(), 2024);
    EXPECT_EQ(latest->giornata(), 5);
}

} // namespace
