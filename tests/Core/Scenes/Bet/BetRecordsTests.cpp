// The coupon game's values: signs and columns, the archive's records as the
// reply carries them, and the grouping of an archive into the user's days.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Scenes/Bet/BetCase.hpp"
#include "Core/Scenes/Bet/BetDay.hpp"
#include "Core/Scenes/Bet/BetRecords.hpp"
#include "Platform/Foundation/JsonCoding.hpp"

namespace drovo::test {
namespace {

BetArchiveElement betRecordsElement(std::int64_t id, std::int64_t team, std::int64_t day, bool winning = false,
                                    std::int64_t won = 0) {
    BetArchiveElement element;
    element.identifier = id;
    element.teamIdentifier = team;
    element.day = day;
    element.column = "1X2";
    element.winningColumn = "1X2";
    element.isWinning = winning;
    element.payedAmount = 10;
    element.winningAmount = won;
    return element;
}

std::vector<std::int64_t> betRecordsDayNumbers(const std::vector<std::shared_ptr<BetDay>>& days) {
    std::vector<std::int64_t> out;
    for (const auto& day : days) out.push_back(day->day);
    return out;
}

TEST(BetCaseTests, RawValuesAndColumns) {
    EXPECT_EQ(toRaw(BetCase::first), "1");
    EXPECT_EQ(toRaw(BetCase::second), "2");
    EXPECT_EQ(toRaw(BetCase::X), "X");
    EXPECT_EQ(toRaw(BetCase::none), "-");
    EXPECT_EQ(betCaseFromRaw("X"), BetCase::X);
    for (const char* other : {"x", "Z", "", "11", "0"}) EXPECT_EQ(betCaseFromRaw(other), std::nullopt) << other;

    struct Case {
        std::string column;
        std::vector<BetCase> signs;
    };
    const std::vector<Case> cases = {
        {"12X-", {BetCase::first, BetCase::second, BetCase::X, BetCase::none}},
        {"1Z", {BetCase::first, BetCase::none}},
        {"", {}},
        // One character as a person counts it is one sign, whatever its bytes.
        {"1\u00e92", {BetCase::first, BetCase::none, BetCase::second}},
        {"x\xff"
         "2",
         {BetCase::none, BetCase::none, BetCase::second}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(readBetColumn(c.column), c.signs);
    }
    EXPECT_EQ(writeBetColumn({BetCase::first, BetCase::X, BetCase::second}), "1X2");
    EXPECT_EQ(writeBetColumn({BetCase::none, BetCase::first}), "-1");
    EXPECT_EQ(betColumnCharacters("1\u00e9").size(), 2u);
}

TEST(BetRecordsTests, ArchiveElementsDecodeEveryKeyAndEncodeInTheSameOrder) {
    const std::string text = R"({"id":1,"id_squadra":9,"giornata":3,"colonna":"1X2","colonna_vincente":"1X1","vincente":true,)"
                             R"("pagato":10,"calcolata":2,"vincita":25})";
    auto decoded = fnd::json::decode<BetArchiveElement>(text);
    ASSERT_TRUE(decoded.isSuccess()) << decoded.error().domain();
    const auto& element = decoded.value();
    EXPECT_EQ(element.identifier, 1);
    EXPECT_EQ(element.teamIdentifier, 9);
    EXPECT_EQ(element.day, 3);
    EXPECT_EQ(element.column, "1X2");
    EXPECT_EQ(element.winningColumn, "1X1");
    EXPECT_TRUE(element.isWinning);
    EXPECT_EQ(element.payedAmount, 10);
    EXPECT_EQ(element.winningAmount, 25);
    // Any value but 0 counts as calculated.
    EXPECT_TRUE(element.calculated());
    EXPECT_FALSE(betRecordsElement(1, 1, 1).calculated());
    auto encoded = fnd::json::encode(element);
    ASSERT_TRUE(encoded.isSuccess());
    EXPECT_EQ(encoded.value(), text);

    // A missing key or a value of another type fails the element.
    for (
        const std::string& broken :
        {std::string(
             R"({"id":1,"id_squadra":9,"giornata":3,"colonna":"1X2","colonna_vincente":"1X2","vincente":true,"pagato":10,"calcolata":1})"),
         std::string(
             R"({"id":1,"id_squadra":9,"giornata":"3","colonna":"1X2","colonna_vincente":"1X2","vincente":true,"pagato":10,"calcolata":1,"vincita":0})"),
         std::string(
             R"({"id":1,"id_squadra":9,"giornata":3,"colonna":"1X2","colonna_vincente":"1X2","vincente":1,"pagato":10,"calcolata":1,"vincita":0})")}) {
        SCOPED_TRACE(broken);
        EXPECT_TRUE(fnd::json::decode<BetArchiveElement>(broken).isFailure());
    }
}

TEST(BetRecordsTests, RequestsCarryTheirKeysInOrder) {
    auto play = fnd::json::encode(BetPlayRequest{7, 12, "1X2"});
    ASSERT_TRUE(play.isSuccess());
    EXPECT_EQ(play.value(), R"({"id_competizione":7,"giornata":12,"colonna":"1X2"})");
    auto archive = fnd::json::encode(BetArchiveRequest{7});
    ASSERT_TRUE(archive.isSuccess());
    EXPECT_EQ(archive.value(), R"({"id_competizione":7})");
    auto back = fnd::json::decode<BetPlayRequest>(play.value());
    ASSERT_TRUE(back.isSuccess());
    EXPECT_EQ(back.value(), (BetPlayRequest{7, 12, "1X2"}));
}

TEST(BetDayTests, GroupsTheUsersCouponsWithTheirDaysWinners) {
    constexpr std::int64_t user = 5;
    // Empty, or other teams only: no days.
    EXPECT_TRUE(BetDay::days({}, user).empty());
    EXPECT_TRUE(BetDay::days({betRecordsElement(1, 9, 3, true, 25), betRecordsElement(2, 8, 3)}, user).empty());

    // The user's coupon after another team's win of the same day still gets that winner;
    // the user's own win comes first, then the others in reply order.
    auto days = BetDay::days({betRecordsElement(1, 9, 5, true, 30), betRecordsElement(2, 8, 5, false),
                              betRecordsElement(3, 7, 5, true, 40), betRecordsElement(4, user, 5, true, 20)},
                             user);
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0]->bet.identifier, 4);
    EXPECT_EQ(days[0]->winners, (std::vector<BetWinner>{{user, 20}, {9, 30}, {7, 40}}));

    // Days 7, 2, 5 come out ascending; a win of a day the user did not play is dropped.
    days = BetDay::days({betRecordsElement(1, user, 7), betRecordsElement(2, user, 2), betRecordsElement(3, 9, 4, true, 9),
                         betRecordsElement(4, user, 5)},
                        user);
    EXPECT_EQ(betRecordsDayNumbers(days), (std::vector<std::int64_t>{2, 5, 7}));
    for (const auto& day : days) EXPECT_TRUE(day->winners.empty());

    // Two coupons of one day: two days, the other teams' winners on the first (stable order).
    days =
        BetDay::days({betRecordsElement(1, user, 3), betRecordsElement(2, 9, 3, true, 25), betRecordsElement(3, user, 3)}, user);
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0]->bet.identifier, 1);
    EXPECT_EQ(days[0]->winners, (std::vector<BetWinner>{{9, 25}}));
    EXPECT_EQ(days[1]->bet.identifier, 3);
    EXPECT_TRUE(days[1]->winners.empty());
}

} // namespace
} // namespace drovo::test
