// Role and formation tables, classic formation codes.
#include <gtest/gtest.h>

#include "Tresk/RoleTresk.hpp"
#include "Tresk/TacticClassic.hpp"
#include "Tresk/TacticVelandra.hpp"
#include "VelandraReference.hpp"

using namespace tresk;

// The identifiers have gaps at 5, 17 and 18, and those give no role, like 0, negative numbers and
// anything above 19. Codes do not identify a role: 3 and 12 are both "C".
TEST(TreskRoles, LookupByIdentifier) {
    struct Case {
        std::int32_t id;
        std::optional<RoleTresk::Entry> entry;
        std::optional<std::string> code;
    };
    const Case cases[] = {
        {1, RoleTresk::CLASSIC_GOALKEEPER, "P"},
        {3, RoleTresk::CLASSIC_MIDFIELDER, "C"},
        {6, RoleTresk::VELANDRA_GOALKEEPER, "Por"},
        {12, RoleTresk::VELANDRA_C, "C"},
        {19, RoleTresk::VELANDRA_B, "B"},
        {13, RoleTresk::VELANDRA_T, "T"},
        {5, std::nullopt, std::nullopt},
        {17, std::nullopt, std::nullopt},
        {18, std::nullopt, std::nullopt},
        {0, std::nullopt, std::nullopt},
        {-4, std::nullopt, std::nullopt},
        {20, std::nullopt, std::nullopt},
        {99, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id);
        const auto role = RoleTresk::from(c.id);
        // Comparing presence first, and stopping on a difference, lets the expected entry be
        // dereferenced below whenever a role was found.
        ASSERT_EQ(role.has_value(), c.entry.has_value());
        if (role) {
            EXPECT_EQ(role->entry(), *c.entry);
        }
        EXPECT_EQ(RoleTresk::toCode(c.id), c.code);
    }
}

TEST(TreskRoles, TableOrderIdentifiersAndNames) {
    const auto entries = RoleTresk::entries();
    ASSERT_EQ(entries.size(), 16u);
    // The table order is not the order of the identifiers: index 5 holds id 9 and index 6 holds id
    // 19. An entry's ordinal is its index here, so the order must stay as it is for code that
    // compares ordinals.
    const std::int32_t ids[] = {1, 2, 3, 4, 6, 9, 19, 8, 7, 12, 11, 10, 15, 16, 14, 13};
    for (std::size_t k = 0; k < entries.size(); ++k) {
        EXPECT_EQ(entries[k].ordinal(), static_cast<int>(k));
        EXPECT_EQ(entries[k].id(), ids[k]);
    }
    EXPECT_EQ(entries[5].name(), "VELANDRA_DC");
    EXPECT_EQ(entries[15].code(), "T");
    // Shared codes do not make entries equal.
    EXPECT_EQ(RoleTresk(RoleTresk::CLASSIC_STRIKER).code(), RoleTresk(RoleTresk::VELANDRA_A).code());
    EXPECT_NE(RoleTresk(RoleTresk::CLASSIC_STRIKER), RoleTresk(RoleTresk::VELANDRA_A));
}

// A code needs exactly three digits that add up to ten outfield players. 343 and 055 do, 333 adds
// up to nine, and 4411 adds up to ten but has four digits. Signs, spaces and letters are refused.
TEST(TreskClassicFormation, CodesParseToLineCounts) {
    using T = std::tuple<std::int32_t, std::int32_t, std::int32_t>;
    const std::pair<std::string, std::optional<T>> cases[] = {
        {"343", T{3, 4, 3}},   {"451", T{4, 5, 1}},    {"550", T{5, 5, 0}},    {"055", T{0, 5, 5}},
        {"333", std::nullopt}, {"4411", std::nullopt}, {"", std::nullopt},     {"34", std::nullopt},
        {"3a3", std::nullopt}, {"3-4", std::nullopt},  {" 343", std::nullopt}, {"+55", std::nullopt},
    };
    for (const auto& [code, expected] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(toTacticNumbers(code), expected);
    }
}

