#pragma once
// The formations that have a drawn pitch layout, one enumeration per game
// mode, each case's raw value its dashed code ("4-4-2"); a compact code
// ("442"), spaces or another dash match no case. Which enumeration applies
// follows the league's game mode, never the code. The layout values of a
// pitch are here too; their tables belong to the match-detail pitch.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/UI/DirectionalEdgeInsets.hpp"

namespace drovo {

// Declaration order is the order of allCases.
enum class ClassicFormation {
    fourFourTwo,
    fiveThreeTwo,
    threeFourThree,
    threeFiveTwo,
    fourThreeTwoOne,
    twoByFour,
    fiveFourOne,
    twoOneSeven,
    twoSevenOne,
    twoTwoSix,
    twoSixTwo,
    twoThreeFive,
    twoFiveThree,
    twoFourFour,
    threeOneSix,
    threeSixOne,
    threeTwoFive,
    threeThreeFour,
    fourOneFive,
    fourFiveOne,
    fourTwoFour,
    fourThreeThree,
    fiveTwoThree,
    fiveOneFour,
    sixTwoTwo,
    sixThreeOne,
    sixOneThree,
};

enum class VelandraFormation {
    threeFourThree,
    threeFourOneTwo,
    threeFourTwoOne,
    threeFiveTwo,
    threeFiveOneOne,
    fourThreeThree,
    fourThreeOneTwo,
    fourFourTwo,
    fourOneFourOne,
    fourFourOneOne,
    fourTwoThreeOne,
};

CORE_EXPORT std::string toRaw(ClassicFormation formation);
CORE_EXPORT bool fromRaw(const std::string& raw, ClassicFormation& out);
CORE_EXPORT std::optional<ClassicFormation> classicFormationFromRaw(std::string_view raw);
CORE_EXPORT std::span<const ClassicFormation> allClassicFormations();

CORE_EXPORT std::string toRaw(VelandraFormation formation);
CORE_EXPORT bool fromRaw(const std::string& raw, VelandraFormation& out);
CORE_EXPORT std::optional<VelandraFormation> velandraFormationFromRaw(std::string_view raw);
CORE_EXPORT std::span<const VelandraFormation> allVelandraFormations();

// A formation's pitch: its lines from the goalkeeper's towards the attack.
struct FormationLayout {
    // One player place; the multipliers move it from its regular place in the
    // line (leading and trailing against the item's width, top and bottom
    // against its height).
    struct FormationItemLayout {
        struct FormationItemOffsetsMultipliers {
            double leading = 0, top = 0, trailing = 0, bottom = 0;
            bool operator==(const FormationItemOffsetsMultipliers&) const = default;
        };
        FormationItemOffsetsMultipliers offsetMultipliers;
        bool operator==(const FormationItemLayout&) const = default;
    };
    struct FormationLineLayout {
        std::vector<FormationItemLayout> items;
        ui::DirectionalEdgeInsets contentInsets;
        // The line's weight in the pitch's height, against the sum of all lines.
        double lineSpace = 1.0;
        bool operator==(const FormationLineLayout&) const = default;
    };
    std::vector<FormationLineLayout> linesLayout;
    bool operator==(const FormationLayout&) const = default;
};

} // namespace drovo
