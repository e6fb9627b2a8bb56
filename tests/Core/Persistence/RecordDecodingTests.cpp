// Decoding of the user profile, provinces, league options and player
// statistics from their JSON, and the statistics as stored.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Province.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti_Social.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniFormazioni.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniRose.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniRose_CalciatoriRuolo.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriStatisticheClassic.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriStatisticheVelandra.hpp"
#include "PersistenceFixture.hpp"
#include "support/FixturesDir.hpp"
#include "support/JsonValues.hpp"

using namespace drovo;
using drovo::test::json;
using drovo::test::with;
using drovo::test::without;

namespace {

// Uses EXPECT because a fatal gtest assertion cannot stand in a function that returns a value. A
// file that cannot be opened yields empty text, which is not valid JSON, so it is reported here by
// name.
fnd::Value fixture(const std::string& name) {
    std::ifstream in(std::string(drovo::test::fixturesDir()) + "/records/" + name);
    std::stringstream text;
    text << in.rdbuf();
    auto v = parseJson(text.str());
    EXPECT_TRUE(v.isSuccess()) << name;
    return v.isSuccess() ? v.value() : fnd::Value();
}
// Gives a reference, not a copy. A temporary passed as v must be used up within the same
// expression, as the social account case does when it copies one element out.
const fnd::Value& member(const fnd::Value& v, const std::string& key) { return v.asObject()->at(key); }

// Hides the record type behind one signature, so that a single table can hold cases for different
// records. Only success or failure comes out; the error is dropped.
template <typename C>
std::function<bool(const fnd::Value&)> decodes() {
    return [](const fnd::Value& v) { return decodeRecord<C>(v).isSuccess(); };
}

// The id and the sixteen lists. Both statistics records require all of them, so they share these
// keys.
const std::vector<std::string> kStatisticsKeys{"id",  "p",    "g",    "q",    "v",    "f",    "b",   "m",   "amm",
                                               "esp", "gols", "golf", "rigp", "rigs", "rigf", "ass", "assi"};

} // namespace

// Each case starts from JSON known to decode and spoils one key at a time, so a failure can be put
// down to that key alone.
TEST(RecordDecoding, EveryRequiredKeyMissingNullOrMistypedFailsTheRecord) {
    auto options = fixture("league-options.json");
    // One element of the file is enough here; decoding the whole list has its own test below.
    auto statistics = fixture("statistics.json").asArray()->at(0);
    struct Case {
        const char* name;
        std::function<bool(const fnd::Value&)> decodes;
        fnd::Value valid;
        // Keys that may be absent, such as "tipoSwitch" and "calciatori_ruolo", are left out of
        // these lists and tested separately.
        std::vector<std::string> requiredKeys;
    };
    std::vector<Case> cases{
        {"user",
         decodes<RLM_Utenti>(),
         fixture("user.json"),
         {"id", "username", "email", "confermato", "utente_token", "squadra", "provincia", "nascita", "data_c", "data_m",
          "marketing", "social"}},
        {"social account",
         decodes<RLM_Utenti_Social>(),
         member(fixture("user.json"), "social").asArray()->at(0),
         {"id", "username", "provider", "picture"}},
        {"province", decodes<RLM_Province>(), json(R"({"Key":"RM","Value":"Roma"})"), {"Key", "Value"}},
        {"league options",
         decodes<RLM_DrovoOpzioni>(),
         options,
         {"id_lega", "opzioni_formazioni", "opzioni_calcolo", "opzioni_rose", "opzioni_ruoli_custom"}},
        {"line-up options",
         decodes<RLM_DrovoOpzioni_OpzioniFormazioni>(),
         member(options, "opzioni_formazioni"),
         {"id_lega", "chiusura", "moduli", "formazioniInvisibili", "recuperaFormazioni", "max_panchinari", "totalePanchinari",
          "fissa", "panchinari", "ordinePanchina", "sequenzaPanchina"}},
        {"roster options",
         decodes<RLM_DrovoOpzioni_OpzioniRose>(),
         member(options, "opzioni_rose"),
         {"id_lega", "crediti", "calciatori_uguali", "rose_invisibili", "min_rosa", "max_rosa", "fonte_ruoli", "under_a",
          "under_v"}},
        {"players per role",
         decodes<RLM_DrovoOpzioni_OpzioniRose_CalciatoriRuolo>(),
         member(member(options, "opzioni_rose"), "calciatori_ruolo"),
         {"p", "d", "c", "a"}},
        {"classic statistics", decodes<RLM_CalciatoriStatisticheClassic>(), statistics, kStatisticsKeys},
        {"velandra statistics", decodes<RLM_CalciatoriStatisticheVelandra>(), statistics, kStatisticsKeys},
    };
    for (const auto& c : cases) {
        // If the unspoilt JSON did not decode, the three expected failures below would hold for
        // every key and prove nothing.
        ASSERT_TRUE(c.decodes(c.valid)) << c.name;
        for (const auto& key : c.requiredKeys) {
            // The spoilt value is a changed copy; the valid one is used again for the next key.
            EXPECT_FALSE(c.decodes(without(c.valid, key))) << c.name << " without " << key;
            EXPECT_FALSE(c.decodes(with(c.valid, key, fnd::Value()))) << c.name << " null " << key;
            // An empty object is the wrong type for a text, a number or a list. Where an object is
            // due, as for "opzioni_rose", it fails instead because its own required keys are
            // missing.
            EXPECT_FALSE(c.decodes(with(c.valid, key, fnd::Value(fnd::Value::Object{})))) << c.name << " mistyped " << key;
        }
    }
    // Numbers written as texts are mistyped too.
    EXPECT_FALSE(decodes<RLM_Utenti>()(with(fixture("user.json"), "confermato", fnd::Value("1"))));
    EXPECT_FALSE(decodes<RLM_Province>()(json(R"({"key":"RM","value":"Roma"})"))) << "the keys are capitalised";
}

