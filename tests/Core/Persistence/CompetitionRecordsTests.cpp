// The competition vocabulary over a real database file: formats and calendar
// kinds by code, the competition value of a stored detail, the league's
// competitions by status at the current matchday (live), and the
// championship and club readers.
#include <gtest/gtest.h>

#include "Core/Model/Competition/ChampionshipTypeJson.hpp"
#include "Core/Model/Competition/CompetitionTypeJson.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Repositories/ChampionshipRealmRepository.hpp"
#include "Core/Persistence/Repositories/CompetitionRealmRepository.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Campionati.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Squadre.hpp"
#include "PersistenceFixture.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/UI/Image.hpp"

using namespace drovo;

namespace {

// One competition in the short form the status tests need: its id, name, first and last matchday.
// Rows count as not deleted unless they say otherwise.
struct CompetitionRow {
    std::int64_t id;
    const char* name;
    std::int64_t start;
    std::int64_t end;
    bool deleted = false;
};

class CompetitionRecordsTest : public drovo::test::PersistenceTest {
protected:
    odb::Database realm() {
        auto handle = RealmManager::shared().realm();
        EXPECT_TRUE(handle);
        return *handle;
    }
    // The login is stored first and gets its league in a second write, as replace takes no league.
    // Calling this again with another number moves the user to that league.
    void loginToLeague(std::int64_t league) {
        ASSERT_TRUE(RLM_Login::replace(3, "u", "t", "s"));
        auto db = realm();
        RealmManager::updateFields(db, [&] { RLM_Login::current(db)->id_lega = league; });
    }
    // The day given here is the current matchday against which the status lists compare start and
    // end days.
    static void storeTimer(std::int64_t day) {
        auto timer = std::make_shared<RLM_Timer>();
        timer->id_stagione = 2026;
        timer->giornata = day;
        RealmManager::shared().saveObject(timer);
    }
    // The rows are appended in the order given, and that stored order matters: the finished list
    // falls back on it when end days are equal.
    static void storeLeague(std::int64_t league, const std::vector<CompetitionRow>& rows) {
        auto stored = std::make_shared<RLM_Lega>();
        stored->id = league;
        for (const auto& row : rows) {
            auto competition = std::make_shared<RLM_Competizioni>();
            competition->id = row.id;
            competition->id_lega = league;
            competition->nome = row.name;
            competition->giornata_inizio = row.start;
            competition->giornata_fine = row.end;
            competition->eliminata = row.deleted;
            stored->competizioni.append(competition);
        }
        RealmManager::shared().saveObject(stored);
    }
    // Reduces a status list to its ids so that content and order are checked in one comparison. A
    // missing list is reported as a failure, which keeps it apart from a list that is present but
    // empty.
    static std::vector<std::int64_t> ids(CompetitionStatus status) {
        std::vector<std::int64_t> out;
        auto listed = RLM_Competizioni::competitions(status);
        EXPECT_TRUE(listed);
        if (listed)
            for (const auto& competition : *listed) out.push_back(competition->id());
        return out;
    }
};

TEST(CompetitionVocabulary, CodesWithoutACaseGiveNone) {
    // 12 is the first number past the last known code, so together with the loop below this pins
    // the range to 0 through 11.
    for (std::int64_t raw : {12, 99, -1}) EXPECT_FALSE(competitionTypeFromRaw(raw)) << raw;
    // Each known code must survive the way to the enum and back, which also rules out two codes
    // sharing one case.
    for (std::int64_t raw = 0; raw <= 11; ++raw) EXPECT_EQ(toRaw(*competitionTypeFromRaw(raw)), raw);
    // 0 and 4 are the neighbours of the valid range 1 to 3.
    for (std::int64_t raw : {0, 4}) EXPECT_FALSE(calendarTypeFromRaw(raw)) << raw;
    EXPECT_EQ(calendarTypeFromRaw(1), CalendarType::italian);
    EXPECT_EQ(calendarTypeFromRaw(2), CalendarType::mirror);
    EXPECT_EQ(calendarTypeFromRaw(3), CalendarType::asymmetrical);

    EXPECT_EQ(championshipTypeFromRaw("ITA"), ChampionshipType::italian);
    EXPECT_EQ(championshipTypeFromRaw("ING"), ChampionshipType::english);
    // The match is exact: lower case, a longer text, an empty one and a shortened one are all
    // refused.
    for (const char* text : {"ita", "ITAL", "", "IT"}) EXPECT_FALSE(championshipTypeFromRaw(text)) << text;
    EXPECT_EQ(championshipFlagImageName(ChampionshipType::spanish), "fullFlag_SPA");
}

TEST(CompetitionVocabulary, IconsShareTheFamiliesImages) {
    // Looking up an image needs it registered under its name, while asking for the name alone does
    // not. That is why two images are enough for all the checks below.
    ui::Image::registerNamed("competition_groups_icon", {10, 10});
    ui::Image::registerNamed("competition_direct_icon", {10, 10});
    EXPECT_FALSE(competitionTypeIconName(CompetitionType::none));
    EXPECT_FALSE(competitionTypeIcon(CompetitionType::none));
    ASSERT_TRUE(competitionTypeIcon(CompetitionType::roundTripGroupsWithDecisiveFinal));
    EXPECT_EQ(competitionTypeIcon(CompetitionType::roundTripGroupsWithDecisiveFinal)->name(), "competition_groups_icon");
    EXPECT_EQ(competitionTypeIconName(CompetitionType::roundTripDirectClash), "competition_direct_icon");
    EXPECT_EQ(competitionTypeIconName(CompetitionType::oneVersusAll), "competition_one_versus_all_icon");
    EXPECT_EQ(competitionTypeIconName(CompetitionType::battleRoyale), "competition_battle_royale_icon");
    // The registered names outlive this test, so they are cleared to keep later tests from finding
    // them.
    ui::Image::removeAllNamed();
}

TEST(CompetitionVocabulary, JsonFormsFailTheRecordOnAnUnknownCode) {
    auto type = fnd::json::decode<CompetitionType>("10");
    ASSERT_TRUE(type.isSuccess());
    EXPECT_EQ(type.value(), CompetitionType::battleRoyale);
    // Unlike the conversion of a stored detail, which falls back to none, decoding from JSON fails
    // on a code without a case.
    EXPECT_TRUE(fnd::json::decode<CompetitionType>("12").isFailure());
    // A number in quotes is not converted; the code has to be a JSON number.
    EXPECT_TRUE(fnd::json::decode<CompetitionType>("\"1\"").isFailure());
    EXPECT_EQ(fnd::json::encode(CompetitionType::highlander).value(), "11");

    auto code = fnd::json::decode<ChampionshipType>("\"GER\"");
    ASSERT_TRUE(code.isSuccess());
    EXPECT_EQ(code.value(), ChampionshipType::german);
    EXPECT_TRUE(fnd::json::decode<ChampionshipType>("\"ger\"").isFailure());
    EXPECT_EQ(fnd::json::encode(ChampionshipType::french).value(), "\"FRA\"");
}

// The conversion from a stored detail cannot fail: unknown codes get a fallback, and the other
// fields are copied over.
TEST(CompetitionVocabulary, CompetitionValueOfAStoredDetail) {
    RLM_CompetizioniDettaglio detail;
    detail.nome = "Coppa";
    detail.id = 5;
    detail.id_lega = 12;
    // 12 has no case, so the value ends up with type none instead of being rejected. Further down,
    // code 7 shows the normal path.
    detail.tipo = 12;
    detail.partecipanti = 8;
    detail.gironi = 2;
    detail.fattore_campo = 1.5;
    detail.fattore_campo_finale = 2;
    detail.a_fattore_campo_dispari = true;
    detail.giornata_inizio = 3;
    detail.giornata_fine = 20;
    Competition value(detail);
    EXPECT_EQ(value.type, CompetitionType::none);
    EXPECT_EQ(value.name, "Coppa");
    EXPECT_EQ(value.leagueId, 12);
    EXPECT_EQ(value.numberOfPaticipants, 8);
    EXPECT_EQ(value.numberOfGroups, 2);
    EXPECT_EQ(value.homeFactor, 1.5);
    EXPECT_TRUE(value.isOddHomeFactor);
    EXPECT_FALSE(value.isDeleted);
    EXPECT_EQ(value.startDay, 3);
    EXPECT_EQ(value.endingDay, 20);
    // Any number other than 2 and 3 is read as the italian calendar, here 0, 1 and 7. This is
    // looser than calendarTypeFromRaw, which gives nothing for 0.
    const std::vector<std::pair<std::int64_t, CalendarType>> kinds{{0, CalendarType::italian},
                                                                   {1, CalendarType::italian},
                                                                   {7, CalendarType::italian},
                                                                   {2, CalendarType::mirror},
                                                                   {3, CalendarType::asymmetrical}};
    for (const auto& [raw, kind] : kinds) {
        detail.tipo_calendario = raw;
        EXPECT_EQ(Competition(detail).calendarType, kind) << raw;
    }
    detail.tipo = 7;
    EXPECT_EQ(Competition(detail).type, CompetitionType::directClash);
}

// Matchday 10 splits the rows: started and not yet over is ongoing, a later start is scheduled, an
// earlier end is finished. The deleted flag comes first: row 9 runs from 10 to 20 and would
// otherwise be ongoing.
TEST_F(CompetitionRecordsTest, StatusListsAtTheCurrentMatchday) {
    loginToLeague(12);
    storeTimer(10);
    storeLeague(12, {{1, "Zeta", 10, 20},
                     {2, "Alfa", 1, 10},
                     {3, "Beta", 1, 10},
                     {4, "Next", 11, 20},
                     {5, "Late", 15, 20},
                     {6, "Alfa", 1, 9},
                     {7, "Zeta", 1, 5},
                     {8, "Bis", 1, 9},
                     {9, "Gone", 10, 20, true},
                     {10, "Also gone", 1, 5, true},
                     {11, "Again gone", 1, 5, true}});
    // Both ends of the range are included: row 1 starts on day 10, rows 2 and 3 end on it, and all
    // three are ongoing.
    EXPECT_EQ(ids(CompetitionStatus::onGoing), (std::vector<std::int64_t>{2, 3, 1}));
    // Row 4 starts on day 11, one day after the current one, and is the earliest start that counts
    // as scheduled.
    EXPECT_EQ(ids(CompetitionStatus::scheduled), (std::vector<std::int64_t>{4, 5}));
    // By end day alone: equal end days keep their stored order, not their names.
    EXPECT_EQ(ids(CompetitionStatus::finished), (std::vector<std::int64_t>{6, 8, 7}));
    // Row 9 ends on day 20 and leads. Rows 10 and 11 both end on day 5, and here the name decides:
    // "Again gone" goes before "Also gone" although it was stored later.
    EXPECT_EQ(ids(CompetitionStatus::deleted), (std::vector<std::int64_t>{9, 11, 10}));
}

TEST_F(CompetitionRecordsTest, StatusListsFollowLaterChanges) {
    loginToLeague(12);
    storeTimer(10);
    storeLeague(12, {{1, "Uno", 1, 20}, {2, "Due", 1, 20}});
    // The list is fetched once, before the change, and is not asked for again. It has to shrink by
    // itself when a competition in it is marked as deleted.
    auto onGoing = RLM_Competizioni::competitions(CompetitionStatus::onGoing);
    ASSERT_TRUE(onGoing);
    ASSERT_EQ(onGoing->size(), 2u);
    auto db = realm();
    RealmManager::updateFields(db, [&] { db.object<RLM_Competizioni>(odb::PropertyValue(1))->eliminata = true; });
    // Callers that keep such a list must expect its size and indexes to change after a write:
    // index 0 was one of two competitions and is now the only one left, number 2.
    EXPECT_EQ(onGoing->size(), 1u);
    EXPECT_EQ((*onGoing)[0]->id(), 2);
    EXPECT_EQ(ids(CompetitionStatus::deleted), (std::vector<std::int64_t>{1}));
}

TEST_F(CompetitionRecordsTest, StatusListsNeedLoginTimerAndLeague) {
    // The league is stored first, so that each refusal below has the one cause named in its
    // message.
    storeLeague(12, {{1, "Uno", 1, 20}});
    EXPECT_FALSE(RLM_Competizioni::competitions(CompetitionStatus::onGoing)) << "no login";
    loginToLeague(12);
    EXPECT_FALSE(RLM_Competizioni::competitions(CompetitionStatus::onGoing)) << "no timer";
    storeTimer(10);
    EXPECT_TRUE(RLM_Competizioni::competitions(CompetitionStatus::onGoing));
    // Only league 12 has a stored profile. Moving the login to 13 takes the list away again
    // although the timer is still there.
    loginToLeague(13);
    EXPECT_FALSE(RLM_Competizioni::competitions(CompetitionStatus::onGoing)) << "no league profile";
    useFolderWithoutDatabase();
    // A database that cannot be had gives an empty optional as well, the same answer as for a
    // missing login.
    onOwnThread([] { EXPECT_FALSE(RLM_Competizioni::competitions(CompetitionStatus::deleted)); });
}

TEST_F(CompetitionRecordsTest, RepositoryReadsStoredDetails) {
    loginToLeague(12);
    storeTimer(10);
    storeLeague(12, {{1, "Uno", 1, 20}, {2, "Due", 1, 20}, {3, "Tre", 30, 38}});
    // Competition 2 gets no detail on purpose. It belongs to the league and is ongoing, but the
    // repository has nothing to build its value from.
    for (std::int64_t id : {1, 3}) {
        auto detail = std::make_shared<RLM_CompetizioniDettaglio>();
        detail->id = id;
        detail->nome = "Detail " + std::to_string(id);
        detail->tipo = 4;
        RealmManager::shared().saveObject(detail);
    }
    CompetitionRealmRepository repository;
    ASSERT_TRUE(repository.competition(3));
    EXPECT_EQ(repository.competition(3)->type, CompetitionType::groups);
    // Being listed in the league is not enough; the single reader needs the stored detail and
    // gives none without it.
    EXPECT_FALSE(repository.competition(2));
    // On day 10 competitions 1 and 2 are ongoing and 3 starts on day 30. Dropping 2 for its
    // missing detail leaves 1.
    auto onGoing = repository.competitions(CompetitionStatus::onGoing);
    ASSERT_EQ(onGoing.size(), 1u) << "the one without a stored detail is left out";
    EXPECT_EQ(onGoing[0].id, 1);
}

TEST_F(CompetitionRecordsTest, ChampionshipsAndClubsInStorageOrder) {
    // Stored as 3 and then 1, so the expected result in the same order shows that the reader does
    // not sort by id.
    for (std::int64_t id : {3, 1}) {
        auto championship = std::make_shared<RLM_Campionati>();
        championship->id_camp = id;
        championship->sigla = id == 1 ? "ITA" : "GER";
        championship->logo = "logo" + std::to_string(id);
        RealmManager::shared().saveObject(championship);
    }
    auto club = std::make_shared<RLM_Squadre>();
    club->id_s = 9;
    club->s = "Club";
    club->img = "light.png";
    club->darkImg = "dark.png";
    club->sigla = "CLU";
    club->camp = "ITA";
    club->id_camp = 1;
    club->st = "Stadio";
    club->all = "Mister";
    RealmManager::shared().saveObject(club);

    auto championships = ChampionshipRealmRepository().getChampionships();
    ASSERT_EQ(championships.size(), 2u);
    EXPECT_EQ(championships[0], (Championship{3, "GER", "logo3"}));
    EXPECT_EQ(championships[1].sigla, "ITA");
    auto clubs = ChampionshipTeamRepositoryRealmRepository().getTeams();
    ASSERT_EQ(clubs.size(), 1u);
    // Texts differ from field to field, light and dark image included, so two fields swapped in
    // the mapping would not pass.
    EXPECT_EQ(clubs[0], (ChampionshipTeam{9, "Club", "light.png", "dark.png", "CLU", "ITA", 1, "Stadio", "Mister"}));

    useFolderWithoutDatabase();
    onOwnThread([] {
        // These readers return plain lists, so a missing database looks the same as one without
        // records: empty.
        EXPECT_TRUE(ChampionshipRealmRepository().getChampionships().empty());
        EXPECT_TRUE(ChampionshipTeamRepositoryRealmRepository().getTeams().empty());
    });
}

} // namespace
