// The pitch shapes of every formation: eleven slots on both sides, the
// weights the layout scales by, the five-slot line's offsets by side, the
// inset lines and the lookups by code.
#include <gtest/gtest.h>

#include <set>

#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFormationLayouts.hpp"

namespace drovo::test {
namespace {

// Adds up the slots of the lines, so lines of 1, 4, 4 and 2 give 11.
std::size_t formationSlots(const FormationLayout& layout) {
    std::size_t slots = 0;
    for (const auto& line : layout.linesLayout) slots += line.items.size();
    return slots;
}

// Looks for a line of exactly five slots. The weight test uses the answer twice: to predict the
// total weight and to decide whether the two sides must be equal.
bool formationHasFiveSlotLine(const FormationLayout& layout) {
    for (const auto& line : layout.linesLayout)
        if (line.items.size() == 5) return true;
    return false;
}

TEST(MatchDetailFormationLayouts, EveryLayoutHasElevenSlotsAndItsWeight) {
    for (auto formation : allClassicFormations())
        for (bool home : {true, false}) {
            const auto layout = classicFormationLayouts(formation, home);
            EXPECT_EQ(formationSlots(layout), 11u) << toRaw(formation);
            // An empty list would make front() below undefined, so the test stops here instead of
            // going on.
            ASSERT_FALSE(layout.linesLayout.empty());
            EXPECT_EQ(layout.linesLayout.front().items.size(), 1u);
            EXPECT_EQ(layout.linesLayout.front().lineSpace, 1);
            // The order of the cases matters: six lines weigh 6 before a five-slot line is looked
            // for. A five-slot line weighs more than a plain one, so four lines of 1, 1, 2 and 1
            // come to 5, the same as five lines of 1.
            const double expected = layout.linesLayout.size() == 6                                         ? 6
                                    : (formationHasFiveSlotLine(layout) || layout.linesLayout.size() == 5) ? 5
                                                                                                           : 4;
            EXPECT_EQ(totalLineSpace(layout.linesLayout), expected) << toRaw(formation);
            // Only the five-slot line differs by side.
            if (!formationHasFiveSlotLine(layout)) {
                EXPECT_EQ(layout, classicFormationLayouts(formation, !home)) << toRaw(formation);
            }
        }
    // Pins one formation that takes the six-line case above, so that case is known to be
    // exercised.
    EXPECT_EQ(classicFormationLayouts(ClassicFormation::twoByFour, true).linesLayout.size(), 6u);
    // Only the slot count is common to these layouts; their weights and sides vary by formation
    // and are pinned in a later test.
    for (auto formation : allVelandraFormations())
        for (bool home : {true, false})
            EXPECT_EQ(formationSlots(velandraFormationLayouts(formation, home)), 11u) << toRaw(formation);
}

TEST(MatchDetailFormationLayouts, FiveSlotLineMovesItsTopOffsetsBySide) {
    const auto home = classicFormationLayouts(ClassicFormation::threeFiveTwo, true).linesLayout[2];
    const auto away = classicFormationLayouts(ClassicFormation::threeFiveTwo, false).linesLayout[2];
    // The loop below indexes five slots, so a shorter line has to end the test first.
    ASSERT_EQ(home.items.size(), 5u);
    EXPECT_EQ(home.lineSpace, 2);
    using O = FormationLayout::FormationItemLayout::FormationItemOffsetsMultipliers;
    // The sides mirror each other in the second number of each row: at home it is 1 for the two
    // outer slots and 0 for the inner three, away it is the reverse. The 0.15 shifts are the same
    // on both sides.
    const std::vector<O> homeExpected{{0, 1, 0, 0}, {-0.15, 0, 0.15, 0}, {0, 0, 0, 0}, {0.15, 0, -0.15, 0}, {0, 1, 0, 0}};
    const std::vector<O> awayExpected{{0, 0, 0, 0}, {-0.15, 1, 0.15, 0}, {0, 1, 0, 0}, {0.15, 1, -0.15, 0}, {0, 0, 0, 0}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(home.items[i].offsetMultipliers, homeExpected[i]) << i;
        EXPECT_EQ(away.items[i].offsetMultipliers, awayExpected[i]) << i;
    }
}

// A line of seven becomes two neighbouring lines of four and three. In 2-1-7 these are the last
// two of five lines, which leaves 4 of the 11 slots for the first three.
TEST(MatchDetailFormationLayouts, SevensSplitFourThenThreeAndOnlyTwoSevenOneInsetsIt) {
    const auto twoOneSeven = classicFormationLayouts(ClassicFormation::twoOneSeven, true).linesLayout;
    const auto twoSevenOne = classicFormationLayouts(ClassicFormation::twoSevenOne, true).linesLayout;
    ASSERT_EQ(twoOneSeven.size(), 5u);
    EXPECT_EQ(twoOneSeven[3].items.size(), 4u);
    EXPECT_EQ(twoOneSeven[4].items.size(), 3u);
    EXPECT_EQ(twoOneSeven[4].contentInsets.leading, 0);
    EXPECT_EQ(twoSevenOne[2].items.size(), 4u);
    EXPECT_EQ(twoSevenOne[3].items.size(), 3u);
    // The same three slots have a leading inset of 0 in 2-1-7 and 40 here, so the inset belongs to
    // the formation and not to the size of the line.
    EXPECT_EQ(twoSevenOne[3].contentInsets.leading, 40);
    EXPECT_EQ(twoSevenOne[3].contentInsets.trailing, 40);
    const auto sixTwoTwo = classicFormationLayouts(ClassicFormation::sixTwoTwo, false).linesLayout;
    EXPECT_EQ(sixTwoTwo[1].contentInsets.leading, 40);
    EXPECT_EQ(sixTwoTwo[2].contentInsets.leading, 40);
}

TEST(MatchDetailFormationLayouts, VelandraWeightsInsetsAndSides) {
    // Each set gathers the codes of the formations with one trait and is compared whole, so a
    // formation that gains the trait fails the test as much as one that loses it. A code found on
    // two lines is stored once.
    std::set<std::string> withQuarterWeights, withSixtyInsets, equalSides;
    for (auto formation : allVelandraFormations()) {
        const auto home = velandraFormationLayouts(formation, true);
        for (const auto& line : home.linesLayout) {
            // 0.75 has an exact binary form, so comparing with == is reliable here.
            if (line.lineSpace == 0.75) withQuarterWeights.insert(toRaw(formation));
            if (line.contentInsets.leading == 60) {
                withSixtyInsets.insert(toRaw(formation));
                EXPECT_EQ(line.items.size(), 2u);
            }
        }
        // Whole layouts are compared, so one offset that differs by side is enough to keep a
        // formation out of this set.
        if (home == velandraFormationLayouts(formation, false)) equalSides.insert(toRaw(formation));
    }
    EXPECT_EQ(withQuarterWeights, (std::set<std::string>{"3-4-2-1"}));
    EXPECT_EQ(withSixtyInsets, (std::set<std::string>{"3-5-2", "4-4-2"}));
    EXPECT_EQ(equalSides, (std::set<std::string>{"4-3-1-2"}));
    const auto threeFourTwoOne = velandraFormationLayouts(VelandraFormation::threeFourTwoOne, false).linesLayout;
    EXPECT_EQ(totalLineSpace(threeFourTwoOne), 5);
    // A top offset may be negative, as on this fourth line.
    EXPECT_EQ(threeFourTwoOne[3].items[0].offsetMultipliers.top, -0.2);
    // Fractional line weights add up to a fractional total, so these totals can't be treated as a
    // count of lines.
    EXPECT_EQ(totalLineSpace(velandraFormationLayouts(VelandraFormation::threeFiveOneOne, true).linesLayout), 5.5);
}

TEST(MatchDetailFormationLayouts, LookupsTakeOnlyTheExactDashedCode) {
    EXPECT_EQ(classicFormationFromRaw("4-4-2"), ClassicFormation::fourFourTwo);
    EXPECT_EQ(velandraFormationFromRaw("4-4-2"), VelandraFormation::fourFourTwo);
    // One code without dashes, one with a trailing space and one well formed but unknown. None is
    // trimmed or matched to its nearest formation; each lookup gives an empty result.
    for (const char* code : {"442", "4-4-2 ", "4-4-1"}) {
        EXPECT_FALSE(classicFormationFromRaw(code)) << code;
        EXPECT_FALSE(velandraFormationFromRaw(code)) << code;
    }
}

} // namespace
} // namespace drovo::test