// Checks the values that arrive in the fields, where the test above looks only at whether decoding
// succeeds.
TEST(RecordDecoding, UserProfileAndProvince) {
    auto user = decodeRecord<RLM_Utenti>(fixture("user.json"));
    ASSERT_TRUE(user.isSuccess()) << user.error().localizedDescription();
    // Refers into the result, which has to stay alive for as long as the fields are read.
    const auto& u = *user.value();
    EXPECT_EQ(u.id(), 3);
    EXPECT_EQ(u.username(), "mario");
    EXPECT_EQ(u.confermato(), 1);
    EXPECT_EQ(u.data_m(), "2021-01-01");
    EXPECT_EQ(u.sendbirdToken(), "") << "not part of the profile's JSON";
    // Fatal, because the next lines index both accounts.
    ASSERT_EQ(u.social().size(), 2u);
    EXPECT_EQ(u.social()[0]->id(), "s1");
    EXPECT_EQ(u.social()[1]->provider(), "other");
    // The key is required but the list may be empty: a user without social accounts still decodes,
    // while one without the key does not.
    auto noAccounts = decodeRecord<RLM_Utenti>(with(fixture("user.json"), "social", fnd::Value(fnd::Value::Array{})));
    ASSERT_TRUE(noAccounts.isSuccess());
    EXPECT_TRUE(noAccounts.value()->social().empty());

    auto province = decodeRecord<RLM_Province>(json(R"({"Key":"RM","Value":"Roma"})"));
    ASSERT_TRUE(province.isSuccess());
    EXPECT_EQ(province.value()->key(), "RM");
    EXPECT_EQ(province.value()->value(), "Roma");
}

