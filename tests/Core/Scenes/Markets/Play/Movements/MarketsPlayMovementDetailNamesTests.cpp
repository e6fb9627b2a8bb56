// The names and sections every kind's movement detail takes: the analytics
// name of each market kind for a team and for a player, and the sections
// built from the records over the stored league (a team's players, a
// player's teams, none when nothing resolves).
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/MarketsKitResources.hpp"
#include "Core/Scenes/Markets/MarketsTestSupport.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"

namespace drovo::test {
namespace {

// Checks two parts of the movement detail without opening its screen: the analytics name picked
// from a market kind and a subject, and the sections built from movement records. The name test
// walks a table of kinds with default subjects, so the kind and the subject's type decide the
// result. The section test runs on a fixture that stores one team and one player, makes records
// with optional ids and passes them on with the use cases that look those ids up. A record whose
// id finds nothing gives no row, and without rows there is no section.
TEST(MarketsPlayMovementDetailNames, EachKindNamesItsTeamAndPlayerDetailsOrNothing) {
    struct Case {
        MarketsType kind;
        std::optional<std::string> team;
        std::optional<std::string> player;
    };
    using T = MarketsType;
    const std::vector<Case> cases{
        {T::standard, "mkt_sta_mov_closed_by_ft", "mkt_sta_mov_closed_by_sp"},
        {T::playerQuotation, "mkt_quo_mov_closed_by_ft", "mkt_quo_mov_closed_by_sp"},
        {T::sealedBid, "mkt_bid_mov_closed_by_ft", "mkt_bid_mov_closed_by_sp"},
        {T::admin, "mkt_adm_mov_closed_by_ft", "mkt_adm_mov_closed_by_sp"},
        {T::hiddenReleases, "mkt_hfa_mov_freeagency_by_ft", "mkt_hfa_mov_freeagency_by_sp"},
        {T::trades, std::nullopt, std::nullopt},
        {T::smartAuction, std::nullopt, std::nullopt},
        {T::liveAuction, std::nullopt, std::nullopt},
        {T::token, std::nullopt, std::nullopt},
        {T::draft, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toRaw(c.kind));
        EXPECT_EQ(movementDetailAnalyticsName(c.kind, MarketsTeam{}), c.team);
        EXPECT_EQ(movementDetailAnalyticsName(c.kind, MarketsPlayer{}), c.player);
    }
}

class MarketsPlayMovementDetailSections : public MarketsStoreTest {
protected:
    // Team 7 and player 1 are what this fixture stores; the cases below use 42 and 99 as ids that
    // resolve to nothing.
    void SetUp() override {
        MarketsStoreTest::SetUp();
        registerUIKitResources();
        registerMarketsKitResources();
        storeTeam(7, "Dinamo", "A", {"Mario"});
        storePlayer(1, "Rossi", "A", 20);
        logIn(7);
    }
    // A missing id leaves its key out of the object instead of writing a null, so record(1,
    // nullopt) carries a pid and no tid.
    static MarketsPlayMovementDTO record(std::optional<std::int64_t> playerId, std::optional<std::int64_t> teamId) {
        fnd::Value::Object object{{"id", fnd::Value("m")}, {"cost", fnd::Value(3L)}, {"date", fnd::Value("20240305210700")}};
        if (playerId) object["pid"] = fnd::Value(static_cast<long>(*playerId));
        if (teamId) object["tid"] = fnd::Value(static_cast<long>(*teamId));
        return {fnd::Value(object)};
    }
    std::vector<MarketsPlayMovementDetailSection> sections(const std::vector<MarketsPlayMovementDTO>& movements,
                                                           const MarketsPlayMovementDetailType& subject) const {
        return movementDetailSections(movements, subject, useCases);
    }
    // Has to stay declared above useCases: members are initialized in declaration order, and the
    // initializer below hands this pointer on.
    std::shared_ptr<DefaultMarketsUserRepository> user = std::make_shared<DefaultMarketsUserRepository>();
    MarketsPlayMovementDetailUseCases useCases{std::make_shared<DefaultMarketsLeagueRepository>(), user,
                                               std::make_shared<RealmMarketsPlayRepository>()};
};

TEST_F(MarketsPlayMovementDetailSections, ATeamHasPlayerRowsAPlayerTeamRowsAndNoMovementNoSection) {
    struct Case {
        const char* name;
        std::vector<MarketsPlayMovementDTO> movements;
        bool teamSubject;
        std::size_t rows; // 0: no section at all
    };
    // In the first case player 1 resolves to Rossi and 99 to nobody, so two records leave one row.
    // In the second, team 42 is unknown and the last record names no team, so three records leave
    // one row.
    const std::vector<Case> cases{
        {"a team's known player", {record(1, 7), record(99, 7)}, true, 1},
        {"a player's known team", {record(1, 7), record(1, 42), record(1, std::nullopt)}, false, 1},
        {"a team without movements", {}, true, 0},
        {"a player without movements", {}, false, 0},
        {"a team whose players are unknown", {record(99, 7)}, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The subject is a default value, so the names checked below can only come from the
        // records; its type chooses between player rows and team rows.
        const MarketsPlayMovementDetailType subject =
            c.teamSubject ? MarketsPlayMovementDetailType(MarketsTeam{}) : MarketsPlayMovementDetailType(MarketsPlayer{});
        const auto built = sections(c.movements, subject);
        // Leaves before built[0] is read, as an empty result has no first section.
        if (c.rows == 0) {
            EXPECT_TRUE(built.empty());
            continue;
        }
        ASSERT_EQ(built.size(), 1u);
        EXPECT_EQ(built[0].type,
                  c.teamSubject ? MarketsPlayMovementDetailSectionType::players : MarketsPlayMovementDetailSectionType::teams);
        ASSERT_EQ(built[0].items.size(), c.rows);
        if (c.teamSubject) {
            EXPECT_EQ(built[0].items[0].playerModel.value().playerName, "Rossi");
        } else {
            EXPECT_EQ(built[0].items[0].teamModel.value().teamName, "Dinamo");
        }
    }
}

} // namespace
} // namespace drovo::test