TEST(TreskClassicFormation, ValueSemantics) {
    const TacticClassic a{3, 4, 3};
    EXPECT_EQ(a, (TacticClassic{3, 4, 3}));
    EXPECT_NE(a, (TacticClassic{4, 3, 3}));
    // Fields are folded in declaration order, each step times 31: 3 * 31 + 4 = 97, then 97 * 31 +
    // 3 = 3010.
    EXPECT_EQ(a.hashCode(), (3 * 31 + 4) * 31 + 3);
    EXPECT_EQ(a.toString(), "TacticClassic(defenders=3, midfielders=4, strikers=3)");
}

TEST(TreskVelandraFormation, LookupIsExact) {
    ASSERT_TRUE(TacticVelandra::from("4231"));
    EXPECT_EQ(TacticVelandra::from("4231")->entry(), TacticVelandra::_4231);
    EXPECT_EQ(TacticVelandra::from("343")->name(), "_343");
    // The lookup takes the bare code only. The entry's name with its underscore, dashes,
    // surrounding spaces and quotes all miss, because nothing is trimmed or normalised.
    for (const char* code : {"_4231", "343 ", " 343", "3-4-3", "", "4-2-3-1", "\"343\""}) {
        EXPECT_FALSE(TacticVelandra::from(code)) << code;
    }
}

// The ways to fill a formation are the product of the number of roles each position accepts. Five
// positions with two roles and five with one give 2 * 2 * 2 * 2 * 2 = 32. A role added to or lost
// from a position changes the product.
TEST(TreskVelandraFormation, PositionsAndCombinationCounts) {
    // Both arrays run in table order, index by index, so a formation moved in the table has to
    // move in both.
    const std::size_t expected[] = {32, 16, 32, 32, 32, 16, 12, 16, 8, 16, 16};
    const char* codes[] = {"343", "3412", "3421", "352", "3511", "433", "4312", "442", "4141", "4411", "4231"};
    const auto entries = TacticVelandra::entries();
    ASSERT_EQ(entries.size(), 11u);
    std::size_t total = 0;
    for (std::size_t t = 0; t < entries.size(); ++t) {
        SCOPED_TRACE(codes[t]);
        EXPECT_EQ(entries[t].code(), codes[t]);
        // Ten positions, not eleven: the goalkeeper has none in this table, and the role check
        // below makes sure of it.
        ASSERT_EQ(entries[t].slots().size(), 10u);
        std::size_t ways = 1;
        for (const auto& position : entries[t].slots()) {
            EXPECT_GE(position.size(), 1u);
            EXPECT_LE(position.size(), 3u);
            for (RoleTresk role : position) {
                EXPECT_NE(role, RoleTresk::VELANDRA_GOALKEEPER);
                // This leans on the order of the role table, where the classic roles and the
                // goalkeeper of the other mode come before VELANDRA_DC. Whatever is left is an
                // outfield role.
                EXPECT_GE(role.ordinal(), RoleTresk::VELANDRA_DC);
            }
            ways *= position.size();
        }
        EXPECT_EQ(ways, expected[t]);
        total += ways;
    }
    // The sum over the eleven formations, a last check on the expected counts themselves.
    EXPECT_EQ(total, 228u);
}

// Every cell of the engine's table against the table of the rules.
TEST(TreskVelandraFormation, EveryPositionHoldsTheRolesOfTheRules) {
    const auto entries = TacticVelandra::entries();
    const auto& rows = treskref::formationRows();
    // The sizes are compared before either table is indexed, and the same is done for the
    // positions of each row, so a missing entry ends the test instead of reading past the end.
    ASSERT_EQ(entries.size(), rows.size());
    for (std::size_t t = 0; t < rows.size(); ++t) {
        SCOPED_TRACE(rows[t].code);
        EXPECT_EQ(entries[t].name(), rows[t].name);
        EXPECT_EQ(entries[t].code(), rows[t].code);
        // Looking the code up must lead back to this same entry, which also shows that no earlier
        // formation answers to the code.
        const auto found = TacticVelandra::from(rows[t].code);
        ASSERT_TRUE(found);
        EXPECT_EQ(*found, entries[t]);
        const auto& slots = entries[t].slots();
        ASSERT_EQ(slots.size(), rows[t].cells.size());
        for (std::size_t k = 0; k < slots.size(); ++k)
            EXPECT_EQ(slots[k], treskref::cellRoles(rows[t].cells[k])) << "position " << k << ": " << rows[t].cells[k];
    }
}