// Covers the two optional keys as well. They differ in strictness: an unreadable switch kind is
// ignored, but incomplete per-role counts fail the roster.
TEST(RecordDecoding, LeagueOptionsAndTheirTolerantKeys) {
    auto options = fixture("league-options.json");
    auto decoded = decodeRecord<RLM_DrovoOpzioni>(options);
    ASSERT_TRUE(decoded.isSuccess()) << decoded.error().localizedDescription();
    const auto& o = *decoded.value();
    // The text is kept exactly as sent. Decoding does not take it apart, so an entry such as "7",
    // which has no bar, passes through as well.
    EXPECT_EQ(o.opzioni_ruoli_custom(), "12|D;x|A;7");
    auto lineup = o.opzioni_formazioni();
    ASSERT_TRUE(lineup);
    EXPECT_EQ(lineup->moduli(), (std::vector<std::string>{"343", "433"}));
    // Repeated numbers are kept, and in their order: the list is not reduced to distinct values.
    EXPECT_EQ(lineup->panchinari(), (std::vector<std::int64_t>{1, 2, 2, 2}));
    EXPECT_EQ(lineup->chiusura(), 15);
    EXPECT_TRUE(lineup->max_panchinari());
    EXPECT_EQ(lineup->switchTypeRaw(), 3);
    auto roster = o.opzioni_rose();
    // Checks the roster first and then the counts inside it, since both are read through pointers
    // below.
    ASSERT_TRUE(roster && roster->calciatori_ruolo());
    EXPECT_EQ(roster->crediti(), 500);
    // The per-role JSON needs only "p", "d", "c" and "a", so the league number has to be handed
    // down from the record around it.
    EXPECT_EQ(roster->calciatori_ruolo()->id_lega(), 9) << "the per-role record takes the roster's league";
    EXPECT_EQ(roster->calciatori_ruolo()->d(), 8);
    ASSERT_TRUE(o.opzioni_calcolo());
    EXPECT_EQ(o.opzioni_calcolo()->fonte()->fonte_voti(), 2);

    // The switch kind: absent, null or unreadable is none, and the rest still decodes.
    using Lineup = RLM_DrovoOpzioni_OpzioniFormazioni;
    const auto& lineupJson = member(options, "opzioni_formazioni");
    // The text "3" counts as unreadable although the number 3 is accepted. In a required field
    // such as "confermato", a number sent as text would fail the record instead.
    for (const auto& variant : {without(lineupJson, "tipoSwitch"), with(lineupJson, "tipoSwitch", fnd::Value()),
                                with(lineupJson, "tipoSwitch", fnd::Value("3"))}) {
        auto l = decodeRecord<Lineup>(variant);
        ASSERT_TRUE(l.isSuccess());
        EXPECT_EQ(l.value()->switchTypeRaw(), 0);
        // A neighbouring field must keep its value, which shows that the tolerance stays with this
        // one key and the rest is not replaced by defaults.
        EXPECT_EQ(l.value()->totalePanchinari(), 7);
    }
    // An empty list of formations is valid; only the type of its elements is strict.
    auto noFormations = decodeRecord<Lineup>(with(lineupJson, "moduli", fnd::Value(fnd::Value::Array{})));
    ASSERT_TRUE(noFormations.isSuccess());
    EXPECT_TRUE(noFormations.value()->moduli().empty());
    EXPECT_FALSE(decodeRecord<Lineup>(with(lineupJson, "moduli", json(R"(["343",433])"))).isSuccess())
        << "a formation must be a text";

    // Per-role counts are optional; absent or null gives none.
    const auto& rosterJson = member(options, "opzioni_rose");
    // Absent and null both have to end as a null pointer, not as a record filled with zeros, so
    // code that reads the counts must check for it.
    for (const auto& variant : {without(rosterJson, "calciatori_ruolo"), with(rosterJson, "calciatori_ruolo", fnd::Value())}) {
        auto r = decodeRecord<RLM_DrovoOpzioni_OpzioniRose>(variant);
        ASSERT_TRUE(r.isSuccess());
        EXPECT_EQ(r.value()->calciatori_ruolo(), nullptr);
    }
    // The counts lack "a". Being optional covers the object as a whole, not its parts, so one
    // missing count fails the entire roster.
    EXPECT_FALSE(decodeRecord<RLM_DrovoOpzioni_OpzioniRose>(with(rosterJson, "calciatori_ruolo", json(R"({"p":3,"d":8,"c":8})")))
                     .isSuccess())
        << "present per-role counts are decoded strictly";
}

