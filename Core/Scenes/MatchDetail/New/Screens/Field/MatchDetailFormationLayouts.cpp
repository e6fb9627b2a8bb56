/*
 * Turns a formation and a side into the list of lines that the pitch draws. Each public function
 * maps its enum through a switch to a compact description, which formationClassic or
 * formationVelandra expands into lines after putting the goalkeeper's line first. Classic
 * formations are written as plain slot counts, with shared offsets for a line of five; Velandra
 * ones spell out weight, inset and top offsets for both sides. The outfield slots of an entry must
 * add up to ten.
 */
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFormationLayouts.hpp"

#include <initializer_list>

namespace drovo {

namespace {

using Line = FormationLayout::FormationLineLayout;
using Item = FormationLayout::FormationItemLayout;
using Offsets = Item::FormationItemOffsetsMultipliers;

// The four shared multiplier sets.
const Offsets& formationNone() {
    // Built on first use and then shared by reference, so callers copy a set before changing it.
    // The second value is the top multiplier.
    static const Offsets value{0, 0, 0, 0};
    return value;
}
const Offsets& formationDown() {
    static const Offsets value{0, 1, 0, 0};
    return value;
}
const Offsets& formationInward() {
    // The first and third values cancel out (-0.15 + 0.15 = 0); formationOutward has the same pair
    // with the signs swapped.
    static const Offsets value{-0.15, 0, 0.15, 0};
    return value;
}
const Offsets& formationOutward() {
    static const Offsets value{0.15, 0, -0.15, 0};
    return value;
}

Line formationLine(std::initializer_list<Offsets> slots, double weight = 1, double inset = 0) {
    Line line;
    for (const auto& offsets : slots) line.items.push_back({offsets});
    line.contentInsets = {0, inset, 0, inset};
    line.lineSpace = weight;
    return line;
}

// Leaves lineSpace at the type's default. The count must not be negative: the cast would turn it
// into a huge size, which is why formationClassic negates its -3 before the call.
Line formationPlain(int slots, double inset = 0) {
    Line line;
    line.items.assign(static_cast<std::size_t>(slots), Item{formationNone()});
    line.contentInsets = {0, inset, 0, inset};
    return line;
}

// A line of five has weight 2 and staggers its slots by their top multipliers: 1, 0, 0, 0, 1 at
// home and 0, 1, 1, 1, 0 away, so the outer pair and the inner three swap places between the
// sides.
Line formationFive(bool isHome) {
    if (isHome)
        return formationLine({formationDown(), formationInward(), formationNone(), formationOutward(), formationDown()}, 2);
    // Local copies: setting top on the shared sets would shift the home lines too.
    Offsets inward = formationInward(), outward = formationOutward();
    inward.top = outward.top = 1;
    return formationLine({formationNone(), inward, formationDown(), outward, formationNone()}, 2);
}

// Lines as in the classic rule: a figure's slots, 5 the five-slot line; a
// line given as -3 is a line of 3 inset 40 (the halves of a 6, the 3 of "2-7-1").
FormationLayout formationClassic(std::initializer_list<int> lines, bool isHome) {
    FormationLayout layout;
    layout.linesLayout.push_back(formationPlain(1));
    for (int slots : lines) {
        if (slots == 5) layout.linesLayout.push_back(formationFive(isHome));
        else if (slots < 0) layout.linesLayout.push_back(formationPlain(-slots, 40));
        else layout.linesLayout.push_back(formationPlain(slots));
    }
    return layout;
}

// A Velandra line: slots' top multipliers on this side.
struct VelandraLine {
    double weight;
    // Applied to the left and right of the line alike.
    double inset;
    // One entry per slot, and the list itself sets the slot count, so both must have the same
    // length or one side would gain or lose a player.
    std::vector<double> home, away;
};

// The side only selects which list of top multipliers is read; weight and inset are common to
// both.
FormationLayout formationVelandra(std::initializer_list<VelandraLine> lines, bool isHome) {
    FormationLayout layout;
    layout.linesLayout.push_back(formationPlain(1));
    for (const auto& velandraLine : lines) {
        Line line;
        for (double top : isHome ? velandraLine.home : velandraLine.away) line.items.push_back({Offsets{0, top, 0, 0}});
        line.contentInsets = {0, velandraLine.inset, 0, velandraLine.inset};
        line.lineSpace = velandraLine.weight;
        layout.linesLayout.push_back(std::move(line));
    }
    return layout;
}

} // namespace

FormationLayout classicFormationLayouts(ClassicFormation formation, bool isHome) {
    using F = ClassicFormation;
    switch (formation) {
    case F::fourFourTwo: return formationClassic({4, 4, 2}, isHome);
    case F::fiveThreeTwo: return formationClassic({5, 3, 2}, isHome);
    case F::threeFourThree: return formationClassic({3, 4, 3}, isHome);
    case F::threeFiveTwo: return formationClassic({3, 5, 2}, isHome);
    case F::fourThreeTwoOne: return formationClassic({4, 3, 2, 1}, isHome);
    // The longest classic list: five pairs and the keeper make six lines, hence the largest total
    // weight, 6.
    case F::twoByFour: return formationClassic({2, 2, 2, 2, 2}, isHome);
    case F::fiveFourOne: return formationClassic({5, 4, 1}, isHome);
    case F::twoOneSeven: return formationClassic({2, 1, 4, 3}, isHome);
    case F::twoSevenOne: return formationClassic({2, 4, -3, 1}, isHome);
    case F::twoTwoSix: return formationClassic({2, 2, -3, -3}, isHome);
    case F::twoSixTwo: return formationClassic({2, -3, -3, 2}, isHome);
    case F::twoThreeFive: return formationClassic({2, 3, 5}, isHome);
    case F::twoFiveThree: return formationClassic({2, 5, 3}, isHome);
    case F::twoFourFour: return formationClassic({2, 4, 4}, isHome);
    case F::threeOneSix: return formationClassic({3, 1, -3, -3}, isHome);
    case F::threeSixOne: return formationClassic({3, -3, -3, 1}, isHome);
    case F::threeTwoFive: return formationClassic({3, 2, 5}, isHome);
    case F::threeThreeFour: return formationClassic({3, 3, 4}, isHome);
    case F::fourOneFive: return formationClassic({4, 1, 5}, isHome);
    case F::fourFiveOne: return formationClassic({4, 5, 1}, isHome);
    case F::fourTwoFour: return formationClassic({4, 2, 4}, isHome);
    case F::fourThreeThree: return formationClassic({4, 3, 3}, isHome);
    case F::fiveTwoThree: return formationClassic({5, 2, 3}, isHome);
    case F::fiveOneFour: return formationClassic({5, 1, 4}, isHome);
    case F::sixTwoTwo: return formationClassic({-3, -3, 2, 2}, isHome);
    case F::sixThreeOne: return formationClassic({-3, -3, 3, 1}, isHome);
    case F::sixOneThree: return formationClassic({-3, -3, 1, 3}, isHome);
    }
    // The switch has no default, so a value it does not list ends here and draws 4-4-2.
    return formationClassic({4, 4, 2}, isHome);
}

FormationLayout velandraFormationLayouts(VelandraFormation formation, bool isHome) {
    using F = VelandraFormation;
    // These lines are shared by several formations below, so a change to one moves players in each
    // formation that uses it.
    const VelandraLine backThree{1, 40, {0, 0, 0}, {0, 0, 0}};
    const VelandraLine backFour{1, 0, {0, 0, 0, 0}, {0, 0, 0, 0}};
    const VelandraLine one{1, 0, {0}, {0}};
    const VelandraLine two{1, 0, {0, 0}, {0, 0}};
    const VelandraLine three{1, 0, {0, 0, 0}, {0, 0, 0}};
    // The inner pair has 0.5 at home and the outer pair has it away: each away value is 0.5 minus
    // the home value of the mirrored slot.
    const VelandraLine wideFour{1.5, 0, {0, 0.5, 0.5, 0}, {0.5, 0, 0, 0.5}};
    switch (formation) {
    // Away values are written out, not computed: here the centre forward has 0.6 at home and -0.2
    // away, while the wide pair goes from 0 to 0.5.
    case F::threeFourThree: return formationVelandra({backThree, wideFour, {1.5, 0, {0, 0.6, 0}, {0.5, -0.2, 0.5}}}, isHome);
    case F::threeFourOneTwo: return formationVelandra({backThree, wideFour, one, two}, isHome);
    case F::threeFourTwoOne:
        return formationVelandra({backThree,
                                  {1.5, 0, {0.5, 0, 0.25, 0}, {0.5, 0.25, 0.5, 0.1}},
                                  {0.75, 0, {0, 0.15}, {-0.2, -0.1}},
                                  {0.75, 0, {-0.1}, {-0.2}}},
                                 isHome);
    case F::threeFiveTwo:
        // Away is 1 minus the home list read backwards: 1, 0.5, 0, 0.75, 0.25 reversed is 0.25,
        // 0.75, 0, 0.5, 1, which gives 0.75, 0.25, 1, 0.5, 0.
        return formationVelandra({backThree, {2, 0, {1, 0.5, 0, 0.75, 0.25}, {0.75, 0.25, 1, 0.5, 0}}, {1, 60, {0, 0}, {0, 0}}},
                                 isHome);
    case F::threeFiveOneOne:
        return formationVelandra({backThree, {1.5, 0, {1, 0, 0.5, 0, 1}, {-0.2, 0.4, 0.2, 0.4, -0.2}}, one, one}, isHome);
    case F::fourThreeThree: return formationVelandra({backFour, three, {1.5, 40, {0, 0.65, 0}, {0.5, -0.2, 0.5}}}, isHome);
    case F::fourThreeOneTwo: return formationVelandra({backFour, three, one, two}, isHome);
    case F::fourFourTwo:
        return formationVelandra({backFour, {1.5, 0, {0.75, 0, 0.5, 0.25}, {0.35, 0.1, 0.5, -0.15}}, {1, 60, {0, 0}, {0, 0}}},
                                 isHome);
    // Away negates the home offsets, so the wide players leave the line in the opposite direction
    // when the team is drawn reversed.
    case F::fourOneFourOne: return formationVelandra({backFour, one, {1, 0, {0.5, 0, 0, 0.5}, {-0.5, 0, 0, -0.5}}, one}, isHome);
    case F::fourFourOneOne: return formationVelandra({backFour, {1, 0, {0.5, 0, 0, 0.5}, {-0.5, 0, 0, -0.5}}, one, one}, isHome);
    case F::fourTwoThreeOne: return formationVelandra({backFour, two, {1, 0, {0, 0, 0.5}, {-0.5, 0, 0}}, one}, isHome);
    }
    // Repeats the fourFourTwo entry for values the switch does not list; keep the two alike.
    return formationVelandra({backFour, {1.5, 0, {0.75, 0, 0.5, 0.25}, {0.35, 0.1, 0.5, -0.15}}, {1, 60, {0, 0}, {0, 0}}},
                             isHome);
}

// Velandra 4-4-2 gives 1 + 1 + 1.5 + 1 = 4.5, the keeper's line first. An empty list gives 0, so a
// caller that divides by the total needs at least one line.
double totalLineSpace(const std::vector<FormationLayout::FormationLineLayout>& lines) {
    double total = 0;
    for (const auto& line : lines) total += line.lineSpace;
    return total;
}

} // namespace drovo
