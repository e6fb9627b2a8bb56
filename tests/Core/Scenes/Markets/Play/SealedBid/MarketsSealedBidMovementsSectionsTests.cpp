// The sealed-bid movements list's sections: rounds newest first, numbered
// from the total, dates in the device's zone.
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementsSections.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "support/ShellTest.hpp"

namespace drovo::test {
namespace {

using Sections = MarketsPlaySealedBidMovementsSections;

// 2024-03-<day> 20:00:00 UTC.
fnd::Date marchEvening(int day) { return fnd::Date::fromTimeIntervalSince1970(1709251200.0 + (day - 1) * 86'400.0 + 72'000); }

// The round lasts two days and has no releases of its own: startDay 15 gives 15 March 20:00 UTC to
// 17 March 20:00 UTC, the dates checked below.
MarketsCreateSealedBidRound sealedRound(const std::string& id, int startDay) {
    return {id, marchEvening(startDay), marchEvening(startDay + 2), {}};
}

// The current time zone is shared by the whole process, so each test sets Rome after the base
// set-up and gives it back before the base tear-down.
class SealedBidSectionsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        fnd::TimeZone::setCurrent(fnd::TimeZone::named("Europe/Rome"));
    }
    void TearDown() override {
        // Without this, tests running later in the same process would still format their dates in
        // Rome time.
        fnd::TimeZone::setCurrent(std::nullopt);
        ShellTest::TearDown();
    }
};

TEST_F(SealedBidSectionsTest, RoundsAreNewestFirstNumberedFromTheTotalInTheDevicesZone) {
    int built = 0;
    // The null cells suffice because the test looks only at how often the builder runs and how
    // many items come out.
    auto buildMovement = [&](const Sections::Movement&) {
        ++built;
        return std::shared_ptr<const MarketsPlayMovementCellViewModel>();
    };
    // The start days 1, 15 and 8 are in neither rising nor falling order, so keeping or reversing
    // the input cannot give the expected result. The movement counts 1, 2 and 0 tell the rounds
    // apart afterwards.
    std::vector<std::pair<MarketsCreateSealedBidRound, std::vector<Sections::Movement>>> rounds = {
        {sealedRound("a", 1), {nullptr}}, {sealedRound("c", 15), {nullptr, nullptr}}, {sealedRound("b", 8), {}}};
    auto sections = Sections::roundSections(rounds, buildMovement);
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].title, "Tornata 03");
    EXPECT_EQ(sections[1].title, "Tornata 02");
    EXPECT_EQ(sections[2].title, "Tornata 01");
    EXPECT_EQ(sections[0].items.size(), 2u) << "the round of 15 March";
    // One call per movement: 1 + 2 + 0.
    EXPECT_EQ(built, 3);
    // 20:00 UTC is 21:00 in Rome in winter; month names in English.
    EXPECT_EQ(sections[0].startDate, "15 Mar - 21:00");
    EXPECT_EQ(sections[0].endDate, "17 Mar - 21:00");

    EXPECT_TRUE(Sections::roundSections({}, buildMovement).empty());
}

TEST_F(SealedBidSectionsTest, TwelveRoundsNumberTheNinthLatestFour) {
    std::vector<std::pair<MarketsCreateSealedBidRound, std::vector<Sections::Movement>>> rounds;
    for (int i = 0; i < 12; ++i) rounds.push_back({sealedRound(std::to_string(i), 1 + i), {}});
    // Every round here has an empty movement list, so no builder is needed.
    auto sections = Sections::roundSections(rounds, nullptr);
    EXPECT_EQ(sections[0].title, "Tornata 12");
    // The number is the total minus the index, 12 - 8 = 4, padded to two digits.
    EXPECT_EQ(sections[8].title, "Tornata 04");
    EXPECT_EQ(sections[11].title, "Tornata 01");
}

} // namespace
} // namespace drovo::test