// The two statistics types read the same JSON. Some lists hold whole numbers and others decimals,
// and that type decides which elements are accepted.
TEST(RecordDecoding, StatisticsListsKeepTheirValuesAndElementTypes) {
    auto file = fixture("statistics.json");
    auto classic = decodeRecords<RLM_CalciatoriStatisticheClassic>(file);
    auto velandra = decodeRecords<RLM_CalciatoriStatisticheVelandra>(file);
    ASSERT_TRUE(classic.isSuccess()) << classic.error().localizedDescription();
    ASSERT_TRUE(velandra.isSuccess());
    ASSERT_EQ(classic.value().size(), 2u);
    const auto& s = *classic.value()[0];
    EXPECT_EQ(s.id(), 2610);
    EXPECT_EQ(s.g(), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(s.v(), (std::vector<double>{6.0, 6.5, 55.0})) << "votes of 50 or more are kept as sent";
    EXPECT_EQ(s.b(), (std::vector<double>{1.0, 2.0})) << "lists of different lengths are kept as sent";
    EXPECT_EQ(s.m(), (std::vector<double>{0.0, -0.5, 0.0}));
    EXPECT_EQ(s.assi(), (std::vector<std::int64_t>{0, 0, 1}));
    EXPECT_EQ(velandra.value()[0]->q(), (std::vector<std::int64_t>{10, 11, 12}));
    // The second record has an id and empty lists, which are valid for a player without figures;
    // it is a missing list that fails.
    const auto& empty = *classic.value()[1];
    EXPECT_EQ(empty.id(), 7);
    EXPECT_TRUE(empty.p().empty() && empty.v().empty() && empty.assi().empty());

    // An element of the wrong type fails the whole file, naming where it is.
    auto record = file.asArray()->at(0);
    struct Element {
        const char* key;
        const char* list;
        bool decodes;
    };
    // A whole-number list accepts 2.0, because nothing is lost, but refuses 1.5. Texts, nulls,
    // booleans and objects are not converted. Each refused element stands second in its list,
    // which fixes the path expected below.
    for (const auto& e : std::vector<Element>{{"p", "[1,\"1\"]", false},
                                              {"p", "[1,1.5]", false},
                                              {"p", "[1,null]", false},
                                              {"p", "[1,2.0]", true},
                                              {"v", "[6,true]", false},
                                              {"v", "[6,{}]", false}}) {
        // The spoilt record comes second, behind a valid one, so that the path has to name the
        // right record and not just the first.
        auto changed = fnd::Value(fnd::Value::Array{file.asArray()->at(1), with(record, e.key, json(e.list))});
        auto r = decodeRecords<RLM_CalciatoriStatisticheClassic>(changed);
        // Fatal on a mismatch, since the error is read next and exists only when decoding failed.
        ASSERT_EQ(r.isSuccess(), e.decodes) << e.key << " " << e.list;
        if (!e.decodes) {
            const auto detail = *r.error().userInfo().at(fnd::json::debugDescriptionKey).asString();
            // For "p" with "[1,1.5]" the text must contain "[1].p[1]": second record, key "p",
            // second element, all counted from 0.
            EXPECT_NE(detail.find(std::string("[1].") + e.key + "[1]"), std::string::npos) << detail;
        }
    }
    auto withIntegral = with(record, "p", json("[1,2.0]"));
    // The accepted 2.0 arrives as the integer 2.
    EXPECT_EQ(decodeRecord<RLM_CalciatoriStatisticheClassic>(withIntegral).value()->p(), (std::vector<std::int64_t>{1, 2}));

    // A second record without "assi" fails the file, though nothing reads that list.
    auto missing = fnd::Value(fnd::Value::Array{record, without(file.asArray()->at(1), "assi")});
    // One bad record fails the whole list; the valid first record is not returned by itself.
    auto failed = decodeRecords<RLM_CalciatoriStatisticheVelandra>(missing);
    ASSERT_TRUE(failed.isFailure());
    const auto detail = *failed.error().userInfo().at(fnd::json::debugDescriptionKey).asString();
    EXPECT_NE(detail.find("[1].assi"), std::string::npos) << detail;
}

// Supplies the database that only the stored-record test needs; the decoding tests above run
// without one.
class StoredRecordsTest : public drovo::test::PersistenceTest {};

TEST_F(StoredRecordsTest, StatisticsAndRefreshedProfileAsStored) {
    auto statistics = decodeRecords<RLM_CalciatoriStatisticheClassic>(fixture("statistics.json"));
    auto user = decodeRecord<RLM_Utenti>(fixture("user.json"));
    ASSERT_TRUE(statistics.isSuccess() && user.isSuccess());
    auto db = RealmManager::shared().realm();
    ASSERT_TRUE(db);
    RealmManager::writeTransaction(*db, [&](odb::Database& d) {
        // Both saves share one transaction. If the statistics fail, the user is not attempted and
        // the failure is returned, so neither is meant to be stored without the other.
        auto r = RealmManager::saveAll(d, statistics.value());
        return r.isSuccess() ? RealmManager::save(d, user.value()) : r;
    });
    auto stored = db->object<RLM_CalciatoriStatisticheClassic>(std::int64_t{2610});
    ASSERT_TRUE(stored);
    // Reading back shows that storing keeps decimals, order and the differing lengths of the
    // lists: three votes but two values in "b".
    EXPECT_EQ(stored->v(), (std::vector<double>{6.0, 6.5, 55.0}));
    EXPECT_EQ(stored->b(), (std::vector<double>{1.0, 2.0}));
    EXPECT_EQ(stored->q(), (std::vector<std::int64_t>{10, 11, 12}));
    ASSERT_TRUE(db->object<RLM_CalciatoriStatisticheClassic>(std::int64_t{7}));
    // An empty list must come back as an empty list of a record that exists, so the record is
    // checked first.
    EXPECT_TRUE(db->object<RLM_CalciatoriStatisticheClassic>(std::int64_t{7})->g().empty());

    // A refreshed profile with one social account leaves only that one in the list.
    auto refreshed = decodeRecord<RLM_Utenti>(
        with(fixture("user.json"), "social", json(R"([{"id":"s3","provider":"net","username":"m3","picture":""}])")));
    ASSERT_TRUE(refreshed.isSuccess());
    // The refreshed JSON keeps the user's id, 3, so this save replaces the stored profile instead
    // of adding a second one.
    RealmManager::writeTransaction(*db, [&](odb::Database& d) { return RealmManager::save(d, refreshed.value()); });
    auto profile = db->object<RLM_Utenti>(std::int64_t{3});
    ASSERT_TRUE(profile);
    // The two earlier accounts must be gone from the list, not joined by the new one. Whether
    // their own rows remain stored is not checked here.
    ASSERT_EQ(profile->social().size(), 1u);
    EXPECT_EQ(profile->social()[0]->id(), "s3");
}
